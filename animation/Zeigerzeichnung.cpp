/*
 * Draws the phasor pictures of windows 5 and 6, converting each complex value to logical units
 * with zeigerLogisch and putting back the caller's pen after every stroke. zeichneSchritt animates
 * one tick: it draws the previous picture again in XOR, which erases it, sets a trace pixel in
 * copy mode, then draws the new picture in XOR, so the axes underneath survive without a repaint.
 */
#include "animation/Zeigerzeichnung.h"

#include <QPoint>

#include "plots/Achse1.h"

namespace signalwerk {

namespace {

QPoint logischerPunkt(Zeigerpunkt p, float maxBetrag) {
    return {zeigerLogisch(p.real(), maxBetrag), zeigerLogisch(p.imag(), maxBetrag)};
}

Stift volleLinie(int farbe, int breite) { return Stift{Farbtabelle[farbe], breite, Linienart::Durchgezogen}; }

void zeichneKette(Zeichenflaeche& f, const Zeigerpunkt* punkte, int anzahl, int farbe, float maxBetrag) {
    // A chain needs two points for a segment. anzahl must also stay within ZEIGER_JE_SEITE + 1,
    // the size of the local buffer.
    if (anzahl < 2)
        return;
    std::array<QPoint, ZEIGER_JE_SEITE + 1> logisch;
    for (int j = 0; j < anzahl; ++j)
        logisch[j] = logischerPunkt(punkte[j], maxBetrag);
    // waehleStift returns the pen it replaces, which is selected again afterwards.
    const Stift vorher = f.waehleStift(volleLinie(farbe, BREITE_ZEIGER));
    f.linienzug(std::span<const QPoint>(logisch.data(), static_cast<std::size_t>(anzahl)));
    f.waehleStift(vorher);
}

} // namespace

void zeigerlinie(Zeichenflaeche& f, Zeigerpunkt von, Zeigerpunkt bis, int farbe, int breite, float maxBetrag) {
    const Stift vorher = f.waehleStift(volleLinie(farbe, breite));
    f.linie(logischerPunkt(von, maxBetrag), logischerPunkt(bis, maxBetrag));
    f.waehleStift(vorher);
}

void spitzenpunkt(Zeichenflaeche& f, Zeigerpunkt p, int farbe, int breite, float maxBetrag) {
    const QPoint m = logischerPunkt(p, maxBetrag);
    const Stift vorher = f.waehleStift(volleLinie(farbe, breite));
    f.linie(m - QPoint(3, 3), m + QPoint(3, 3));
    f.waehleStift(vorher);
}

void spurpixel(Zeichenflaeche& f, Zeigerpunkt p, int farbe, float maxBetrag) {
    const QPoint m = logischerPunkt(p, maxBetrag);
    f.setzePixel(m.x(), m.y(), Farbtabelle[farbe]);
}

void zeichneZeigerbild(Zeichenflaeche& f, const Zeigerkette& k, Bildteile teile, float maxBetrag) {
    // Passing anzahlOben + 1 points means a side with zero phasors gives one point and draws
    // nothing.
    zeichneKette(f, k.oben.data(), k.anzahlOben + 1, FARBE_OBEN, maxBetrag);
    zeichneKette(f, k.unten.data(), k.anzahlUnten + 1, FARBE_UNTEN, maxBetrag);
    if (teile.summe)
        zeigerlinie(f, {}, k.spitze, FARBE_SUMME, BREITE_ZEIGER, maxBetrag);
    if (teile.traeger)
        zeigerlinie(f, {}, k.traeger(), FARBE_TRAEGER, BREITE_TRAEGER, maxBetrag);
    // The tip dot is drawn in every picture, whatever teile selects.
    spitzenpunkt(f, k.spitze, FARBE_SUMME, BREITE_SPITZE, maxBetrag);
}

void zeichneSchritt(Zeichenflaeche& f, const Zeigerkette& alt, const Zeigerkette& neu, Bildteile teile,
                    int spurfarbe, float maxBetrag) {
    f.setzeRasteroperation(Rasteroperation::Xor);
    zeichneZeigerbild(f, alt, teile, maxBetrag);
    // The trace pixel is set in copy mode only after the old tip dot has been erased, so that XOR
    // pass cannot toggle it away.
    f.setzeRasteroperation(Rasteroperation::Kopieren);
    if (spurfarbe >= 0)
        spurpixel(f, alt.spitze, spurfarbe, maxBetrag);
    f.setzeRasteroperation(Rasteroperation::Xor);
    zeichneZeigerbild(f, neu, teile, maxBetrag);
    f.setzeRasteroperation(Rasteroperation::Kopieren);
}

} // namespace signalwerk
