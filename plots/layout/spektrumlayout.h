// The spectral lines of the spectrum windows as data: for every frequency the
// lines of one set with their ends in logical units, worked out from a
// window's option record and the set's spectrum. The drawing (Spektrum) only
// walks the list, as Achse1 walks the axes layout.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"
#include "plots/layout/skalen.h"

namespace signalwerk {

// Values of darstellungII and darstellungI.
inline constexpr int DARSTELLUNG_KOMPLEX = 0;
inline constexpr int DARSTELLUNG_BETRAG = 1;
inline constexpr int DARSTELLUNG_REALTEIL = 2;
inline constexpr int DARSTELLUNG_IMAGINAERTEIL = 3;
inline constexpr int DARSTELLUNG_NORMAL = 0;
inline constexpr int DARSTELLUNG_TIEFPASS = 1;
inline constexpr int DARSTELLUNG_ANALYTISCH = 2;

// Where the lines of one diagram stand and how tall they are drawn.
struct Diagramm {
    Frequenzskala frequenz;
    double nulllinie = 0; // y of the value 0
    double senkrecht = 0; // units per unit of the plotted quantity, upwards
    double schraeg = 0;   // the same along the oblique imaginary axis
    double unten = 0;     // the ordinate range: ordinateMin ..
    double oben = 0;      // .. ordinateMax; lines are cut at these edges
};

// The single diagram (band 8000 around 0) and the stacked ones (4000 around
// +5000 and -5000); none when the record's frequency or ordinate range has
// no usable scale.
std::optional<Diagramm> einzeldiagramm(const Ausgabeoptionen& o);
std::optional<Diagramm> oberesDiagramm(const Ausgabeoptionen& o);
std::optional<Diagramm> unteresDiagramm(const Ausgabeoptionen& o);

// A point in whole logical units, as the drawing calls take it.
struct Logischpunkt {
    int x = 0;
    int y = 0;

    friend bool operator==(const Logischpunkt&, const Logischpunkt&) = default;
};

// A run of connected strokes, drawn from its first point on.
using Linienzug = std::vector<Logischpunkt>;

// The lines of one frequency (a line and its mirror, or the two low-pass
// halves). In the complex representation every line has a dotted
// construction path (zero line, along the oblique axis, up), and the paths
// of a group are drawn before its lines. Only what lies within the ordinate
// range is kept: a line taller than the range ends at its edge, a line or
// path wholly beyond it is left out, and a path cut twice falls into two runs.
struct Stielgruppe {
    std::vector<Linienzug> pfade; // empty unless complex
    std::vector<std::array<Logischpunkt, 2>> linien;
};

struct Stiellayout {
    bool komplex = false;
    std::vector<Stielgruppe> gruppen; // ascending frequency
};

// Every non-zero line of `s` in ascending order; with darstellungI 0 also its
// conjugate at -f (the two-sided spectrum of a real signal). A line whose
// place is off the axis is skipped together with its mirror.
Stiellayout spektrumstiele(const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& s);
// The equivalent low-pass lines: the plus half at +f, the minus half at -f
// with its stored (negated) imaginary part turned back.
Stiellayout tiefpassstiele(const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& plus,
                           const Linienspektrum& minus);

} // namespace signalwerk
