#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <numbers>

#include "core/berechnung.h"
#include "core/modulator.h"
#include "core/quelle.h"
#include "core/zahlen.h"

using namespace signalwerk;

namespace {

// One set run through the driver from the start-up values of set n, after
// `aendern` has adjusted it.
template <typename F>
std::unique_ptr<Parametersatz> berechnet(int n, F aendern) {
    // `aktiv` is set before `aendern`, so an adjustment may still override it. berechneSatz runs
    // last and sees only the adjusted values.
    auto p = std::make_unique<Parametersatz>(startwerte(n));
    p->aktiv = 1;
    aendern(*p);
    berechneSatz(*p);
    return p;
}

std::unique_ptr<Parametersatz> berechnet(int n) {
    return berechnet(n, [](Parametersatz&) {});
}

// Magnitude of line k from its real and imaginary parts.
double betrag(const Linienspektrum& X, int k) { return std::hypot(X.re[k], X.im[k]); }

// Every line of X against a map of expected magnitudes (others 0).
void erwarteBetraege(const Linienspektrum& X, const std::map<int, double>& linien, double toleranz) {
    // Walks every line, not just the expected ones, so energy on any other line fails against 0.
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const double erwartet = linien.contains(k) ? linien.at(k) : 0.0;
        EXPECT_NEAR(betrag(X, k), erwartet, toleranz) << "Linie " << k;
    }
}

// Changes only the modulator, unlike the scenario helper: the carrier frequency and phase keep
// their start-up values, and the demodulator is left alone.
void winkelmodulator(Parametersatz& p, int art, int real, float K) {
    p.modulator.modulationsart = art;
    p.modulator.realerModulator = real;
    p.modulator.konstante = K;
}

} // namespace

TEST(Amplitudenmodulation, ZweiseitenbandAusDenStartwerten) {
    const auto p = berechnet(1);
    erwarteBetraege(p->signale.S, {{90, 0.2}, {100, 0.5}, {110, 0.2}}, 1e-7);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        const double t = i * 5e-7;
        const double s = (0.8 * std::cos(2 * std::numbers::pi * 5e3 * t) + 1) * std::cos(2 * std::numbers::pi * 50e3 * t);
        ASSERT_NEAR(p->signale.s.wert[i], s, 2e-4) << i; // float carrier factor: phase error up to 1e-4 rad
    }
}

TEST(Amplitudenmodulation, EinseitenbandLaesstDasObereSeitenbandStehen) {
    const auto p = berechnet(1, [](Parametersatz& p) { p.modulator.esb = 1; });
    erwarteBetraege(p->signale.S, {{100, 0.5}, {110, 0.2}}, 1e-7);
    for (int i = 0; i < ZEITPUNKTE; i += 13) {
        const double t = i * 5e-7;
        const double s = std::cos(2 * std::numbers::pi * 50e3 * t) + 0.4 * std::cos(2 * std::numbers::pi * 55e3 * t);
        ASSERT_NEAR(p->signale.s.wert[i], s, 2e-4) << i;
    }
}

// A 0 kHz coefficient puts both sidebands on the carrier line; outside the
// single-sideband band it wipes that line, carrier included.
TEST(Amplitudenmodulation, GleichanteilDerQuelleFaelltAufDieTraegerlinie) {
    const auto zsb = berechnet(1, [](Parametersatz& p) {
        p.koeffizienten.amplitude[1] = 0.2F;
        p.koeffizienten.frequenz[1] = 0;
    });
    EXPECT_NEAR(zsb->signale.S.re[100], 0.5 + 0.2 * 0.5, 1e-7); // 0.25 + 0.25 of 0.2 V
    const auto esb = berechnet(1, [](Parametersatz& p) {
        p.modulator.esb = 1;
        p.modulator.bandpassVon = 51;
        p.koeffizienten.amplitude[1] = 0.2F;
        p.koeffizienten.frequenz[1] = 0;
    });
    EXPECT_EQ(esb->signale.S.re[100], 0.0F);
}

TEST(Amplitudenmodulation, TraegerphaseDrehtDenTraeger) {
    const auto p = berechnet(1, [](Parametersatz& p) { p.modulator.traegerphase = 90; });
    // The phase enters as cos(w_T t - p_T), so 90 degrees moves the carrier's 0.5 from the real
    // part to -0.5 in the imaginary part.
    EXPECT_NEAR(p->signale.S.re[100], 0.0, 1e-7);
    EXPECT_NEAR(p->signale.S.im[100], -0.5, 1e-7);
}

