// The phasors of windows 5 and 6 taken from a line spectrum, their chains
// at a tick against the closed form, and the small rules around them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "animation/layout/zeigerbild.h"

namespace signalwerk {
namespace {

constexpr double PI = std::numbers::pi;

Linienspektrum alleLinien(float wert = 0.25F) {
    Linienspektrum R;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        R.f[k] = 0.5F * k;
        R.re[k] = wert;
        R.im[k] = -wert / 2;
    }
    return R;
}

struct Tabellenfall {
    float traeger;
    int oben, unten;                   // phasors taken
    double erstesOben, letztesOben;    // frequencies (window 5)
    double erstesUnten, letztesUnten;
};

// Every line non-zero: the candidate range, the cap of 50 and the
// frequencies (2 f_T +- i) / 2, which keep the carrier's fraction.
TEST(Zeigertabelle, AnalytischBereichUndFrequenzen) {
    const Tabellenfall faelle[] = {
        // 50 kHz: lines 0.5 .. 99.5 kHz are candidates (n = 100), 50 a side taken
        {50.0F, 50, 50, 50.5, 75.0, 49.5, 25.0},
        // 100 kHz: n = 40, lines 80.5 .. 119.5 kHz
        {100.0F, 39, 39, 100.5, 119.5, 99.5, 80.5},
        // 30.7 kHz: c = 60, n = trunc(61.4) = 61; the phasors turn at 30.7 +- i/2
        {30.7F, 50, 50, 31.2, 55.7, 30.2, 5.7},
        // 10 kHz: n = 20, 19 a side
        {10.0F, 19, 19, 10.5, 19.5, 9.5, 0.5},
    };
    const Linienspektrum R = alleLinien();
    for (const Tabellenfall& f : faelle) {
        const Zeigertabelle t = zeigertabelleAnalytisch(R, f.traeger);
        SCOPED_TRACE(f.traeger);
        ASSERT_EQ(t.anzahlOben, f.oben);
        ASSERT_EQ(t.anzahlUnten, f.unten);
        EXPECT_NEAR(t.oben[0].frequenz, f.erstesOben, 1e-5);
        EXPECT_NEAR(t.oben[f.oben - 1].frequenz, f.letztesOben, 1e-5);
        EXPECT_NEAR(t.unten[0].frequenz, f.erstesUnten, 1e-5);
        EXPECT_NEAR(t.unten[f.unten - 1].frequenz, f.letztesUnten, 1e-5);
        EXPECT_NEAR(t.oben[0].betrag, 2 * std::hypot(0.25, 0.125), 1e-6);
        EXPECT_NEAR(t.oben[0].winkel, std::atan2(-0.125, 0.25), 1e-6);
    }
}

// Window 6 counts 2 min(trunc f_T, 120 - trunc f_T) candidates and keeps
// offsets from the carrier.
TEST(Zeigertabelle, TiefpassBereichUndAbstaende) {
    const Linienspektrum R = alleLinien();
    const Zeigertabelle t50 = zeigertabelleTiefpass(R, 50.0F, 0);
    EXPECT_EQ(t50.anzahlOben, 50);
    EXPECT_EQ(t50.anzahlUnten, 50);
    EXPECT_NEAR(t50.oben[0].frequenz, 0.5, 1e-9);
    EXPECT_NEAR(t50.oben[49].frequenz, 25.0, 1e-9);
    EXPECT_NEAR(t50.unten[0].frequenz, -0.5, 1e-9);

    // 30.7 kHz: c = 60, n = 60: 59 candidates a side, 50 taken
    const Zeigertabelle t307 = zeigertabelleTiefpass(R, 30.7F, 0);
    EXPECT_EQ(t307.anzahlOben, 50);
    EXPECT_NEAR(t307.oben[0].frequenz, 0.5, 1e-5);
    Linienspektrum einzelne{};
    einzelne.re[60 + 59] = 1;
    einzelne.re[60 + 60] = 1; // beyond the candidates
    einzelne.re[60 - 59] = 1;
    const Zeigertabelle rand = zeigertabelleTiefpass(einzelne, 30.7F, 0);
    EXPECT_EQ(rand.anzahlOben, 1);
    EXPECT_EQ(rand.anzahlUnten, 1);
    EXPECT_NEAR(rand.oben[0].frequenz, 29.5, 1e-5);
    EXPECT_NEAR(rand.unten[0].frequenz, -29.5, 1e-5);
}

// More than 50 lines on a side: the 50 closest to the carrier are kept.
TEST(Zeigertabelle, HoechstensFuenfzigNaechsteLinien) {
    Linienspektrum R{};
    for (int i = 1; i <= 70; ++i) {
        R.re[100 + i] = float(i); // magnitude tells which line it was
        R.re[100 - i] = float(i);
    }
    for (const Zeigertabelle& t : {zeigertabelleAnalytisch(R, 50.0F), zeigertabelleTiefpass(R, 50.0F, 0)}) {
        ASSERT_EQ(t.anzahlOben, 50);
        ASSERT_EQ(t.anzahlUnten, 50);
        EXPECT_DOUBLE_EQ(t.oben[0].betrag, 2.0);
        EXPECT_DOUBLE_EQ(t.oben[49].betrag, 100.0);
        EXPECT_DOUBLE_EQ(t.unten[49].betrag, 100.0);
    }
}

// Window 5 takes every line that is not exactly zero; window 6 skips lines
// with both parts below 1e-5 and takes one of 1e-5.
TEST(Zeigertabelle, Schwelle) {
    Linienspektrum R{};
    R.re[101] = 5e-6F;
    R.im[101] = -5e-6F;
    R.re[102] = 1e-5F;
    R.im[99] = -1e-5F;
    R.re[98] = 1e-30F;
    const Zeigertabelle ort = zeigertabelleTiefpass(R, 50.0F, 0);
    ASSERT_EQ(ort.anzahlOben, 1);
    EXPECT_NEAR(ort.oben[0].frequenz, 1.0, 1e-12); // line 102, not 101
    ASSERT_EQ(ort.anzahlUnten, 1);
    EXPECT_NEAR(ort.unten[0].frequenz, -0.5, 1e-12);
    const Zeigertabelle zeiger = zeigertabelleAnalytisch(R, 50.0F);
    EXPECT_EQ(zeiger.anzahlOben, 2);
    EXPECT_EQ(zeiger.anzahlUnten, 2);
}

// A suppressed carrier gives a carrier phasor of length 0: the side chains
// start at the origin (and window 6 gives the carrier angle 0).
TEST(Zeigerkette, NullerTraegerBeginntImUrsprung) {
    Linienspektrum R{};
    R.re[101] = 0.5F;
    R.im[99] = 0.5F;
    const Zeigertabelle t5 = zeigertabelleAnalytisch(R, 50.0F);
    Zeigerkette k;
    analytischeStartkette(t5, k);
    EXPECT_EQ(k.traeger(), Zeigerpunkt{});
    EXPECT_NEAR(std::abs(k.oben[1] - Zeigerpunkt(1.0, 0.0)), 0, 1e-12);
    EXPECT_NEAR(std::abs(k.unten[1] - Zeigerpunkt(0.0, 1.0)), 0, 1e-12);
    EXPECT_NEAR(std::abs(k.spitze - Zeigerpunkt(1.0, 1.0)), 0, 1e-12);

    const Zeigertabelle t6 = zeigertabelleTiefpass(R, 50.0F, 30);
    EXPECT_EQ(t6.traeger.betrag, 0.0);
    EXPECT_EQ(t6.traeger.winkel, 0.0);
    tiefpassKette(t6, 0.0, true, k);
    EXPECT_EQ(k.traeger(), Zeigerpunkt{});
}

// The chain after k ticks is the sum of the turned phasors: window 5 turns
// everything by 2 pi f t, window 6 only the side phasors by their offsets.
TEST(Zeigerkette, NachKTaktenWieGeschlossen) {
    Linienspektrum R{};
    R.re[100] = 0.5F;                 // carrier at 50 kHz
    R.im[100] = 0.25F;
    R.re[104] = 0.125F;               // 52 kHz
    R.im[90] = -0.2F;                 // 45 kHz
    R.re[90] = 0.1F;
    const Zeigertabelle t5 = zeigertabelleAnalytisch(R, 50.0F);
    const Zeigertabelle t6 = zeigertabelleTiefpass(R, 50.0F, 0);
    auto zeiger = [](double re, double im, double f, double t) {
        return std::polar(2 * std::hypot(re, im), 2 * PI * f * t + std::atan2(im, re));
    };
    for (int takt : {0, 1, 7, 500, 999}) {
        Zeigerkette k;
        const double t = takt * ZEIGERTAKT_MS;
        analytischeKette(t5, t, k);
        const Zeigerpunkt p0 = zeiger(0.5, 0.25, 50, t);
        const Zeigerpunkt o = zeiger(0.125, 0, 52, t);
        const Zeigerpunkt u = zeiger(0.1, -0.2, 45, t);
        EXPECT_NEAR(std::abs(k.oben[1] - (p0 + o)), 0, 1e-6) << takt;
        EXPECT_NEAR(std::abs(k.unten[1] - (p0 + u)), 0, 1e-6) << takt;
        EXPECT_NEAR(std::abs(k.spitze - (p0 + o + u)), 0, 1e-6) << takt;

        const double tOrt = takt * ORTSTAKT_MS;
        tiefpassKette(t6, tOrt, true, k);
        const Zeigerpunkt q0 = zeiger(0.5, 0.25, 0, tOrt);
        EXPECT_NEAR(std::abs(k.spitze - (q0 + zeiger(0.125, 0, 2, tOrt) + zeiger(0.1, -0.2, -5, tOrt))), 0, 1e-6)
            << takt;
    }
}

// With the correction the line angles are turned by the carrier phase;
// without it the raw line angles are drawn.
TEST(Zeigerkette, Phasenkorrektur) {
    Linienspektrum R{};
    R.re[100] = 1.0F;
    const Zeigertabelle t = zeigertabelleTiefpass(R, 50.0F, 30);
    Zeigerkette mit, ohne;
    tiefpassKette(t, 0.0, true, mit);
    tiefpassKette(t, 0.0, false, ohne);
    EXPECT_NEAR(std::arg(mit.traeger()), 30 * PI / 180, 1e-9);
    EXPECT_NEAR(std::arg(ohne.traeger()), 0, 1e-12);
}

// A damaged settings file may hold any carrier: no line outside R is read.
TEST(Zeigertabelle, TraegerAusserhalbDesRasters) {
    const Linienspektrum R = alleLinien();
    for (float fT : {-1.0F, 120.5F, 1e30F, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(zeigertabelleAnalytisch(R, fT).anzahlOben, 0) << fT;
        EXPECT_EQ(zeigertabelleTiefpass(R, fT, 0).anzahlUnten, 0) << fT;
    }
    EXPECT_EQ(zeigertabelleAnalytisch(R, 120.0F).anzahlOben, 0); // n = 0 at the top line
    EXPECT_EQ(zeigertabelleAnalytisch(R, 0.0F).traegerspitze, Zeigerpunkt(0.5, -0.25));
}

TEST(Zeigerbild, KleineRegeln) {
    EXPECT_EQ(zeittext(500, ZEIGERTAKT_MS), "0.1000");
    EXPECT_EQ(zeittext(999, ZEIGERTAKT_MS), "0.1998");
    EXPECT_EQ(zeittext(1, ZEIGERTAKT_MS), "0.0002");
    EXPECT_EQ(zeittext(999, ORTSTAKT_MS), "1.9980");
    EXPECT_EQ(zeittext(0, ORTSTAKT_MS), "0.0000");

    EXPECT_EQ(taktperiodeMs(20), 1);
    EXPECT_EQ(taktperiodeMs(1), 191);
    EXPECT_EQ(taktperiodeMs(25), 1);    // held
    EXPECT_EQ(taktperiodeMs(-1000000000), 201);

    EXPECT_EQ(zeigerLogisch(2.0, 2.0F), 8000);
    EXPECT_EQ(zeigerLogisch(-1.0, 4.0F), -2000);
    EXPECT_EQ(zeigerLogisch(0.00012, 1.0F), 0); // truncated toward zero
    EXPECT_EQ(zeigerLogisch(1.0, 0.0F), 1000000000);
    EXPECT_EQ(zeigerLogisch(0.0, 0.0F), 0); // NaN
    EXPECT_EQ(zeigerLogisch(1.0, std::numeric_limits<float>::quiet_NaN()), 0);

    float wert = 7;
    EXPECT_FALSE(verlaufswert({}, false, wert));
    EXPECT_EQ(wert, 7); // kept while S is zero
    EXPECT_TRUE(verlaufswert({0, -2}, true, wert));
    EXPECT_FLOAT_EQ(wert, float(-PI / 2));
    EXPECT_TRUE(verlaufswert({3, 4}, false, wert));
    EXPECT_FLOAT_EQ(wert, 5);
}

} // namespace
} // namespace signalwerk
