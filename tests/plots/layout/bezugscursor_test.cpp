// The differences between the measurement cursor and the reference cursor,
// read off known signals: a cosine over time and the lines of an AM signal.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plots/layout/bezugscursor.h"

namespace signalwerk {
namespace {

// A 1 V cosine of 5 kHz for set 1 and a 2 V one for set 2, read at sample i
// of the 0.5 us grid, as the time windows read their buffers.
Cursorablesung kosinusBei(int i) {
    const double t = i * 0.5e-6;
    const double phase = 2 * std::numbers::pi * 5000 * t;
    return {i, 0, t * 1000, std::cos(phase), 2 * std::cos(phase)};
}

TEST(Bezugscursor, ZeitdifferenzenAmKosinus) {
    const struct {
        int mess, bezug;
        const char* kopf;
        const char* satz1;
        const char* satz2;
    } faelle[] = {
        // a quarter period: the cosine falls from its peak to 0
        {100, 0, "\u0394t = 0.0500 ms   1/\u0394t = 20.000 kHz", "\u0394U1 = -1.000 V", "\u0394U2 = -2.000 V"},
        // the reference after the measurement cursor: a negative Δt, but
        // its frequency is the same
        {0, 100, "\u0394t = -0.0500 ms   1/\u0394t = 20.000 kHz", "\u0394U1 = 1.000 V", "\u0394U2 = 2.000 V"},
        // a whole period: 5 kHz again, no difference in the values
        {400, 0, "\u0394t = 0.2000 ms   1/\u0394t = 5.000 kHz", "\u0394U1 = 0.000 V", "\u0394U2 = 0.000 V"},
        // half a period: from the trough to the peak
        {200, 400, "\u0394t = -0.1000 ms   1/\u0394t = 10.000 kHz", "\u0394U1 = -2.000 V", "\u0394U2 = -4.000 V"},
        // the same sample: no 1/Δt
        {123, 123, "\u0394t = 0.0000 ms", "\u0394U1 = 0.000 V", "\u0394U2 = 0.000 V"},
    };
    for (const auto& f : faelle) {
        const Differenzanzeige d = zeitdifferenzen(kosinusBei(f.mess), kosinusBei(f.bezug), true, true);
        EXPECT_EQ(deutsch(d.kopf), f.kopf) << f.mess << " " << f.bezug;
        EXPECT_EQ(deutsch(d.saetze[0]), f.satz1) << f.mess << " " << f.bezug;
        EXPECT_EQ(deutsch(d.saetze[1]), f.satz2) << f.mess << " " << f.bezug;
    }
}

TEST(Bezugscursor, NurAktiveSaetzeUndKeineUnzahlen) {
    const Differenzanzeige nur2 = zeitdifferenzen(kosinusBei(100), kosinusBei(0), false, true);
    EXPECT_EQ(deutsch(nur2.saetze[0]), "");
    EXPECT_EQ(deutsch(nur2.saetze[1]), "\u0394U2 = -2.000 V");
    const Cursorablesung unzahl{1, 0, std::nan(""), INFINITY, -INFINITY};
    const Differenzanzeige d = zeitdifferenzen(unzahl, kosinusBei(0), true, true);
    EXPECT_EQ(deutsch(d.kopf), "\u0394t = 0.0000 ms");
    EXPECT_EQ(deutsch(d.saetze[0]), "\u0394U1 = 0.000 V");
}

// AM on 50 kHz with a 0.8 V tone of 5 kHz: the carrier line 0.5 at 50 kHz,
// the sidebands 0.2 at 45 and 55 kHz (set 2 with its phase turned by 90
// degrees: the same magnitudes, imaginary parts instead of real ones).
TEST(Bezugscursor, SpektrumdifferenzenAnDenLinienEinerAm) {
    struct Linie {
        double f, re1, im1, re2, im2;
    };
    const Linie traeger{50, 0.5, 0, 0, 0.5};
    const Linie seitenband{55, 0.2, 0, 0, -0.2};
    auto ablesung = [](const Linie& l, int darstellung) {
        return Cursorablesung{static_cast<int>(2 * l.f), 0, l.f, gezeigterSpektralwert(darstellung, l.re1, l.im1),
                              gezeigterSpektralwert(darstellung, l.re2, l.im2)};
    };
    const struct {
        int darstellung;
        const char* satz1;
        const char* satz2;
    } faelle[] = {
        {0, "\u0394Betrag1 = -0.300", "\u0394Betrag2 = -0.300"},
        {1, "\u0394Betrag1 = -0.300", "\u0394Betrag2 = -0.300"},
        {2, "\u0394Re1 = -0.300", "\u0394Re2 = 0.000"},
        {3, "\u0394Im1 = 0.000", "\u0394Im2 = -0.700"},
    };
    for (const auto& f : faelle) {
        const Differenzanzeige d =
            spektrumdifferenzen(ablesung(seitenband, f.darstellung), ablesung(traeger, f.darstellung), f.darstellung,
                                true, true);
        EXPECT_EQ(deutsch(d.kopf), "\u0394f = 5.0 kHz") << f.darstellung;
        EXPECT_EQ(deutsch(d.saetze[0]), f.satz1) << f.darstellung;
        EXPECT_EQ(deutsch(d.saetze[1]), f.satz2) << f.darstellung;
    }
}

TEST(Bezugscursor, KlickTrifftDenBezugInnerhalbVierPixeln) {
    const struct {
        int mess, bezug;
        double proPixel;
        bool trifft;
    } faelle[] = {
        {1000, 1000, 2.0, true}, {1008, 1000, 2.0, true}, {992, 1000, 2.0, true}, {1009, 1000, 2.0, false},
        // lines wider apart than a pixel: only the line itself
        {20, 20, 0.1, true},     {21, 20, 0.1, false},
        // no usable scale: only the same index
        {5, 5, std::nan(""), true}, {6, 5, INFINITY, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(trifftBezug(f.mess, f.bezug, f.proPixel), f.trifft) << f.mess << " " << f.bezug << " " << f.proPixel;
    }
}

} // namespace
} // namespace signalwerk
