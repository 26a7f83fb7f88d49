#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/fft.h"

using namespace signalwerk;

namespace {

// Bins 0, 1, 2, ... with a stride that visits about a hundred of them.
std::vector<Komplex> direkteDft(const std::vector<Komplex>& x, int vorzeichen, int schritt) {
    const int N = static_cast<int>(x.size());
    std::vector<Komplex> X(N);
    for (int k = 0; k < N; k += schritt) {
        long double re = 0;
        long double im = 0;
        for (int n = 0; n < N; ++n) {
            const long double w = vorzeichen * 2.0L * std::numbers::pi_v<long double> * ((static_cast<long long>(k) * n) % N) / N;
            re += x[n].real() * std::cos(w) - x[n].imag() * std::sin(w);
            im += x[n].real() * std::sin(w) + x[n].imag() * std::cos(w);
        }
        X[k] = Komplex(static_cast<double>(re), static_cast<double>(im));
    }
    return X;
}

std::vector<Komplex> zufallsfolge(int N, unsigned saat) {
    std::mt19937 gen(saat);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Komplex> x(N);
    for (auto& z : x) {
        z = Komplex(u(gen), u(gen));
    }
    return x;
}

} // namespace

// Every length the chain uses, and a few that exercise each radix alone.
TEST(Schnelltransformation, StimmtMitDerDirektenDftUeberein) {
    for (int N : {2, 4, 5, 8, 20, 25, 40, 512, 4000}) {
        const auto x = zufallsfolge(N, static_cast<unsigned>(N));
        for (int vorzeichen : {-1, +1}) {
            auto y = x;
            std::vector<Komplex> arbeit(N);
            Schnelltransformation t(N);
            if (vorzeichen < 0) {
                t.vorwaerts(y.data(), arbeit.data());
            } else {
                t.rueckwaerts(y.data(), arbeit.data());
            }
            const int schritt = N > 100 ? 37 : 1;
            const auto erwartet = direkteDft(x, vorzeichen, schritt);
            for (int k = 0; k < N; k += schritt) {
                ASSERT_NEAR(std::abs(y[k] - erwartet[k]), 0.0, 1e-10 * N) << "N=" << N << " k=" << k;
            }
        }
    }
}

TEST(Fft, FloatSchnittstelleLiefertUnskalierteVorwaertstransformation) {
    float re[FFT_PUNKTE];
    float im[FFT_PUNKTE];
    // a single tone e^(j 2 pi 3 n / 512) lands in bin 3 with height 512
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        re[n] = static_cast<float>(std::cos(2 * std::numbers::pi * 3 * n / FFT_PUNKTE));
        im[n] = static_cast<float>(std::sin(2 * std::numbers::pi * 3 * n / FFT_PUNKTE));
    }
    fft(re, im);
    for (int k = 0; k < FFT_PUNKTE; ++k) {
        EXPECT_NEAR(re[k], k == 3 ? 512.0 : 0.0, 1e-4) << k;
        EXPECT_NEAR(im[k], 0.0, 1e-4) << k;
    }
}
