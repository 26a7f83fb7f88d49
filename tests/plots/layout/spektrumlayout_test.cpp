// The spectral lines as data: where each line stands and ends for every
// representation, the mirror of the two-sided spectrum, the low-pass halves,
// tall lines cut at the edge of the ordinate range and the lines that are
// left out.
#include "plots/layout/spektrumlayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/plots/layout/optionen.h"

namespace signalwerk {
namespace {

using Linie = std::array<Logischpunkt, 2>;
using Pfad = Linienzug;

// -120 .. 120 kHz on -16000 .. 16000 (60 kHz at 8000), ordinate -1 .. 1 on
// -8000 .. 8000 of the single diagram.
Ausgabeoptionen optionen(int darstellungI, int darstellungII) {
    Ausgabeoptionen o = ausgabeoptionen(-120, 120, 1, -1);
    o.darstellungI = darstellungI;
    o.darstellungII = darstellungII;
    return o;
}

Linienspektrum eineLinie(float f, float re, float im) {
    Linienspektrum s;
    s.f[10] = f;
    s.re[10] = re;
    s.im[10] = im;
    return s;
}

struct Fall {
    const char* name;
    int darstellungI, darstellungII;
    float f, re, im;
    std::vector<Linie> linien;
    std::vector<Pfad> pfade;
};

const Fall FAELLE[] = {
    {"Betrag, gespiegelt", DARSTELLUNG_NORMAL, DARSTELLUNG_BETRAG, 60, 0.3F, 0.4F,
     {{{{8000, 0}, {8000, 4000}}}, {{{-8000, 0}, {-8000, 4000}}}}, {}},
    {"Realteil nach unten", DARSTELLUNG_NORMAL, DARSTELLUNG_REALTEIL, 60, -0.25F, 0.5F,
     {{{{8000, 0}, {8000, -2000}}}, {{{-8000, 0}, {-8000, -2000}}}}, {}},
    {"Imaginaerteil konjugiert gespiegelt", DARSTELLUNG_NORMAL, DARSTELLUNG_IMAGINAERTEIL, 60, 0, 0.5F,
     {{{{8000, 0}, {8000, 4000}}}, {{{-8000, 0}, {-8000, -4000}}}}, {}},
    {"analytisch nicht gespiegelt", DARSTELLUNG_ANALYTISCH, DARSTELLUNG_REALTEIL, 60, 0.5F, 0,
     {{{{8000, 0}, {8000, 4000}}}}, {}},
    {"hohe Linie endet am oberen Rand", DARSTELLUNG_ANALYTISCH, DARSTELLUNG_REALTEIL, 60, 5, 0,
     {{{{8000, 0}, {8000, 8000}}}}, {}},
    {"tiefe Linie endet am unteren Rand", DARSTELLUNG_ANALYTISCH, DARSTELLUNG_IMAGINAERTEIL, 60, 0, -5,
     {{{{8000, 0}, {8000, -8000}}}}, {}},
    {"komplex mit Konstruktionspfad", DARSTELLUNG_NORMAL, DARSTELLUNG_KOMPLEX, 60, 0.5F, 0.25F,
     {{{{8000, 0}, {7000, 3000}}}, {{{-8000, 0}, {-7000, 5000}}}},
     {{{8000, 0}, {7000, -1000}, {7000, 3000}}, {{-8000, 0}, {-7000, 1000}, {-7000, 5000}}}},
    // 5 + 0.25j: the tip (7000, 39000) and its mirror (-7000, 41000); each
    // line keeps its direction up to the edge.
    {"komplex hoch am Rand geschnitten", DARSTELLUNG_NORMAL, DARSTELLUNG_KOMPLEX, 60, 5, 0.25F,
     {{{{8000, 0}, {7794, 8000}}}, {{{-8000, 0}, {-7804, 8000}}}},
     {{{8000, 0}, {7000, -1000}, {7000, 8000}}, {{-8000, 0}, {-7000, 1000}, {-7000, 8000}}}},
    // 5 + 5j: the path leaves the range along the oblique axis at (0, -8000)
    // and crosses it again on its way up at x = -12000: two runs.
    {"komplexer Pfad zweimal geschnitten", DARSTELLUNG_ANALYTISCH, DARSTELLUNG_KOMPLEX, 60, 5, 5,
     {{{{8000, 0}, {0, 8000}}}},
     {{{8000, 0}, {0, -8000}}, {{-12000, -8000}, {-12000, 8000}}}},
    {"ausserhalb der Achse weggelassen", DARSTELLUNG_NORMAL, DARSTELLUNG_BETRAG, 200, 0.5F, 0, {}, {}},
    {"keine Darstellung gewaehlt", DARSTELLUNG_NORMAL, 7, 60, 0.5F, 0, {}, {}},
};

TEST(Spektrumlayout, LinienJeDarstellung) {
    for (const Fall& fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        const Ausgabeoptionen o = optionen(fall.darstellungI, fall.darstellungII);
        const auto d = einzeldiagramm(o);
        ASSERT_TRUE(d);
        const Stiellayout l = spektrumstiele(o, *d, eineLinie(fall.f, fall.re, fall.im));
        EXPECT_EQ(l.komplex, fall.darstellungII == DARSTELLUNG_KOMPLEX);
        std::vector<Linie> linien;
        std::vector<Pfad> pfade;
        for (const Stielgruppe& g : l.gruppen) {
            linien.insert(linien.end(), g.linien.begin(), g.linien.end());
            pfade.insert(pfade.end(), g.pfade.begin(), g.pfade.end());
        }
        EXPECT_EQ(linien, fall.linien);
        EXPECT_EQ(pfade, fall.pfade);
    }
}

// The minus half is stored with its imaginary part negated; the drawing
// turns it back and places it at -f.
TEST(Spektrumlayout, TiefpasshaelftenAnPlusUndMinusF) {
    const Ausgabeoptionen o = optionen(DARSTELLUNG_TIEFPASS, DARSTELLUNG_IMAGINAERTEIL);
    const auto d = einzeldiagramm(o);
    ASSERT_TRUE(d);
    const Stiellayout l = tiefpassstiele(o, *d, eineLinie(30, 0.2F, 0.1F), eineLinie(30, 0.2F, 0.1F));
    ASSERT_EQ(l.gruppen.size(), 1U);
    EXPECT_EQ(l.gruppen[0].linien,
              (std::vector<Linie>{{{{4000, 0}, {4000, 800}}}, {{{-4000, 0}, {-4000, -800}}}}));
}

// The stacked diagrams: set 1 around +5000, set 2 around -5000, half as tall.
TEST(Spektrumlayout, GestapelteDiagramme) {
    const Ausgabeoptionen o = optionen(DARSTELLUNG_ANALYTISCH, DARSTELLUNG_REALTEIL);
    const auto oben = oberesDiagramm(o);
    const auto unten = unteresDiagramm(o);
    ASSERT_TRUE(oben && unten);
    EXPECT_EQ(spektrumstiele(o, *oben, eineLinie(60, 0.5F, 0)).gruppen.at(0).linien.at(0),
              (Linie{{{8000, 5000}, {8000, 7000}}}));
    EXPECT_EQ(spektrumstiele(o, *unten, eineLinie(60, 0.5F, 0)).gruppen.at(0).linien.at(0),
              (Linie{{{8000, -5000}, {8000, -3000}}}));
}

// A zero line beyond the range (0.5 .. 1 V puts 0 V at -24000): a line
// below the range is left out, one reaching into it starts at the edge.
TEST(Spektrumlayout, NulllinieJenseitsDesBereichs) {
    Ausgabeoptionen o = optionen(DARSTELLUNG_ANALYTISCH, DARSTELLUNG_REALTEIL);
    o.ordinateMin = 0.5F;
    const auto d = einzeldiagramm(o);
    ASSERT_TRUE(d);
    EXPECT_TRUE(spektrumstiele(o, *d, eineLinie(60, 0.25F, 0)).gruppen.at(0).linien.empty());
    EXPECT_EQ(spektrumstiele(o, *d, eineLinie(60, 0.75F, 0)).gruppen.at(0).linien,
              (std::vector<Linie>{{{{8000, -8000}, {8000, 0}}}}));
}

} // namespace
} // namespace signalwerk
