#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "core/quelle.h"
#include "core/zahlen.h"

using namespace signalwerk;

namespace {

// q(t_i) straight from the formula, sample by sample.
double quelleDirekt(const Koeffizientensatz& k, int i) {
    // Inputs are rounded to float (t in s, w in rad/s from kHz, phase from degrees to radians) and
    // then summed in long double, so the expected value adds little rounding of its own.
    const float t = static_cast<float>(i * 5e-7);
    long double x = 0;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const float w = static_cast<float>(k.frequenz[n] * 6283.185308);
        const float p = static_cast<float>(k.phase[n] * 3.141592654 * 0.0055555557F);
        x += k.amplitude[n] * std::cos(static_cast<long double>(t) * w + p);
    }
    return static_cast<double>(x);
}

// Fills the first tones in order and leaves the rest at the defaults of Koeffizientensatz. At most
// KOEFFIZIENTEN tones fit.
Koeffizientensatz koeffizienten(std::initializer_list<std::array<float, 3>> toene) {
    Koeffizientensatz k;
    int n = 0;
    for (const auto& [a, f, p] : toene) {
        k.amplitude[n] = a;
        k.frequenz[n] = f;
        k.phase[n] = p;
        ++n;
    }
    return k;
}

double betrag(const Linienspektrum& X, int k) { return std::hypot(X.re[k], X.im[k]); }

} // namespace

TEST(Quellensignal, FolgtDerFormelAufJedemAbtastwert) {
    const Koeffizientensatz faelle[] = {
        mustersignal(MUSTERSIGNAL_1), mustersignal(MUSTERSIGNAL_2), mustersignal(RAMPENSIGNAL),
        koeffizienten({{5, 10, -180}, {5, 9.99F, 179}, {3.3F, 0.7F, 33}, {1, 0, 45}}), // off-grid and 0 kHz
    };
    auto q = std::make_unique<Abtastsignal>();
    for (const auto& k : faelle) {
        berechneQuellensignal(k, *q);
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            // The time column must equal the float-rounded grid exactly.
            ASSERT_EQ(q->t[i], static_cast<float>(i * 5e-7));
            ASSERT_NEAR(q->wert[i], quelleDirekt(k, i), 2e-6) << "i=" << i;
        }
    }
}

TEST(Quellensignal, Mustersignal1BeginntMitDerSummeDerKosinusse) {
    auto q = std::make_unique<Abtastsignal>();
    berechneQuellensignal(mustersignal(MUSTERSIGNAL_1), *q);
    const double g = std::numbers::pi / 180;
    // At i = 0 every cosine reduces to the cosine of its phase, weighted by pattern 1's
    // amplitudes.
    const double erwartet = 0.2 * std::cos(10 * g) + 0.5 * std::cos(180 * g) + 0.31 * std::cos(60 * g) +
                            0.14 * std::cos(-20 * g) + 0.02 * std::cos(80 * g);
    EXPECT_NEAR(q->wert[0], erwartet, 1e-6);
}

TEST(Quellenspektrum, Mustersignal1HatFuenfLinien) {
    Linienspektrum Q;
    berechneQuellenspektrum(mustersignal(MUSTERSIGNAL_1), Q);
    const std::map<int, double> linien = {{1, 0.1}, {2, 0.25}, {6, 0.155}, {10, 0.07}, {16, 0.01}};
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        EXPECT_FLOAT_EQ(Q.f[k], k * 0.5F);
        const double erwartet = linien.contains(k) ? linien.at(k) : 0.0;
        EXPECT_NEAR(betrag(Q, k), erwartet, 1e-7) << "Linie " << k;
    }
    EXPECT_NEAR(std::atan2(Q.im[1], Q.re[1]), 10 * std::numbers::pi / 180, 1e-6);
}

// A frequency lands on the line of its truncated double: never rounded up.
TEST(Quellenspektrum, FrequenzWirdAufDieLinieAbgeschnitten) {
    const struct {
        float frequenz;
        int linie;
    } faelle[] = {{0.7F, 1}, {10.7F, 21}, {0.49F, 0}, {9.99F, 19}, {10, 20}, {0, 0}};
    for (const auto& fall : faelle) {
        Linienspektrum Q;
        berechneQuellenspektrum(koeffizienten({{1, fall.frequenz, 0}}), Q);
        for (int k = 0; k < SPEKTRALLINIEN; ++k) {
            // The phase is 0, so a tone shows only in the real part, and exactly one line may be
            // non-zero.
            EXPECT_EQ(Q.re[k] != 0.0F, k == fall.linie) << fall.frequenz << " kHz, Linie " << k;
        }
    }
}

TEST(Quellenspektrum, GleicheFrequenzenAddierenSich) {
    auto q = std::make_unique<Abtastsignal>();
    Linienspektrum Q;
    const auto k = koeffizienten({{1, 3, 0}, {1, 3, 180}});
    berechneQuellensignal(k, *q);
    berechneQuellenspektrum(k, Q);
    EXPECT_NEAR(Q.re[6], 0.0, 1e-7);
    EXPECT_NEAR(Q.im[6], 0.0, 1e-7);
    for (float x : q->wert) {
        ASSERT_NEAR(x, 0.0, 1e-6);
    }
}

TEST(Quellenspektrum, GleichanteilStehtMitHalbemWertAufLinie0) {
    auto q = std::make_unique<Abtastsignal>();
    Linienspektrum Q;
    const auto k = koeffizienten({{2, 0, 0}});
    berechneQuellensignal(k, *q);
    berechneQuellenspektrum(k, Q);
    EXPECT_FLOAT_EQ(Q.re[0], 1.0F);
    for (float x : q->wert) {
        ASSERT_FLOAT_EQ(x, 2.0F);
    }
}

