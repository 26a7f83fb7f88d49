// The axes layouts worked out from the option records: which ticks each
// axis gets and how they are labelled, where the lines, arrowheads and
// free texts go, and that a record from a damaged settings file still gives
// a finite layout of bounded size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "plots/layout/achsenlayout.h"
#include "tests/plots/layout/optionen.h"

namespace signalwerk {

// Test output of the layout's own types (found by argument lookup, so here
// and not in the unnamed namespace).
std::ostream& operator<<(std::ostream& s, const Punkt& p) { return s << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& s, const Textmass& m) {
    return s << "(" << m.basis << " + " << m.a << " a + " << m.ht << " ht)";
}

namespace {

// --- Reading a layout --------------------------------------------------------------------

template <class Element>
std::vector<Element> alle(const Achsenlayout& l) {
    std::vector<Element> r;
    for (const Achsenelement& e : l.elemente)
        if (const Element* x = std::get_if<Element>(&e))
            r.push_back(*x);
    return r;
}

const Punkt QUER_ZUR_SENKRECHTEN{200, 0};
const Punkt QUER_ZUR_WAAGERECHTEN{0, 200};

// A tick as it reaches the screen: its logical position along its axis and
// its label ("" for none).
struct Marke {
    int lage;
    std::string text;
    friend bool operator==(const Marke&, const Marke&) = default;
};
std::ostream& operator<<(std::ostream& s, const Marke& m) { return s << "{" << m.lage << ", \"" << m.text << "\"}"; }

std::string beschriftung(const Teilstrich& t) { return t.beschriftung ? t.beschriftung->text : ""; }

enum class Achse { Senkrecht, Waagerecht };

// The ticks across the vertical axis at x or the horizontal axis at y, in
// drawing order.
std::vector<Teilstrich> stricheAn(const Achsenlayout& l, Achse achse, double lage) {
    const bool senkrecht = achse == Achse::Senkrecht;
    std::vector<Teilstrich> r;
    for (const Teilstrich& t : alle<Teilstrich>(l))
        if (t.halbeLaenge == (senkrecht ? QUER_ZUR_SENKRECHTEN : QUER_ZUR_WAAGERECHTEN) &&
            (senkrecht ? t.lage.x : t.lage.y) == lage)
            r.push_back(t);
    return r;
}

// The same ticks by their logical position along the axis.
std::vector<Marke> marken(const std::vector<Teilstrich>& striche, Achse achse) {
    std::vector<Marke> r;
    for (const Teilstrich& t : striche)
        r.push_back({logisch(achse == Achse::Senkrecht ? t.lage.y : t.lage.x), beschriftung(t)});
    return r;
}

std::vector<Teilstrich> ordinatenstriche(const Achsenlayout& l, double x) { return stricheAn(l, Achse::Senkrecht, x); }
std::vector<Teilstrich> abszissenstriche(const Achsenlayout& l, double y) { return stricheAn(l, Achse::Waagerecht, y); }
std::vector<Marke> ordinatenmarken(const Achsenlayout& l, double x) {
    return marken(ordinatenstriche(l, x), Achse::Senkrecht);
}
std::vector<Marke> abszissenmarken(const Achsenlayout& l, double y) {
    return marken(abszissenstriche(l, y), Achse::Waagerecht);
}

// The ticks of the oblique imaginary axis: the unlabelled ones off the
// ordinate at x0, as position and half length.
struct Schraegstrich {
    Punkt lage, halbeLaenge;
    friend bool operator==(const Schraegstrich&, const Schraegstrich&) = default;
};
std::ostream& operator<<(std::ostream& s, const Schraegstrich& t) { return s << t.lage << "+-" << t.halbeLaenge; }

std::vector<Schraegstrich> schraegstriche(const Achsenlayout& l, double x0) {
    std::vector<Schraegstrich> r;
    for (const Teilstrich& t : alle<Teilstrich>(l))
        if (!t.beschriftung && t.lage.x != x0)
            r.push_back({t.lage, t.halbeLaenge});
    return r;
}

// The upper tick marks an imaginary part of ordinateMax; the lower one is
// drawn from its right end.
std::vector<Schraegstrich> schraegstricheUm(double x0, double yd, double d) {
    return {{{x0 + d, yd + d}, {200, 0}}, {{x0 - d, yd - d}, {-200, 0}}};
}

// Where a tick's label sits relative to the tick: every label is anchored
// at its tick, moved by multiples of the character width (across) and the
// text height (up).
struct Anker {
    double a, ht;
    Textausrichtung h;
    friend bool operator==(const Anker&, const Anker&) = default;
};
std::ostream& operator<<(std::ostream& s, const Anker& k) {
    return s << "{" << k.a << " a, " << k.ht << " ht, " << static_cast<int>(k.h) << "}";
}
Anker anker(const Teilstrich& t) {
    const Beschriftung& b = *t.beschriftung;
    return {b.x.a, b.y.ht, b.ausrichtung};
}

// Every labelled tick of `striche` has its label at `erwartet`.
void erwarteAnker(const std::vector<Teilstrich>& striche, Anker erwartet) {
    for (const Teilstrich& t : striche) {
        if (t.beschriftung) {
            EXPECT_EQ(anker(t), erwartet) << t.beschriftung->text;
        }
    }
}

struct Freitext {
    std::string text;
    Textmass x, y;
    Textausrichtung h;
    friend bool operator==(const Freitext&, const Freitext&) = default;
};
std::ostream& operator<<(std::ostream& s, const Freitext& t) {
    return s << "\"" << t.text << "\" at " << t.x << ", " << t.y << " /" << static_cast<int>(t.h);
}

// The texts that belong to no tick (units, axis names), in drawing order.
std::vector<Freitext> freitexte(const Achsenlayout& l) {
    std::vector<Freitext> r;
    for (const Beschriftung& b : alle<Beschriftung>(l))
        r.push_back({b.text, b.x, b.y, b.ausrichtung});
    return r;
}

struct Linie {
    Punkt von, bis;
    friend bool operator==(const Linie&, const Linie&) = default;
};
std::ostream& operator<<(std::ostream& s, const Linie& l) { return s << l.von << "-" << l.bis; }

std::vector<Linie> linien(const Achsenlayout& l) {
    std::vector<Linie> r;
    for (const Strecke& s : alle<Strecke>(l))
        r.push_back({s.von, s.bis});
    return r;
}

struct Pfeil {
    Punkt spitze, ecke1, ecke2;
    friend bool operator==(const Pfeil&, const Pfeil&) = default;
};
std::ostream& operator<<(std::ostream& s, const Pfeil& p) { return s << p.spitze << "<" << p.ecke1 << p.ecke2; }

std::vector<Pfeil> pfeile(const Achsenlayout& l) {
    std::vector<Pfeil> r;
    for (const Pfeilspitze& p : alle<Pfeilspitze>(l))
        r.push_back({p.spitze, p.ecke1, p.ecke2});
    return r;
}

// The standard arrowheads: 500 back along the axis, 200 to either side.
Pfeil pfeilNachOben(double x, double y) { return {{x, y}, {x - 200, y - 500}, {x + 200, y - 500}}; }
Pfeil pfeilNachRechts(double x, double y) { return {{x, y}, {x - 500, y + 200}, {x - 500, y - 200}}; }

const Textausrichtung LINKS = Textausrichtung::Links;
const Textausrichtung RECHTS = Textausrichtung::Rechts;
const Textausrichtung MITTE = Textausrichtung::Mitte;

// Numbers at ordinate ticks: right-aligned two characters left of the axis,
// half a line above the tick.
const Anker ORDINATENZAHL{-2, 0.5, RECHTS};
// Numbers at abscissa ticks: centred one character right of the tick (time)
// or half a character left of it (frequency), half a line below.
const Anker ZEITZAHL{1, -0.5, MITTE};
const Anker FREQUENZZAHL{-0.5, -0.5, MITTE};

// --- The strokes of ticks and arrowheads --------------------------------------------------

TEST(Achsenlayout, StrichEinesTeilstrichsUndEinerPfeilspitze) {
    const struct {
        Punkt halbeLaenge;
        Linie strich;
    } faelle[] = {
        {{200, 0}, {{-100, 50}, {300, 50}}},  // across a vertical axis
        {{0, 200}, {{100, -150}, {100, 250}}}, // across a horizontal axis
        {{-200, 0}, {{300, 50}, {-100, 50}}}, // from its right end
    };
    for (const auto& fall : faelle) {
        const Strecke s = Teilstrich{{100, 50}, fall.halbeLaenge, std::nullopt}.strich();
        EXPECT_EQ((Linie{s.von, s.bis}), fall.strich) << fall.halbeLaenge;
    }

    const Pfeilspitze p{{0, 9000}, {-200, 8500}, {200, 8500}};
    std::vector<Linie> striche;
    for (const Strecke& s : p.striche())
        striche.push_back({s.von, s.bis});
    // From the tip to either corner, then the base.
    EXPECT_EQ(striche, (std::vector<Linie>{{{0, 9000}, {-200, 8500}}, {{0, 9000}, {200, 8500}}, {{-200, 8500}, {200, 8500}}}));
}

// --- Time and eta axes -----------------------------------------------------------------

TEST(AchsenlayoutZeit, StricheZahlenUndEinheit) {
    struct Fall {
        const char* name;
        float T, ymax, ymin;
        int einheit;
        double y0;
        std::vector<Marke> ordinate; // upwards from y0, end, downwards, end
        std::vector<Marke> abszisse;
        std::string einheitstext;
    };
    const Fall faelle[] = {
        {"1 ms, +-2 V", 1.0F, 2, -2, EINHEIT_ZEIT, 0,
         {{0, ""}, {4000, ""}, {8000, "2.00"}, {0, ""}, {-4000, ""}, {-8000, "-2.00"}},
         {{6000, "0.200"}, {12000, "0.400"}, {18000, "0.600"}, {24000, "0.800"}, {30000, "1.000"}}, "[t in ms]"},
        {"0.1 ms", 0.1F, 2, -2, EINHEIT_ZEIT, 0,
         {{0, ""}, {4000, ""}, {8000, "2.00"}, {0, ""}, {-4000, ""}, {-8000, "-2.00"}},
         {{6000, "0.020"}, {12000, "0.040"}, {18000, "0.060"}, {24000, "0.080"}, {30000, "0.100"}}, "[t in ms]"},
        {"Bessel", 10.0F, 1, -1, EINHEIT_ETA, 0, {{0, ""}, {8000, "1.00"}, {0, ""}, {-8000, "-1.00"}},
         {{6000, "2.000"}, {12000, "4.000"}, {18000, "6.000"}, {24000, "8.000"}, {30000, "10.000"}}, "[eta]"},
        {"1.5 .. -0.5", 1.0F, 1.5F, -0.5F, EINHEIT_ZEIT, -4000,
         {{-4000, ""}, {4000, ""}, {8000, "1.50"}, {-4000, ""}, {-8000, "-0.50"}},
         {{6000, "0.200"}, {12000, "0.400"}, {18000, "0.600"}, {24000, "0.800"}, {30000, "1.000"}}, "[t in ms]"},
        // The zero lies below the band: the abscissa is drawn there anyway,
        // the ticks start from it.
        {"1 .. 3 V", 2.0F, 3, 1, EINHEIT_ZEIT, -16000,
         {{-16000, ""}, {-8000, ""}, {0, ""}, {8000, "3.00"}, {-8000, "1.00"}},
         {{6000, "0.400"}, {12000, "0.800"}, {18000, "1.200"}, {24000, "1.600"}, {30000, "2.000"}}, "[t in ms]"},
        // Reversed range from a settings file: the top shows ordinateMax.
        {"umgekehrt", 1.0F, -2, 2, EINHEIT_ZEIT, 0,
         {{0, ""}, {4000, ""}, {8000, "-2.00"}, {0, ""}, {-4000, ""}, {-8000, "2.00"}},
         {{6000, "0.200"}, {12000, "0.400"}, {18000, "0.600"}, {24000, "0.800"}, {30000, "1.000"}}, "[t in ms]"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Achsenlayout l = achsenlayoutZeit(ausgabeoptionen(0, fall.T, fall.ymax, fall.ymin), fall.einheit);
        const double y0 = fall.y0;
        EXPECT_EQ(linien(l), (std::vector<Linie>{{{0, -9000}, {0, 9000}}, {{-1000, y0}, {31000, y0}}}));
        EXPECT_EQ(pfeile(l), (std::vector<Pfeil>{pfeilNachOben(0, 9000), pfeilNachRechts(31000, y0)}));
        EXPECT_EQ(ordinatenmarken(l, 0), fall.ordinate);
        EXPECT_EQ(abszissenmarken(l, y0), fall.abszisse);
        erwarteAnker(ordinatenstriche(l, 0), ORDINATENZAHL);
        erwarteAnker(abszissenstriche(l, y0), ZEITZAHL);
        EXPECT_EQ(freitexte(l), (std::vector<Freitext>{{fall.einheitstext, {31000, -1}, {y0, 0, -2}, MITTE}}));
    }
}

TEST(AchsenlayoutZeit, StrichlagenLaufenInEinfacherGenauigkeit) {
    // The running tick position is a float: its rounding decides where a
    // tick that should fall on a whole unit is truncated to.
    const struct {
        float ymax;
        std::size_t strich; // counted from y0 upwards
        int lage;
    } faelle[] = {
        {15.0F, 6, 3199}, // six steps of 533.33 end at 3199.9998
        {30.0F, 6, 1599}, // six steps of 266.67 end at 1599.9999
        {12.0F, 6, 4000}, // six steps of 666.67 end at 4000.0002
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ymax);
        const auto marken = ordinatenmarken(achsenlayoutZeit(ausgabeoptionen(0, 1, fall.ymax, -fall.ymax), EINHEIT_ZEIT), 0);
        ASSERT_GT(marken.size(), fall.strich);
        EXPECT_EQ(marken[fall.strich], (Marke{fall.lage, ""}));
    }
}

// --- Spectrum axes ----------------------------------------------------------------------

// A frequency tick; the end tick at +16000 carries abszisseMax.
struct Frequenzmarke {
    int lage;
    std::string text;
    bool rechtesEnde = false;
};

std::vector<Marke> ohneEnde(const std::vector<Frequenzmarke>& m) {
    std::vector<Marke> r;
    for (const Frequenzmarke& x : m)
        r.push_back({x.lage, x.text});
    return r;
}

// The frequency labels: every one half a character left of its tick, but
// the right end's label at rechtesEnde.
void erwarteFrequenzanker(const std::vector<Teilstrich>& striche, const std::vector<Frequenzmarke>& marken,
                          Anker rechtesEnde) {
    ASSERT_EQ(striche.size(), marken.size());
    for (std::size_t i = 0; i < striche.size(); ++i) {
        ASSERT_TRUE(striche[i].beschriftung) << i;
        EXPECT_EQ(anker(striche[i]), marken[i].rechtesEnde ? rechtesEnde : FREQUENZZAHL) << i;
    }
}

// 16000 / 6 units per 20 kHz; the drawing truncates toward zero, so the
// ticks lie 2666 or 2667 units apart.
const std::vector<Frequenzmarke> MARKEN_120 = {
    {0, "0"},      {2666, "20"},   {5333, "40"},   {8000, "60"},   {10666, "80"},   {13333, "100"},   {16000, "120", true},
    {0, "0"},      {-2666, "-20"}, {-5333, "-40"}, {-8000, "-60"}, {-10666, "-80"}, {-13333, "-100"}, {-16000, "-120"},
};

struct Spektrumfall {
    const char* name;
    float fmin, fmax, ymax, ymin;
    double x0, y0;
    std::vector<Frequenzmarke> frequenz;
    std::vector<Marke> ordinate;
    std::string oben = "0.50"; // ordinateMax
};

std::vector<Spektrumfall> spektrumfaelle() {
    const std::vector<Marke> halb = {{0, ""}, {8000, "0.50"}, {0, ""}, {-8000, "-0.50"}};
    return {
        {"+-120 kHz", -120, 120, 0.5F, -0.5F, 0, 0, MARKEN_120, halb},
        {"-30 .. 50 kHz", -30, 50, 0.5F, -0.5F, -4000, 0,
         {{-4000, "0"}, {4000, "20"}, {12000, "40"}, {16000, "50", true}, {-4000, "0"}, {-12000, "-20"}, {-16000, "-30"}},
         halb},
        {"1.5 .. -0.5", -120, 120, 1.5F, -0.5F, 0, -4000, MARKEN_120,
         {{-4000, ""}, {4000, ""}, {8000, "1.50"}, {-4000, ""}, {-8000, "-0.50"}}, "1.50"},
        // Upper end 0 kHz (the dialog accepts it): the ticks run leftwards
        // from the right end, and no tick repeats the end label -120.
        {"-120 .. 0 kHz", -120, 0, 0.5F, -0.5F, 16000, 0,
         {{16000, "0", true}, {16000, "0"}, {10666, "-20"}, {5333, "-40"}, {0, "-60"}, {-5333, "-80"},
          {-10666, "-100"}, {-16000, "-120"}},
         halb},
        // Reversed frequency range: positive frequencies lie left of x0.
        {"120 .. -120 kHz", 120, -120, 0.5F, -0.5F, 0, 0,
         {{0, "0"}, {2666, "-20"}, {5333, "-40"}, {8000, "-60"}, {10666, "-80"}, {13333, "-100"}, {16000, "-120", true},
          {0, "0"}, {-2666, "20"}, {-5333, "40"}, {-8000, "60"}, {-10666, "80"}, {-13333, "100"}, {-16000, "120"}},
         halb},
    };
}

TEST(AchsenlayoutSpektrum, EinDiagramm) {
    for (Spektrumart art : {Spektrumart::Einfach, Spektrumart::Komplex}) {
        const bool komplex = art == Spektrumart::Komplex;
        for (const Spektrumfall& fall : spektrumfaelle()) {
            SCOPED_TRACE(std::string(fall.name) + (komplex ? " komplex" : ""));
            const Achsenlayout l = achsenlayoutSpektrum(ausgabeoptionen(fall.fmin, fall.fmax, fall.ymax, fall.ymin), art);
            const double x0 = fall.x0, y0 = fall.y0;

            std::vector<Linie> achsen = {{{x0, -9000}, {x0, 10000}}, {{-17000, y0}, {18000, y0}}};
            std::vector<Pfeil> spitzen = {pfeilNachOben(x0, 10000), pfeilNachRechts(18000, y0)};
            if (komplex) {
                achsen.push_back({{x0 + 4400, y0 + 4400}, {x0 - 5200, y0 - 5200}});
                spitzen.push_back({{x0 - 5200, y0 - 5200}, {x0 - 5120, y0 - 4800}, {x0 - 4600, y0 - 4900}});
            }
            EXPECT_EQ(linien(l), achsen);
            EXPECT_EQ(pfeile(l), spitzen);

            EXPECT_EQ(ordinatenmarken(l, x0), fall.ordinate);
            erwarteAnker(ordinatenstriche(l, x0), ORDINATENZAHL);
            EXPECT_EQ(abszissenmarken(l, y0), ohneEnde(fall.frequenz));
            // The complex layout sets abszisseMax right of its tick, clear of the oblique axis.
            erwarteFrequenzanker(abszissenstriche(l, y0), fall.frequenz,
                                 komplex ? Anker{1, -0.5, MITTE} : FREQUENZZAHL);

            std::vector<Freitext> texte = {{"[f in kHz]", {17000, -1}, {y0, 0, -2}, MITTE}};
            if (komplex) {
                texte.push_back({"Re", {x0, 3.5}, {9500, 0, 0.5}, MITTE});
                texte.push_back({"Im", {x0 - 4000, -3.5}, {y0 - 4000, 0, -1.75}, RECHTS});
                // ordinateMax at the oblique tick that stands for it
                texte.push_back({fall.oben, {x0 - 4000, -1.5}, {y0 - 4000, 0, 0.5}, RECHTS});
            }
            EXPECT_EQ(freitexte(l), texte);
            EXPECT_EQ(schraegstriche(l, x0), komplex ? schraegstricheUm(x0, y0, 4000) : std::vector<Schraegstrich>{});
        }
    }
}

TEST(AchsenlayoutSpektrum, ZweiDiagramme) {
    struct Fall {
        const char* name;
        float ymax, ymin;
        double y0u, y0l;
        // Each diagram's ticks from its zero line out to its own end number
        // and to the one it shares the gap between the diagrams with: upper
        // diagram up, lower down, lower up, upper down.
        std::vector<Marke> ordinate;
        std::string oben; // ordinateMax
    };
    const Fall faelle[] = {
        {"+-0.5", 0.5F, -0.5F, 5000, -5000,
         {{5000, ""}, {9000, "0.50"}, {-5000, ""}, {-9000, "-0.50"}, {-5000, ""}, {-1000, "0.50"}, {5000, ""},
          {1000, "-0.50"}},
         "0.50"},
        {"1.5 .. -0.5", 1.5F, -0.5F, 3000, -7000,
         {{3000, ""}, {7000, ""}, {9000, "1.50"}, {-7000, ""}, {-9000, "-0.50"}, {-7000, ""}, {-3000, ""},
          {-1000, "1.50"}, {3000, ""}, {1000, "-0.50"}},
         "1.50"},
    };
    for (Spektrumart art : {Spektrumart::Einfach, Spektrumart::Komplex}) {
        const bool komplex = art == Spektrumart::Komplex;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (komplex ? " komplex" : ""));
            const Achsenlayout l = achsenlayoutSpektrumDoppelt(ausgabeoptionen(-120, 120, fall.ymax, fall.ymin), art);
            const double u = fall.y0u, w = fall.y0l;
            const double unteresEnde = komplex ? 300 : 500; // the lower ordinate ends below the upper one

            std::vector<Linie> achsen = {{{0, 500}, {0, 10500}}, {{-17000, u}, {18000, u}}};
            std::vector<Pfeil> spitzen = {pfeilNachOben(0, 10500), pfeilNachRechts(18000, u)};
            for (double yd : {u, w}) {
                if (yd == w) {
                    achsen.push_back({{0, unteresEnde}, {0, -9500}});
                    achsen.push_back({{-17000, w}, {18000, w}});
                    spitzen.push_back(pfeilNachOben(0, unteresEnde));
                    spitzen.push_back(pfeilNachRechts(18000, w));
                }
                if (komplex) {
                    achsen.push_back({{2200, yd + 2200}, {-2600, yd - 2600}});
                    spitzen.push_back({{-2600, yd - 2600}, {-2520, yd - 2200}, {-2000, yd - 2300}});
                }
            }
            EXPECT_EQ(linien(l), achsen);
            EXPECT_EQ(pfeile(l), spitzen);

            EXPECT_EQ(ordinatenmarken(l, 0), fall.ordinate);
            erwarteAnker(ordinatenstriche(l, 0), ORDINATENZAHL);
            for (double yd : {u, w}) {
                EXPECT_EQ(abszissenmarken(l, yd), ohneEnde(MARKEN_120)) << yd;
                erwarteFrequenzanker(abszissenstriche(l, yd), MARKEN_120, FREQUENZZAHL);
            }
            // Each frequency is marked on the upper axis, then on the lower one.
            std::vector<double> zeilen;
            for (const Teilstrich& t : alle<Teilstrich>(l))
                if (t.halbeLaenge == QUER_ZUR_WAAGERECHTEN)
                    zeilen.push_back(t.lage.y);
            ASSERT_EQ(zeilen.size(), 2 * MARKEN_120.size());
            for (std::size_t i = 0; i < zeilen.size(); ++i)
                EXPECT_EQ(zeilen[i], i % 2 == 0 ? u : w) << i;

            std::vector<Freitext> texte = {{"[f in kHz]", {17000, -1}, {u, 0, -2}, MITTE},
                                           {"[f in kHz]", {17000, -1}, {w, 0, -2}, MITTE}};
            std::vector<Schraegstrich> schraeg;
            if (komplex) {
                texte.push_back({"Re", {0, 3}, {10000, 0, 0.5}, MITTE});
                texte.push_back({"Re", {0, 3}, {-200, 0, 0.5}, MITTE});
                for (double yd : {u, w}) {
                    texte.push_back({"Im", {-2000, -2}, {yd - 2000, 0, -1}, RECHTS});
                    texte.push_back({fall.oben, {-2000, -1.5}, {yd - 2000, 0, 0.75}, RECHTS});
                    for (const Schraegstrich& t : schraegstricheUm(0, yd, 2000))
                        schraeg.push_back(t);
                }
            }
            EXPECT_EQ(freitexte(l), texte);
            EXPECT_EQ(schraegstriche(l, 0), schraeg);
        }
    }
}

