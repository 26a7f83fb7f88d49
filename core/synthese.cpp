#include "core/synthese.h"

#include <cmath>
#include <numbers>
#include <array>
#include <vector>

#include "core/fft.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

bool aufDemRaster(const Linienspektrum& X) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung l = linienschwingung(X, k);
        if (X.f[k] != linienfrequenz(k) || !std::isfinite(l.amplitude) || !std::isfinite(l.phase)) {
            return false;
        }
    }
    return true;
}

const Schnelltransformation& transformation(int periode) {
    static const Schnelltransformation t4000(4000);
    return periode == FFT_PUNKTE ? transformation512() : t4000;
}

// With t_i = i * schritt and schritt = 1 / (500 * periode) s, line k (at
// k * 0.5 kHz) has the phase 2 pi k i / periode on the exact grid, so all
// lines are summed by one transform over the period. The float angular
// factor W_k (and a schritt a few ulps off) add delta = i * e_k with
// e_k = W_k * schritt - 2 pi k / periode, at most about 1e-4 rad over the
// grids used here. To first order in delta line k contributes
// Re(C e^(j theta)) - i Im(C e_k e^(j theta)) with C = M e^(jP); both sums are
// real signals, packed as real and imaginary part of one transform.
void summiereAufDemRaster(const Linienspektrum& X, int periode, double schritt, int punkte, double* ergebnis) {
    std::vector<Komplex> c(periode, Komplex(0, 0));
    std::vector<Komplex> arbeit(periode);
    const double zweiPi = 2.0 * std::numbers::pi;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung l = linienschwingung(X, k);
        if (l.amplitude == 0.0F) {
            continue;
        }
        const Komplex C = std::polar(static_cast<double>(l.amplitude), static_cast<double>(l.phase));
        if (k == 0) {
            c[0] += Komplex(C.real(), 0); // W_0 is 0: a constant
            continue;
        }
        const double e = l.kreisfrequenz * schritt - zweiPi * k / periode;
        const Komplex a = C;
        const Komplex b = Komplex(0, -1) * C * e; // Re(b e^(j theta)) = Im(C e e^(j theta))
        // a real signal Re(A e^(j theta)) has A/2 at k and conj(A)/2 at -k
        c[k] += 0.5 * (a + Komplex(0, 1) * b);
        c[periode - k] += 0.5 * (std::conj(a) + Komplex(0, 1) * std::conj(b));
    }
    transformation(periode).rueckwaerts(c.data(), arbeit.data());
    for (int i = 0; i < punkte; ++i) {
        const Komplex y = c[i % periode];
        ergebnis[i] = y.real() - i * y.imag();
    }
}

} // namespace

Linienschwingung linienschwingung(const Linienspektrum& X, int k) {
    const double re = X.re[k];
    const double im = X.im[k];
    const double betrag = std::sqrt(re * re + im * im);
    double phase;
    if (re == 0.0) {
        phase = im > 0.0 ? PI / 2 : -PI / 2;
    } else if (im == 0.0) {
        phase = re > 0.0 ? 0.0 : -PI;
    } else {
        phase = std::atan2(im, re);
    }
    const double kreisfrequenz = k == 0 ? X.f[0] * (KREISFREQUENZ_KHZ / 2) : X.f[k] * KREISFREQUENZ_KHZ;
    return {f32(k == 0 ? betrag : 2.0 * betrag), f32(kreisfrequenz), f32(phase)};
}

double syntheseWert(const Linienspektrum& X, double t) {
    double summe = 0.0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung l = linienschwingung(X, k);
        if (l.amplitude != 0.0F) {
            summe += l.amplitude * std::cos(t * l.kreisfrequenz + l.phase);
        }
    }
    return summe;
}

void synthetisiereDirekt(const Linienspektrum& X, Abtastsignal& x) {
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        x.t[i] = abtastzeit(i);
        x.wert[i] = f32(syntheseWert(X, i * ZEITSCHRITT));
    }
}

void summiereLinien(const Linienspektrum& X, int periode, double schritt, int punkte, double* ergebnis) {
    if (aufDemRaster(X)) {
        summiereAufDemRaster(X, periode, schritt, punkte, ergebnis);
        return;
    }
    for (int i = 0; i < punkte; ++i) {
        ergebnis[i] = syntheseWert(X, i * schritt);
    }
}

void synthetisiere(const Linienspektrum& X, Abtastsignal& x) {
    std::array<double, ZEITPUNKTE> werte;
    summiereLinien(X, 4000, ZEITSCHRITT, ZEITPUNKTE, werte.data());
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        x.t[i] = abtastzeit(i);
        x.wert[i] = f32(werte[i]);
    }
}

} // namespace signalwerk
