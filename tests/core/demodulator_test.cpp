#include "core/demodulator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "core/berechnung.h"
#include "core/synthese.h"
#include "testhilfe.h"

namespace signalwerk {
namespace {

using namespace testhilfe;

constexpr double RAD = std::numbers::pi / 180;
constexpr float SPERRWERT = 12345.0F;

// The received spectrum of the start-up set 1: DSB-AM, D = 1 V, 0.8 V at 5 kHz.
Linienspektrum startempfang() { return linienspektrum({{100, 0.5}, {90, 0.2}, {110, 0.2}}); }

// The start-up demodulator of set 1 (its realerHuellkurvendemodulator is -1:
// any value but 1 means the ideal envelope demodulator).
Demodulatorsatz demodulator(std::int32_t art, std::int32_t synchron) {
    Demodulatorsatz d = startwerte(1).demodulator;
    d.demodulationsart = art;
    d.synchron = synchron;
    return d;
}

Demodulatorsatz mitBand(Demodulatorsatz d, float unten, float oben) {
    d.untereBandgrenze = unten;
    d.obereBandgrenze = oben;
    return d;
}

struct Ergebnis {
    Linienspektrum V;
    Abtastsignal v;
};

std::unique_ptr<Ergebnis> demoduliere(const Linienspektrum& R, const Demodulatorsatz& d) {
    auto e = std::make_unique<Ergebnis>();
    berechneDemodulator(R, d, e->V, e->v);
    return e;
}

// --- Envelopes in closed form ----------------------------------------------

using Abtastwerte = std::array<double, FFT_PUNKTE>;

// A line of the received spectrum that enters the complex envelope, at an
// offset of j/2 kHz from the carrier.
struct Zeiger {
    int versatz; // j
    int linie;   // its index in R
};

// u(t_n) = sum of 2 R_k e^(j 2 pi (j/2 kHz) t_n) on the envelope grid
// t_n = n * 2 ms / 512.
std::array<Komplex, FFT_PUNKTE> huellkurveAus(const Linienspektrum& R, const std::vector<Zeiger>& zeiger) {
    std::array<Komplex, FFT_PUNKTE> u{};
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        const double t = n * static_cast<double>(FFT_SCHRITT);
        for (const Zeiger& z : zeiger) {
            u[n] += 2.0 * linienwert(R, z.linie) * std::polar(1.0, z.versatz / 2.0 * KREISFREQUENZ_KHZ * t);
        }
    }
    return u;
}

// A carrier at line `traeger` phase-modulated by beta cos(2 pi f_m t), f_m
// `abstand` lines: e^(j beta cos) = sum of j^n J_n(beta) e^(j n 2 pi f_m t),
// each line half of its phasor, for |n| <= `ordnungen` (J_-n = (-1)^n J_n
// makes the two sides alike).
Linienspektrum phasenmoduliert(int traeger, int abstand, double beta, int ordnungen) {
    Linienspektrum R = linienspektrum();
    for (int n = -ordnungen; n <= ordnungen; ++n) {
        const Komplex c = 0.5 * std::pow(Komplex(0, 1), std::abs(n)) * std::cyl_bessel_j(std::abs(n), beta);
        R.re[traeger + n * abstand] = static_cast<float>(c.real());
        R.im[traeger + n * abstand] = static_cast<float>(c.imag());
    }
    return R;
}

// The lines of samples y as the demodulator gives them with gain 1 and the
// whole band: y's transform / 512 on lines 0..240; a transform value below
// 1e-5 in both parts gives no line (SchwelleGiltFuerDieRohenTransformationswerte).
std::vector<Linie> linienVon(const Abtastwerte& y) {
    const auto X = dft(y);
    std::vector<Linie> linien;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const bool winzig = std::abs(X[k].real()) < 1e-5 && std::abs(X[k].imag()) < 1e-5;
        linien.push_back({k, winzig ? Komplex(0, 0) : X[k] / static_cast<double>(FFT_PUNKTE)});
    }
    return linien;
}

// --- Mixing with a local carrier -------------------------------------------

struct Mischfall {
    const char* name;
    float phasenabweichung;
    float frequenzabweichung;
    float unten, oben;
    std::vector<Linie> soll;
};