// --- Complex-plane and trace axes ----------------------------------------------------------

TEST(AchsenlayoutKomplex, EbeneUndZeigerzeit) {
    const Achsenlayout ebene = achsenlayoutKomplexeEbene(komplexoptionen(2.0F));
    EXPECT_EQ(linien(ebene), (std::vector<Linie>{{{0, -8500}, {0, 10000}}, {{-8500, 0}, {10000, 0}}}));
    EXPECT_EQ(pfeile(ebene), (std::vector<Pfeil>{pfeilNachOben(0, 10000), pfeilNachRechts(10000, 0)}));
    // +-maxBetrag at +-8000 on both axes.
    EXPECT_EQ(ordinatenmarken(ebene, 0), (std::vector<Marke>{{8000, "2.00"}, {-8000, "-2.00"}}));
    EXPECT_EQ(abszissenmarken(ebene, 0), (std::vector<Marke>{{8000, "2.00"}, {-8000, "-2.00"}}));
    erwarteAnker(ordinatenstriche(ebene, 0), ORDINATENZAHL);
    erwarteAnker(abszissenstriche(ebene, 0), Anker{1, -0.5, RECHTS});
    EXPECT_EQ(freitexte(ebene), (std::vector<Freitext>{{"Im", {0, 2}, {10000}, LINKS}, {"Re", {8500}, {0, 0, 2}, LINKS}}));

    // The trace runs downwards from the real axis; 17000 units are 0.2 ms.
    const Achsenlayout zeiger = achsenlayoutZeigerZeit(komplexoptionen(2.0F));
    EXPECT_EQ(linien(zeiger), (std::vector<Linie>{{{0, 500}, {0, -18500}}, {{-8500, 0}, {10000, 0}}}));
    EXPECT_EQ(pfeile(zeiger), (std::vector<Pfeil>{{{0, -18500}, {200, -18000}, {-200, -18000}}, pfeilNachRechts(10000, 0)}));
    EXPECT_EQ(ordinatenmarken(zeiger, 0), (std::vector<Marke>{{-17000, "0.20"}}));
    EXPECT_EQ(abszissenmarken(zeiger, 0), (std::vector<Marke>{{8000, "2.00"}, {-8000, "-2.00"}}));
    erwarteAnker(ordinatenstriche(zeiger, 0), Anker{-3, 0.5, RECHTS});
    erwarteAnker(abszissenstriche(zeiger, 0), Anker{1, -0.5, RECHTS});
    EXPECT_EQ(freitexte(zeiger), (std::vector<Freitext>{{"r(t)", {12000}, {0, 0, 0.7}, RECHTS},
                                                         {"[t in ms]", {400}, {-18000, 0, 0.5}, LINKS}}));
}

