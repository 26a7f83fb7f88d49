#include "core/schwingungen.h"

#include <cmath>
#include <complex>

namespace signalwerk {

namespace {

// Above this the turning phasor would lose digits over 4101 steps.
constexpr double GROESSTE_SCHNELLE_KREISFREQUENZ = 1e7;
constexpr int NEUANSATZ = 256;

double zeit(const Zeitraster& raster, int i) {
    return raster.gerundet ? static_cast<double>(raster.gerundet[i]) : i * raster.schritt;
}

bool schnellRechenbar(const Schwingung& s) {
    return std::isfinite(s.amplitude) && std::isfinite(s.phase) && std::isfinite(s.kreisfrequenz) &&
           std::fabs(s.kreisfrequenz) <= GROESSTE_SCHNELLE_KREISFREQUENZ;
}

void addiereDirekt(const Schwingung& s, const Zeitraster& raster, double* ergebnis) {
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] += s.amplitude * std::cos(zeit(raster, i) * s.kreisfrequenz + s.phase);
    }
}

void addiereGedreht(const Schwingung& s, const Zeitraster& raster, double* ergebnis) {
    const std::complex<double> drehung = std::polar(1.0, s.kreisfrequenz * raster.schritt);
    std::complex<double> zeiger;
    for (int i = 0; i < raster.punkte; ++i) {
        if (i % NEUANSATZ == 0) {
            zeiger = std::polar(1.0, s.kreisfrequenz * (i * raster.schritt) + s.phase);
        }
        double wert = zeiger.real();
        if (raster.gerundet) {
            const double versatz = static_cast<double>(raster.gerundet[i]) - i * raster.schritt;
            wert -= s.kreisfrequenz * versatz * zeiger.imag();
        }
        ergebnis[i] += s.amplitude * wert;
        zeiger *= drehung;
    }
}

} // namespace

void summiereSchwingungen(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] = 0.0;
    }
    for (const Schwingung& s : toene) {
        if (schnellRechenbar(s)) {
            if (s.amplitude == 0.0) {
                continue; // adds exactly 0 at every sample
            }
            addiereGedreht(s, raster, ergebnis);
        } else {
            addiereDirekt(s, raster, ergebnis);
        }
    }
}

} // namespace signalwerk
