/*
 * Tests the plots' axis routines by drawing them on recording Zeichenflaeche surfaces and reading
 * the record back. Strokes become Strich entries with their pen; texts become Text entries with
 * anchor, alignment, font and background. Expected anchors are worked out from font metrics that
 * mass measures on the same surface under the same mapping, so they hold at any scale. The mapping
 * helpers are checked for origin, extent and scale. The routines are checked for stroke order,
 * colours and labels, for drawing exactly their computed Achsenlayout, for leaving the caller's
 * selection untouched, and for staying finite with unusable options.
 */
#include "plots/Achse1.h"
#include "tests/plots/layout/optionen.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace signalwerk {
namespace {

const QColor SCHWARZ(0, 0, 0);
const QColor DUNKELGRAU(63, 63, 63);
const QColor WEISS(255, 255, 255);

// --- Reading the record of drawing calls ------------------------------------------

struct Strich {
    QPoint von, bis;
    Stift stift;
};

// Keeps only Linie entries, in drawing order. Polylines, texts, pixels and rectangles are skipped,
// so the stroke indices below count lines only.
std::vector<Strich> striche(const Zeichenflaeche& f) {
    std::vector<Strich> r;
    for (const Zeichenaufruf& z : f.aufzeichnung())
        if (z.art == Zeichenart::Linie)
            r.push_back({z.punkte.at(0), z.punkte.at(1), z.stift});
    return r;
}

// True if any stroke joins a and b, in either direction.
bool hatStrich(const std::vector<Strich>& s, QPoint a, QPoint b) {
    for (const Strich& x : s)
        if ((x.von == a && x.bis == b) || (x.von == b && x.bis == a))
            return true;
    return false;
}

// Index of the stroke a-b (either direction) in drawing order, -1 if none.
int strichIndex(const std::vector<Strich>& s, QPoint a, QPoint b) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((s[i].von == a && s[i].bis == b) || (s[i].von == b && s[i].bis == a))
            return static_cast<int>(i);
    return -1;
}

// A closed arrowhead: tip to both base corners and the base itself.
void erwartePfeil(const std::vector<Strich>& s, QPoint spitze, QPoint ecke1, QPoint ecke2) {
    EXPECT_TRUE(hatStrich(s, spitze, ecke1)) << "arrow stroke to (" << ecke1.x() << "," << ecke1.y() << ")";
    EXPECT_TRUE(hatStrich(s, spitze, ecke2)) << "arrow stroke to (" << ecke2.x() << "," << ecke2.y() << ")";
    EXPECT_TRUE(hatStrich(s, ecke1, ecke2)) << "arrow base at tip (" << spitze.x() << "," << spitze.y() << ")";
}

// A recorded Text call together with the state that shaped it.
struct Text {
    QPoint punkt;
    QString text;
    HAusrichtung h;
    VAusrichtung v;
    Schrift schrift;
    QColor farbe;
    Hintergrundmodus hintergrund;
    QColor hintergrundfarbe;
};

// Text entries in drawing order; the single reference point is punkte[0].
std::vector<Text> texte(const Zeichenflaeche& f) {
    std::vector<Text> r;
    for (const Zeichenaufruf& z : f.aufzeichnung())
        if (z.art == Zeichenart::Text)
            r.push_back({z.punkte.at(0), z.text, z.horizontal, z.vertikal, z.schrift, z.textfarbe,
                         z.hintergrundmodus, z.hintergrundfarbe});
    return r;
}

// All texts equal to s, in drawing order, so [0] is the first one drawn.
std::vector<Text> texteMit(const std::vector<Text>& t, const QString& s) {
    std::vector<Text> r;
    for (const Text& x : t)
        if (x.text == s)
            r.push_back(x);
    return r;
}

// The one text `s` sits at p with alignment h.
void erwarteText(const std::vector<Text>& t, const QString& s, QPoint p, HAusrichtung h) {
    const auto treffer = texteMit(t, s);
    // An ASSERT inside a helper returns only from the helper; the calling test goes on with its
    // next check.
    ASSERT_EQ(treffer.size(), 1u) << s.toStdString();
    EXPECT_EQ(treffer[0].punkt, p) << s.toStdString() << " at (" << treffer[0].punkt.x() << ","
                                   << treffer[0].punkt.y() << ")";
    EXPECT_EQ(treffer[0].h, h) << s.toStdString();
    EXPECT_EQ(treffer[0].v, VAusrichtung::Oben) << s.toStdString();
}

// Truncates toward zero, the rounding the expected anchors use: -2.7 gives -2, not -3.
int trunc(double v) { return static_cast<int>(v); }

// Metrics of a font of height h under the surface's current mapping.
struct Mass {
    // ht is the cell height and a the average character width, both in logical units.
    double ht, a;
};
Mass mass(Zeichenflaeche& f, int hoehe) {
    // The guard restores the surface's font and the rest of its selection on return, so measuring
    // leaves the surface as it was.
    Auswahlsicherung s(f);
    // The same font fields the axis labels are expected to carry: weight 400, upright, no name.
    f.waehleSchrift(Schrift{hoehe, 400, false, QString()});
    const Textmetrik m = f.textmetrik();
    return {double(m.hoehe), double(m.mittlereZeichenbreite)};
}

// Surfaces at 0.05 pixels per logical unit in both directions.
struct Zeitflaeche : Zeichenflaeche {
    // abbildungZeit gives a 900 by -500 viewport here, so 900/18000 = 500/10000 = 0.05 px per
    // unit.
    Zeitflaeche() : Zeichenflaeche(QSize(1800, 1000)) {
        abbildungZeit(*this, clientgroesse(), 18000, 10000);
        setzeAufzeichnung(true);
    }
};
struct Spektrumflaeche : Zeichenflaeche {
    // abbildungMitte gives 900 by -550 for 18000 by 11000: again 0.05 px per unit.
    Spektrumflaeche() : Zeichenflaeche(QSize(1800, 1100)) {
        abbildungMitte(*this, clientgroesse(), 18000, 11000);
        setzeAufzeichnung(true);
    }
};

// --- Mapping --------------------------------------------------------------------------

