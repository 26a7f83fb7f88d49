// The scales of the plot windows: where a value lands in logical units. The
// axes, the curves and the measurement cursors all place by them.
#pragma once

#include "core/optionen.h"

namespace signalwerk {

// The abscissa of the time and Bessel plots: 0 at x = 0, abszisseMax at
// x = ZEITACHSE_ENDE.
inline constexpr int ZEITACHSE_ENDE = 30000;
// Logical units per unit of the abscissa (eta in the Bessel window).
inline double einheitenProAbszisse(double abszisseMax) { return ZEITACHSE_ENDE / abszisseMax; }
// Logical units per second of the time plots, whose abscissa is in ms.
inline double einheitenProSekunde(double abszisseMaxMs) { return ZEITACHSE_ENDE / (abszisseMaxMs * 0.001); }

// The ordinate scale: ordinateMax at +8000, ordinateMin at -8000. Without
// a usable range (equal ends, NaN, infinity) `gueltig` is false and nothing
// may be drawn by that scale.
struct Ordinatenskala {
    bool gueltig = false;
    double halbeSpanne = 0; // hw = (max - min) / 2
    double mitte = 0;       // (max + min) / 2
    double null = 0;        // y0, the position of the value 0
    // position of the value v in a band of +-band units around zentrum
    double position(double v, double band = 8000, double zentrum = 0) const {
        return zentrum + (v - mitte) / halbeSpanne * band;
    }
};
Ordinatenskala ordinatenskala(const Ausgabeoptionen& o);

// The frequency scale of the spectrum layouts: abszisseMin at -16000,
// abszisseMax at +16000, x0 the position of 0 kHz.
struct Frequenzskala {
    bool gueltig = false;
    double halbeSpanne = 0; // hx = (max - min) / 2
    double null = 0;        // x0
    double position(double f) const { return null + f * 16000 / halbeSpanne; }
};
Frequenzskala frequenzskala(const Ausgabeoptionen& o);

// The points of a curve over 0 .. ende drawn at `proEinheit` samples per
// unit: 1 - trunc(ende * -proEinheit) with the product in single precision
// (a range typed as 0.7 is the float just below it, and only the float
// product ends on the sample at 0.7), held to 0 .. hoechstens whatever a
// settings file put into the record.
int punkteImBild(float ende, float proEinheit, int hoechstens);

// A real coordinate as a logical unit: truncated toward zero, and held
// within +-1e9 so that an absurd range from a settings file can neither
// overflow the conversion nor reach the drawing calls as NaN.
int logisch(double x);

} // namespace signalwerk
