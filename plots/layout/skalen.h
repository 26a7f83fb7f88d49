// The scales of the plot windows: where a value lands in logical units. The
// axes, the curves and the measurement cursors all place by them.
#pragma once

#include "core/optionen.h"

namespace signalwerk {

// The logical window extents of the plot mappings (Achse1): the time and
// Bessel plots, and the spectrum plots. Each extent goes onto half the
// client area, so the client is twice the extent wide in logical units
// where its width sets the isotropic scale.
inline constexpr int ZEIT_AUSDEHNUNG_X = 18000;
inline constexpr int ZEIT_AUSDEHNUNG_Y = 10000;
inline constexpr int SPEKTRUM_AUSDEHNUNG_X = 18000;
inline constexpr int SPEKTRUM_AUSDEHNUNG_Y = 11000;

// The abscissa of the time and Bessel plots: 0 at x = 0, abszisseMax at
// x = ZEITACHSE_ENDE; right of it, up to the client's edge at 32400 (the
// origin stands at a tenth of the width), the arrow and the unit.
inline constexpr int ZEITACHSE_ENDE = 30000;
// The frequency axis of the spectrum plots: -FREQUENZACHSE_ENDE to
// +FREQUENZACHSE_ENDE about the client's centre.
inline constexpr int FREQUENZACHSE_ENDE = 16000;
// The ordinate of a single diagram: ordinateMax at +ORDINATE_ENDE,
// ordinateMin at -ORDINATE_ENDE.
inline constexpr int ORDINATE_ENDE = 8000;

// The client pixels an axis `achsenlaenge` logical units long takes in a
// client `clientbreite` pixels wide, under a mapping of extent
// `ausdehnungX` whose width sets the scale.
inline double achsenpixel(int clientbreite, int achsenlaenge, int ausdehnungX) {
    return clientbreite * double(achsenlaenge) / (2.0 * ausdehnungX);
}

// The ordinate scale: ordinateMax at +ORDINATE_ENDE, ordinateMin at
// -ORDINATE_ENDE. Without a usable range (equal ends, NaN, infinity)
// `gueltig` is false and nothing may be drawn by that scale.
struct Ordinatenskala {
    bool gueltig = false;
    double halbeSpanne = 0; // hw = (max - min) / 2
    double mitte = 0;       // (max + min) / 2
    double null = 0;        // y0, the position of the value 0
    // position of the value v in a band of +-band units around zentrum
    double position(double v, double band = ORDINATE_ENDE, double zentrum = 0) const {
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
