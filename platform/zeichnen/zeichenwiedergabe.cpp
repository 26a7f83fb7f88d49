/*
 * Replays a surface's recorded drawing calls onto any QPainter in client-pixel coordinates,
 * mapping each point exactly through the mapping stored with its call. spieleAb walks the calls in
 * order. Consecutive lines go into a Linienlauf, which merges them into one path per pen. Any
 * other kind of call first flushes that run, so the painting order of the record is kept. Pen and
 * brush colours pass through sichtbareFarbe, which turns an exclusive-or call into the colour it
 * shows on the given background.
 */
#include "platform/zeichnen/zeichenwiedergabe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "platform/zeichnen/zeichenflaeche.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace signalwerk {

namespace {

// For exclusive-or calls the colour is pen XOR background over the red, green and blue bytes; for
// example a white pen (0xffffff) on a white background gives black (0x000000).
QColor sichtbareFarbe(QColor farbe, bool xorModus, QColor hintergrund) {
    if (!xorModus)
        return farbe;
    return QColor::fromRgb((farbe.rgb() ^ hintergrund.rgb()) & 0xffffffU);
}

// The pen as the surface sizes it: the logical width through the mapping,
// whole client pixels, at least one; styled pens one pixel wide. Not a
// cosmetic pen: a printer's device pixel would be far too thin.
QPen vektorstift(const Zeichenaufruf& a, QColor hintergrund) {
    const Stift& s = a.stift;
    if (s.art == Linienart::Unsichtbar)
        return QPen(Qt::NoPen);
    // Only the magnitude of the x scale sizes the width, so a flipped axis cannot make it
    // negative; for example a logical width of 3 under scale 2 gives 6.
    const double massstab = std::abs(a.umrechnung.massstabX());
    const int breite = s.art == Linienart::Durchgezogen ? std::max(1, rundeHalbAufwaerts(s.breite * massstab)) : 1;
    // One-pixel pens get square caps and bevel joins, and wider pens rounded ones.
    QPen pen(sichtbareFarbe(s.farbe, a.xorModus, hintergrund), breite, Qt::SolidLine,
             breite == 1 ? Qt::SquareCap : Qt::RoundCap, breite == 1 ? Qt::BevelJoin : Qt::RoundJoin);
    // Dashed and dotted pens always have width 1 here, so these pattern lengths, which Qt counts
    // in pen widths, are client pixels.
    if (s.art == Linienart::Gestrichelt)
        pen.setDashPattern({18, 6});
    else if (s.art == Linienart::Gepunktet)
        pen.setDashPattern({3, 3});
    return pen;
}

QPointF geraet(const Zeichenaufruf& a, QPoint p) { return a.umrechnung.zuGeraetF(QPointF(p)); }

// Lines of one run, gathered per pen in the order the pens first appear.
class Linienlauf {
public:
    explicit Linienlauf(QPainter& maler) : maler_(maler) {}
    ~Linienlauf() { zeichne(); }

    // Pens are compared by value in a linear search, so the order in which pens first appear
    // decides the order in which their paths are drawn.
    void linie(const QPen& pen, QPointF von, QPointF bis) {
        auto it = std::find_if(pfade_.begin(), pfade_.end(), [&](const auto& p) { return p.first == pen; });
        if (it == pfade_.end()) {
            pfade_.push_back({pen, QPainterPath()});
            it = std::prev(pfade_.end());
        }
        QPainterPath& pfad = it->second;
        // A segment that starts where the last one of the same pen ended continues that subpath;
        // otherwise a new subpath starts. This way a stroke recorded as separate lines still
        // joins.
        if (pfad.elementCount() == 0 || pfad.currentPosition() != von)
            pfad.moveTo(von);
        pfad.lineTo(bis);
    }