TEST(AchseAbbildung, UrsprungAusdehnungUndFensterursprung) {
    struct Fall {
        const char* name;
        // The helper under test. All four take the surface, its client size and the window
        // extents.
        void (*abbildung)(Zeichenflaeche&, QSize, int, int);
        QSize client;
        int ex, ey;
        QPoint ursprung;    // device point of logical (0, 0)
        QSize viewport;     // after the isotropic correction
        bool fensterursprungNull;
    };
    // Origins are fixed fractions of the client: Zeit (0.10, 0.50), Mitte (0.50, 0.55), Oben
    // (0.50, 0.05), Links (0.15, 0.55), e.g. 0.55 * 1100 = 605. The viewport is half the client,
    // negated in y, and then the larger scale shrinks: 600 by 400 with 10000 by 10000 gives 200 by
    // -200.
    const Fall faelle[] = {
        {"Zeit", abbildungZeit, {1800, 1000}, 18000, 10000, {180, 500}, {900, -500}, true},
        // Wider than the picture: x shrinks to the y scale.
        {"Zeit breit", abbildungZeit, {1000, 300}, 18000, 10000, {100, 150}, {270, -150}, true},
        {"Mitte", abbildungMitte, {1800, 1100}, 18000, 11000, {900, 605}, {900, -550}, false},
        {"Mitte Ebene", abbildungMitte, {600, 400}, 10000, 10000, {300, 220}, {200, -200}, false},
        {"Oben", abbildungOben, {800, 600}, 10000, 10000, {400, 30}, {300, -300}, true},
        {"Links", abbildungLinks, {800, 600}, 10000, 10000, {120, 330}, {300, -300}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeichenflaeche f(fall.client);
        // A window origin set beforehand shows which helpers reset it: Zeit, Oben and Links put it
        // back to 0, while Mitte keeps it.
        f.setzeFensterursprung(123, 45);
        fall.abbildung(f, fall.client, fall.ex, fall.ey);
        EXPECT_EQ(f.abbildungsmodus(), Abbildungsmodus::Isotrop);
        EXPECT_EQ(f.fensterausdehnung(), QSize(fall.ex, fall.ey));
        EXPECT_EQ(f.viewportausdehnung(), fall.viewport);
        EXPECT_EQ(f.viewportursprung(), fall.ursprung);
        EXPECT_EQ(f.fensterursprung(), fall.fensterursprungNull ? QPoint(0, 0) : QPoint(123, 45));
        if (fall.fensterursprungNull) {
            EXPECT_EQ(f.zuGeraet(QPoint(0, 0)), fall.ursprung);
            // y grows upwards, one unit is as long in x as in y.
            const QPoint oben = f.zuGeraet(QPoint(0, 1000));
            const QPoint rechts = f.zuGeraet(QPoint(1000, 0));
            EXPECT_LT(oben.y(), fall.ursprung.y());
            // 1000 units cover the same pixel count upwards as rightwards.
            EXPECT_EQ(fall.ursprung.y() - oben.y(), rechts.x() - fall.ursprung.x());
        }
    }
}

// The pixels the reference cursor's catch radius counts an axis as are the
// pixels the mapping gives it, wherever the client's width sets the scale.
TEST(AchseAbbildung, AchsenpixelWieAbgebildet) {
    struct Fall {
        const char* name;
        void (*abbildung)(Zeichenflaeche&, QSize, int, int);
        int ex, ey;
        int von, bis; // the axis in logical x
    };
    const Fall faelle[] = {
        {"Zeit", abbildungZeit, ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y, 0, ZEITACHSE_ENDE},
        {"Spektrum", abbildungMitte, SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y, -FREQUENZACHSE_ENDE,
         FREQUENZACHSE_ENDE},
    };
    for (const Fall& fall : faelle) {
        for (QSize client : {QSize(1800, 1100), QSize(1200, 1000), QSize(600, 900)}) {
            SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(client.width()));
            Zeichenflaeche f(client);
            fall.abbildung(f, client, fall.ex, fall.ey);
            // The axis length in pixels, as the mapping draws it.
            const int pixel = f.zuGeraet(QPoint(fall.bis, 0)).x() - f.zuGeraet(QPoint(fall.von, 0)).x();
            // achsenpixel computes the same from the client width, the axis span and the x extent
            // alone; one pixel of rounding is allowed.
            EXPECT_NEAR(achsenpixel(client.width(), fall.bis - fall.von, fall.ex), pixel, 1);
        }
    }
}

TEST(AchseAbbildung, LeereClientflaecheBleibtEndlich) {
    // Empty and one-pixel clients. All four helpers run on one surface in turn, and the resulting
    // scale must be neither zero, infinite nor NaN.
    for (QSize c : {QSize(0, 0), QSize(1, 1), QSize(0, 500), QSize(700, 1)}) {
        Zeichenflaeche f(c);
        abbildungZeit(f, c, 18000, 10000);
        abbildungMitte(f, c, 18000, 11000);
        abbildungOben(f, c, 10000, 10000);
        abbildungLinks(f, c, 10000, 10000);
        EXPECT_NE(f.massstabX(), 0.0);
        EXPECT_TRUE(std::isfinite(f.massstabX()) && std::isfinite(f.massstabY()));
    }
}

// --- Time and eta axes ----------------------------------------------------------------

