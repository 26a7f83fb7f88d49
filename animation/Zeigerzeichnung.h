// The drawing primitives of the phasor pictures (windows 5 and 6): a phasor
// line, the dot at the tip of the sum phasor and a trace pixel, and the
// whole picture of one tick built from them.
//
// All take a surface mapped by abbildungMitte with extents 10000 x 10000
// and the window's maxBetrag; a value v lands at v * 8000 / maxBetrag
// logical units (zeigerLogisch). Colours are indices into Farbtabelle.
#pragma once

#include "animation/layout/zeigerbild.h"
#include "platform/zeichnen/zeichenflaeche.h"

namespace signalwerk {

// Colours and pen widths (logical units) of the phasor pictures.
inline constexpr int FARBE_OBEN = 22;    // upper side phasors
inline constexpr int FARBE_UNTEN = 20;   // lower side phasors
inline constexpr int FARBE_SUMME = 2;    // sum phasor and its tip
inline constexpr int FARBE_TRAEGER = 21; // carrier phasor
inline constexpr int FARBE_SPUR = 3;     // trace pixels of set 1
inline constexpr int BREITE_ZEIGER = 10;
inline constexpr int BREITE_TRAEGER = 100;
inline constexpr int BREITE_SPITZE = 200;

// A solid line of `breite` from `von` to `bis`; the previous pen stays selected.
void zeigerlinie(Zeichenflaeche& f, Zeigerpunkt von, Zeigerpunkt bis, int farbe, int breite, float maxBetrag);
// The tip dot: a line from (X-3, Y-3) to (X+3, Y+3) around the scaled point
// with a pen of `breite`, which shows as a dot of that size.
void spitzenpunkt(Zeichenflaeche& f, Zeigerpunkt p, int farbe, int breite, float maxBetrag);
// The single pixel at the scaled point.
void spurpixel(Zeichenflaeche& f, Zeigerpunkt p, int farbe, float maxBetrag);

// Which parts of a tick's picture are drawn.
struct Bildteile {
    bool summe = true;   // the sum phasor from the origin to S (window 5 only)
    bool traeger = true; // the carrier phasor (window 6 leaves it standing between ticks)
};

// One tick's picture in the raster operation selected: the side chains,
// the sum phasor, the carrier and the tip dot. Each chain is one connected
// stroke, so that under XOR no joint is inverted twice; drawing the same
// picture again in XOR removes it exactly.
void zeichneZeigerbild(Zeichenflaeche& f, const Zeigerkette& k, Bildteile teile, float maxBetrag);

// The picture of one animation step on a surface mapped as above: the last
// picture `alt` removed by drawing it again in XOR, the trace pixel of
// colour `spurfarbe` (-1: no trace) at its tip in copy mode, and `neu`
// drawn in XOR. Leaves the copy raster operation selected.
void zeichneSchritt(Zeichenflaeche& f, const Zeigerkette& alt, const Zeigerkette& neu, Bildteile teile,
                    int spurfarbe, float maxBetrag);

} // namespace signalwerk
