// Draws the recorded calls of a drawing surface onto any QPainter: an SVG
// generator, a PDF writer, a printer. The same drawing code that fills the
// screen's image thus makes vector pictures, with lines as lines and texts
// as texts.
//
// Units: the painter's coordinates are the surface's client pixels; the
// caller scales the painter to its device. Points are mapped through the
// mapping each call was recorded under, without rounding to pixels.
//
// What changes on the way:
//  - A call drawn by exclusive-or is drawn in the colour it gives on the
//    background `hintergrund` (pen colour XOR background), which is what the
//    screen shows wherever the picture lies on the background.
//  - Lines in a row with the same pen (no other call between them) become
//    one path per pen, so that a spectrum's stems of one set are one path.
#pragma once

#include <QColor>
#include <span>

#include "platform/zeichnen/zeichenaufruf.h"

class QPainter;

namespace signalwerk {

void spieleAb(QPainter& maler, std::span<const Zeichenaufruf> aufrufe, QColor hintergrund = Qt::white);

} // namespace signalwerk