TEST(Synchrondemodulation, StartsatzMitAbweichungenUndBaendern) {
    const Komplex e60 = std::polar(1.0, 60 * RAD);
    const std::vector<Mischfall> faelle = {
        {"Startwerte: die Quellenlinie", 0, 0, 0.5F, 50, {{10, 0.4}}},
        {"Phase 90 Grad: nichts", 90, 0, 0.5F, 50, {}},
        {"Phase 60 Grad: halbiert", 60, 0, 0.5F, 50, {{10, 0.2}}},
        {"Phase -60 Grad: halbiert", -60, 0, 0.5F, 50, {{10, 0.2}}},
        {"Frequenz +1 kHz", 0, 1, 0.5F, 50, {{2, 0.5}, {8, 0.2}, {12, 0.2}}},
        {"Frequenz -1 kHz", 0, -1, 0.5F, 50, {{2, 0.5}, {8, 0.2}, {12, 0.2}}},
        {"Band 0 bis 120: Gleichanteil und Summenprodukte", 0, 0, 0, 120,
         {{0, 1.0}, {10, 0.4}, {190, 0.2}, {200, 0.5}, {210, 0.2}}},
        {"Band 0 bis 120, Phase 60: Summenprodukte um +60 Grad gedreht", 60, 0, 0, 120,
         {{0, 0.5}, {10, 0.2}, {190, 0.2 * e60}, {200, 0.5 * e60}, {210, 0.2 * e60}}},
        // 2 f_L = 100.6: differences at trunc(k + 100.6) and trunc(100.6 - k),
        // sums from line 101 at trunc(k - 100.6)
        {"Frequenz +0.3 kHz: Indizes abgeschnitten", 0, 0.3F, 0, 120,
         {{0, 1.0}, {10, 0.4}, {191, 0.2}, {201, 0.5}, {211, 0.2}}},
        // 2 f_L = 99.4
        {"Frequenz -0.3 kHz: Indizes abgeschnitten", 0, -0.3F, 0, 120,
         {{1, 0.5}, {9, 0.2}, {11, 0.2}, {190, 0.2}, {200, 0.5}, {210, 0.2}}},
        {"Band genau 5 bis 5 kHz", 0, 0, 5, 5, {{10, 0.4}}},
        {"Band 4.8 bis 5.2 kHz", 0, 0, 4.8F, 5.2F, {{10, 0.4}}},
        {"Band ab 5.1 kHz: Linie 10 liegt unter 10.2", 0, 0, 5.1F, 5.2F, {}},
        {"Band bis 4.9 kHz: Linie 10 liegt über 9.8", 0, 0, 4.8F, 4.9F, {}},
    };
    for (const Mischfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Demodulatorsatz d = mitBand(demodulator(AM_DEMODULATION, 1), fall.unten, fall.oben);
        d.phasenabweichung = static_cast<std::int32_t>(fall.phasenabweichung);
        d.frequenzabweichung = fall.frequenzabweichung;
        const auto e = demoduliere(startempfang(), d);
        EXPECT_TRUE(hatLinien(e->V, fall.soll, 1e-6));
        Abtastsignal synthese;
        synthetisiere(e->V, synthese);
        EXPECT_TRUE(gleicheWerte(e->v, synthese)) << "v ist nicht die Synthese von V";
    }
}

TEST(Synchrondemodulation, StartsatzGibtQuellensignal) {
    const auto e = demoduliere(startempfang(), demodulator(AM_DEMODULATION, 1));
    double abweichung = 0;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        abweichung = std::max(abweichung, std::abs(e->v.wert[i] - 0.8 * std::cos(2 * std::numbers::pi * 5000 *
                                                                                   e->v.t[i])));
        ASSERT_FLOAT_EQ(e->v.t[i], static_cast<float>(i * 5e-7));
    }
    EXPECT_LT(abweichung, 1e-5);
}

