#include "core/synthese.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/fft.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

using Linien = std::array<Linienschwingung, SPEKTRALLINIEN>;

Linien linienschwingungen(const Linienspektrum& X) {
    Linien l;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        l[k] = linienschwingung(X, k);
    }
    return l;
}

bool aufDemRaster(const Linienspektrum& X, const Linien& linien) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung& l = linien[k];
        if (X.f[k] != linienfrequenz(k) || !std::isfinite(l.amplitude) || !std::isfinite(l.phase)) {
            return false;
        }
    }
    return true;
}

const Transformation& transformationFuer(int periode) {
    static const Transformation& t512 = transformation(FFT_PUNKTE);
    static const Transformation& t4000 = transformation(4000);
    return periode == FFT_PUNKTE ? t512 : t4000;
}

// A real signal Re(A e^(j theta)) has A/2 at bin k and conj(A)/2 at -k; two
// such signals a and b travel as a + j b through one transform.
void trageEin(std::vector<Komplex>& c, int k, Komplex a, Komplex b) {
    const int periode = static_cast<int>(c.size());
    c[k] += 0.5 * (a + Komplex(0, 1) * b);
    c[periode - k] += 0.5 * (std::conj(a) + Komplex(0, 1) * std::conj(b));
}

// With t_i = i * schritt and schritt = 1 / (500 * periode) s, line k (at
// k * 0.5 kHz) has the phase 2 pi k i / periode on the exact grid, so all
// lines are summed by one transform over the period. The float angular
// factor W_k (and a schritt a few ulps off) add delta = i * e_k with
// e_k = W_k * schritt - 2 pi k / periode, and a float-rounded sample time
// adds dt_i * W_k with dt_i = t_i - i * schritt; over the grids used here
// delta stays below about 2e-4 rad. To first order line k contributes
// Re(C e^(j theta)) - (i e_k + dt_i W_k) Im(C e^(j theta)) with C = M e^(jP).
void summiereAufDemRaster(const Linien& linien, const Linienraster& raster, double* ergebnis) {
    const int periode = raster.periode;
    std::vector<Komplex> c(periode, Komplex(0, 0));
    std::vector<Komplex> zeitversatz(raster.gerundet ? periode : 0, Komplex(0, 0));
    const double zweiPi = 2.0 * std::numbers::pi;
    const Komplex imaginaer(0, -1); // Re(-j D e^(j theta)) = Im(D e^(j theta))
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung& l = linien[k];
        if (l.amplitude == 0.0F) {
            continue;
        }
        const Komplex C = std::polar(static_cast<double>(l.amplitude), static_cast<double>(l.phase));
        if (k == 0) {
            c[0] += Komplex(C.real(), 0); // W_0 is 0: a constant
            continue;
        }
        const double e = l.kreisfrequenz * raster.schritt - zweiPi * k / periode;
        trageEin(c, k, C, imaginaer * C * e);
        if (raster.gerundet) {
            trageEin(zeitversatz, k, imaginaer * C * static_cast<double>(l.kreisfrequenz), Komplex(0, 0));
        }
    }
    transformationFuer(periode).rueckwaerts(c.data(), c.data());
    if (raster.gerundet) {
        transformationFuer(periode).rueckwaerts(zeitversatz.data(), zeitversatz.data());
    }
    for (int i = 0; i < raster.punkte; ++i) {
        const Komplex y = c[i % periode];
        double wert = y.real() - i * y.imag();
        if (raster.gerundet) {
            const double dt = static_cast<double>(raster.gerundet[i]) - i * raster.schritt;
            wert -= dt * zeitversatz[i % periode].real();
        }
        ergebnis[i] = wert;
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
        x.wert[i] = f32(syntheseWert(X, x.t[i]));
    }
}

void summiereLinien(const Linienspektrum& X, const Linienraster& raster, double* ergebnis) {
    const Linien linien = linienschwingungen(X);
    if (aufDemRaster(X, linien)) {
        summiereAufDemRaster(linien, raster, ergebnis);
        return;
    }
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] = syntheseWert(X, raster.gerundet ? static_cast<double>(raster.gerundet[i]) : i * raster.schritt);
    }
}

void synthetisiere(const Linienspektrum& X, Abtastsignal& x) {
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        x.t[i] = abtastzeit(i);
    }
    std::array<double, ZEITPUNKTE> werte;
    summiereLinien(X, {4000, ZEITSCHRITT, ZEITPUNKTE, x.t.data()}, werte.data());
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        x.wert[i] = f32(werte[i]);
    }
}

} // namespace signalwerk