TEST(AchseZeit, Layouts) {
    struct Fall {
        const char* name;
        // T is the time span and ymax and ymin the ordinate range; y0 is the expected logical
        // height of the abscissa.
        float T, ymax, ymin;
        int einheit;
        // y0 = -8000 + 16000 * (0 - ymin) / (ymax - ymin). For 1.5 .. -0.5 that is -8000 + 16000 *
        // 0.5 / 2 = -4000; for 1 .. 3 it is -16000, below the band; the reversed range gives 0.
        int y0;
        std::vector<QString> zahlen; // abscissa numbers at 6000 .. 30000
        QString oben, unten;
    };
    const Fall faelle[] = {
        {"1 ms, +-2 V", 1.0F, 2, -2, EINHEIT_ZEIT, 0,
         {"0.200", "0.400", "0.600", "0.800", "1.000"}, "2.00", "-2.00"},
        {"0.1 ms", 0.1F, 2, -2, EINHEIT_ZEIT, 0,
         {"0.020", "0.040", "0.060", "0.080", "0.100"}, "2.00", "-2.00"},
        {"Bessel", 10.0F, 1, -1, EINHEIT_ETA, 0,
         {"2.000", "4.000", "6.000", "8.000", "10.000"}, "1.00", "-1.00"},
        {"1.5 .. -0.5", 1.0F, 1.5F, -0.5F, EINHEIT_ZEIT, -4000,
         {"0.200", "0.400", "0.600", "0.800", "1.000"}, "1.50", "-0.50"},
        // The zero lies below the band: the abscissa is drawn there anyway,
        // the ticks start from it.
        {"1 .. 3 V", 2.0F, 3, 1, EINHEIT_ZEIT, -16000,
         {"0.400", "0.800", "1.200", "1.600", "2.000"}, "3.00", "1.00"},
        // Reversed range from a settings file: the top shows ordinateMax.
        {"umgekehrt", 1.0F, -2, 2, EINHEIT_ZEIT, 0,
         {"0.200", "0.400", "0.600", "0.800", "1.000"}, "-2.00", "2.00"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeitflaeche f;
        const Mass m = mass(f, 700);
        // Options are built as (abszisseMin, abszisseMax, ordinateMax, ordinateMin), so the
        // abscissa runs from 0 to T.
        achsenZeit(f, ausgabeoptionen(0, fall.T, fall.ymax, fall.ymin), fall.einheit);
        const auto s = striche(f);
        const auto t = texte(f);
        const int y0 = fall.y0;

        // Ordinate with its arrow first, then the abscissa with its arrow.
        ASSERT_GE(s.size(), 8u);
        // Index 0 is the ordinate, 1 to 3 its arrowhead, and 4 the abscissa; each arrowhead is a
        // closed triangle of three strokes.
        EXPECT_EQ(strichIndex(s, {0, -9000}, {0, 9000}), 0);
        erwartePfeil(s, {0, 9000}, {-200, 8500}, {200, 8500});
        EXPECT_EQ(strichIndex(s, {-1000, y0}, {31000, y0}), 4);
        erwartePfeil(s, {31000, y0}, {30500, y0 + 200}, {30500, y0 - 200});
        // Every stroke, ticks included, uses a solid black pen of width 1.
        for (const Strich& x : s)
            EXPECT_EQ(x.stift, (Stift{SCHWARZ, 1, Linienart::Durchgezogen}));

        // End numbers sit at ±8000, right aligned two average widths left of the ordinate. The box
        // top is half a cell above the level, so the text is centred on it.
        erwarteText(t, fall.oben, {trunc(-2 * m.a), trunc(8000 + m.ht / 2)}, HAusrichtung::Rechts);
        erwarteText(t, fall.unten, {trunc(-2 * m.a), trunc(-8000 + m.ht / 2)}, HAusrichtung::Rechts);
        for (int k = 0; k < 5; ++k) {
            const int x = 6000 * (k + 1);
            // Tick k sits at 6000 * (k + 1), the last one at 30000 for T. Its number is centred
            // one average width to the right of the tick and half a cell below the abscissa.
            erwarteText(t, fall.zahlen[k], {trunc(x + m.a), trunc(y0 - m.ht / 2)}, HAusrichtung::Mitte);
        }
        const QString einheit = fall.einheit == EINHEIT_ETA ? "[eta]" : "[t in ms]";
        // The unit label is centred one width left of the arrow tip, two cells below the abscissa.
        erwarteText(t, einheit, {trunc(31000 - m.a), trunc(y0 - 2 * m.ht)}, HAusrichtung::Mitte);
        // Two end numbers, five tick numbers and the unit: nothing else is written.
        EXPECT_EQ(t.size(), 8u);
        for (const Text& x : t)
            EXPECT_EQ(x.schrift, (Schrift{700, 400, false, QString()}));
    }
}

TEST(AchseZeit, ZeichnetSchwarzInsBild) {
    Zeitflaeche f;
    achsenZeit(f, ausgabeoptionen(0, 1, 2, -2), EINHEIT_ZEIT);
    // Pixels are read at logical points: the axes come out black, the plot inside stays untouched,
    // and a tick reaches at least 150 units above the abscissa at x 6000.
    EXPECT_EQ(f.pixel(15000, 0), SCHWARZ);      // abscissa
    EXPECT_EQ(f.pixel(0, -5000), SCHWARZ);      // ordinate
    EXPECT_EQ(f.pixel(15000, 5000), WEISS);     // inside the plot
    EXPECT_EQ(f.pixel(6000, 150), SCHWARZ);     // tick
}

// --- Spectrum axes --------------------------------------------------------------------

// The tick positions and labels of these records are checked on the
// layouts (achsenlayout_test); here what reaches the screen.
struct Spektrumfall {
    const char* name;
    float fmin, fmax, ymax, ymin;
    int x0, y0;
    QString oben, unten;
};

std::vector<Spektrumfall> spektrumfaelle() {
    // x0 = -16000 + 32000 * (0 - fmin) / (fmax - fmin). For -30 .. 50 kHz that gives -16000 +
    // 32000 * 30 / 80 = -4000; -120 .. 0 gives 16000; and the reversed 120 .. -120 gives 0 again.
    return {
        {"+-120 kHz", -120, 120, 0.5F, -0.5F, 0, 0, "0.50", "-0.50"},
        {"-30 .. 50 kHz", -30, 50, 0.5F, -0.5F, -4000, 0, "0.50", "-0.50"},
        {"1.5 .. -0.5", -120, 120, 1.5F, -0.5F, 0, -4000, "1.50", "-0.50"},
        {"-120 .. 0 kHz", -120, 0, 0.5F, -0.5F, 16000, 0, "0.50", "-0.50"},
        {"120 .. -120 kHz", 120, -120, 0.5F, -0.5F, 0, 0, "0.50", "-0.50"},
    };
}

TEST(AchseSpektrum, EinDiagramm) {
    for (const Spektrumfall& fall : spektrumfaelle()) {
        SCOPED_TRACE(fall.name);
        Spektrumflaeche f;
        const Mass m = mass(f, 700);
        achsenSpektrum(f, ausgabeoptionen(fall.fmin, fall.fmax, fall.ymax, fall.ymin));
        const auto s = striche(f);
        const auto t = texte(f);
        const int x0 = fall.x0, y0 = fall.y0;

        // The ordinate moves with x0, while the abscissa always spans -17000 to 18000.
        EXPECT_EQ(strichIndex(s, {x0, -9000}, {x0, 10000}), 0);
        erwartePfeil(s, {x0, 10000}, {x0 - 200, 9500}, {x0 + 200, 9500});
        EXPECT_EQ(strichIndex(s, {-17000, y0}, {18000, y0}), 4);
        erwartePfeil(s, {18000, y0}, {17500, y0 + 200}, {17500, y0 - 200});
        erwarteText(t, fall.oben, {trunc(x0 - 2 * m.a), trunc(8000 + m.ht / 2)}, HAusrichtung::Rechts);
        erwarteText(t, fall.unten, {trunc(x0 - 2 * m.a), trunc(-8000 + m.ht / 2)}, HAusrichtung::Rechts);
        // The unit label stays at the right end of the axis.
        erwarteText(t, "[f in kHz]", {trunc(17000 - m.a), trunc(y0 - 2 * m.ht)}, HAusrichtung::Mitte);
        for (const Strich& x : s)
            EXPECT_EQ(x.stift, (Stift{DUNKELGRAU, 1, Linienart::Durchgezogen}));
        // The plain layout writes no Re label; that label belongs to the complex variant.
        EXPECT_TRUE(texteMit(t, "Re").empty());
    }
}

TEST(AchseSpektrum, EinDiagrammKomplex) {
    for (const Spektrumfall& fall : spektrumfaelle()) {
        SCOPED_TRACE(fall.name);
        Spektrumflaeche f;
        const Mass m = mass(f, 700);
        achsenSpektrumKomplex(f, ausgabeoptionen(fall.fmin, fall.fmax, fall.ymax, fall.ymin));
        const auto s = striche(f);
        const auto t = texte(f);
        const int x0 = fall.x0, y0 = fall.y0;

        // The axes of the plain layout ...
        EXPECT_EQ(strichIndex(s, {x0, -9000}, {x0, 10000}), 0);
        EXPECT_EQ(strichIndex(s, {-17000, y0}, {18000, y0}), 4);
        // ... and the oblique axis right after them, with its arrowhead.
        EXPECT_EQ(strichIndex(s, {x0 + 4400, y0 + 4400}, {x0 - 5200, y0 - 5200}), 8);
        // The oblique axis runs down and to the left at 45 degrees, with its arrowhead at the
        // lower end.
        erwartePfeil(s, {x0 - 5200, y0 - 5200}, {x0 - 5120, y0 - 4800}, {x0 - 4600, y0 - 4900});
        // Its two ticks come after the unit label.
        const int strichOben = strichIndex(s, {x0 + 3800, y0 + 4000}, {x0 + 4200, y0 + 4000});
        const int strichUnten = strichIndex(s, {x0 - 3800, y0 - 4000}, {x0 - 4200, y0 - 4000});
        ASSERT_GE(strichOben, 0);
        ASSERT_GE(strichUnten, 0);
        // The two oblique ticks are the very last two strokes.
        EXPECT_EQ(strichOben, static_cast<int>(s.size()) - 2);
        EXPECT_EQ(strichUnten, static_cast<int>(s.size()) - 1);
        const auto& letzte = f.aufzeichnung();
        // In the full record, which also holds texts, the unit label is the sixth entry from the
        // end.
        EXPECT_EQ(letzte[letzte.size() - 6].text, "[f in kHz]");

        // Re tops the ordinate at 9500; Im sits right aligned, below and left of the oblique axis.
        erwarteText(t, "Re", {trunc(x0 + 3.5 * m.a), trunc(9500 + m.ht / 2)}, HAusrichtung::Mitte);
        erwarteText(t, "Im", {trunc(x0 - 4000 - 3.5 * m.a), trunc(y0 - 4000 - 1.75 * m.ht)}, HAusrichtung::Rechts);
        // ordinateMax at the oblique position that stands for it (and once
        // more as the end number of the ordinate).
        const auto zahl = texteMit(t, fall.oben);
        ASSERT_EQ(zahl.size(), 2u);
        // zahl[0] is the ordinate's end number, and zahl[1] the oblique copy at (x0 - 4000, y0 -
        // 4000), right aligned.
        EXPECT_EQ(zahl[1].punkt, QPoint(trunc(x0 - 4000 - 1.5 * m.a), trunc(y0 - 4000 + m.ht / 2)));
        EXPECT_EQ(zahl[1].h, HAusrichtung::Rechts);
    }
}

TEST(AchseSpektrum, ZweiDiagramme) {
    struct Fall {
        const char* name;
        float ymax, ymin;
        // y0u and y0l are the zero lines of the upper and the lower diagram.
        int y0u, y0l;
    };
    // Each diagram has a band of 8000 units, 1000 .. 9000 above and -9000 .. -1000 below. Zero
    // lies at band bottom + 8000 * (0 - ymin) / (ymax - ymin), e.g. 1000 + 8000 * 0.5 / 2 = 3000
    // and -9000 + 8000 * 0.25 = -7000.
    const Fall faelle[] = {
        {"+-0.5", 0.5F, -0.5F, 5000, -5000},
        {"1.5 .. -0.5", 1.5F, -0.5F, 3000, -7000},
    };
    for (bool komplex : {false, true}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (komplex ? " komplex" : ""));
            Spektrumflaeche f;
            const Mass m = mass(f, 700);
            const Ausgabeoptionen o = ausgabeoptionen(-120, 120, fall.ymax, fall.ymin);
            komplex ? achsenSpektrumDoppeltKomplex(f, o) : achsenSpektrumDoppelt(f, o);
            const auto s = striche(f);
            const auto t = texte(f);
            const int u = fall.y0u, l = fall.y0l;
            // The lower ordinate reaches up to 300 in the complex variant and to 500 otherwise;
            // its arrowhead points up at that end.
            const int lowTop = komplex ? 300 : 500;

            EXPECT_EQ(strichIndex(s, {0, 500}, {0, 10500}), 0);
            erwartePfeil(s, {0, 10500}, {-200, 10000}, {200, 10000});
            EXPECT_EQ(strichIndex(s, {-17000, u}, {18000, u}), 4);
            erwartePfeil(s, {18000, u}, {17500, u + 200}, {17500, u - 200});
            // The complex variant draws the upper oblique axis and its arrowhead at 8 to 11 first,
            // which moves the lower ordinate from 8 to 12.
            EXPECT_EQ(strichIndex(s, {0, lowTop}, {0, -9500}), komplex ? 12 : 8);
            erwartePfeil(s, {0, lowTop}, {-200, lowTop - 500}, {200, lowTop - 500});
            EXPECT_TRUE(hatStrich(s, {-17000, l}, {18000, l}));
            erwartePfeil(s, {18000, l}, {17500, l + 200}, {17500, l - 200});

            // End numbers: ymax at 9000 and -1000, ymin at -9000 and 1000.
            const QString oben = QString::number(fall.ymax, 'f', 2), unten = QString::number(fall.ymin, 'f', 2);
            const auto zOben = texteMit(t, oben);
            const auto zUnten = texteMit(t, unten);
            // ymax may occur more often, since the complex variant repeats it at each oblique
            // axis.
            ASSERT_GE(zOben.size(), 2u);
            ASSERT_EQ(zUnten.size(), 2u);
            EXPECT_EQ(zOben[0].punkt, QPoint(trunc(-2 * m.a), trunc(9000 + m.ht / 2)));
            EXPECT_EQ(zOben[1].punkt, QPoint(trunc(-2 * m.a), trunc(-1000 + m.ht / 2)));
            EXPECT_EQ(zUnten[0].punkt, QPoint(trunc(-2 * m.a), trunc(-9000 + m.ht / 2)));
            EXPECT_EQ(zUnten[1].punkt, QPoint(trunc(-2 * m.a), trunc(1000 + m.ht / 2)));

            // Frequency ticks alternate between the upper and the lower axis.
            const int ersterOben = strichIndex(s, {2666, u - 200}, {2666, u + 200});
            // The first tick, at x 2666 on the upper axis, is followed directly by the same tick
            // on the lower axis.
            EXPECT_EQ(strichIndex(s, {2666, l - 200}, {2666, l + 200}), ersterOben + 1);

            const auto einheiten = texteMit(t, "[f in kHz]");
            ASSERT_EQ(einheiten.size(), 2u);
            EXPECT_EQ(einheiten[0].punkt, QPoint(trunc(17000 - m.a), trunc(u - 2 * m.ht)));
            EXPECT_EQ(einheiten[1].punkt, QPoint(trunc(17000 - m.a), trunc(l - 2 * m.ht)));

            // The plain variant ends here; the rest concerns the oblique axes.
            if (!komplex) {
                EXPECT_TRUE(texteMit(t, "Re").empty());
                continue;
            }
            for (int yd : {u, l}) {
                EXPECT_TRUE(hatStrich(s, {2200, yd + 2200}, {-2600, yd - 2600})) << yd;
                erwartePfeil(s, {-2600, yd - 2600}, {-2520, yd - 2200}, {-2000, yd - 2300});
                EXPECT_TRUE(hatStrich(s, {1800, yd + 2000}, {2200, yd + 2000})) << yd;
                EXPECT_TRUE(hatStrich(s, {-1800, yd - 2000}, {-2200, yd - 2000})) << yd;
            }
            // Each oblique axis follows its own diagram's main axes.
            EXPECT_EQ(strichIndex(s, {2200, u + 2200}, {-2600, u - 2600}), 8);
            // 20 = 12 + 8, the same spacing as 8 = 0 + 8 in the upper diagram.
            EXPECT_EQ(strichIndex(s, {2200, l + 2200}, {-2600, l - 2600}), 20);
            const auto re = texteMit(t, "Re");
            ASSERT_EQ(re.size(), 2u);
            EXPECT_EQ(re[0].punkt, QPoint(trunc(3 * m.a), trunc(10000 + m.ht / 2)));
            EXPECT_EQ(re[1].punkt, QPoint(trunc(3 * m.a), trunc(-200 + m.ht / 2)));
            const auto im = texteMit(t, "Im");
            ASSERT_EQ(im.size(), 2u);
            EXPECT_EQ(im[0].punkt, QPoint(trunc(-2000 - 2 * m.a), trunc(u - 2000 - m.ht)));
            EXPECT_EQ(im[1].punkt, QPoint(trunc(-2000 - 2 * m.a), trunc(l - 2000 - m.ht)));
            // In the complex variant ymax appears four times: two end numbers and one label at
            // each oblique axis.
            ASSERT_EQ(zOben.size(), 4u);
            EXPECT_EQ(zOben[2].punkt, QPoint(trunc(-2000 - 1.5 * m.a), trunc(u - 2000 + 0.75 * m.ht)));
            EXPECT_EQ(zOben[3].punkt, QPoint(trunc(-2000 - 1.5 * m.a), trunc(l - 2000 + 0.75 * m.ht)));
        }
    }
}

