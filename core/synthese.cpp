#include "core/synthese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/abtastraster.h"
#include "core/schwingungen.h"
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

// Line k (at k * 0.5 kHz) lies on bin k of the period of the raster.
void summiereAufDemRaster(const Linien& linien, const Linienraster& raster, double* ergebnis) {
    std::array<Rasterton, SPEKTRALLINIEN> toene;
    std::size_t anzahl = 0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung& l = linien[k];
        if (l.amplitude != 0.0F) {
            toene[anzahl++] = {k, l.amplitude, k == 0 ? 0.0 : l.kreisfrequenz, l.phase};
        }
    }
    summiereRastertoene({toene.data(), anzahl}, raster.periode,
                        {raster.punkte, raster.schritt, raster.gerundet, raster.versatz}, ergebnis);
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
    setzeAbtastzeiten(x.t);
    const Zeitraster& raster = abtastraster();
    std::array<double, ZEITPUNKTE> werte;
    summiereLinien(X, {4000, ZEITSCHRITT, ZEITPUNKTE, raster.gerundet, raster.versatz}, werte.data());
    f32Feld(werte.data(), x.wert.data(), ZEITPUNKTE);
}

} // namespace signalwerk