TEST(AchsenlayoutKomplex, BetragAusDerDateiNurAlsZahl) {
    const struct {
        float betrag;
        const char *plus, *minus;
    } faelle[] = {
        {0.0F, "0.00", "-0.00"},
        {-1.0F, "-1.00", "1.00"},
        {NAN_F, "nan", "-nan"},
        {INF, "inf", "-inf"},
        {1e30F, "1000000015047466219876688855040.00", "-1000000015047466219876688855040.00"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.plus);
        const std::vector<Marke> erwartet = {{8000, fall.plus}, {-8000, fall.minus}};
        const Komplexoptionen k = komplexoptionen(fall.betrag);
        EXPECT_EQ(ordinatenmarken(achsenlayoutKomplexeEbene(k), 0), erwartet);
        EXPECT_EQ(abszissenmarken(achsenlayoutKomplexeEbene(k), 0), erwartet);
        EXPECT_EQ(abszissenmarken(achsenlayoutZeigerZeit(k), 0), erwartet);
        // The trace's time scale does not depend on the record.
        EXPECT_EQ(ordinatenmarken(achsenlayoutZeigerZeit(k), 0), (std::vector<Marke>{{-17000, "0.20"}}));
    }
}

TEST(AchsenlayoutOrtZeit, StricheUndZahlen) {
    struct Fall {
        const char* name;
        float T;
        std::vector<Marke> abszisse; // "%.1f" of T * x / 16000
    };
    const Fall faelle[] = {
        {"2 ms", 2.0F, {{3200, "0.4"}, {6400, "0.8"}, {9600, "1.2"}, {12800, "1.6"}, {16000, "2.0"}}},
        {"0.5 ms", 0.5F, {{3200, "0.1"}, {6400, "0.2"}, {9600, "0.3"}, {12800, "0.4"}, {16000, "0.5"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Achsenlayout l = achsenlayoutOrtZeit(ausgabeoptionen(-1, fall.T, 2, -2));
        EXPECT_EQ(linien(l), (std::vector<Linie>{{{0, -9000}, {0, 10000}}, {{-1000, 0}, {17000, 0}}}));
        // The abscissa's arrowhead comes before the ordinate's.
        EXPECT_EQ(pfeile(l), (std::vector<Pfeil>{pfeilNachRechts(17000, 0), pfeilNachOben(0, 10000)}));
        EXPECT_EQ(ordinatenmarken(l, 0),
                  (std::vector<Marke>{{0, ""}, {4000, ""}, {8000, "2.00"}, {0, ""}, {-4000, ""}, {-8000, "-2.00"}}));
        EXPECT_EQ(abszissenmarken(l, 0), fall.abszisse);
        erwarteAnker(ordinatenstriche(l, 0), ORDINATENZAHL);
        erwarteAnker(abszissenstriche(l, 0), ZEITZAHL);
        EXPECT_EQ(freitexte(l), (std::vector<Freitext>{{"[t in ms]", {16000, -1}, {0, 0, -2}, MITTE}}));
    }
}

// --- What every layout has in common ------------------------------------------------------

struct Layoutroutine {
    const char* name;
    std::function<Achsenlayout(const Ausgabeoptionen&, const Komplexoptionen&)> layout;
    Farbe stift;
    std::vector<std::pair<int, bool>> schriften; // height, white opaque background
};

const Farbe SCHWARZ{0, 0, 0};
const Farbe DUNKELGRAU{63, 63, 63};

std::vector<Layoutroutine> alleLayouts() {
    const std::vector<std::pair<int, bool>> klein = {{700, false}};
    const std::vector<std::pair<int, bool>> gross = {{1000, true}, {1200, true}};
    using A = const Ausgabeoptionen&;
    using K = const Komplexoptionen&;
    return {
        {"Zeit", [](A o, K) { return achsenlayoutZeit(o, EINHEIT_ZEIT); }, SCHWARZ, klein},
        {"Eta", [](A o, K) { return achsenlayoutZeit(o, EINHEIT_ETA); }, SCHWARZ, klein},
        {"Spektrum", [](A o, K) { return achsenlayoutSpektrum(o, Spektrumart::Einfach); }, DUNKELGRAU, klein},
        {"SpektrumKomplex", [](A o, K) { return achsenlayoutSpektrum(o, Spektrumart::Komplex); }, DUNKELGRAU, klein},
        {"SpektrumDoppelt", [](A o, K) { return achsenlayoutSpektrumDoppelt(o, Spektrumart::Einfach); }, DUNKELGRAU,
         klein},
        {"SpektrumDoppeltKomplex", [](A o, K) { return achsenlayoutSpektrumDoppelt(o, Spektrumart::Komplex); },
         DUNKELGRAU, klein},
        {"KomplexeEbene", [](A, K k) { return achsenlayoutKomplexeEbene(k); }, SCHWARZ, gross},
        {"ZeigerZeit", [](A, K k) { return achsenlayoutZeigerZeit(k); }, SCHWARZ, gross},
        {"OrtZeit", [](A o, K) { return achsenlayoutOrtZeit(o); }, SCHWARZ, {{1000, true}}},
    };
}

TEST(Achsenlayout, StiftSchriftenUndAnkerJedesLayouts) {
    const Ausgabeoptionen o = ausgabeoptionen(-120, 120, 0.5F, -0.5F);
    const Komplexoptionen k = komplexoptionen(2.0F);
    for (const Layoutroutine& r : alleLayouts()) {
        SCOPED_TRACE(r.name);
        const Achsenlayout l = r.layout(o, k);
        EXPECT_EQ(l.stift, r.stift);
        std::vector<std::pair<int, bool>> schriften;
        for (const Schriftwahl& s : alle<Schriftwahl>(l))
            schriften.emplace_back(s.hoehe, s.weisserHintergrund);
        EXPECT_EQ(schriften, r.schriften);

        bool schriftGewaehlt = false;
        for (const Achsenelement& e : l.elemente) {
            schriftGewaehlt = schriftGewaehlt || std::holds_alternative<Schriftwahl>(e);
            const Teilstrich* t = std::get_if<Teilstrich>(&e);
            if (std::holds_alternative<Beschriftung>(e) || (t && t->beschriftung)) {
                EXPECT_TRUE(schriftGewaehlt) << "a text before its font";
            }
            if (t && t->beschriftung) {
                // A tick's label is anchored at the tick itself.
                EXPECT_EQ(t->beschriftung->x.basis, t->lage.x);
                EXPECT_EQ(t->beschriftung->y.basis, t->lage.y);
                EXPECT_EQ(t->beschriftung->x.ht, 0);
                EXPECT_EQ(t->beschriftung->y.a, 0);
            }
        }
    }
}

// --- Records as a settings file can leave them ------------------------------------------------

bool endlich(Punkt p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool endlich(const Textmass& m) { return std::isfinite(m.basis) && std::isfinite(m.a) && std::isfinite(m.ht); }

void erwarteEndlich(const Achsenlayout& l) {
    for (const Strecke& s : alle<Strecke>(l))
        EXPECT_TRUE(endlich(s.von) && endlich(s.bis));
    for (const Pfeilspitze& p : alle<Pfeilspitze>(l))
        EXPECT_TRUE(endlich(p.spitze) && endlich(p.ecke1) && endlich(p.ecke2));
    for (const Teilstrich& t : alle<Teilstrich>(l)) {
        EXPECT_TRUE(endlich(t.lage)) << t.lage;
        if (t.beschriftung) {
            EXPECT_TRUE(endlich(t.beschriftung->x) && endlich(t.beschriftung->y)) << t.beschriftung->text;
        }
    }
    for (const Beschriftung& b : alle<Beschriftung>(l))
        EXPECT_TRUE(endlich(b.x) && endlich(b.y)) << b.text;
}

TEST(AchsenlayoutSchlechteOptionen, JedesLayoutEndlichUndBegrenzt) {
    for (const Schlechtfall& fall : SCHLECHTE_AUSGABEOPTIONEN) {
        const Ausgabeoptionen o = ausgabeoptionen(fall.abszisseMin, fall.abszisseMax, fall.ordinateMax, fall.ordinateMin);
        const Komplexoptionen k = komplexoptionen(fall.ordinateMax);
        for (const Layoutroutine& r : alleLayouts()) {
            SCOPED_TRACE(std::string(fall.name) + " / " + r.name);
            const Achsenlayout l = r.layout(o, k);
            erwarteEndlich(l);
            // A handful of axes plus at most a few thousand ticks per walk,
            // never one per 1e-27 units.
            EXPECT_LT(l.elemente.size(), 40000u);
            EXPECT_FALSE(freitexte(l).empty());
        }
    }
}

TEST(AchsenlayoutSchlechteOptionen, OhneSkalaNurEndstriche) {
    struct Fall {
        const char* name;
        float ymax, ymin;
        std::string oben, unten;
    };
    const Fall faelle[] = {
        {"leer", 1, 1, "1.00", "1.00"},
        {"NaN", NAN_F, -1, "nan", "-1.00"},
        {"inf", INF, -INF, "inf", "-inf"},
        // A tick every 8e-27 units: no walk, only the end ticks.
        {"1e30", 1e30F, -1e30F, "1000000015047466219876688855040.00", "-1000000015047466219876688855040.00"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Achsenlayout l = achsenlayoutZeit(ausgabeoptionen(0, 1, fall.ymax, fall.ymin), EINHEIT_ZEIT);
        // The abscissa goes through the middle, the ends carry their numbers.
        EXPECT_EQ(linien(l)[1], (Linie{{-1000, 0}, {31000, 0}}));
        EXPECT_EQ(ordinatenmarken(l, 0), (std::vector<Marke>{{8000, fall.oben}, {-8000, fall.unten}}));
        EXPECT_EQ(abszissenmarken(l, 0).size(), 5u);
    }

    // An unusable frequency range: axis at the middle, only the end ticks,
    // their labels held to the int range.
    const struct {
        const char* name;
        float fmin, fmax;
        std::string rechts, links;
    } frequenzfaelle[] = {
        {"leer", 50, 50, "50", "50"},
        {"NaN", NAN_F, 120, "120", "0"},
        {"inf", -INF, INF, "2147483647", "-2147483648"},
    };
    for (const auto& fall : frequenzfaelle) {
        SCOPED_TRACE(fall.name);
        const Achsenlayout l = achsenlayoutSpektrum(ausgabeoptionen(fall.fmin, fall.fmax, 0.5F, -0.5F), Spektrumart::Einfach);
        EXPECT_EQ(linien(l)[0], (Linie{{0, -9000}, {0, 10000}}));
        EXPECT_EQ(abszissenmarken(l, 0), (std::vector<Marke>{{16000, fall.rechts}, {-16000, fall.links}}));
    }
}

TEST(AchsenlayoutSchlechteOptionen, StehenderSchrittEndetNachHoechstensViertausendStrichen) {
    // The step is below half the float resolution at y0 = 7999.515: the
    // upward walk never moves and stops at its limit; the downward one would
    // need 66 million ticks and has none.
    const Achsenlayout l = achsenlayoutSpektrum(ausgabeoptionen(-120, 120, 2000, -6.6e7F), Spektrumart::Einfach);
    const std::vector<Marke> marken = ordinatenmarken(l, 0);
    ASSERT_GE(marken.size(), 2u);
    EXPECT_LE(marken.size(), 4001u + 2u);
    EXPECT_EQ(marken[marken.size() - 2], (Marke{8000, "2000.00"}));
    EXPECT_EQ(marken.back(), (Marke{-8000, "-66000000.00"}));
    for (std::size_t i = 0; i + 2 < marken.size(); ++i)
        ASSERT_EQ(marken[i], (Marke{7999, ""})) << i;
}

} // namespace
} // namespace signalwerk