TEST(AchseSpektrum, ZeichnetDunkelgrauInsBild) {
    Spektrumflaeche f;
    achsenSpektrum(f, ausgabeoptionen(-120, 120, 0.5F, -0.5F));
    EXPECT_EQ(f.pixel(7000, 0), DUNKELGRAU);
    EXPECT_EQ(f.pixel(0, 5000), DUNKELGRAU);
    EXPECT_EQ(f.pixel(7000, 5000), WEISS);
}

// --- Complex-plane and trace axes -------------------------------------------------------

TEST(AchseKomplex, EbeneZeigerzeitOrtszeit) {
    Komplexoptionen k;
    // maxBetrag 2 maps to ±8000 units on both axes of the plane.
    k.maxBetrag = 2.0F;
    // Every surface below has 0.05 client pixels per logical unit; the
    // labels are as many pixels high as windows 5 and 6 set them.
    const int wert = KOMPLEX_WERTSCHRIFT * 20;
    const int name = KOMPLEX_NAMENSCHRIFT * 20;

    {
        SCOPED_TRACE("komplexe Ebene");
        Zeichenflaeche f(QSize(1000, 1000));
        abbildungMitte(f, f.clientgroesse(), 10000, 10000);
        f.setzeAufzeichnung(true);
        // m measures the value font and g the name font, each under this surface's mapping.
        const Mass m = mass(f, wert), g = mass(f, name);
        achsenKomplexeEbene(f, k);
        const auto s = striche(f);
        const auto t = texte(f);
        EXPECT_EQ(strichIndex(s, {0, -8500}, {0, 10000}), 0);
        erwartePfeil(s, {0, 10000}, {-200, 9500}, {200, 9500});
        EXPECT_EQ(strichIndex(s, {-8500, 0}, {10000, 0}), 4);
        erwartePfeil(s, {10000, 0}, {9500, 200}, {9500, -200});
        const auto plus = texteMit(t, "2.00"), minus = texteMit(t, "-2.00");
        ASSERT_EQ(plus.size(), 2u);
        ASSERT_EQ(minus.size(), 2u);
        EXPECT_EQ(plus[0].punkt, QPoint(trunc(-2 * m.a), trunc(8000 + m.ht / 2)));
        EXPECT_EQ(minus[0].punkt, QPoint(trunc(-2 * m.a), trunc(-8000 + m.ht / 2)));
        // On the real axis the numbers sit one width right of ±8000 and half a cell below the
        // axis, still right aligned.
        EXPECT_EQ(plus[1].punkt, QPoint(trunc(8000 + m.a), trunc(-m.ht / 2)));
        EXPECT_EQ(minus[1].punkt, QPoint(trunc(-8000 + m.a), trunc(-m.ht / 2)));
        // All four value labels are right aligned, black on opaque white, in the value font.
        for (const Text& x : {plus[0], plus[1], minus[0], minus[1]}) {
            EXPECT_EQ(x.h, HAusrichtung::Rechts);
            EXPECT_EQ(x.schrift.hoehe, wert);
            EXPECT_EQ(x.farbe, SCHWARZ);
            EXPECT_EQ(x.hintergrund, Hintergrundmodus::Deckend);
            EXPECT_EQ(x.hintergrundfarbe, WEISS);
        }
        erwarteText(t, "Im", {trunc(2 * g.a), 10000}, HAusrichtung::Links);
        // Im is left aligned two widths right of the ordinate top; Re sits at x 8500, two cells
        // above the real axis.
        erwarteText(t, "Re", {8500, trunc(2 * g.ht)}, HAusrichtung::Links);
        EXPECT_EQ(texteMit(t, "Im")[0].schrift.hoehe, name);
    }
    {
        SCOPED_TRACE("Zeigerzeit");
        Zeichenflaeche f(QSize(1000, 1000));
        abbildungOben(f, f.clientgroesse(), 10000, 10000);
        f.setzeAufzeichnung(true);
        const Mass m = mass(f, wert), g = mass(f, name);
        achsenZeigerZeit(f, k);
        const auto s = striche(f);
        const auto t = texte(f);
        // Here the ordinate runs downward from 500 to -18500, and its arrowhead at the bottom end
        // points down.
        EXPECT_EQ(strichIndex(s, {0, 500}, {0, -18500}), 0);
        erwartePfeil(s, {0, -18500}, {200, -18000}, {-200, -18000});
        EXPECT_EQ(strichIndex(s, {-8500, 0}, {10000, 0}), 4);
        erwartePfeil(s, {10000, 0}, {9500, 200}, {9500, -200});
        erwarteText(t, "0.20", {trunc(-3 * m.a), trunc(-17000 + m.ht / 2)}, HAusrichtung::Rechts);
        erwarteText(t, "2.00", {trunc(8000 + m.a), trunc(-m.ht / 2)}, HAusrichtung::Rechts);
        erwarteText(t, "-2.00", {trunc(-8000 + m.a), trunc(-m.ht / 2)}, HAusrichtung::Rechts);
        // r(t) and the unit label are placed with the name font's metrics, the numbers with the
        // value font's.
        erwarteText(t, "r(t)", {12000, trunc(0.7 * g.ht)}, HAusrichtung::Rechts);
        erwarteText(t, "[t in ms]", {400, trunc(-18000 + g.ht / 2)}, HAusrichtung::Links);
    }
    {
        SCOPED_TRACE("Ortszeit");
        Zeichenflaeche f(QSize(1000, 1000));
        abbildungLinks(f, f.clientgroesse(), 10000, 10000);
        f.setzeAufzeichnung(true);
        const Mass m = mass(f, wert);
        achsenOrtZeit(f, ausgabeoptionen(0, 2.0F, 2.0F, -2.0F));
        const auto s = striche(f);
        const auto t = texte(f);
        // Here the ordinate at index 0 is followed directly by the abscissa at 1; the arrowheads
        // come afterwards.
        EXPECT_EQ(strichIndex(s, {0, -9000}, {0, 10000}), 0);
        EXPECT_EQ(strichIndex(s, {-1000, 0}, {17000, 0}), 1);
        erwartePfeil(s, {17000, 0}, {16500, 200}, {16500, -200});
        erwartePfeil(s, {0, 10000}, {-200, 9500}, {200, 9500});
        erwarteText(t, "2.00", {trunc(-2 * m.a), trunc(8000 + m.ht / 2)}, HAusrichtung::Rechts);
        erwarteText(t, "-2.00", {trunc(-2 * m.a), trunc(-8000 + m.ht / 2)}, HAusrichtung::Rechts);
        const char* zahlen[] = {"0.4", "0.8", "1.2", "1.6", "2.0"};
        for (int i = 0; i < 5; ++i)
            erwarteText(t, zahlen[i], {trunc(3200 * (i + 1) + m.a), trunc(-m.ht / 2)}, HAusrichtung::Mitte);
        erwarteText(t, "[t in ms]", {trunc(16000 - m.a), trunc(-2 * m.ht)}, HAusrichtung::Mitte);
        // Every text of this pane uses the value font and a white background colour.
        for (const Text& x : t) {
            EXPECT_EQ(x.schrift.hoehe, wert);
            EXPECT_EQ(x.hintergrundfarbe, WEISS);
        }
    }
}