// Ideal PM of a 0.8 V tone with K = 1: Bessel lines J_n(0.8)/2 around the
// carrier, exactly 0 where both parts fall under 1e-5.
TEST(Winkelmodulation, IdealePmGibtBesselLinien) {
    const auto p = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, PHASENMODULATION, 0, 1); });
    const double J[] = {0.84628735275, 0.368842046094, 0.075817762485, 0.010246766331, 0.001032984994, 8.3083612e-05};
    std::map<int, double> linien;
    for (int n = 0; n <= 5; ++n) {
        linien[100 + 10 * n] = J[n] / 2;
        linien[100 - 10 * n] = J[n] / 2;
    }
    erwarteBetraege(p->signale.S, linien, 2e-7);
    for (int k : {40, 160, 30, 170}) {
        EXPECT_EQ(p->signale.S.re[k], 0.0F);
        EXPECT_EQ(p->signale.S.im[k], 0.0F);
    }
}

TEST(Winkelmodulation, KonstanteNullGibtNurDenTraeger) {
    for (int real : {0, 1}) {
        // Ideal and real modulators alike must reduce to the bare carrier when K is 0.
        const auto p = berechnet(1, [&](Parametersatz& p) { winkelmodulator(p, PHASENMODULATION, real, 0); });
        erwarteBetraege(p->signale.S, {{100, 0.5}}, 1e-7);
        for (int i = 0; i < ZEITPUNKTE; i += 7) {
            ASSERT_NEAR(p->signale.s.wert[i], std::cos(2 * std::numbers::pi * 50e3 * i * 5e-7), 2e-4) << real;
        }
    }
}

TEST(Winkelmodulation, FmIgnoriertDenGleichanteilDerQuelle) {
    // Adds a 2 V source at 0 kHz on coefficient 3. The spectrum and time signal with and without
    // it must match bit for bit, so FM must leave a constant offset out of the phase integral.
    auto mitGleichanteil = [](float a) {
        return berechnet(1, [a](Parametersatz& p) {
            winkelmodulator(p, FREQUENZMODULATION, 0, 10);
            p.koeffizienten.amplitude[3] = a;
            p.koeffizienten.frequenz[3] = 0;
        });
    };
    const auto ohne = mitGleichanteil(0);
    const auto mit = mitGleichanteil(2);
    EXPECT_EQ(ohne->signale.S.re, mit->signale.S.re);
    EXPECT_EQ(ohne->signale.S.im, mit->signale.S.im);
    EXPECT_EQ(ohne->signale.s.wert, mit->signale.s.wert);
}

// s(t) of ideal FM follows cos(w_T t + K I(t) - p_T), I the integral of q.
TEST(Winkelmodulation, IdealeFmImZeitbereich) {
    const auto p = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, FREQUENZMODULATION, 0, 10); });
    const float W = static_cast<float>(5.0F * 6.283185308);
    const float wT = static_cast<float>(50.0F * 6283.185308);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        // t is rounded to float the way the sample grid stores it, keeping the comparison within
        // 1e-6.
        const double t = static_cast<float>(i * 5e-7);
        const double I = 0.8 / W * std::sin(W * 1000.0 * t);
        ASSERT_NEAR(p->signale.s.wert[i], std::cos(wT * t + 10 * I), 1e-6) << i;
    }
}

TEST(Winkelmodulation, TraegerphaseDrehtJedeIdealeLinie) {
    const auto ohne = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, FREQUENZMODULATION, 0, 10); });
    const auto mit = berechnet(1, [](Parametersatz& p) {
        winkelmodulator(p, FREQUENZMODULATION, 0, 10);
        p.modulator.traegerphase = 90;
    });
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const std::complex<double> a(ohne->signale.S.re[k], ohne->signale.S.im[k]);
        const std::complex<double> b(mit->signale.S.re[k], mit->signale.S.im[k]);
        // A carrier phase of 90 degrees must turn every line by the same factor -j, not only the
        // carrier line.
        ASSERT_NEAR(std::abs(b - a * std::complex<double>(0, -1)), 0.0, 1e-6) << k;
    }
}

