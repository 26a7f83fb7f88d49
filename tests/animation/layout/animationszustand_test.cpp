// The animation rules of windows 5 and 6: which set steps on a timer
// message, the ticks of a run, the buttons, and where the panes sit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/layout/animationszustand.h"

namespace signalwerk {
namespace {

// The sets stepped by `n` timer messages of pane `scheibe`, with their ticks.
std::vector<std::string> takte(Animationszustand& z, int scheibe, bool aktiv1, bool aktiv2, int n) {
    std::vector<std::string> schritte;
    for (int i = 0; i < n; ++i) {
        const Taktfolge f = timernachricht(z, scheibe, aktiv1, aktiv2);
        for (int j = 0; j < f.anzahl; ++j)
            schritte.push_back(std::to_string(nummer(f.saetze[j])) + ":" + std::to_string(schritttakt(z, f.saetze[j])));
    }
    return schritte;
}

Animationszustand nachDemBild(bool aktiv1, bool aktiv2) {
    Animationszustand z;
    for (Satz satz : {Satz::Eins, Satz::Zwei}) {
        if (satz == Satz::Eins ? aktiv1 : aktiv2) {
            bildBeginnt(z, satz);
            bildFertig(z, satz);
        }
    }
    return z;
}

// After a paint the counter stands at 1; five "Step" presses show ticks 1
// to 5 (t = 0.0002 .. 0.0010 ms), each press exactly one tick.
TEST(Animation, FuenfEinzelschritte) {
    Animationszustand z = nachDemBild(true, false);
    std::vector<std::string> texte;
    for (int i = 0; i < 5; ++i) {
        druecke(z, 1, Knopf::Step, true, false);
        const Taktfolge f = timernachricht(z, 1, true, false);
        ASSERT_EQ(f.anzahl, 1);
        texte.push_back(zeittext(schritttakt(z, Satz::Eins), ZEIGERTAKT_MS));
        EXPECT_EQ(timernachricht(z, 1, true, false).anzahl, 0); // and no more
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"0.0002", "0.0004", "0.0006", "0.0008", "0.0010"}));
}

// A run stops by itself after tick 999; "Start" then goes on from tick 0.
TEST(Animation, LaufEndetNachTakt999) {
    Animationszustand z = nachDemBild(true, true);
    druecke(z, 1, Knopf::Start, true, true);
    const std::vector<std::string> lauf = takte(z, 1, true, true, 1000);
    ASSERT_EQ(lauf.size(), 2u * 999);
    EXPECT_EQ(lauf[0], "2:1"); // set 2 first, both on the same tick
    EXPECT_EQ(lauf[1], "1:1");
    EXPECT_EQ(lauf.back(), "1:999");
    EXPECT_EQ(z.laeuft1, 0);
    EXPECT_EQ(z.laeuft2, 0);
    EXPECT_EQ(z.takt1, 1000);
    druecke(z, 1, Knopf::Start, true, true);
    EXPECT_EQ(takte(z, 1, true, true, 1), (std::vector<std::string>{"2:0", "1:0"}));
}

// One "Step" on pane 1 steps both sets once when both are active.
TEST(Animation, EinzelschrittBeiderSaetze) {
    Animationszustand z = nachDemBild(true, true);
    druecke(z, 1, Knopf::Start, true, true);
    takte(z, 1, true, true, 3);
    druecke(z, 1, Knopf::Step, true, true);
    EXPECT_EQ(z.laeuft1 + z.laeuft2, 0);
    EXPECT_EQ(takte(z, 1, true, true, 3), (std::vector<std::string>{"2:4", "1:4"}));
}

struct Knopffall {
    const char* name;
    int scheibe;
    Knopf knopf;
    bool aktiv1, aktiv2;
    int laeuft1, laeuft2, einzelschritt;
    bool alleNeu, satz2Neu;
};

