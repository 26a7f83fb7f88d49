/*
 * Checks berechneKanal one channel type at a time by feeding it a spectrum whose every line is 1 +
 * 0.5j and reading what comes out. Band limiting is judged by the first and last line left
 * non-zero, the Gaussian band pass by the factor on a few lines, and phase distortion by the angle
 * added against the input's and by an unchanged magnitude.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/kanal.h"
#include "core/zahlen.h"

using namespace signalwerk;

namespace {

// Every line 1 + 0.5j, so what a channel does shows on each line.
Linienspektrum volleLinien() {
    Linienspektrum S;
    leeresSpektrum(S);
    S.re.fill(1.0F);
    S.im.fill(0.5F);
    return S;
}

// Each call builds a fresh all-ones input, so no test sees the output of another.
Linienspektrum kanal(int art, Bandpasssatz band, Bandpasssatz gauss = {}, float grenzfrequenz = 10) {
    Linienspektrum R;
    berechneKanal(volleLinien(), art, band, gauss, grenzfrequenz, R);
    return R;
}

// Returns -1, -1 when every line is blocked; each passing line must keep a real part of exactly 1,
// so a band edge may only cut lines, never scale them.
std::pair<int, int> durchlassbereich(const Linienspektrum& R) {
    int erste = -1;
    int letzte = -1;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (R.re[k] != 0.0F) {
            erste = erste < 0 ? k : erste;
            letzte = k;
            EXPECT_EQ(R.re[k], 1.0F);
        }
    }
    return {erste, letzte};
}

// Phase added by the channel in radians: the output angle minus the input's atan2(0.5, 1), about
// 26.57 degrees.
double drehung(const Linienspektrum& R, int k) { return std::atan2(R.im[k], R.re[k]) - std::atan2(0.5, 1.0); }

} // namespace

TEST(Kanal, IdealerKanalReichtDurch) {
    const Linienspektrum R = kanal(IDEALER_KANAL, {});
    // Exact float equality on whole arrays: the ideal channel must copy each line bit for bit.
    EXPECT_EQ(R.re, volleLinien().re);
    EXPECT_EQ(R.im, volleLinien().im);
}

// Line k passes when 2 f_M - B <= k <= 2 f_M + B, both edges included.
TEST(Kanal, BandbegrenzungLaesstDieLinienImBandDurch) {
    const struct {
        float bandbreite;
        float mitte;
        int erste;
        int letzte;
    } faelle[] = {
        {50, 50, 50, 150},   // start-up values: 25 to 75 kHz
        {0, 50, 100, 100},   // zero width keeps exactly the centre line
        {0, 50.25F, -1, -1}, // ... unless the centre sits between two lines
        {10.5F, 20, 30, 50}, // fractional edges: 29.5 .. 50.5
        {240, 100, 0, 240},  // the band reaches beyond both ends
        {-10, 50, -1, -1},   // a negative width passes nothing
    };
    for (const auto& f : faelle) {
        const auto [erste, letzte] = durchlassbereich(kanal(BANDBEGRENZUNG, {0, f.bandbreite, f.mitte}));
        EXPECT_EQ(erste, f.erste) << f.bandbreite << " um " << f.mitte;
        EXPECT_EQ(letzte, f.letzte) << f.bandbreite << " um " << f.mitte;
    }
}

TEST(Kanal, GaussbandpassDaempftNachAbstandVonDerMitte) {
    const Linienspektrum R = kanal(DAEMPFUNGSVERZERRUNGEN, {}, {0, 50, 50});
    const struct {
        int linie;
        double faktor;
    } faelle[] = {{100, 1.0}, {90, 0.969072}, {110, 0.969072}, {50, 0.455938}, {150, 0.455938}};
    for (const auto& f : faelle) {
        EXPECT_NEAR(R.re[f.linie], f.faktor, 1e-6) << f.linie;
        EXPECT_NEAR(R.im[f.linie], 0.5 * f.faktor, 1e-6) << f.linie;
    }
}

TEST(Kanal, PhasenverzerrungDrehtUndLaesstDenBetrag) {
    const struct {
        float grenzfrequenz;
        int linie;
        double grad;
    } faelle[] = {{10, 10, 72.34}, {400, 100, 38.146}, {10, 0, 0}};
    for (const auto& f : faelle) {
        const Linienspektrum R = kanal(PHASENVERZERRUNGEN, {}, {}, f.grenzfrequenz);
        EXPECT_NEAR(drehung(R, f.linie) * 180 / std::numbers::pi, f.grad, 0.01) << f.linie;
        // The magnitude stays sqrt(1.25) to 1e-6, so this channel only rotates lines.
        EXPECT_NEAR(std::hypot(R.re[f.linie], R.im[f.linie]), std::hypot(1.0, 0.5), 1e-6);
    }
    Linienspektrum S;
    leeresSpektrum(S);
    Linienspektrum R;
    // A spectrum straight from leeresSpektrum must come out equal to its input, line for line.
    berechneKanal(S, PHASENVERZERRUNGEN, {}, {}, 10, R);
    EXPECT_EQ(R.re, S.re);
    EXPECT_EQ(R.im, S.im);
}
