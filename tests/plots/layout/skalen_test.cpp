// The scales shared by the axes, the curves and the cursors, and the
// conversion of real coordinates to logical units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "plots/layout/skalen.h"
#include "tests/plots/layout/optionen.h"

namespace signalwerk {
namespace {

// Expects truncation toward zero (-1333.3 gives -1333), a clamp to plus or minus 1000000000 for
// huge and infinite values, and 0 for NaN.
TEST(Skala, LogischSchneidetAbUndBegrenzt) {
    const std::pair<double, int> faelle[] = {
        {0.9, 0}, {-0.9, 0}, {15000.9, 15000}, {-1333.3, -1333}, {2666.666, 2666},
        {1e30, 1000000000}, {-1e30, -1000000000}, {std::numeric_limits<double>::infinity(), 1000000000},
        {-std::numeric_limits<double>::infinity(), -1000000000}, {std::nan(""), 0},
    };
    for (auto [wert, erwartet] : faelle)
        EXPECT_EQ(logisch(wert), erwartet) << wert;
}

TEST(Skala, OrdinateUndFrequenz) {
    // Range -0.5 .. 1.5: half span (1.5 - -0.5) / 2 = 1, so 8000 units per volt and 0 V at -8000 +
    // 0.5 * 8000 = -4000.
    const Ordinatenskala o = ordinatenskala(ausgabeoptionen(-120, 120, 1.5F, -0.5F));
    EXPECT_TRUE(o.gueltig);
    EXPECT_DOUBLE_EQ(o.halbeSpanne, 1.0);
    EXPECT_DOUBLE_EQ(o.null, -4000.0);
    EXPECT_DOUBLE_EQ(o.position(1.5), 8000.0);
    EXPECT_DOUBLE_EQ(o.position(-0.5), -8000.0);
    EXPECT_DOUBLE_EQ(o.position(0.5, 4000, 5000), 5000.0);

    // -30 .. 50 kHz over -16000 .. 16000 is 400 units per kHz; 0 kHz sits at -16000 + 30 * 400 =
    // -4000.
    const Frequenzskala f = frequenzskala(ausgabeoptionen(-30, 50, 0.5F, -0.5F));
    EXPECT_TRUE(f.gueltig);
    EXPECT_DOUBLE_EQ(f.null, -4000.0);
    EXPECT_DOUBLE_EQ(f.position(50), 16000.0);
    EXPECT_DOUBLE_EQ(f.position(-30), -16000.0);

    // A reversed range is a scale (a loaded record is used as it is).
    const Ordinatenskala r = ordinatenskala(ausgabeoptionen(-120, 120, -2, 2));
    EXPECT_TRUE(r.gueltig);
    // ordinateMax still maps to the top edge even when it is the smaller value.
    EXPECT_DOUBLE_EQ(r.position(-2), 8000.0);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> leer[] = {{1.0F, 1.0F}, {0.0F, 0.0F}, {nan, 1.0F},
                                            {1.0F, nan},   {inf, 0.0F},  {0.0F, -inf}};
    for (auto [a, b] : leer) {
        // Equal, NaN or infinite bounds make both scales invalid; the frequency scale takes the
        // pair swapped, with b as its minimum.
        EXPECT_FALSE(ordinatenskala(ausgabeoptionen(-1, 1, a, b)).gueltig) << a << " " << b;
        EXPECT_FALSE(frequenzskala(ausgabeoptionen(b, a, 1, -1)).gueltig) << a << " " << b;
    }
}

} // namespace
} // namespace signalwerk
