// One-pixel lines in an opaque colour drawn straight into an RGB32 image,
// pixel for pixel as Qt's raster engine draws them with an aliased
// cosmetic pen (width 0, solid, square ends, no transformation) in
// QPainter::drawPolyline and QPainter::drawLine. A plot draws curves of
// thousands of points at every renewal, and Qt's general stroker spends
// several times the work of the pixels themselves on each short segment.
//
// The pixels must be Qt's to the last one: the other lines of the same
// pictures (dashed, wide, exported through the recorded calls) are still
// drawn by Qt and meet these, and the pictures are compared with stored
// references. Qt's rules, in short: ends at pixel centres in 1/64 pixel;
// each segment walks its longer axis one pixel per step, the shorter one in
// 16.16 fixed point; the first and the last segment of a stroke reach half
// a pixel further (square ends); at each joint the pixel the segment before
// ended on is not drawn twice and a missing corner pixel is added;
// segments are clipped to the image grown by one pixel before anything is
// walked, so far-away points cost nothing.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <span>

namespace signalwerk::strich {

// The stroke through all points, as QPainter::drawPolyline draws it. A
// stroke that ends where it began is closed: it has no square ends. The
// image must be RGB32 and `farbe` opaque.
void linienzug(QImage& bild, std::span<const QPoint> punkte, QRgb farbe);

// One line from a to b with both ends square, as QPainter::drawLine draws
// it; a single pixel when a = b.
void linie(QImage& bild, QPoint a, QPoint b, QRgb farbe);

} // namespace signalwerk::strich
