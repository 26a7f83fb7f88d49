#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "core/synthese.h"
#include "core/zahlen.h"

using namespace signalwerk;

namespace {

Linienspektrum spektrum() {
    Linienspektrum X;
    leeresSpektrum(X);
    return X;
}

} // namespace

// The transform synthesis against the line-by-line formula, on spectra whose
// every line is non-zero: within 1e-5 V on every sample for signals of tens
// of volts, and never more than one float step of the largest sample apart
// (both results are rounded to floats; beyond that they are the same sum).
TEST(Synthese, SchnellStimmtMitLinienweiserFormelUeberein) {
    std::mt19937 gen(7);
    for (double groesse : {1e-3, 0.5, 1.0, 5.0, 50.0}) {
        std::uniform_real_distribution<double> u(-groesse, groesse);
        Linienspektrum X = spektrum();
        for (int k = 0; k < SPEKTRALLINIEN; ++k) {
            X.re[k] = static_cast<float>(u(gen));
            X.im[k] = static_cast<float>(u(gen));
            ASSERT_NE(X.re[k], 0.0F);
        }
        auto schnell = std::make_unique<Abtastsignal>();
        auto direkt = std::make_unique<Abtastsignal>();
        synthetisiere(X, *schnell);
        synthetisiereDirekt(X, *direkt);
        double groessterFehler = 0;
        double groessterWert = 0;
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            ASSERT_EQ(schnell->t[i], direkt->t[i]);
            groessterFehler = std::max(groessterFehler, std::fabs(double(schnell->wert[i]) - direkt->wert[i]));
            groessterWert = std::max(groessterWert, std::fabs(double(direkt->wert[i])));
        }
        const double floatschritt = std::ldexp(1.0, std::ilogb(groessterWert) - 23);
        EXPECT_LE(groessterFehler, floatschritt) << "Amplituden bis " << groesse;
        if (groesse <= 1.0) {
            EXPECT_LT(groessterFehler, 1e-5) << "Amplituden bis " << groesse;
        }
    }
}

TEST(Synthese, SonderfaelleDerLinienphase) {
    struct Fall {
        int k;
        float re;
        float im;
        double amplitude;
        double phase;
    };
    const Fall faelle[] = {
        {10, 0, -0.25F, 0.5, -std::numbers::pi / 2}, // purely imaginary: 0.5 cos(w t - 90°)
        {10, 0, 0.25F, 0.5, std::numbers::pi / 2},
        {10, -0.25F, 0, 0.5, -std::numbers::pi},
        {0, 0.75F, 0, 0.75, 0},                      // line 0 counts once
        {0, -0.75F, 0, 0.75, -std::numbers::pi},
        {240, 0.1F, 0.1F, 2 * std::hypot(0.1, 0.1), std::numbers::pi / 4},
    };
    for (const Fall& f : faelle) {
        Linienspektrum X = spektrum();
        X.re[f.k] = f.re;
        X.im[f.k] = f.im;
        auto x = std::make_unique<Abtastsignal>();
        synthetisiere(X, *x);
        for (int i = 0; i < ZEITPUNKTE; i += 37) {
            const double t = static_cast<float>(i * 5e-7);
            const float w = static_cast<float>(f.k * 0.5F * 6283.185308);
            const double erwartet = f.amplitude * std::cos(t * w + static_cast<float>(f.phase));
            ASSERT_NEAR(x->wert[i], erwartet, 2e-6) << "Linie " << f.k << " i=" << i;
        }
    }
}

TEST(Synthese, LeeresSpektrumGibtNullsignalMitZeiten) {
    auto x = std::make_unique<Abtastsignal>();
    x->wert.fill(3);
    synthetisiere(spektrum(), *x);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        ASSERT_EQ(x->wert[i], 0.0F);
    }
    EXPECT_FLOAT_EQ(x->t[0], 0);
    EXPECT_FLOAT_EQ(x->t[ZEITPUNKTE - 1], 2.05e-3F);
}

// Lines off the 0.5 kHz grid (never made by the chain, but possible in
// principle) take the line-by-line path.
TEST(Synthese, FrequenzenNebenDemRasterWerdenLinienweiseSummiert) {
    Linienspektrum X = spektrum();
    X.f[3] = 1.3F;
    X.re[3] = 0.5F;
    auto x = std::make_unique<Abtastsignal>();
    synthetisiere(X, *x);
    const float w = static_cast<float>(1.3F * 6283.185308);
    for (int i = 0; i < ZEITPUNKTE; i += 101) {
        ASSERT_NEAR(x->wert[i], std::cos(static_cast<float>(i * 5e-7) * static_cast<double>(w)), 1e-6);
    }
}