// Lines 2 f_L +- k beyond 0..240 contribute nothing; the sum products cover
// every line from trunc(2 f_L + 1) on, not below line 0.
TEST(Synchrondemodulation, OertlicherTraegerAmRandDesSpektrums) {
    struct Fall {
        const char* name;
        float traeger;
        float abweichung;
        Linienspektrum R;
        std::vector<Linie> soll;
    };
    const std::vector<Fall> faelle = {
        {"f_L = 120 kHz", 100, 20, linienspektrum({{240, 0.5}, {230, 0.2}}), {{0, 1.0}, {10, 0.2}}},
        // line 2 f_L itself is still a difference product: C1[40] + conj(C1[0])
        {"f_L = 10 kHz", 10, 0, linienspektrum({{20, 0.5}, {10, 0.2}, {30, 0.2}, {0, 0.1}, {40, {0, 0.05}}}),
         {{0, 1.0}, {10, 0.4}, {20, {0.1, 0.05}}, {30, 0.2}, {40, 0.5}, {50, 0.2}, {60, {0, 0.05}}}},
        {"f_L = -10 kHz: nur Summenprodukte", 10, -20, linienspektrum({{20, 0.5}, {10, 0.2}, {30, 0.2}, {240, 0.3}}),
         {{0, 0.5}, {10, 0.2}, {220, 0.3}}},
        {"f_L = 130 kHz: nur die Spiegel von unten", 110, 20, linienspektrum({{220, 0.5}, {210, 0.2}, {230, 0.2}}),
         {{30, 0.2}, {40, 0.5}, {50, 0.2}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Demodulatorsatz d = mitBand(demodulator(AM_DEMODULATION, 1), 0, 120);
        d.traegerfrequenz = fall.traeger;
        d.frequenzabweichung = fall.abweichung;
        const auto e = demoduliere(fall.R, d);
        EXPECT_TRUE(hatLinien(e->V, fall.soll, 1e-6));
    }
}

// The difference products of FM and PM are divided by K_d (FM also times
// j f_k); the sum products only take the gain; AM ignores the constant.
TEST(Synchrondemodulation, KonstanteUndVerstaerkungJeArt) {
    const Linienspektrum R = linienspektrum({{100, 0.5}, {90, {0, 0.2}}, {110, {0, 0.2}}});
    const Komplex j(0, 1);
    struct Fall {
        const char* name;
        std::int32_t art;
        float konstante;
        std::vector<Linie> soll;
    };
    const std::vector<Fall> faelle = {
        {"AM", AM_DEMODULATION, 2, {{0, 3.0}, {190, 0.6 * j}, {200, 1.5}, {210, 0.6 * j}}},
        {"PM", PM_DEMODULATION, 2, {{10, 0.6}, {190, -0.6}, {200, 1.5 * j}, {210, -0.6}}},
        {"PM, Konstante 0 gilt als 1", PM_DEMODULATION, 0, {{10, 1.2}, {190, -0.6}, {200, 1.5 * j}, {210, -0.6}}},
        {"FM", FM_DEMODULATION, 2, {{10, 3.0 * j}, {190, -0.6}, {200, 1.5 * j}, {210, -0.6}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Demodulatorsatz d = mitBand(demodulator(fall.art, 1), 0, 120);
        d.konstante = fall.konstante;
        d.verstaerkungsfaktor = 3;
        const auto e = demoduliere(R, d);
        EXPECT_TRUE(hatLinien(e->V, fall.soll, 2e-6));
    }
}

// --- Every demodulator -----------------------------------------------------

struct Variante {
    const char* name;
    std::int32_t art;
    std::int32_t synchron;
    std::int32_t realerHuellkurvendemodulator = 0;
};

const std::vector<Variante> alleDemodulatoren = {
    {"keine", KEINE_DEMODULATION, 0},
    {"AM synchron", AM_DEMODULATION, 1},
    {"AM Hüllkurve ideal", AM_DEMODULATION, 0},
    {"AM Hüllkurve real", AM_DEMODULATION, 0, 1},
    {"FM real", FM_DEMODULATION, 1},
    {"FM ideal", FM_DEMODULATION, 0},
    {"PM real", PM_DEMODULATION, 1},
    {"PM ideal", PM_DEMODULATION, 0},
};

Demodulatorsatz demodulator(const Variante& v) {
    Demodulatorsatz d = mitBand(demodulator(v.art, v.synchron), 0, 120);
    d.realerHuellkurvendemodulator = v.realerHuellkurvendemodulator;
    d.konstante = 2;
    return d;
}

void vergifte(Ergebnis& e) {
    e.V.f.fill(SPERRWERT);
    e.V.re.fill(SPERRWERT);
    e.V.im.fill(SPERRWERT);
    e.v.t.fill(SPERRWERT);
    e.v.wert.fill(SPERRWERT);
}

TEST(Demodulator, LeeresEmpfangsspektrumGibtNull) {
    const Linienspektrum R = linienspektrum();
    for (const Variante& variante : alleDemodulatoren) {
        SCOPED_TRACE(variante.name);
        auto e = std::make_unique<Ergebnis>();
        vergifte(*e);
        berechneDemodulator(R, demodulator(variante), e->V, e->v);
        EXPECT_TRUE(hatLinien(e->V, {}, 0.0));
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            ASSERT_EQ(e->v.wert[i], 0.0F) << "Abtastwert " << i;
            ASSERT_FLOAT_EQ(e->v.t[i], static_cast<float>(i * 5e-7)) << "Abtastwert " << i;
        }
    }
}

TEST(Demodulator, UnbekanntesVerfahrenLaesstVundvStehen) {
    for (const std::int32_t synchron : {2, -1}) {
        for (const std::int32_t art : {AM_DEMODULATION, FM_DEMODULATION, PM_DEMODULATION}) {
            SCOPED_TRACE("synchron " + std::to_string(synchron) + ", Art " + std::to_string(art));
            auto e = std::make_unique<Ergebnis>();
            vergifte(*e);
            berechneDemodulator(startempfang(), demodulator(art, synchron), e->V, e->v);
            for (int k = 0; k < SPEKTRALLINIEN; ++k) {
                ASSERT_EQ(e->V.re[k], SPERRWERT);
                ASSERT_EQ(e->V.im[k], SPERRWERT);
                ASSERT_EQ(e->V.f[k], SPERRWERT);
            }
            for (int i = 0; i < ZEITPUNKTE; ++i) {
                ASSERT_EQ(e->v.wert[i], SPERRWERT);
                ASSERT_EQ(e->v.t[i], SPERRWERT);
            }
        }
    }
}

TEST(Demodulator, OhneDemodulationIstVgleichR) {
    const Linienspektrum R = linienspektrum({{0, 0.3}, {100, {0.5, -0.1}}, {90, 0.2}, {240, {0, 0.1}}});
    for (const std::int32_t synchron : {0, 1, 2}) {
        SCOPED_TRACE("synchron " + std::to_string(synchron));
        Demodulatorsatz d = demodulator(KEINE_DEMODULATION, synchron);
        d.verstaerkungsfaktor = 3; // neither gain nor band act without a demodulator
        const auto e = demoduliere(R, d);
        EXPECT_TRUE(gleicheLinien(e->V, R, 0.0));
        Abtastsignal r;
        synthetisiere(R, r);
        EXPECT_TRUE(gleicheWerte(e->v, r));
    }
}

// Carrier values a settings file may bring: every line reference falls
// outside 0..240, so nothing enters V.
TEST(Demodulator, TraegerAusserhalbDesSpektrums) {
    const Linienspektrum R = linienspektrum({{0, 0.3}, {100, 0.5}, {90, 0.2}, {110, 0.2}, {240, 0.1}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float unendlich = std::numeric_limits<float>::infinity();
    for (const Variante& variante : alleDemodulatoren) {
        if (variante.art == KEINE_DEMODULATION || variante.realerHuellkurvendemodulator == 1) {
            continue; // these do not look at the carrier
        }
        for (const float traeger : {300.0F, 1e30F, -1e30F, unendlich, -unendlich, nan}) {
            SCOPED_TRACE(std::string(variante.name) + ", Träger " + std::to_string(traeger));
            Demodulatorsatz d = demodulator(variante);
            d.traegerfrequenz = traeger;
            const auto e = demoduliere(R, d);
            EXPECT_TRUE(hatLinien(e->V, {}, 0.0));
        }
    }
    // a negative carrier leaves the envelope without carrier and side lines
    for (const std::int32_t art : {AM_DEMODULATION, FM_DEMODULATION, PM_DEMODULATION}) {
        SCOPED_TRACE(art);
        Demodulatorsatz d = mitBand(demodulator(art, 0), 0, 120);
        d.traegerfrequenz = -5;
        EXPECT_TRUE(hatLinien(demoduliere(R, d)->V, {}, 0.0));
    }
}

// A carrier phase that the modulator put on every line is taken out again
// by the copy of the carrier phase in the demodulator record (for the
// difference products: the sum products near 2 f_T turn twice).
TEST(Demodulator, TraegerphaseWirdHerausgerechnet) {
    const Linienspektrum R0 = linienspektrum({{100, 0.5}, {90, {0, 0.2}}, {110, {0, 0.2}}, {120, 0.05}});
    Linienspektrum R90 = R0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const Komplex c = linienwert(R0, k) * std::polar(1.0, -90 * RAD);
        R90.re[k] = static_cast<float>(c.real());
        R90.im[k] = static_cast<float>(c.imag());
    }
    for (const Variante& variante : alleDemodulatoren) {
        if (variante.art == KEINE_DEMODULATION || variante.realerHuellkurvendemodulator == 1) {
            continue; // r(t) itself turns with the carrier phase
        }
        SCOPED_TRACE(variante.name);
        Demodulatorsatz d = mitBand(demodulator(variante), 0, 50);
        const auto ohne = demoduliere(R0, d);
        d.traegerphase = 90;
        const auto mit = demoduliere(R90, d);
        EXPECT_GT(groessterBetrag(ohne->V), 0.1);
        EXPECT_TRUE(gleicheLinien(mit->V, ohne->V, 2e-6 * std::max(1.0, groessterBetrag(ohne->V))));
    }
}

// --- The envelope method ---------------------------------------------------

// A received spectrum and, worked out by hand, the envelope it gives: the
// carrier line and the side lines that enter, at their offsets.
struct Empfangsfall {
    const char* name;
    float traeger;
    Linienspektrum R;
    std::vector<Zeiger> huellkurve;
    bool phaseEindeutig = true; // false: u(t) runs along the negative real axis
};

// Side line i above and below a carrier at line 120, every second line.
Komplex obereLinie(int i) { return std::polar(0.004 * (1 + i % 3), 0.7 * i); }
Komplex untereLinie(int i) { return std::polar(0.003 * (1 + i % 4), -0.4 * i); }

// Carrier at 60 kHz and non-zero lines at every second offset up to 118:
// only the nearest 50 on each side (offsets up to 100) enter the envelope.
Empfangsfall vieleSeitenlinien() {
    Empfangsfall fall{"mehr als 50 Seitenlinien", 60, linienspektrum({{120, 0.5}}), {{0, 120}}};
    for (int i = 1; i <= 59; ++i) {
        fall.R.re[120 + 2 * i] = static_cast<float>(obereLinie(i).real());
        fall.R.im[120 + 2 * i] = static_cast<float>(obereLinie(i).imag());
        fall.R.re[120 - 2 * i] = static_cast<float>(untereLinie(i).real());
        fall.R.im[120 - 2 * i] = static_cast<float>(untereLinie(i).imag());
        if (i <= 50) {
            fall.huellkurve.push_back({2 * i, 120 + 2 * i});
            fall.huellkurve.push_back({-2 * i, 120 - 2 * i});
        }
    }
    return fall;
}

std::vector<Empfangsfall> empfangsfaelle() {
    return {
        // 1 + 0.8 cos(2 pi 5 kHz t)
        {"Startwerte", 50, startempfang(), {{0, 100}, {10, 110}, {-10, 90}}},
        // 0.5 + 0.8 cos(2 pi 5 kHz t)
        {"Übermodulation", 50, linienspektrum({{100, 0.25}, {90, 0.2}, {110, 0.2}}), {{0, 100}, {10, 110}, {-10, 90}},
         false},
        // 2 f_T = 100.6: the carrier and the offsets count from line 100
        {"Träger 50.3 kHz", 50.3F,
         linienspektrum({{100, 0.5}, {101, {0.1, 0.05}}, {99, 0.03}, {110, 0.2}, {90, {0, 0.2}}}),
         {{0, 100}, {1, 101}, {-1, 99}, {10, 110}, {-10, 90}}},
        // n_max = 20: lines 0 and 40 stay out, 1 and 39 enter
        {"Träger 10 kHz", 10, linienspektrum({{20, 0.5}, {0, 0.3}, {40, 0.3}, {39, 0.05}, {1, {0, 0.05}}, {25, 0.1}}),
         {{0, 20}, {19, 39}, {-19, 1}, {5, 25}}},
        // n_max = 40: line 160 stays out, 161 and 239 enter
        {"Träger 100 kHz", 100, linienspektrum({{200, 0.5}, {160, 0.2}, {161, 0.1}, {239, {0.02, 0.1}}}),
         {{0, 200}, {-39, 161}, {39, 239}}},
        {"Träger 119.5 kHz: nur der Träger", 119.5F, linienspektrum({{239, 0.5}, {240, 0.2}, {238, 0.2}}), {{0, 239}}},
        {"Träger 120 kHz: nur der Träger", 120, linienspektrum({{240, 0.5}, {230, 0.2}}), {{0, 240}}},
        vieleSeitenlinien(),
    };
}

TEST(Huellkurve, DirektgeformteHuellkurveFolgtDenSeitenlinien) {
    for (const Empfangsfall& fall : empfangsfaelle()) {
        SCOPED_TRACE(fall.name);
        Demodulatorsatz d = demodulator(AM_DEMODULATION, 0);
        d.traegerfrequenz = fall.traeger;
        std::array<double, FFT_PUNKTE> re{};
        std::array<double, FFT_PUNKTE> im{};
        huellkurveDirekt(fall.R, d, re.data(), im.data());
        const auto u = huellkurveAus(fall.R, fall.huellkurve);
        for (int n = 0; n < FFT_PUNKTE; ++n) {
            ASSERT_NEAR(re[n], u[n].real(), 1e-9) << "Abtastwert " << n;
            ASSERT_NEAR(im[n], u[n].imag(), 1e-9) << "Abtastwert " << n;
        }
    }
}

// The envelope demodulators by their definitions on the envelopes above:
// AM its magnitude, PM its phase / K_d, FM the phase's derivative (each
// line times j 2 pi f).
TEST(Huellkurve, IdealeDemodulatorenFolgenDerHuellkurve) {
    constexpr double KD = 2;
    for (const Empfangsfall& fall : empfangsfaelle()) {
        const auto u = huellkurveAus(fall.R, fall.huellkurve);
        for (const std::int32_t art : {AM_DEMODULATION, FM_DEMODULATION, PM_DEMODULATION}) {
            if (art != AM_DEMODULATION && !fall.phaseEindeutig) {
                continue;
            }
            SCOPED_TRACE(std::string(fall.name) + ", Art " + std::to_string(art));
            Demodulatorsatz d = mitBand(demodulator(art, 0), 0, 120);
            d.traegerfrequenz = fall.traeger;
            d.konstante = static_cast<float>(KD);
            Abtastwerte y{};
            for (int n = 0; n < FFT_PUNKTE; ++n) {
                y[n] = art == AM_DEMODULATION ? std::abs(u[n]) : std::arg(u[n]) / KD;
            }
            std::vector<Linie> soll = linienVon(y);
            double groesster = 1;
            for (Linie& l : soll) {
                if (art == FM_DEMODULATION) {
                    l.wert *= Komplex(0, 2 * std::numbers::pi * l.k * 0.5);
                }
                groesster = std::max(groesster, std::abs(l.wert));
            }
            EXPECT_TRUE(hatLinien(demoduliere(fall.R, d)->V, soll, 2e-6 * groesster));
        }
    }
}

// A carrier phase-modulated by cos(2 pi 5 kHz t) with beta = 1: the
// envelope has magnitude 1 and phase cos(2 pi 5 kHz t), so AM gives the
// constant 1, PM with K_d = 2 a cosine of 0.5 V (line 10: 0.25), FM its
// derivative, -2 pi 5 kHz * 0.5 sin: line 10 j 2 pi 5 * 0.25.
TEST(Huellkurve, PhasenmodulierterTraegerInGeschlossenerForm) {
    const Linienspektrum R = phasenmoduliert(100, 10, 1.0, 8); // J_9(1) is below 1e-9
    struct Fall {
        const char* name;
        std::int32_t art;
        std::vector<Linie> soll;
    };
    const Fall faelle[] = {
        {"AM", AM_DEMODULATION, {{0, 1.0}}},
        {"PM", PM_DEMODULATION, {{10, 0.25}}},
        {"FM", FM_DEMODULATION, {{10, Komplex(0, 2 * std::numbers::pi * 5 * 0.25)}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Demodulatorsatz d = mitBand(demodulator(fall.art, 0), 0, 120);
        d.konstante = 2;
        double groesster = 1;
        for (const Linie& l : fall.soll) {
            groesster = std::max(groesster, std::abs(l.wert));
        }
        EXPECT_TRUE(hatLinien(demoduliere(R, d)->V, fall.soll, 2e-6 * groesster));
    }
}

// Over-modulated DSB-AM (D = 0.5 V, q = 0.8 V at 5 kHz): the envelope is
// |q(t) + 0.5|; V holds its lines from 0.5 to 50 kHz.
TEST(Huellkurve, UebermodulationGibtBetragVonQPlusGleichanteil) {
    const Linienspektrum R = linienspektrum({{100, 0.25}, {90, 0.2}, {110, 0.2}});
    const auto e = demoduliere(R, demodulator(AM_DEMODULATION, 0));
    Abtastwerte y{};
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        y[n] = std::abs(0.8 * std::cos(2 * std::numbers::pi * 10 * n / 512.0) + 0.5);
    }
    const auto X = dft(y);
    std::vector<Linie> soll;
    for (int k = 1; k <= 100; ++k) {
        soll.push_back({k, X[k] / 512.0});
    }
    EXPECT_TRUE(hatLinien(e->V, soll, 1e-6));
    EXPECT_GT(std::abs(linienwert(e->V, 20)), 0.05) << "verzerrt: zweite Harmonische";
}

// Raw transform values below 1e-5 in both parts are dropped, which in V is
// below 1e-5 / 512: a side line r of a unit carrier gives V_10 = r.
TEST(Huellkurve, SchwelleGiltFuerDieRohenTransformationswerte) {
    struct Fall {
        double seitenlinie;
        double soll;
    };
    for (const Fall fall : {Fall{1.5e-8, 0.0}, Fall{3e-8, 3e-8}, Fall{1e-6, 1e-6}, Fall{2e-5, 2e-5}}) {
        SCOPED_TRACE(fall.seitenlinie);
        const Linienspektrum R = linienspektrum({{100, 0.5}, {110, fall.seitenlinie}});
        const auto e = demoduliere(R, demodulator(AM_DEMODULATION, 0));
        EXPECT_NEAR(e->V.re[10], fall.soll, 1e-3 * fall.soll);
        EXPECT_NEAR(e->V.im[10], 0.0, 1e-5 * fall.soll);
        for (int k = 0; k < SPEKTRALLINIEN; ++k) {
            if (k != 10) {
                ASSERT_EQ(e->V.re[k], 0.0F) << "Linie " << k;
                ASSERT_EQ(e->V.im[k], 0.0F) << "Linie " << k;
            }
        }
    }
}

// The real envelope demodulator worked out by hand. r(t) = c + A cos(2 pi
// 64 kHz t) sampled every 1/256 ms is c + A, c, c - A, c, c + A, ...: the
// diode charges to c + A on every fourth sample, and the output repeats
// with period 4. Its transform has lines at 0 and 64 kHz only:
//   V_0 = g (y0 + y1 + y2 + y3) / 4,   V_128 = g (y0 - y2 + j (y3 - y1)) / 4.
TEST(Huellkurve, RealerDemodulatorNachHandrechnung) {
    struct Fall {
        const char* name;
        double c, A;
        float tau, g;
        double y[4]; // one period of the diode's output
    };
    const double e = std::exp(1.0);
    const Fall faelle[] = {
        // Slow discharge: the capacitor holds above the input for three
        // samples, falling by exp(-1 / (256 tau)) per sample.
        {"tau 1 ms", 0.5, 0.5, 1.0F, 1.0F, {1.0, std::pow(e, -1 / 256.0), std::pow(e, -2 / 256.0), std::pow(e, -3 / 256.0)}},
        {"tau 0.15 ms, Verstärkung 2", 0.2, 0.6, 0.15F, 2.0F,
         {0.8, 0.8 * std::pow(e, -1 / 38.4), 0.8 * std::pow(e, -2 / 38.4), 0.8 * std::pow(e, -3 / 38.4)}},
        // Fast discharge: the output falls below the input (the diode only
        // compares with its own last value) and charges again at sample 3.
        {"tau 0.002 ms", 0.5, 0.5, 0.002F, 1.0F, {1.0, std::pow(e, -1 / 0.512), std::pow(e, -2 / 0.512), 0.5}},
        // No time constant: the capacitor empties at once after each peak.
        // A negative one (from a file) or -0 means the same, not a capacitor
        // that charges itself without bound.
        {"tau 0", 0.5, 0.5, 0.0F, 1.0F, {1.0, 0.0, 0.0, 0.5}},
        {"tau -0", 0.5, 0.5, -0.0F, 1.0F, {1.0, 0.0, 0.0, 0.5}},
        {"tau -1 ms", 0.5, 0.5, -1.0F, 1.0F, {1.0, 0.0, 0.0, 0.5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Demodulatorsatz d = mitBand(demodulator(AM_DEMODULATION, 0), 0, 120);
        d.realerHuellkurvendemodulator = 1;
        d.zeitkonstante = f.tau;
        d.verstaerkungsfaktor = f.g;
        const auto ergebnis = demoduliere(linienspektrum({{0, f.c}, {128, f.A / 2}}), d);
        const double* y = f.y;
        const Komplex V0 = double(f.g) * (y[0] + y[1] + y[2] + y[3]) / 4;
        const Komplex V128 = double(f.g) * Komplex(y[0] - y[2], y[3] - y[1]) / 4.0;
        EXPECT_TRUE(hatLinien(ergebnis->V, {{0, V0}, {128, V128}}, 5e-5));
    }
}

// --- Whole chains ----------------------------------------------------------

struct Kette {
    const char* name;
    std::int32_t modulationsart;
    std::int32_t realerModulator;
    std::int32_t demodulationsart;
    std::int32_t synchron;
    double faktor = 1.0;       // v = faktor * q
    double toleranzV = 0.0;    // per line of V
    double toleranzv = 0.0;    // per sample of v
};

std::unique_ptr<Parametersaetze> berechneKette(const Kette& kette, float konstante, float phaseDerQuelle = 0) {
    auto saetze = startsaetze();
    Parametersatz& p = (*saetze)[0];
    p.koeffizienten.phase[0] = phaseDerQuelle;
    p.modulator.modulationsart = kette.modulationsart;
    p.modulator.realerModulator = kette.realerModulator;
    p.modulator.konstante = konstante;
    p.demodulator.demodulationsart = kette.demodulationsart;
    p.demodulator.synchron = kette.synchron;
    p.demodulator.konstante = konstante;
    berechneAlles(*saetze);
    return saetze;
}

TEST(Kette, DemodulatorGibtDieQuelleZurueck) {
    // q is formed at float-rounded sample times, v by the synthesis at
    // i * 5e-7 s: at 2 ms that alone keeps them about 3e-6 V apart.
    const std::vector<Kette> ketten = {
        {"AM, synchron", AMPLITUDENMODULATION, -1, AM_DEMODULATION, 1, 1.0, 1e-6, 5e-6},
        // the modulator drops its lines below 1e-5 (Bessel orders 6 and up)
        {"PM ideal", PHASENMODULATION, 0, PM_DEMODULATION, 0, 1.0, 1e-5, 2e-5},
        // ... here the third-order lines; the phase residue of about 3e-7 rad
        // comes out times 2 pi 15 kHz at line 30
        {"FM ideal", FREQUENZMODULATION, 0, FM_DEMODULATION, 0, 1.0, 4e-5, 1e-4},
        {"PM real", PHASENMODULATION, 1, PM_DEMODULATION, 1, 1.0, 1e-6, 5e-6},
        {"FM real", FREQUENZMODULATION, 1, FM_DEMODULATION, 1, 1.0 / (2 * std::numbers::pi), 1e-6, 2e-6},
    };
    for (const Kette& kette : ketten) {
        for (const float phase : {0.0F, 90.0F, -30.0F}) {
            SCOPED_TRACE(std::string(kette.name) + ", Quellenphase " + std::to_string(phase));
            const auto saetze = berechneKette(kette, 1.0F, phase);
            const Signalsatz& b = (*saetze)[0].signale;
            const Komplex c = std::polar(0.4 * kette.faktor, phase * RAD);
            EXPECT_TRUE(hatLinien(b.V, {{10, c}}, kette.toleranzV));
            EXPECT_LT(groessteAbweichung(b.v, b.q, kette.faktor), kette.toleranzv);
        }
    }
}

// The wrapped phase beta cos(2 pi m n / 512) / K on the envelope grid.
Abtastwerte gewickeltePhase(double beta, int m, double K) {
    Abtastwerte y{};
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        y[n] = std::remainder(beta * std::cos(2 * std::numbers::pi * m * n / 512.0), 2 * std::numbers::pi) / K;
    }
    return y;
}

// Beta = 4 and K = 5: the phase swings over +-4 rad and wraps at +-pi.
TEST(Huellkurve, IdealePhasendemodulationSpringtBeiGrossemHub) {
    // 1 kHz on a 50 kHz carrier, orders up to 20 (J_21(4) is below 1e-14);
    // one period of 1 kHz is 256 envelope samples.
    Demodulatorsatz d = mitBand(demodulator(PM_DEMODULATION, 0), 0, 120);
    d.konstante = 5;
    const auto e = demoduliere(phasenmoduliert(100, 2, 4.0, 20), d);
    EXPECT_TRUE(hatLinien(e->V, linienVon(gewickeltePhase(4.0, 2, 5.0)), 2e-6));
}

// K = 5 and q = 0.8 V: the phase K q swings over +-4 rad and wraps at +-pi.
TEST(Kette, IdealePhasendemodulationSpringtBeiGrossemHub) {
    const Kette kette{"PM ideal", PHASENMODULATION, 0, PM_DEMODULATION, 0};
    const auto saetze = berechneKette(kette, 5.0F);
    const Parametersatz& p = (*saetze)[0];
    const Signalsatz& b = p.signale;

    // the wrapped phase 4 cos(wt) / 5, directly, in the demodulator's band
    // 0.5 to 50 kHz
    std::vector<Linie> soll = linienVon(gewickeltePhase(4.0, 10, 5.0));
    for (Linie& l : soll) {
        if (l.k < 1 || l.k > 100) {
            l.wert = 0;
        }
    }
    EXPECT_TRUE(hatLinien(b.V, soll, 2e-3));
    EXPECT_GT(std::abs(b.V.re[10] - 0.4), 0.1) << "ohne Sprünge wäre V_10 = 0.4";
    double groessterSchritt = 0;
    for (int i = 1; i < ZEITPUNKTE; ++i) {
        groessterSchritt = std::max(groessterSchritt, std::abs(static_cast<double>(b.v.wert[i]) - b.v.wert[i - 1]));
    }
    EXPECT_GT(groessterSchritt, 0.05) << "q ändert sich je Abtastschritt um höchstens 0.0126";
}

} // namespace
} // namespace signalwerk
