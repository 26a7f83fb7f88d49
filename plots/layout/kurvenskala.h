// The sampled plots (time windows 1 and 2, the Bessel window) as data:
// where each sample of a buffer lands in logical units, how many samples a
// record shows, and how far the measurement cursor moves from one sample to
// the next. The drawing (Zeitsignal, Bessel, Cursor) only draws the points.
#pragma once

#include <span>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"
#include "plots/layout/skalen.h"

namespace signalwerk {

// The raster a buffer was filled on: `punkte` values `schritt` apart, in
// the unit the buffer holds, and how many of those units make one unit of
// the shown abscissa.
struct Abtastraster {
    int punkte = 0;
    double schritt = 0;
    double proAbszisseneinheit = 1;
};

// The chain's signals: the time raster of the chain, held in seconds and
// shown in ms.
inline constexpr double MS_PRO_SEKUNDE = 1000.0;
inline constexpr double SEKUNDEN_PRO_MS = 1 / MS_PRO_SEKUNDE;
inline constexpr Abtastraster ZEITRASTER{ZEITPUNKTE, ZEITSCHRITT, SEKUNDEN_PRO_MS};

// The Bessel table: as many arguments eta as a signal has samples, from 0
// in steps of 0.005, shown as they are.
inline constexpr int BESSELPUNKTE = ZEITPUNKTE;
inline constexpr double BESSELSCHRITT = 0.005;
inline constexpr Abtastraster BESSELRASTER{BESSELPUNKTE, BESSELSCHRITT, 1};

// Samples per unit of the shown abscissa, in single precision: 2000 per ms
// for the signals, 200 per unit of eta.
inline float abtastungenProEinheit(const Abtastraster& r) {
    return static_cast<float>(r.proAbszisseneinheit / r.schritt);
}

// How many samples a plot of the abscissa 0 .. abszisseMax shows: 1 +
// trunc(abszisseMax * samples per unit), held to 0 .. r.punkte (see
// punkteImBild).
int punkteImBild(const Abtastraster& r, float abszisseMax);
inline int zeitpunkteImBild(float abszisseMax) { return punkteImBild(ZEITRASTER, abszisseMax); }
inline int besselpunkteImBild(float abszisseMax) { return punkteImBild(BESSELRASTER, abszisseMax); }

// The abscissa of a sampled plot: the value 0 at x = 0 and abszisseMax
// shown units at x = ZEITACHSE_ENDE.
struct Abtastabszisse {
    int punkte = 0;              // values in the buffer
    double einheitenProWert = 0; // logical units per unit the buffer holds
    double schritt = 0;          // logical units from one sample to the next

    int x(double wert) const { return logisch(einheitenProWert * wert); }
};
Abtastabszisse abtastabszisse(const Abtastraster& r, double abszisseMax);

// Both scales of one sampled curve under a window's record. Only a
// positive, finite abscissa and a non-empty, finite ordinate range give a
// curve (`gueltig`); anything else a settings file may hold leaves the
// diagram without one. ordinateMax lands at +ORDINATE_ENDE, ordinateMin at
// -ORDINATE_ENDE.
struct Kurvenskala {
    bool gueltig = false;
    Abtastabszisse abszisse;
    int imBild = 0;         // samples shown
    double halbeSpanne = 0; // half the ordinate range
    double mitte = 0;       // centre of the range, in half ranges

    int x(float wert) const { return abszisse.x(wert); }
    int y(float wert) const { return logisch((wert / halbeSpanne - mitte) * ORDINATE_ENDE); }
};
Kurvenskala kurvenskala(const Ausgabeoptionen& o, const Abtastraster& r);

// A vertex of a curve in logical units.
struct Kurvenpunkt {
    int x = 0;
    int y = 0;

    friend bool operator==(const Kurvenpunkt&, const Kurvenpunkt&) = default;
};

// The polyline of one sampled curve: sample i at (abszisse[i], wert[i]) for
// the samples the record shows; empty without a usable scale. Spans shorter
// than the raster give no more points than they hold.
std::vector<Kurvenpunkt> kurvenzug(const Ausgabeoptionen& o, const Abtastraster& r, std::span<const float> abszisse,
                                   std::span<const float> wert);

} // namespace signalwerk