TEST(Animation, Knoepfe) {
    const Knopffall faelle[] = {
        {"Start 1, beide", 1, Knopf::Start, true, true, 1, 1, 0, false, false},
        {"Start 1, nur 1", 1, Knopf::Start, true, false, 1, 0, 0, false, false},
        {"Stop 1", 1, Knopf::Stop, true, true, 0, 0, 0, false, false},
        {"Step 1, beide", 1, Knopf::Step, true, true, 0, 0, 1, false, false},
        {"Reset 1", 1, Knopf::Reset, true, true, 0, 0, 0, true, false},
        {"Start 3, nur 2", 3, Knopf::Start, false, true, 0, 1, 0, false, false},
        {"Step 3, nur 2", 3, Knopf::Step, false, true, 0, 0, 1, false, false},
        {"Reset 3, nur 2", 3, Knopf::Reset, false, true, 0, 0, 0, false, true},
        {"Start 3, beide: nichts", 3, Knopf::Start, true, true, 0, 0, 0, false, false},
        {"Reset 3, beide: nichts", 3, Knopf::Reset, true, true, 0, 0, 0, false, false},
    };
    for (const Knopffall& f : faelle) {
        Animationszustand z;
        z.takt1 = z.takt2 = 17;
        const Knopfwirkung w = druecke(z, f.scheibe, f.knopf, f.aktiv1, f.aktiv2);
        SCOPED_TRACE(f.name);
        EXPECT_EQ(z.laeuft1, f.laeuft1);
        EXPECT_EQ(z.laeuft2, f.laeuft2);
        EXPECT_EQ(z.einzelschritt, f.einzelschritt);
        EXPECT_EQ(w.alleNeu, f.alleNeu);
        EXPECT_EQ(w.satz2Neu, f.satz2Neu);
        if (f.knopf == Knopf::Reset && (f.alleNeu || f.satz2Neu)) {
            EXPECT_EQ(z.takt2, 0);
            EXPECT_EQ(z.takt1, f.alleNeu ? 0 : 17);
        }
    }
}

// Set 2 alone runs on pane 3's own timer and uses up the step request.
TEST(Animation, Satz2AlleinAufEigenemTimer) {
    EXPECT_TRUE(fuehrtTimer(1, true, true));
    EXPECT_FALSE(fuehrtTimer(3, true, true));
    EXPECT_TRUE(fuehrtTimer(3, false, true));
    EXPECT_FALSE(fuehrtTimer(1, false, true));
    EXPECT_TRUE(knoepfeSichtbar(3, false));
    EXPECT_FALSE(knoepfeSichtbar(3, true));
    EXPECT_TRUE(knoepfeSichtbar(1, true));

    Animationszustand z = nachDemBild(false, true);
    druecke(z, 3, Knopf::Step, false, true);
    EXPECT_EQ(takte(z, 3, false, true, 2), (std::vector<std::string>{"2:1"}));
}

struct Planfall {
    Fensterart art;
    bool aktiv1, aktiv2, zeitverlauf;
    std::array<const char*, 4> plaetze; // "x,y,b,h" or "-"
};

std::string text(const std::optional<Scheibenplatz>& p) {
    if (!p)
        return "-";
    return std::to_string(p->x) + "," + std::to_string(p->y) + "," + std::to_string(p->breite) + "," +
           std::to_string(p->hoehe);
}

// Window 5 puts the sets side by side (diagram over trace); window 6 puts
// each set in a row (locus left, trace right). 801 x 601: halves by
// integer division.
TEST(Animation, Scheibenplaetze) {
    const auto Z = Fensterart::Zeigerdiagramm;
    const auto O = Fensterart::Ortskurve;
    const Planfall faelle[] = {
        {Z, true, true, true, {"0,0,400,300", "0,300,400,300", "400,0,400,300", "400,300,400,300"}},
        {Z, true, true, false, {"0,0,400,601", "-", "400,0,400,601", "-"}},
        {Z, true, false, true, {"0,0,801,300", "0,300,801,300", "-", "-"}},
        {Z, true, false, false, {"0,0,801,601", "-", "-", "-"}},
        {Z, false, true, true, {"-", "-", "0,0,801,300", "0,300,801,300"}},
        {Z, false, true, false, {"-", "-", "0,0,801,601", "-"}},
        {O, true, true, true, {"0,0,400,300", "400,0,400,300", "0,300,400,300", "400,300,400,300"}},
        {O, true, true, false, {"0,0,400,601", "-", "400,0,400,601", "-"}},
        {O, true, false, true, {"0,0,400,601", "400,0,400,601", "-", "-"}},
        {O, true, false, false, {"0,0,801,601", "-", "-", "-"}},
        {O, false, true, true, {"-", "-", "0,0,400,601", "400,0,400,601"}},
        {O, false, true, false, {"-", "-", "0,0,801,601", "-"}},
    };
    for (const Planfall& f : faelle) {
        const Scheibenplan plan = scheibenplan(f.art, f.aktiv1, f.aktiv2, f.zeitverlauf, 801, 601);
        ASSERT_TRUE(plan.veraendert);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(plan.scheiben[i]), f.plaetze[i])
                << (f.art == Z ? "Fenster 5" : "Fenster 6") << " aktiv " << f.aktiv1 << f.aktiv2 << " zeitverlauf "
                << f.zeitverlauf << " Scheibe " << i + 1;
    }
    EXPECT_FALSE(scheibenplan(Z, false, false, true, 801, 601).veraendert);
}

} // namespace
} // namespace signalwerk
