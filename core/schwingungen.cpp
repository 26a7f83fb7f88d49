#include "core/schwingungen.h"

#include <cmath>
#include <algorithm>
#include <vector>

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

// All tones at once, sample after sample: the phasors of the tones are
// independent of one another, so they turn side by side.
void addiereGedreht(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    constexpr int HOECHSTENS = 16;
    const int anzahl = static_cast<int>(toene.size());
    double a[HOECHSTENS];
    double w[HOECHSTENS];
    double re[HOECHSTENS];
    double im[HOECHSTENS];
    double dre[HOECHSTENS];
    double dim[HOECHSTENS];
    for (int n = 0; n < anzahl; ++n) {
        a[n] = toene[n].amplitude;
        w[n] = toene[n].kreisfrequenz;
        dre[n] = std::cos(w[n] * raster.schritt);
        dim[n] = std::sin(w[n] * raster.schritt);
    }
    for (int i = 0; i < raster.punkte; ++i) {
        if (i % NEUANSATZ == 0) {
            for (int n = 0; n < anzahl; ++n) {
                const double phase = w[n] * (i * raster.schritt) + toene[n].phase;
                re[n] = std::cos(phase);
                im[n] = std::sin(phase);
            }
        }
        const double versatz = raster.gerundet ? static_cast<double>(raster.gerundet[i]) - i * raster.schritt : 0.0;
        double summe = 0.0;
        for (int n = 0; n < anzahl; ++n) {
            summe += a[n] * (re[n] - w[n] * versatz * im[n]);
            const double neuRe = re[n] * dre[n] - im[n] * dim[n];
            im[n] = re[n] * dim[n] + im[n] * dre[n];
            re[n] = neuRe;
        }
        ergebnis[i] += summe;
    }
}

} // namespace

void summiereSchwingungen(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] = 0.0;
    }
    std::vector<Schwingung> schnell;
    for (const Schwingung& s : toene) {
        if (!schnellRechenbar(s)) {
            addiereDirekt(s, raster, ergebnis);
        } else if (s.amplitude != 0.0) { // a silent tone adds exactly 0
            schnell.push_back(s);
        }
    }
    for (std::size_t erster = 0; erster < schnell.size(); erster += 16) {
        const std::size_t anzahl = std::min<std::size_t>(16, schnell.size() - erster);
        addiereGedreht({schnell.data() + erster, anzahl}, raster, ergebnis);
    }
}

} // namespace signalwerk
