// Small helpers of the core tests: spectra from a few lines, line-by-line
// comparison, the parameter sets on the heap and a naive DFT.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

#include "core/simulation.h"

namespace signalwerk::testhilfe {

using Komplex = std::complex<double>;

struct Linie {
    int k;
    Komplex wert;
};

// A spectrum on the line grid that is 0 except for the listed lines.
inline Linienspektrum linienspektrum(std::initializer_list<Linie> linien = {}) {
    Linienspektrum X;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        X.f[k] = static_cast<float>(k) * 0.5F;
    }
    for (const Linie& l : linien) {
        X.re[l.k] = static_cast<float>(l.wert.real());
        X.im[l.k] = static_cast<float>(l.wert.imag());
    }
    return X;
}

inline Komplex linienwert(const Linienspektrum& X, int k) { return {X.re[k], X.im[k]}; }

// Every line of X is within `toleranz` of the expected value (the listed
// lines, 0 elsewhere), and the frequency column is the line grid.
inline testing::AssertionResult hatLinien(const Linienspektrum& X, const std::vector<Linie>& soll,
                                          double toleranz) {
    std::array<Komplex, SPEKTRALLINIEN> erwartet{};
    for (const Linie& l : soll) {
        erwartet[l.k] += l.wert;
    }
    std::ostringstream fehler;
    int anzahl = 0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Komplex ist = linienwert(X, k);
        const bool falsch = !(std::abs(ist.real() - erwartet[k].real()) <= toleranz &&
                              std::abs(ist.imag() - erwartet[k].imag()) <= toleranz) ||
                            X.f[k] != static_cast<float>(k) * 0.5F;
        if (falsch && anzahl++ < 12) {
            fehler << "\n  Linie " << k << " (f " << X.f[k] << "): " << ist << ", erwartet " << erwartet[k];
        }
    }
    if (anzahl == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << anzahl << " Linien weichen um mehr als " << toleranz << " ab:"
                                       << fehler.str();
}

// Line by line within `toleranz` (both parts and the frequency column).
inline testing::AssertionResult gleicheLinien(const Linienspektrum& ist, const Linienspektrum& soll,
                                              double toleranz) {
    std::vector<Linie> linien;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (soll.f[k] != static_cast<float>(k) * 0.5F) {
            return testing::AssertionFailure() << "Frequenzspalte der Vorgabe bei Linie " << k;
        }
        linien.push_back({k, linienwert(soll, k)});
    }
    return hatLinien(ist, linien, toleranz);
}

inline double groessterBetrag(const Linienspektrum& X) {
    double m = 0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        m = std::max(m, std::abs(linienwert(X, k)));
    }
    return m;
}

// Largest |a_i - b_i| over all samples.
inline double groessteAbweichung(const Abtastsignal& a, const Abtastsignal& b, double faktorB = 1.0) {
    double m = 0;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        m = std::max(m, std::abs(static_cast<double>(a.wert[i]) - faktorB * b.wert[i]));
    }
    return m;
}

inline bool gleicheWerte(const Abtastsignal& a, const Abtastsignal& b) { return a.wert == b.wert && a.t == b.t; }

// Both sets with their start-up values, on the heap (a set is ~200 KB).
inline std::unique_ptr<Parametersaetze> startsaetze() {
    auto saetze = std::make_unique<Parametersaetze>();
    (*saetze)[0] = startwerte(1);
    (*saetze)[1] = startwerte(2);
    return saetze;
}

// X[k] = sum over n of y[n] e^(-j 2 pi k n / N), term by term.
template <std::size_t N>
std::array<Komplex, N> dft(const std::array<double, N>& y) {
    std::array<Komplex, N> X{};
    for (std::size_t k = 0; k < N; ++k) {
        Komplex summe = 0;
        for (std::size_t n = 0; n < N; ++n) {
            summe += y[n] * std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>((k * n) % N) / N);
        }
        X[k] = summe;
    }
    return X;
}

} // namespace signalwerk::testhilfe
