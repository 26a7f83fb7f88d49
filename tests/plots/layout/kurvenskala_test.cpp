// The mapping of the sampled plots: where the samples of the time and Bessel
// buffers land, how many a record shows, and the measurement cursor's step
// over the same samples.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/zahlen.h"
#include "plots/layout/kurvenskala.h"
#include "plots/layout/messcursor.h"
#include "tests/plots/layout/optionen.h"

namespace signalwerk {

void PrintTo(const Kurvenpunkt& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The buffers as the chain and the Bessel table fill them: the float
// sample times, and eta summed in single precision from 0.
std::vector<float> abtastwerte(const Abtastraster& r) {
    std::vector<float> werte(r.punkte);
    float eta = 0;
    for (int i = 0; i < r.punkte; ++i) {
        werte[i] = r.punkte == ZEITPUNKTE && r.schritt == ZEITSCHRITT ? abtastzeit(i) : eta;
        eta = static_cast<float>(eta + r.schritt);
    }
    return werte;
}

struct Abtastfall {
    const char* name;
    const Abtastraster& raster;
    float abszisseMax;
    int imBild;         // samples shown
    int letztesX;       // x of the last sample shown: the axis' end, or a unit
                        // short of it where the float value lies just below
    double schritt;     // logical units from sample to sample
};

const Abtastfall ABTASTFAELLE[] = {
    // The whole buffer: 4101 samples of 0.5 us are 2.05 ms.
    {"Zeit 2.05 ms", ZEITRASTER, 2.05F, ZEITPUNKTE, 30000, 30000 / 4100.0},
    {"Zeit 1 ms", ZEITRASTER, 1.0F, 2001, 30000, 15},
    // Zoomed in: fewer samples, farther apart.
    {"Zeit 0.5 ms", ZEITRASTER, 0.5F, 1001, 30000, 30},
    {"Zeit 0.1 ms", ZEITRASTER, 0.1F, 201, 29999, 150},
    // 0.7 as a float lies just below 0.7; only the float product reaches
    // the sample at 0.7 ms.
    {"Zeit 0.7 ms", ZEITRASTER, 0.7F, 1401, 29999, 30000 / 1400.0},
    // Longer than the buffer: every sample, the last one short of the end.
    {"Zeit 4 ms", ZEITRASTER, 4.0F, ZEITPUNKTE, 15375, 3.75},
    // The Bessel window's record: eta 0 .. 10 of 0 .. 20.5.
    {"Bessel 10", BESSELRASTER, 10.0F, 2001, 30000, 15},
    {"Bessel 20", BESSELRASTER, 20.0F, 4001, 29999, 7.5},
};

// The curve of a case: the value 0 over the raster's samples.
std::vector<Kurvenpunkt> nullinie(const Abtastfall& f, const std::vector<float>& werte) {
    const std::vector<float> null(werte.size(), 0.0F);
    return kurvenzug(ausgabeoptionen(0, f.abszisseMax, 1, -1), f.raster, werte, null);
}

TEST(Kurvenskala, ErsteUndLetzteAbtastungUndSchritt) {
    for (const Abtastfall& f : ABTASTFAELLE) {
        SCOPED_TRACE(f.name);
        const std::vector<float> werte = abtastwerte(f.raster);
        const std::vector<Kurvenpunkt> zug = nullinie(f, werte);
        ASSERT_EQ(static_cast<int>(zug.size()), f.imBild);
        EXPECT_EQ(zug.front(), (Kurvenpunkt{0, 0}));
        EXPECT_EQ(zug.back(), (Kurvenpunkt{f.letztesX, 0}));
        EXPECT_NEAR(abtastabszisse(f.raster, f.abszisseMax).schritt, f.schritt, 1e-5);
        // Neighbouring samples stand one step apart, to within the truncation.
        EXPECT_NEAR(zug[1].x - zug[0].x, f.schritt, 1);
    }
}

// The measurement cursor walks the curve's own samples: a pointer on a
// drawn vertex snaps to that sample, the line onto the vertex, and an arrow
// key reaches the next vertex.
TEST(Kurvenskala, CursorStehtAufDenGezeichnetenPunkten) {
    for (const Abtastfall& f : ABTASTFAELLE) {
        SCOPED_TRACE(f.name);
        const std::vector<float> werte = abtastwerte(f.raster);
        const std::vector<Kurvenpunkt> zug = nullinie(f, werte);
        const Abtastachse achse{abtastabszisse(f.raster, f.abszisseMax), werte.data()};
        for (int i = 0; i < static_cast<int>(zug.size()); ++i) {
            Cursorgedaechtnis g;
            const Cursorlage lage = abtastcursor(g, {Cursorbewegung::Maus, zug[i].x, 0}, achse);
            ASSERT_EQ(g.index, i);
            ASSERT_EQ(lage.x, zug[i].x) << i;
            if (i + 1 < static_cast<int>(zug.size())) {
                abtastcursor(g, {Cursorbewegung::Rechts, 0, lage.x}, achse);
                ASSERT_EQ(g.index, i + 1);
                ASSERT_EQ(g.x, zug[i + 1].x);
            }
        }
    }
}

TEST(Kurvenskala, OrdinateUndUnbrauchbareBereiche) {
    const std::vector<float> t = abtastwerte(ZEITRASTER);
    // 1.5 at the top, -0.5 at the bottom, 0 a quarter of the way up; the
    // float times 0.5 and 1 us lie just below, and truncate to 14 and 29.
    const std::vector<float> w = {1.5F, -0.5F, 0.0F, 0.5F};
    const std::vector<Kurvenpunkt> zug = kurvenzug(ausgabeoptionen(0, 1, 1.5F, -0.5F), ZEITRASTER, t, w);
    const std::vector<Kurvenpunkt> erwartet = {{0, ORDINATE_ENDE}, {14, -ORDINATE_ENDE}, {29, -4000}, {45, 0}};
    EXPECT_EQ(zug, erwartet); // no more points than the values hold

    const Schlechtfall leer[] = {
        {"Zeit 0", 0, 0, 1, -1},           {"Zeit negativ", 0, -1, 1, -1},
        {"Zeit NaN", 0, NAN_F, 1, -1},     {"Zeit unendlich", 0, INF, 1, -1},
        {"Ordinate leer", 0, 1, 1, 1},     {"Ordinate NaN", 0, 1, NAN_F, -1},
        {"Ordinate unendlich", 0, 1, INF, -1},
    };
    for (const Schlechtfall& f : leer) {
        SCOPED_TRACE(f.name);
        const Ausgabeoptionen o = ausgabeoptionen(f.abszisseMin, f.abszisseMax, f.ordinateMax, f.ordinateMin);
        EXPECT_FALSE(kurvenskala(o, ZEITRASTER).gueltig);
        EXPECT_TRUE(kurvenzug(o, ZEITRASTER, t, t).empty());
        EXPECT_TRUE(kurvenzug(o, BESSELRASTER, t, t).empty());
    }
}

// The axis in client pixels, as the reference cursor's catch radius
// takes it: the time axis is 30000 of the 36000 units a client is wide,
// the frequency axis 32000.
TEST(Kurvenskala, AchsenpixelDerFensterausdehnung) {
    struct Fall {
        int breite, achse, ausdehnung;
        double pixel;
    };
    const Fall faelle[] = {
        {1800, ZEITACHSE_ENDE, ZEIT_AUSDEHNUNG_X, 1500},
        {601, ZEITACHSE_ENDE, ZEIT_AUSDEHNUNG_X, 500.8333333333333},
        {1800, 2 * FREQUENZACHSE_ENDE, SPEKTRUM_AUSDEHNUNG_X, 1600},
        {0, ZEITACHSE_ENDE, ZEIT_AUSDEHNUNG_X, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(achsenpixel(f.breite, f.achse, f.ausdehnung), f.pixel) << f.breite << " " << f.achse;
}

} // namespace
} // namespace signalwerk
