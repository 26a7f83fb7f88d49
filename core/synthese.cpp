/*
 * Turns a line spectrum into sampled signal values. linienschwingungen converts each complex line
 * into amplitude, angular factor and phase. When every line sits exactly on the 0.5 kHz grid, the
 * sums hand all nonzero lines at once to summiereRastertoene; otherwise they evaluate the cosine
 * sum sample by sample. synthetisiere goes through summiereLinien with the 4000-sample period,
 * while synthetisiereDirekt always takes the per-sample path at the stored float times.
 */
#include "core/synthese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/abtastraster.h"
#include "core/schwingungen.h"
#include "core/winkelfunktionen.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

// The raster path needs every one of the 241 lines to equal k * 0.5 kHz exactly as a float, with
// finite amplitude and phase; one line off the grid or one NaN sends the whole spectrum to the
// per-sample sum.
bool aufDemRaster(const Linienspektrum& X, const Linienschwingungen& linien) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung& l = linien[k];
        if (X.f[k] != linienfrequenz(k) || !std::isfinite(l.amplitude) || !std::isfinite(l.phase)) {
            return false;
        }
    }
    return true;
}

// Value of the synthesis at an arbitrary time t (s), line by line.
double syntheseWert(const Linienschwingungen& linien, double t) {
    double summe = 0.0;
    for (const Linienschwingung& l : linien) {
        // Zero-amplitude lines add nothing, including those whose phase was set for re = im = 0.
        if (l.amplitude != 0.0F) {
            summe += l.amplitude * std::cos(t * l.kreisfrequenz + l.phase);
        }
    }
    return summe;
}

// Line k (at k * 0.5 kHz) lies on bin k of the period of the raster.
void summiereAufDemRaster(const Linienschwingungen& linien, const Linienraster& raster, double* ergebnis) {
    std::array<Rasterton, SPEKTRALLINIEN> toene;
    std::size_t anzahl = 0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Linienschwingung& l = linien[k];
        if (l.amplitude != 0.0F) {
            toene[anzahl++] = {k, l.amplitude, k == 0 ? 0.0 : l.kreisfrequenz, l.phase};
        }
    }
    summiereRastertoene({toene.data(), anzahl}, raster.periode, raster.zeiten, ergebnis);
}

} // namespace

Linienschwingungen linienschwingungen(const Linienspektrum& X) {
    std::array<double, SPEKTRALLINIEN> re;
    std::array<double, SPEKTRALLINIEN> im;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        re[k] = X.re[k];
        im[k] = X.im[k];
    }
    std::array<double, SPEKTRALLINIEN> winkel;
    winkelFeld(im.data(), re.data(), winkel.data(), SPEKTRALLINIEN);
    Linienschwingungen linien;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const double betrag = std::sqrt(re[k] * re[k] + im[k] * im[k]);
        double phase = winkel[k];
        // Lines with a zero part get an exact axis phase instead of atan2's. For k > 0, re = -1
        // and im = 0 give amplitude 2 and phase -PI, so the line reads -2 cos(2 pi f t). re = im =
        // 0 gives -PI/2 with amplitude 0.
        if (re[k] == 0.0) {
            phase = im[k] > 0.0 ? PI / 2 : -PI / 2;
        } else if (im[k] == 0.0) {
            phase = re[k] > 0.0 ? 0.0 : -PI;
        }
        const double kreisfrequenz = k == 0 ? X.f[0] * (KREISFREQUENZ_KHZ / 2) : X.f[k] * KREISFREQUENZ_KHZ;
        linien[k] = {f32(k == 0 ? betrag : 2.0 * betrag), f32(kreisfrequenz), f32(phase)};
    }
    return linien;
}

void synthetisiereDirekt(const Linienspektrum& X, Abtastsignal& x) {
    const Linienschwingungen linien = linienschwingungen(X);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        x.t[i] = abtastzeit(i);
        x.wert[i] = f32(syntheseWert(linien, x.t[i]));
    }
}

void summiereLinien(const Linienspektrum& X, const Linienraster& raster, double* ergebnis) {
    const Linienschwingungen linien = linienschwingungen(X);
    if (aufDemRaster(X, linien)) {
        summiereAufDemRaster(linien, raster, ergebnis);
        return;
    }
    const Zeitraster& z = raster.zeiten;
    for (int i = 0; i < z.punkte; ++i) {
        // Off the grid, each sample uses the raster's stored rounded time when the raster has one,
        // and i times the step otherwise.
        ergebnis[i] = syntheseWert(linien, z.gerundet ? static_cast<double>(z.gerundet[i]) : i * z.schritt);
    }
}

void synthetisiere(const Linienspektrum& X, Abtastsignal& x) {
    setzeAbtastzeiten(x.t);
    std::array<double, ZEITPUNKTE> werte;
    // The 4000-sample period at 5e-7 s a sample covers 2 ms, one cycle of the 0.5 kHz line
    // spacing.
    summiereLinien(X, {4000, abtastraster()}, werte.data());
    f32Feld(werte.data(), x.wert.data(), ZEITPUNKTE);
}

} // namespace signalwerk
