#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <algorithm>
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

// The lengths of the chain (512, 4000) and one between them, both
// directions, in place and out of place, on aligned and unaligned buffers.
TEST(Transformation, StimmtMitDerDirektenDftUeberein) {
    for (int N : {512, 2000, 4000}) {
        const auto x = zufallsfolge(N, static_cast<unsigned>(N));
        const int schritt = 37;
        const auto vorwaerts = direkteDft(x, -1, schritt);
        const auto rueckwaerts = direkteDft(x, +1, schritt);
        Transformation t(N);
        for (const bool amOrt : {true, false}) {
            for (const int versatz : {0, 1}) { // 1: one complex off FFTW's alignment
                for (const int vorzeichen : {-1, +1}) {
                    SCOPED_TRACE("N=" + std::to_string(N) + (amOrt ? " am Ort" : " in ein anderes Feld") +
                                 " Versatz " + std::to_string(versatz) + " Vorzeichen " +
                                 std::to_string(vorzeichen));
                    std::vector<Komplex> ein(N + 1);
                    std::vector<Komplex> aus(N + 1);
                    std::copy(x.begin(), x.end(), ein.begin() + versatz);
                    Komplex* ziel = amOrt ? ein.data() + versatz : aus.data() + versatz;
                    if (vorzeichen < 0) {
                        t.vorwaerts(ein.data() + versatz, ziel);
                    } else {
                        t.rueckwaerts(ein.data() + versatz, ziel);
                    }
                    const auto& erwartet = vorzeichen < 0 ? vorwaerts : rueckwaerts;
                    double groesste = 0;
                    for (int k = 0; k < N; k += schritt) {
                        groesste = std::max(groesste, std::abs(ziel[k] - erwartet[k]));
                    }
                    // random unit inputs: |X_k| ~ sqrt(N); rounding of a good FFT stays near 1e-16 * that * log N
                    EXPECT_LT(groesste, 1e-12) << "größte Abweichung";
                }
            }
        }
    }
}

// A spectrum with c[N-k] = conj(c[k]) gives a real sequence: the half
// transform equals the real part of the full one.
TEST(Transformation, ReelleRueckwaertstransformationAusDerHaelfte) {
    for (int N : {512, 2000, 4000}) {
        auto c = zufallsfolge(N, 7U + static_cast<unsigned>(N));
        c[0] = Komplex(c[0].real(), 0);
        c[N / 2] = Komplex(c[N / 2].real(), 0);
        for (int k = 1; k < N / 2; ++k) {
            c[N - k] = std::conj(c[k]);
        }
        const auto erwartet = direkteDft(c, +1, 1);
        std::vector<Komplex> halb(c.begin(), c.begin() + N / 2 + 1);
        std::vector<double> y(N);
        Transformation(N).rueckwaertsReell(halb.data(), y.data());
        double groesste = 0;
        for (int n = 0; n < N; ++n) {
            groesste = std::max({groesste, std::fabs(y[n] - erwartet[n].real()), std::fabs(erwartet[n].imag())});
        }
        EXPECT_LT(groesste, 1e-12) << "N=" << N;
    }
}

// The shared transforms are made once, also when several threads ask at once.
TEST(Transformation, GemeinsameTransformationEinmalGemacht) {
    std::vector<const Transformation*> gesehen(4);
    std::vector<std::thread> faeden;
    for (int i = 0; i < 4; ++i) {
        faeden.emplace_back([&gesehen, i] { gesehen[i] = &transformation(2000); });
    }
    for (auto& f : faeden) {
        f.join();
    }
    for (const auto* t : gesehen) {
        EXPECT_EQ(t, &transformation(2000));
    }
    EXPECT_EQ(transformation(2000).punkte(), 2000);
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

// The synthesis's plan is kept as FFTW's wisdom. After an upgrade of FFTW
// the planner would silently refuse it and guess again, and the transforms
// would lose their speed and their numbers move: this shows it. A
// processor that lacks one of the vector units FFTW is built for cannot
// take the plan at all; there the program guesses (and computes the same
// transform, see above) and this test says why it does not apply.
TEST(Transformation, AbgelegterPlanWirdVonDiesemFftwAngenommen) {
    const Weisheitsbefund befund = pruefeWeisheit();
    switch (befund.art) {
    case Weisheitsbefund::Angenommen:
        break;
    case Weisheitsbefund::ProzessorOhneEinheiten:
        GTEST_SKIP() << "Dieser Prozessor hat nicht alle Vektoreinheiten von " << befund.fftw
                     << ", FFTW nimmt den abgelegten Plan hier nicht an";
    case Weisheitsbefund::AndereFftwVersion:
        FAIL() << "Der abgelegte Plan stammt von " << befund.weisheit << ", gebaut ist mit " << befund.fftw
               << ": bench/fft_weisheit findet ihn neu";
    case Weisheitsbefund::Abgelehnt:
        FAIL() << "FFTW " << befund.fftw << " lehnt den abgelegten Plan ab, obwohl die Version passt "
               << "und der Prozessor alle Vektoreinheiten hat: anders gebaut? bench/fft_weisheit findet ihn neu";
    }
}