// The labels of windows 5 and 6 are as many client pixels high in a large
// phasor pane as in a small trace pane, while windows 1 to 4 scale theirs
// with the window.
TEST(AchseKomplex, SchriftenInPixelnGleichInJederScheibe) {
    Komplexoptionen k;
    k.maxBetrag = 2.0F;
    // A pane: its client size, the mapping helper and the axis routine. achsenOrtZeit takes output
    // options, so a lambda adapts it.
    struct Scheibe {
        const char* name;
        QSize groesse;
        void (*abbilden)(Zeichenflaeche&, QSize, int, int);
        void (*achsen)(Zeichenflaeche&, Komplexoptionen);
    };
    const Scheibe scheiben[] = {
        {"Zeigerdiagramm gross", {1200, 900}, abbildungMitte, achsenKomplexeEbene},
        {"Zeigerdiagramm klein", {300, 250}, abbildungMitte, achsenKomplexeEbene},
        {"Zeitverlauf", {500, 300}, abbildungOben, achsenZeigerZeit},
        {"Ortskurve Zeitverlauf", {260, 520},
         abbildungLinks, [](Zeichenflaeche& f, Komplexoptionen) { achsenOrtZeit(f, ausgabeoptionen(0, 2, 2, -2)); }},
    };
    for (const Scheibe& s : scheiben) {
        SCOPED_TRACE(s.name);
        Zeichenflaeche f(s.groesse);
        s.abbilden(f, f.clientgroesse(), 10000, 10000);
        f.setzeAufzeichnung(true);
        s.achsen(f, k);
        for (const Text& t : texte(f)) {
            // Values use KOMPLEX_WERTSCHRIFT. Im, Re, r(t) and the unit label of the
            // achsenZeigerZeit pane use KOMPLEX_NAMENSCHRIFT.
            const bool wert = t.text != "Im" && t.text != "Re" && t.text != "r(t)" &&
                              (t.text != "[t in ms]" || s.achsen != achsenZeigerZeit);
            // Logical height times the absolute scale gives the height in client pixels, which
            // must be within half a pixel of the fixed size in every pane.
            EXPECT_NEAR(t.schrift.hoehe * std::abs(f.massstabY()),
                        wert ? KOMPLEX_WERTSCHRIFT : KOMPLEX_NAMENSCHRIFT, 0.5)
                << t.text.toStdString();
        }
    }
}

