#include "core/kanal.h"

#include <cmath>

#include "core/zahlen.h"

namespace signalwerk {

namespace {

// Line k passes when 2 f_M - B <= k <= 2 f_M + B, edges included.
void bandbegrenze(const Bandpasssatz& b, Linienspektrum& R) {
    const double unten = 2.0 * b.mittenfrequenz - b.bandbreite;
    const double oben = 2.0 * b.mittenfrequenz + b.bandbreite;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (!(unten <= k && k <= oben)) {
            R.re[k] = 0;
            R.im[k] = 0;
        }
    }
}

void gaussfiltere(const Bandpasssatz& b, Linienspektrum& R) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const float h = gaussDurchlass(R.f[k], b);
        R.re[k] = f32(R.re[k] * static_cast<double>(h));
        R.im[k] = f32(R.im[k] * static_cast<double>(h));
    }
}

// Each line turns by atan(2 pi f_k / f_G), its magnitude unchanged.
void phasenverzerre(float grenzfrequenz, Linienspektrum& R) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const double re = R.re[k];
        const double im = R.im[k];
        if (re == 0.0 && im == 0.0) {
            continue;
        }
        const double betrag = std::sqrt(re * re + im * im);
        // with f_G = 0 every line above 0 Hz turns by 90 degrees, and the
        // direct component, whose turn is 0 for every f_G, stays as it is
        const double x = KREISFREQUENZ_KHZ / 1000 * R.f[k];
        const double winkel = std::atan2(im, re) + (x == 0.0 ? 0.0 : std::atan(x / grenzfrequenz));
        R.re[k] = f32(betrag * std::cos(winkel));
        R.im[k] = f32(betrag * std::sin(winkel));
    }
}

} // namespace

float gaussDurchlass(double f, const Bandpasssatz& b) {
    const double abstand = f - b.mittenfrequenz;
    const double B = b.bandbreite;
    if (B == 0.0) {
        // the limit of an ever narrower band: only the centre passes, fully
        return abstand == 0.0 ? 1.0F : 0.0F;
    }
    return f32(std::exp(-PI * abstand * abstand / (B * B)));
}

void berechneKanal(const Linienspektrum& S, std::int32_t kanalart, const Bandpasssatz& bandbegrenzung,
                   const Bandpasssatz& gaussbandpass, float grenzfrequenz, Linienspektrum& R) {
    R = S;
    switch (kanalart) {
    case BANDBEGRENZUNG: bandbegrenze(bandbegrenzung, R); break;
    case DAEMPFUNGSVERZERRUNGEN: gaussfiltere(gaussbandpass, R); break;
    case PHASENVERZERRUNGEN: phasenverzerre(grenzfrequenz, R); break;
    default: break; // the ideal channel
    }
}

} // namespace signalwerk