    // Called whenever a non-line call arrives and once more at the end; clearing lets the next run
    // start empty.
    void zeichne() {
        for (const auto& [pen, pfad] : pfade_) {
            maler_.setPen(pen);
            maler_.setBrush(Qt::NoBrush);
            maler_.drawPath(pfad);
        }
        pfade_.clear();
    }

private:
    QPainter& maler_;
    std::vector<std::pair<QPen, QPainterPath>> pfade_;
};

void linienzug(QPainter& maler, const Zeichenaufruf& a, QColor hintergrund) {
    // Fewer than two points, or an invisible pen, draw nothing.
    if (a.punkte.size() < 2 || a.stift.art == Linienart::Unsichtbar)
        return;
    std::vector<QPointF> punkte;
    punkte.reserve(a.punkte.size());
    for (const QPoint& p : a.punkte)
        punkte.push_back(geraet(a, p));
    maler.setPen(vektorstift(a, hintergrund));
    maler.setBrush(Qt::NoBrush);
    maler.drawPolyline(punkte.data(), static_cast<int>(punkte.size()));
}

void rechteck(QPainter& maler, const Zeichenaufruf& a, QColor hintergrund) {
    const QRectF r = QRectF(geraet(a, a.punkte[0]), geraet(a, a.punkte[1])).normalized();
    // A rectangle of zero width or height is skipped, and its outline with it.
    if (r.isEmpty())
        return;
    maler.setPen(vektorstift(a, hintergrund));
    if (a.pinsel.hohl)
        maler.setBrush(Qt::NoBrush);
    else
        maler.setBrush(sichtbareFarbe(a.pinsel.farbe, a.xorModus, hintergrund));
    maler.drawRect(r);
}

// Placed as the surface places it: the reference point is the left edge,
// right edge or centre, and the cell top, cell bottom or baseline.
void text(QPainter& maler, const Zeichenaufruf& a) {
    // Pixel ratio 1, because the painter's units are client pixels and the caller scales to its
    // device.
    QFont schrift = zeichenschrift(a.schrift, a.umrechnung.massstabY(), 1.0);
    schrift.setStyleStrategy(QFont::PreferDefault);
    const QFontMetricsF fm(schrift);
    const QPointF bezug = geraet(a, a.punkte[0]);
    const double breite = fm.horizontalAdvance(a.text);
    double links = bezug.x();
    if (a.horizontal == HAusrichtung::Rechts)
        links -= breite;
    else if (a.horizontal == HAusrichtung::Mitte)
        links -= breite / 2;
    double oben = bezug.y();
    // Example: with a cell height of 16, a bottom-aligned reference at y 100 puts the cell top at
    // 84; baseline alignment subtracts the ascent instead.
    if (a.vertikal == VAusrichtung::Unten)
        oben -= fm.height();
    else if (a.vertikal == VAusrichtung::Grundlinie)
        oben -= fm.ascent();
    // The opaque box spans the advance width and the full cell height and is painted before the
    // glyphs, so they lie on top of it.
    if (a.hintergrundmodus == Hintergrundmodus::Deckend)
        maler.fillRect(QRectF(links, oben, breite, fm.height()), a.hintergrundfarbe);
    maler.setFont(schrift);
    maler.setPen(a.textfarbe);
    maler.drawText(QPointF(links, oben + fm.ascent()), a.text);
}

void pixel(QPainter& maler, const Zeichenaufruf& a) {
    const QPointF p = geraet(a, a.punkte[0]);
    // The mapped point is rounded to a whole client pixel and filled as one unit square.
    maler.fillRect(QRectF(std::round(p.x()), std::round(p.y()), 1, 1), a.pixelfarbe);
}

} // namespace

void spieleAb(QPainter& maler, std::span<const Zeichenaufruf> aufrufe, QColor hintergrund) {
    maler.save();
    Linienlauf lauf(maler);
    for (const Zeichenaufruf& a : aufrufe) {
        if (a.art == Zeichenart::Linie) {
            if (a.stift.art != Linienart::Unsichtbar)
                lauf.linie(vektorstift(a, hintergrund), geraet(a, a.punkte[0]), geraet(a, a.punkte[1]));
            continue;
        }
        // Flushing here draws every pending line before this call, so those lines lie underneath
        // it.
        lauf.zeichne();
        switch (a.art) {
        case Zeichenart::Linienzug: linienzug(maler, a, hintergrund); break;
        case Zeichenart::Rechteck: rechteck(maler, a, hintergrund); break;
        case Zeichenart::Text: text(maler, a); break;
        case Zeichenart::Pixel: pixel(maler, a); break;
        case Zeichenart::Linie: break;
        }
    }
    // Drawn before the restore, so the last paths still use this replay's settings; the run's
    // destructor then finds nothing left.
    lauf.zeichne();
    maler.restore();
}

} // namespace signalwerk