// --- Every routine draws its computed layout ---------------------------------------------

struct Achsenroutine {
    // Pairs each drawing routine with the layout function it must follow; the lambdas drop
    // whichever option set the routine does not take.
    const char* name;
    std::function<void(Zeichenflaeche&, const Ausgabeoptionen&, const Komplexoptionen&)> zeichne;
    std::function<Achsenlayout(const Ausgabeoptionen&, const Komplexoptionen&)> layout;
};

std::vector<Achsenroutine> alleAchsenroutinen() {
    using A = const Ausgabeoptionen&;
    using K = const Komplexoptionen&;
    return {
        {"achsenZeit", [](auto& f, A o, K) { achsenZeit(f, o, EINHEIT_ZEIT); },
         [](A o, K) { return achsenlayoutZeit(o, EINHEIT_ZEIT); }},
        {"achsenZeit eta", [](auto& f, A o, K) { achsenZeit(f, o, EINHEIT_ETA); },
         [](A o, K) { return achsenlayoutZeit(o, EINHEIT_ETA); }},
        {"achsenSpektrum", [](auto& f, A o, K) { achsenSpektrum(f, o); },
         [](A o, K) { return achsenlayoutSpektrum(o, Spektrumart::Einfach); }},
        {"achsenSpektrumKomplex", [](auto& f, A o, K) { achsenSpektrumKomplex(f, o); },
         [](A o, K) { return achsenlayoutSpektrum(o, Spektrumart::Komplex); }},
        {"achsenSpektrumDoppelt", [](auto& f, A o, K) { achsenSpektrumDoppelt(f, o); },
         [](A o, K) { return achsenlayoutSpektrumDoppelt(o, Spektrumart::Einfach); }},
        {"achsenSpektrumDoppeltKomplex", [](auto& f, A o, K) { achsenSpektrumDoppeltKomplex(f, o); },
         [](A o, K) { return achsenlayoutSpektrumDoppelt(o, Spektrumart::Komplex); }},
        {"achsenKomplexeEbene", [](auto& f, A, K k) { achsenKomplexeEbene(f, k); },
         [](A, K k) { return achsenlayoutKomplexeEbene(k); }},
        {"achsenZeigerZeit", [](auto& f, A, K k) { achsenZeigerZeit(f, k); },
         [](A, K k) { return achsenlayoutZeigerZeit(k); }},
        {"achsenOrtZeit", [](auto& f, A o, K) { achsenOrtZeit(f, o); }, [](A o, K) { return achsenlayoutOrtZeit(o); }},
    };
}