// The ideal spectrum does not depend on f_T beyond its carrier line: 50.3 kHz
// gives the lines of 50 kHz, taken from bins 412..511 below line 100.
TEST(Winkelmodulation, TraegerNebenDemRasterVerschiebtNurDasZeitsignal) {
    const auto raster = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, PHASENMODULATION, 0, 3); });
    const auto daneben = berechnet(1, [](Parametersatz& p) {
        winkelmodulator(p, PHASENMODULATION, 0, 3);
        p.modulator.traegerfrequenz = 50.3F;
    });
    // With a carrier off the line grid, the ideal spectrum must still equal the one at 50 kHz
    // exactly. Only the time signal moves, and it is checked at sample 1000 as cos(wT t + 3 q(t))
    // for PM with K 3.
    EXPECT_EQ(raster->signale.S.re, daneben->signale.S.re);
    EXPECT_EQ(raster->signale.S.im, daneben->signale.S.im);
    const float wT = static_cast<float>(50.3F * 6283.185308);
    EXPECT_NEAR(daneben->signale.s.wert[1000], std::cos(wT * static_cast<double>(daneben->signale.s.t[1000]) +
                                                        3 * daneben->signale.q.wert[1000]),
                1e-6);
}

// Carriers near the ends of the band: the lines that would fall beyond
// 0..240 or outside the transform are dropped, nothing else.
TEST(Winkelmodulation, TraegerAmRandDesSpektrums) {
    const struct {
        float traeger;
        int traegerlinie;
    } faelle[] = {{10, 20}, {100, 200}, {119.5F, 239}, {120, 240}, {0, 0}};
    for (const auto& fall : faelle) {
        const auto p = berechnet(1, [&](Parametersatz& p) {
            winkelmodulator(p, PHASENMODULATION, 0, 1);
            p.modulator.traegerfrequenz = fall.traeger;
        });
        EXPECT_NEAR(betrag(p->signale.S, fall.traegerlinie), 0.846287352 / 2, 2e-7) << fall.traeger;
    }
}

TEST(Winkelmodulation, RealePmSchmalbandnaeherung) {
    const auto p = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, PHASENMODULATION, 1, 0.5F); });
    // carrier 0.5, sidebands K A / 4 = 0.1, turned by +-90 degrees
    erwarteBetraege(p->signale.S, {{90, 0.1}, {100, 0.5}, {110, 0.1}}, 1e-7);
    // Narrow-band PM: sidebands K·A/4 = 0.5·0.8/4 = 0.1, both turned to +0.1 in the imaginary
    // part.
    EXPECT_NEAR(p->signale.S.im[110], 0.1, 1e-7);
    EXPECT_NEAR(p->signale.S.im[90], 0.1, 1e-7);
    // s(t) = cos(w_T t) - K q(t) sin(w_T t)
    for (int i = 0; i < ZEITPUNKTE; i += 11) {
        const double t = i * 5e-7;
        const double w = 2 * std::numbers::pi * 50e3;
        const double s = std::cos(w * t) - 0.5 * 0.8 * std::cos(2 * std::numbers::pi * 5e3 * t) * std::sin(w * t);
        ASSERT_NEAR(p->signale.s.wert[i], s, 2e-4) << i;
    }
}

TEST(Winkelmodulation, RealeFmSchmalbandnaeherung) {
    const auto p = berechnet(1, [](Parametersatz& p) { winkelmodulator(p, FREQUENZMODULATION, 1, 10); });
    const double W = static_cast<float>(5.0F * 6.283185308);
    // Sideband magnitude K·A/(4W) = 10·0.8·0.25/31.4 ≈ 0.064. The lower line is negative real and
    // the upper positive, as the two checks below require.
    const double seite = 10 * 0.8 * 0.25 / W;
    erwarteBetraege(p->signale.S, {{90, seite}, {100, 0.5}, {110, seite}}, 1e-7);
    EXPECT_NEAR(p->signale.S.re[90], -seite, 1e-7);
    EXPECT_NEAR(p->signale.S.re[110], seite, 1e-7);
}

TEST(Modulator, KeineModulationReichtDieQuelleDurch) {
    const auto p = berechnet(1, [](Parametersatz& p) {
        p.modulator.modulationsart = KEINE_MODULATION;
        p.koeffizienten = mustersignal(MUSTERSIGNAL_1);
        p.koeffizienten.geaendert = 1;
    });
    // Without modulation, the source must reach s and S unchanged, compared as whole arrays.
    EXPECT_EQ(p->signale.s.wert, p->signale.q.wert);
    EXPECT_EQ(p->signale.S.re, p->signale.Q.re);
    EXPECT_EQ(p->signale.S.im, p->signale.Q.im);
}
