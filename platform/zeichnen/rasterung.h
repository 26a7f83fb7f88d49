// Lines drawn straight into an RGB32 image in XOR, for the pictures that
// move many times a second (the phasor chains, the measurement cursor):
// a QPainter session costs more than such a line itself.
//
// Units: image pixels; a pixel belongs to a shape when its centre does.
// Each call inverts every pixel it touches exactly once, so drawing the
// same thing twice restores the image. Pixels outside the image are left
// out. XOR flips the colour bits; the image stays opaque.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <span>

namespace signalwerk::rasterung {

// A one-pixel line from a to b, both ends included (Bresenham).
// Returns the rectangle of pixels it may have touched.
QRect xorLinie(QImage& bild, QPoint a, QPoint b, QRgb farbe);

// A one-pixel stroke through all points: each segment as xorLinie, but the
// point a segment starts from belongs to the segment before, so that no
// joint is inverted twice.
QRect xorLinienzug(QImage& bild, std::span<const QPoint> punkte, QRgb farbe);

// A wide line with round ends: every pixel whose centre lies within
// `breite` / 2 of the segment a-b (a dot when a = b).
QRect xorBreiteLinie(QImage& bild, QPointF a, QPointF b, double breite, QRgb farbe);

} // namespace signalwerk::rasterung