TEST(Mustersignal, BefehlSetztQuellenartKoeffizientenUndFlag) {
    auto satz = std::make_unique<Parametersatz>(startwerte(2));
    // Cleared first, so the test proves that the command itself sets the flag.
    satz->koeffizienten.geaendert = 0;
    waehleMustersignal(*satz, TRAPEZSIGNAL);
    EXPECT_EQ(satz->quellenart, TRAPEZSIGNAL);
    EXPECT_EQ(satz->koeffizienten.geaendert, 1);
    EXPECT_FLOAT_EQ(satz->koeffizienten.frequenz[6], 9.5F);
    EXPECT_FLOAT_EQ(satz->koeffizienten.phase[1], -90.0F);
    EXPECT_FLOAT_EQ(satz->koeffizienten.amplitude[7], 0.0F);
}

TEST(Koeffizienteneingabe, ZeigtPhasenNegiertUndSpeichertSieZurueck) {
    Koeffizientensatz k = koeffizienten({{0.8F, 5, 90}});
    Koeffizienteneingabe dialog;
    dialog.oeffnen(k);
    // The dialog shows the stored 90 as -90, stores an edited 30 as -30, and shows it as 30 again
    // on reopening.
    EXPECT_FLOAT_EQ(dialog.arbeitskopie().phase[0], -90.0F);
    dialog.arbeitskopie().phase[0] = 30;
    dialog.ok(k);
    EXPECT_FLOAT_EQ(k.phase[0], -30.0F);
    EXPECT_EQ(k.geaendert, 1);
    dialog.oeffnen(k);
    EXPECT_FLOAT_EQ(dialog.arbeitskopie().phase[0], 30.0F);
}

// A phase of 0 is 0 shown and stored, never -0: OK without a change gives
// the record back bit for bit, and a file would otherwise keep "-0".
TEST(Koeffizienteneingabe, NullphaseHatKeinVorzeichen) {
    // Both signed zeros are tried. After OK no stored phase may be -0, and the unrelated 90 must
    // come back unchanged.
    for (float gespeichert : {0.0F, -0.0F}) {
        Koeffizientensatz k = koeffizienten({{0.8F, 5, gespeichert}, {0.4F, 2, 90}});
        Koeffizienteneingabe dialog;
        dialog.oeffnen(k);
        EXPECT_FALSE(std::signbit(dialog.arbeitskopie().phase[0]));
        dialog.ok(k);
        for (float p : k.phase) {
            EXPECT_TRUE(p != 0.0F || !std::signbit(p)) << "-0 gespeichert";
        }
        EXPECT_EQ(k.phase[1], 90.0F);
    }
}

TEST(Koeffizienteneingabe, AbbruchNachLoeschenStelltDenAltenStandHerUndMeldetIhnGeaendert) {
    const Koeffizientensatz vorher = mustersignal(MUSTERSIGNAL_2);
    Koeffizientensatz k = vorher;
    Koeffizienteneingabe dialog;
    dialog.oeffnen(k);
    dialog.loeschen();
    EXPECT_EQ(dialog.arbeitskopie().amplitude[3], 0.0F);
    dialog.abbruch(k);
    EXPECT_EQ(k.amplitude, vorher.amplitude);
    EXPECT_EQ(k.frequenz, vorher.frequenz);
    EXPECT_EQ(k.phase, vorher.phase);
    // Cancel restores the amplitudes, frequencies and phases from before the clear, yet still
    // flags the coefficients as changed.
    EXPECT_EQ(k.geaendert, 1);
}

TEST(Koeffizienteneingabe, ZufallIstReproduzierbarUndImWertebereich) {
    Zufallsgenerator a;
    Zufallsgenerator b;
    Koeffizienteneingabe erster;
    Koeffizienteneingabe zweiter;
    erster.zufall(a);
    zweiter.zufall(b);
    const auto& w = erster.arbeitskopie();
    // Two default generators must yield identical working copies.
    EXPECT_EQ(w.amplitude, zweiter.arbeitskopie().amplitude);
    EXPECT_EQ(w.frequenz, zweiter.arbeitskopie().frequenz);
    EXPECT_EQ(w.phase, zweiter.arbeitskopie().phase);
    bool verschieden = false;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        // Draws are whole numbers: amplitudes 0..5, frequencies 0..10, phases -180..180.
        EXPECT_TRUE(w.amplitude[n] >= 0 && w.amplitude[n] <= 5 && w.amplitude[n] == std::trunc(w.amplitude[n]));
        EXPECT_TRUE(w.frequenz[n] >= 0 && w.frequenz[n] <= 10 && w.frequenz[n] == std::trunc(w.frequenz[n]));
        EXPECT_TRUE(w.phase[n] >= -180 && w.phase[n] <= 180 && w.phase[n] == std::trunc(w.phase[n]));
        verschieden = verschieden || w.frequenz[n] != w.frequenz[0];
    }
    // Guards against a fill that repeats one frequency throughout.
    EXPECT_TRUE(verschieden);
    // a second draw goes on in the sequence
    erster.zufall(a);
    // A second draw from the same generator continues its sequence, so it must differ from the
    // first.
    EXPECT_NE(erster.arbeitskopie().phase, zweiter.arbeitskopie().phase);
}