// A drawing call in a line of text: strokes with their pen, texts with
// their place, alignment, font and background.
std::string strichtext(QPoint von, QPoint bis, const QColor& farbe, int breite, bool durchgezogen) {
    // A stroke as one line of text: both points, colour name, width and whether the pen is
    // patterned, so a mismatch shows as readable text.
    std::ostringstream s;
    s << "Strich (" << von.x() << "," << von.y() << ")-(" << bis.x() << "," << bis.y() << ") "
      << farbe.name().toStdString() << " " << breite << (durchgezogen ? "" : " gemustert");
    return s.str();
}
// A text as one line: content, anchor, alignment values, font height, and whether it is black on
// opaque white.
std::string texttext(const std::string& text, QPoint p, HAusrichtung h, VAusrichtung v, int hoehe, bool weiss) {
    std::ostringstream s;
    s << "Text \"" << text << "\" (" << p.x() << "," << p.y() << ") h" << static_cast<int>(h) << " v"
      << static_cast<int>(v) << " Schrift " << hoehe << (weiss ? " auf Weiss" : "");
    return s.str();
}

std::string beschreibe(const Zeichenaufruf& z) {
    // Every non-text entry is written as a stroke from its first two points.
    if (z.art != Zeichenart::Text) {
        return strichtext(z.punkte.at(0), z.punkte.at(1), z.stift.farbe, z.stift.breite,
                          z.stift.art == Linienart::Durchgezogen);
    }
    // Only black text on an opaque white background counts as on white.
    const bool weiss = z.hintergrundmodus == Hintergrundmodus::Deckend && z.hintergrundfarbe == WEISS &&
                       z.textfarbe == SCHWARZ;
    return texttext(z.text.toStdString(), z.punkte.at(0), z.horizontal, z.vertikal, z.schrift.hoehe, weiss);
}

// What the drawing of layout l on f must give, worked out from the layout
// alone: every point truncated to logical units, every text anchor resolved
// with the metrics of the font the layout selected last.
std::vector<std::string> erwarteteAufrufe(Zeichenflaeche& f, const Achsenlayout& l) {
    // All expected strokes use the layout's pen colour at width 1, solid.
    const QColor farbe(l.stift.rot, l.stift.gruen, l.stift.blau);
    std::vector<std::string> r;
    // Metrics and height stay zero until the first Schriftwahl.
    Mass m{0, 0};
    int hoehe = 0;
    bool weiss = false;
    auto strich = [&](const Strecke& s) {
        r.push_back(strichtext(QPoint(logisch(s.von.x), logisch(s.von.y)), QPoint(logisch(s.bis.x), logisch(s.bis.y)),
                               farbe, 1, true));
    };
    auto text = [&](const Beschriftung& b) {
        const HAusrichtung h = b.ausrichtung == Textausrichtung::Links    ? HAusrichtung::Links
                               : b.ausrichtung == Textausrichtung::Rechts ? HAusrichtung::Rechts
                                                                          : HAusrichtung::Mitte;
        // The anchor is the base plus multiples of the average width and the cell height,
        // truncated. For example, base -8000 with ht factor 0.5 and ht 350 gives -7825.
        const QPoint p(trunc(b.x.basis + b.x.a * m.a), trunc(b.y.basis + b.y.ht * m.ht));
        r.push_back(texttext(b.text, p, h, VAusrichtung::Oben, hoehe, weiss));
    };
    for (const Achsenelement& e : l.elemente) {
        if (const auto* s = std::get_if<Schriftwahl>(&e)) {
            // schrifthoehe turns the layout's font choice into a logical height for this surface,
            // and the metrics are then measured with that height.
            hoehe = schrifthoehe(f, *s);
            m = mass(f, hoehe);
            // Once a font choice asks for a white background, all later texts keep it.
            weiss = weiss || s->weisserHintergrund;
        } else if (const auto* p = std::get_if<Pfeilspitze>(&e)) {
            for (const Strecke& x : p->striche())
                strich(x);
        } else if (const auto* t = std::get_if<Teilstrich>(&e)) {
            strich(t->strich());
            if (t->beschriftung)
                text(*t->beschriftung);
        } else if (const auto* b = std::get_if<Beschriftung>(&e)) {
            text(*b);
        } else {
            // The remaining alternative is a plain Strecke.
            strich(std::get<Strecke>(e));
        }
    }
    return r;
}

TEST(AchseZeichnung, JedeRoutineZeichntIhrLayoutAufrufFuerAufruf) {
    // Start values of the time and spectrum windows and of ortsverlaufsachsenStartwerte, plus a
    // one-sided frequency range and a reversed one with a raised band.
    const Ausgabeoptionen startwerte[] = {ausgabeoptionenStartwerte()[index(Fensterart::Zeitsignal1)],
                                          ausgabeoptionenStartwerte()[index(Fensterart::Spektrum1)],
                                          ortsverlaufsachsenStartwerte(),
                                          ausgabeoptionen(-30, 50, 1.5F, -0.5F),
                                          ausgabeoptionen(120, -120, 3, 1)};
    // The first set of complex start options serves every routine.
    const Komplexoptionen k = komplexoptionenStartwerte()[0];
    // Text positions depend on the font metrics at the window's scale.
    const QSize groessen[] = {{1800, 1100}, {700, 450}};
    for (const Ausgabeoptionen& o : startwerte) {
        for (QSize groesse : groessen) {
            for (const auto& r : alleAchsenroutinen()) {
                SCOPED_TRACE(std::string(r.name) + " " + std::to_string(groesse.width()) + " fmin " +
                             std::to_string(o.abszisseMin) + " ymax " + std::to_string(o.ordinateMax));
                Zeichenflaeche f(groesse);
                abbildungMitte(f, groesse, 18000, 11000);
                // A transparent background shows which layouts set their texts on white.
                f.setzeHintergrundmodus(Hintergrundmodus::Transparent);
                f.setzeAufzeichnung(true);
                // The expectation is built before drawing, on the same surface. It only selects
                // fonts and reads metrics under a guard, and neither adds a record entry.
                const std::vector<std::string> erwartet = erwarteteAufrufe(f, r.layout(o, k));
                r.zeichne(f, o, k);
                std::vector<std::string> gezeichnet;
                for (const Zeichenaufruf& z : f.aufzeichnung())
                    gezeichnet.push_back(beschreibe(z));
                // Call for call: count, order, coordinates, colours and fonts must all agree.
                EXPECT_EQ(gezeichnet, erwartet);
            }
        }
    }
}

