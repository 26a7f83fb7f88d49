#include "core/abgeleitet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/berechnung.h"
#include "testhilfe.h"

namespace signalwerk {
namespace {

using namespace testhilfe;

// The three results of one call: A is the analytic spectrum, and P and N are the plus and minus
// lowpass halves.
struct Abgeleitet {
    Linienspektrum A, P, N;
};

// Runs berechneAnalytischUndTiefpass on X. A line the call did not write keeps the 7.0 put in
// before it, and then fails the expected lines.
std::unique_ptr<Abgeleitet> leite(const Linienspektrum& X, float traeger, std::int32_t art) {
    auto e = std::make_unique<Abgeleitet>();
    // stale content must not survive
    e->P.re.fill(7.0F);
    e->N.im.fill(7.0F);
    berechneAnalytischUndTiefpass(X, traeger, art, e->A, e->P, e->N);
    return e;
}

TEST(AnalytischUndTiefpass, StartsatzNachDerBerechnung) {
    auto saetze = startsaetze();
    berechneAlles(*saetze);
    const Signalsatz& b = (*saetze)[0].signale;
    EXPECT_TRUE(hatLinien(b.SAnalytisch, {{90, 0.4}, {100, 1.0}, {110, 0.4}}, 1e-6));
    EXPECT_TRUE(hatLinien(b.STiefpassPlus, {{0, 1.0}, {10, 0.4}}, 1e-6));
    EXPECT_TRUE(hatLinien(b.STiefpassMinus, {{10, 0.4}}, 1e-6));
    // ideal channel: the received forms are the same
    EXPECT_TRUE(gleicheLinien(b.RAnalytisch, b.SAnalytisch, 0.0));
    EXPECT_TRUE(gleicheLinien(b.RTiefpassPlus, b.STiefpassPlus, 0.0));
    EXPECT_TRUE(gleicheLinien(b.RTiefpassMinus, b.STiefpassMinus, 0.0));
}

// Without modulation the carrier plays no part: both halves equal A, the input doubled line by
// line, for every carrier tried, 0 and 333 kHz included.
TEST(AnalytischUndTiefpass, OhneModulationSindBeideHaelftenDasAnalytischeSpektrum) {
    const Linienspektrum X = linienspektrum({{0, 0.3}, {1, {0.1, -0.2}}, {10, {0, 0.4}}, {100, 0.5}, {240, {-0.1, 0.05}}});
    for (const float traeger : {50.0F, 10.0F, 0.0F, 333.0F}) {
        SCOPED_TRACE(traeger);
        const auto e = leite(X, traeger, KEINE_MODULATION);
        const std::vector<Linie> doppelt = {
            {0, 0.6}, {1, {0.2, -0.4}}, {10, {0, 0.8}}, {100, 1.0}, {240, {-0.2, 0.1}}};
        EXPECT_TRUE(hatLinien(e->A, doppelt, 1e-7));
        EXPECT_TRUE(gleicheLinien(e->P, e->A, 0.0));
        EXPECT_TRUE(gleicheLinien(e->N, e->A, 0.0)) << "ohne Modulation keine Spiegelung des Imaginärteils";
    }
}

struct Tiefpassfall {
    const char* name;
    float traeger;
    std::int32_t art;
    std::vector<Linie> linien;
    std::vector<Linie> plus, minus;
};

TEST(AnalytischUndTiefpass, LinienUmDenTraeger) {
    const std::vector<Tiefpassfall> faelle = {
        {"unteres Seitenband bei 45 kHz", 50, AMPLITUDENMODULATION, {{90, {0.2, -0.1}}}, {}, {{10, {0.4, 0.2}}}},
        {"oberes Seitenband bei 55 kHz", 50, PHASENMODULATION, {{110, {0.2, -0.1}}}, {{10, {0.4, -0.2}}}, {}},
        {"Träger kommt auf Linie 0 der Plus-Hälfte", 50, FREQUENZMODULATION, {{100, {0, -0.5}}},
         {{0, {0, -1.0}}}, {}},
        // 50.3 kHz: d = 4.7 -> index trunc(9.4) = 9; d = -5.3 -> trunc(10.6) = 10;
        // 50 kHz -> d = -0.3, minus half index 0; 50.5 kHz -> plus half index 0
        {"Träger 50.3 kHz: Indizes abgeschnitten", 50.3F, AMPLITUDENMODULATION,
         {{110, 0.2}, {90, {0.2, 0.1}}, {100, 0.5}, {101, {0, 0.1}}},
         {{9, 0.4}, {0, {0, 0.2}}},
         {{10, {0.4, -0.2}}, {0, 1.0}}},
        // 50.2 kHz: d = 4.8 -> 9 (not 10); d = -5.2 -> 10; 50.5 kHz: d = 0.3 -> 0
        {"Träger 50.2 kHz: Indizes abgeschnitten", 50.2F, AMPLITUDENMODULATION,
         {{110, 0.2}, {90, {0.2, 0.1}}, {100, 0.5}, {101, {0, 0.1}}},
         {{9, 0.4}, {0, {0, 0.2}}},
         {{10, {0.4, -0.2}}, {0, 1.0}}},
        {"Linie 0 und Linie 240 mit Träger 10 kHz", 10, AMPLITUDENMODULATION, {{0, 0.1}, {240, {0.3, 0.3}}},
         {{220, {0.6, 0.6}}}, {{20, 0.2}}},
        // a loaded file may bring carriers outside 10..100 kHz: lines whose
        // index falls outside 0..240 are dropped
        {"Träger -20 kHz", -20, AMPLITUDENMODULATION, {{0, 0.1}, {200, 0.2}, {240, 0.3}},
         {{40, 0.2}, {240, 0.4}}, {}},
        {"Träger 200 kHz", 200, AMPLITUDENMODULATION, {{0, 0.1}, {160, {0.2, 0.1}}, {240, 0.3}},
         {}, {{240, {0.4, -0.2}}, {160, 0.6}}},
    };
    for (const Tiefpassfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Linienspektrum X = linienspektrum();
        std::vector<Linie> analytisch;
        for (const Linie& l : fall.linien) {
            X.re[l.k] = static_cast<float>(l.wert.real());
            X.im[l.k] = static_cast<float>(l.wert.imag());
            // A keeps every line in place, even one whose lowpass index falls outside 0..240.
            analytisch.push_back({l.k, 2.0 * l.wert});
        }
        const auto e = leite(X, fall.traeger, fall.art);
        EXPECT_TRUE(hatLinien(e->A, analytisch, 1e-7));
        EXPECT_TRUE(hatLinien(e->P, fall.plus, 1e-7));
        EXPECT_TRUE(hatLinien(e->N, fall.minus, 1e-7));
    }
}

// --- Differences -----------------------------------------------------------

TEST(Differenz, SignalUndSpektrumAbzueglichQuelle) {
    auto v = std::make_unique<Abtastsignal>();
    auto q = std::make_unique<Abtastsignal>();
    auto d = std::make_unique<Abtastsignal>();
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        v->t[i] = static_cast<float>(i * 5e-7);
        q->t[i] = -1.0F; // the times are taken from v
        v->wert[i] = 0.25F * static_cast<float>(i % 7);
        q->wert[i] = 0.5F - 0.125F * static_cast<float>(i % 5);
    }
    berechneDifferenzsignal(*v, *q, *d);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        ASSERT_EQ(d->t[i], v->t[i]) << i;
        ASSERT_EQ(d->wert[i], v->wert[i] - q->wert[i]) << i;
    }
    berechneDifferenzsignal(*v, *v, *d);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        ASSERT_EQ(d->wert[i], 0.0F) << i;
    }

    const Linienspektrum V = linienspektrum({{0, 1.0}, {10, {0.4, 0.1}}, {240, {0, -0.5}}});
    const Linienspektrum Q = linienspektrum({{10, {0.4, -0.2}}, {20, 0.25}});
    Linienspektrum VMinusQ;
    berechneDifferenzspektrum(V, Q, VMinusQ);
    EXPECT_TRUE(hatLinien(VMinusQ, {{0, 1.0}, {10, {0, 0.3}}, {20, -0.25}, {240, {0, -0.5}}}, 1e-7));
}

// With gain 1 the output v matches q, so v - q is about 0 times q. With gain 2 it is about 2q, so
// v - q is about q, and the source's 0.4 line at index 10 scales the same way.
TEST(Differenz, KetteMitExakterQuelleUndMitVerstaerkung2) {
    struct Fall {
        float verstaerkung;
        double qAnteil; // v - q = qAnteil * q
    };
    for (const Fall fall : {Fall{1.0F, 0.0}, Fall{2.0F, 1.0}}) {
        SCOPED_TRACE(fall.verstaerkung);
        auto saetze = startsaetze();
        (*saetze)[0].demodulator.verstaerkungsfaktor = fall.verstaerkung;
        berechneAlles(*saetze);
        const Signalsatz& b = (*saetze)[0].signale;
        // v at exact sample times, q at float-rounded ones: 3e-6 V apart per
        // unit of gain
        EXPECT_LT(groessteAbweichung(b.vMinusQ, b.q, fall.qAnteil), 1e-5);
        EXPECT_TRUE(hatLinien(b.VMinusQ, {{10, 0.4 * fall.qAnteil}}, 1e-7));
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            ASSERT_EQ(b.vMinusQ.t[i], b.v.t[i]);
        }
    }
}

} // namespace
} // namespace signalwerk
