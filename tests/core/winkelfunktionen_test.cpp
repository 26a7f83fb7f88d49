#include "core/winkelfunktionen.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace signalwerk {
namespace {

const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// Units in the last place of `soll` by which `ist` is off.
double ulp(double ist, double soll) {
    const double schritt = std::nextafter(std::fabs(soll), INF) - std::fabs(soll);
    return std::fabs(ist - soll) / schritt;
}

// Both NaN, or the same number with the same sign.
bool gleich(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::bit_cast<long long>(a) == std::bit_cast<long long>(b); }

// The vector cosine and sine agree with the scalar ones within a few units in
// the last place, over the angles the chain forms (up to ~1e6 rad for a
// 120 kHz tone over 2 ms with a large modulator constant), and on non-finite
// input and zeros exactly.
TEST(Winkelfunktionen, KosinusUndSinusWieSkalar) {
    struct Bereich {
        double von, bis;
    };
    for (const Bereich b : {Bereich{-7, 7}, Bereich{-1e3, 1e3}, Bereich{-1e6, 1e6}, Bereich{1e-300, 1e-290}}) {
        std::vector<double> x(4101);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = b.von + (b.bis - b.von) * static_cast<double>(i) / static_cast<double>(x.size() - 1);
        }
        const int n = static_cast<int>(x.size());
        std::vector<double> nurKosinus(x.size());
        std::vector<double> c(x.size());
        std::vector<double> s(x.size());
        kosinusFeld(x.data(), nurKosinus.data(), n);
        kosinusUndSinusFeld(x.data(), c.data(), s.data(), n);
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double eps = std::numeric_limits<double>::epsilon();
            ASSERT_LE(std::fabs(nurKosinus[i] - std::cos(x[i])), 4 * eps) << "x = " << x[i];
            ASSERT_LE(std::fabs(c[i] - std::cos(x[i])), 4 * eps) << "x = " << x[i];
            ASSERT_LE(std::fabs(s[i] - std::sin(x[i])), 4 * eps) << "x = " << x[i];
        }
    }
    std::vector<double> x{NAN_, INF, -INF, 0.0, -0.0};
    std::vector<double> nurKosinus(x.size());
    std::vector<double> c(x.size());
    std::vector<double> s(x.size());
    kosinusFeld(x.data(), nurKosinus.data(), 5);
    kosinusUndSinusFeld(x.data(), c.data(), s.data(), 5);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_TRUE(gleich(nurKosinus[i], std::cos(x[i])) && gleich(c[i], std::cos(x[i])) &&
                    gleich(s[i], std::sin(x[i])))
            << "x = " << x[i];
    }
}

// The vector angle agrees with std::atan2 within a few units in the last
// place in all four quadrants, from the tiniest to the largest magnitudes and
// very unequal ones, and exactly on the axes, at signed zeros, infinities
// and NaN.
TEST(Winkelfunktionen, WinkelWieSkalarerAtan2) {
    std::vector<double> ys;
    std::vector<double> xs;
    const std::vector<double> betraege{5e-324, 1e-300, 1e-8, 0.3, 1.0, 1.7, 1e5, 1e300};
    for (double by : betraege) {
        for (double bx : betraege) {
            for (double wy : {1.0, -1.0}) {
                for (double wx : {1.0, -1.0}) {
                    for (double schritt : {1.0, 1.37, 0.71}) {
                        ys.push_back(wy * by * schritt);
                        xs.push_back(wx * bx);
                    }
                }
            }
        }
    }
    const std::vector<double> besondere{0.0, -0.0, 1.0, -1.0, INF, -INF, NAN_};
    for (double y : besondere) {
        for (double x : besondere) {
            ys.push_back(y);
            xs.push_back(x);
        }
    }
    // the phase of a turning phasor, as the demodulator sees it
    for (int n = 0; n < 512; ++n) {
        const double winkel = 0.0123 * n * n;
        ys.push_back(std::sin(winkel) * (1 + n));
        xs.push_back(std::cos(winkel) * (1 + n));
    }
    std::vector<double> w(ys.size());
    winkelFeld(ys.data(), xs.data(), w.data(), static_cast<int>(ys.size()));
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double soll = std::atan2(ys[i], xs[i]);
        const bool besonders = !std::isfinite(ys[i]) || !std::isfinite(xs[i]) || ys[i] == 0.0 || xs[i] == 0.0;
        if (besonders) {
            EXPECT_TRUE(gleich(w[i], soll)) << "atan2(" << ys[i] << ", " << xs[i] << ") = " << w[i] << ", nicht " << soll;
        } else {
            EXPECT_LE(ulp(w[i], soll), 4.0) << "atan2(" << ys[i] << ", " << xs[i] << ") = " << w[i] << ", nicht " << soll;
        }
    }
}

} // namespace
} // namespace signalwerk