// --- Every routine leaves the selection as it found it -------------------------------------

TEST(AchseAuswahl, JedeRoutineStelltStiftSchriftUndTextzustandWiederHer) {
    // Unusual pen, font, text colour, background and alignment, so a routine that leaves any of
    // its own state behind shows up.
    const Stift stift{QColor(1, 2, 3), 7, Linienart::Gestrichelt};
    const Schrift schrift{333, 700, true, QString()};
    Ausgabeoptionen o = ausgabeoptionen(-120, 120, 0.5F, -0.5F);
    Komplexoptionen k;
    k.maxBetrag = 2.0F;
    for (const auto& r : alleAchsenroutinen()) {
        SCOPED_TRACE(r.name);
        Zeichenflaeche f(QSize(900, 500));
        abbildungMitte(f, f.clientgroesse(), 18000, 11000);
        f.waehleStift(stift);
        f.waehleSchrift(schrift);
        f.setzeTextfarbe(QColor(9, 9, 9));
        f.setzeHintergrundmodus(Hintergrundmodus::Transparent);
        f.setzeTextausrichtung(HAusrichtung::Links, VAusrichtung::Grundlinie);
        r.zeichne(f, o, k);
        EXPECT_EQ(f.stift(), stift);
        EXPECT_EQ(f.schrift(), schrift);
        EXPECT_EQ(f.textfarbe(), QColor(9, 9, 9));
        EXPECT_EQ(f.hintergrundmodus(), Hintergrundmodus::Transparent);
        EXPECT_EQ(f.vertikaleAusrichtung(), VAusrichtung::Grundlinie);
        // The mapping mode set by abbildungMitte survives the routine.
        EXPECT_EQ(f.abbildungsmodus(), Abbildungsmodus::Isotrop);
    }
}

// --- Records as a settings file can leave them ------------------------------------------------

void erwarteEndlichGezeichnet(const Zeichenflaeche& f) {
    // Every recorded point of every call must stay within ±1e9 logical units.
    for (const Zeichenaufruf& z : f.aufzeichnung())
        for (const QPoint& p : z.punkte) {
            EXPECT_LE(std::abs(p.x()), 1000000000);
            EXPECT_LE(std::abs(p.y()), 1000000000);
        }
}

TEST(AchseSchlechteOptionen, JedeRoutineZeichnetEndlichUndEndet) {
    // Each bad options record goes through every routine, and the complex options get the same
    // ordinate maximum.
    for (const Schlechtfall& fall : SCHLECHTE_AUSGABEOPTIONEN) {
        Ausgabeoptionen o = ausgabeoptionen(fall.abszisseMin, fall.abszisseMax, fall.ordinateMax, fall.ordinateMin);
        Komplexoptionen k;
        k.maxBetrag = fall.ordinateMax;
        for (const auto& r : alleAchsenroutinen()) {
            SCOPED_TRACE(std::string(fall.name) + " / " + r.name);
            Zeichenflaeche f(QSize(900, 550));
            abbildungMitte(f, f.clientgroesse(), 18000, 11000);
            f.setzeAufzeichnung(true);
            r.zeichne(f, o, k);
            erwarteEndlichGezeichnet(f);
            // The walks are bounded: a handful of axes plus at most a few
            // thousand ticks per walk, never one per 1e-27 units.
            EXPECT_LT(f.aufzeichnung().size(), 40000u);
            // Some text, at least the end numbers, is drawn even for unusable values.
            EXPECT_FALSE(texte(f).empty());
        }
    }
}

TEST(AchseSchlechteOptionen, OhneSkalaNurAchsenUndEndzahlen) {
    struct Fall {
        const char* name;
        float ymax, ymin;
        QString oben, unten;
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
        Zeitflaeche f;
        achsenZeit(f, ausgabeoptionen(0, 1, fall.ymax, fall.ymin), EINHEIT_ZEIT);
        const auto s = striche(f);
        // The abscissa goes through the middle, the ends carry their numbers.
        EXPECT_TRUE(hatStrich(s, {-1000, 0}, {31000, 0}));
        const auto t = texte(f);
        // When both ends read the same, the number appears twice; otherwise each appears once.
        EXPECT_EQ(texteMit(t, fall.oben).size(), fall.oben == fall.unten ? 2u : 1u);
        EXPECT_EQ(texteMit(t, fall.unten).size(), fall.oben == fall.unten ? 2u : 1u);
    }

    // An unusable frequency range: axis at the middle, only the end ticks,
    // their labels held to the int range.
    const std::tuple<const char*, float, float, QString, QString> frequenzfaelle[] = {
        {"leer", 50, 50, "50", "50"},
        {"NaN", NAN_F, 120, "120", "0"},
        {"inf", -INF, INF, "2147483647", "-2147483648"},
    };
    for (const auto& [name, fmin, fmax, rechts, links] : frequenzfaelle) {
        SCOPED_TRACE(name);
        Spektrumflaeche f;
        achsenSpektrum(f, ausgabeoptionen(fmin, fmax, 0.5F, -0.5F));
        const auto s = striche(f);
        // Only the vertical axis is checked for position: it stands at x 0, the middle, as the
        // first stroke.
        EXPECT_EQ(strichIndex(s, {0, -9000}, {0, 10000}), 0);
        EXPECT_EQ(texteMit(texte(f), rechts).size(), rechts == links ? 2u : 1u);
        EXPECT_EQ(texteMit(texte(f), links).size(), rechts == links ? 2u : 1u);
    }
}

TEST(AchseSchlechteOptionen, KomplexoptionenNurAlsZahl) {
    // maxBetrag values that give no usable scale, each with the text it must show.
    const std::pair<float, const char*> faelle[] = {
        {0.0F, "0.00"}, {-1.0F, "-1.00"}, {NAN_F, "nan"}, {INF, "inf"}, {1e30F, "1000000015047466219876688855040.00"}};
    for (auto [betrag, text] : faelle) {
        SCOPED_TRACE(text);
        Komplexoptionen k;
        k.maxBetrag = betrag;
        Zeichenflaeche f(QSize(800, 800));
        abbildungMitte(f, f.clientgroesse(), 10000, 10000);
        f.setzeAufzeichnung(true);
        achsenKomplexeEbene(f, k);
        achsenZeigerZeit(f, k);
        // M twice in the plane, once on the trace's real axis.
        EXPECT_EQ(texteMit(texte(f), text).size(), 3u);
    }
}

} // namespace
} // namespace signalwerk
