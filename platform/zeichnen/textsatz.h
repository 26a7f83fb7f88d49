// Texts shaped once. A plot draws the same few dozen labels at every
// renewal, and shaping them (Qt's text engine with HarfBuzz, once for the
// width and once more to draw) cost more than a slider step's curves. A text
// shaped in a font keeps its width and its glyph runs for the next renewal;
// a glyph run puts the same glyphs at the same places as QPainter::drawText,
// so the picture stays what it was.
//
// For the drawing surfaces of the GUI thread.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace signalwerk {

struct GesetzterText {
    int breite = 0; // QFontMetrics::horizontalAdvance
    // The glyph runs, placed with their baseline at `grundlinie`; none when
    // the text goes to QPainter::drawText each time (control characters,
    // underlined or struck-out fonts, whose decoration drawText draws itself).
    QList<QGlyphRun> laeufe;
    qreal grundlinie = 0;
    bool alsLaeufe = false;
};

// The text shaped in `schrift`, from the store or made now. The reference
// holds until the next call.
const GesetzterText& gesetzterText(const QFont& schrift, const QString& text);

// Draws `text` with its baseline starting at `grundpunkt`, as
// maler.drawText(grundpunkt, text) with `schrift` as the painter's font.
void zeichneText(QPainter& maler, QPoint grundpunkt, const QFont& schrift, const QString& text,
                 const GesetzterText& gesetzt);

} // namespace signalwerk
