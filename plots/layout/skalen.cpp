/*
 * Builds the ordinate and frequency scales from a window's option record, and turns point counts
 * and real coordinates into integers. Each function checks for NaN, infinity and empty ranges, so
 * a bad record gives an invalid scale or a clamped number instead of undefined values.
 */
#include "plots/layout/skalen.h"

#include <algorithm>
#include <cmath>

namespace signalwerk {

int punkteImBild(float ende, float proEinheit, int hoechstens) {
    const float produkt = ende * -proEinheit;
    if (std::isnan(produkt)) {
        return 0;
    }
    // Example: ende 0.7 at 100 per unit gives -70, so 1 - (-70) = 71 points. A negative ende gives
    // a positive product, clamped to 1, so 0 points.
    const float begrenzt = std::clamp(produkt, -float(hoechstens), 1.0F);
    return std::clamp(1 - static_cast<int>(begrenzt), 0, hoechstens);
}

int logisch(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    constexpr double GRENZE = 1e9;
    return static_cast<int>(std::clamp(x, -GRENZE, GRENZE)); // truncates toward zero
}

Ordinatenskala ordinatenskala(const Ausgabeoptionen& o) {
    Ordinatenskala s;
    const double ymax = o.ordinateMax;
    const double ymin = o.ordinateMin;
    if (!std::isfinite(ymax) || !std::isfinite(ymin) || ymax == ymin) {
        return s;
    }
    // In double precision neither the half range of two floats nor the
    // quotients below can overflow, so finite ends give a finite scale.
    s.halbeSpanne = (ymax - ymin) / 2;
    s.mitte = (ymax + ymin) / 2;
    // Example: min -1, max 3 gives halbeSpanne 2, mitte 1 and null -4000, which equals
    // position(0).
    s.null = -(ymax + ymin) * 4000 / s.halbeSpanne;
    s.gueltig = std::isfinite(s.null);
    return s;
}

Frequenzskala frequenzskala(const Ausgabeoptionen& o) {
    Frequenzskala s;
    const double fmax = o.abszisseMax;
    const double fmin = o.abszisseMin;
    if (!std::isfinite(fmax) || !std::isfinite(fmin) || fmax == fmin) {
        return s;
    }
    s.halbeSpanne = (fmax - fmin) / 2;
    // Example: 0 .. 20 kHz gives halbeSpanne 10 and null -16000, so position(20) is -16000 + 32000
    // = 16000.
    s.null = -(fmin + fmax) * 8000 / s.halbeSpanne;
    s.gueltig = std::isfinite(s.null);
    return s;
}

} // namespace signalwerk
