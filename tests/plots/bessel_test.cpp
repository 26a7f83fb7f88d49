/*
 * Checks the Bessel functions J0 to J4, the table built from them, the window that draws them as
 * curves, and that window's cursor. Single values are checked against known values, sign symmetry
 * and the first zero of J0. The whole table is checked against std::cyl_bessel_j. Besselfenster
 * builds a CBessel over an empty frame and records its drawing calls, and the curve tests filter
 * those calls by kind and pen colour. Later tests drive the cursor with mouse, keys and focus
 * events, and check that the main frame's refresh of all windows leaves this window as it was.
 */
#include "plots/Bessel.h"
#include "tests/plots/sichtbaresfenster.h"
#include "tests/plots/testrahmen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "frame/MainFrm.h"
#include "plots/Achse1.h"
#include "plots/Cursor.h"
#include "plots/Zeitsignal.h"

namespace signalwerk {
namespace {

// NaN and infinity serve as unusable option values in the limits test further down.
constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
constexpr float UNENDLICH = std::numeric_limits<float>::infinity();

// Sends n = 0 and 1 to their own functions and every other n to the general one, so loops over n
// and the table comparison can use a single call.
float bessel(int n, float x) {
    switch (n) {
    case 0: return berechneBesselJ0(x);
    case 1: return berechneBesselJ1(x);
    default: return berechneBesselJn(n, x);
    }
}

// The Bessel window needs nothing of the frame, least of all a computation.
struct LeererRahmen : Testrahmen {
    LeererRahmen() {
        // Any call of the frame's computation hook fails the test.
        beimBerechnen = [] { ADD_FAILURE() << "the Bessel window computes no chain"; };
    }
};

// --- The functions ---------------------------------------------------------------

TEST(BesselWerte, BekannteWerte) {
    // One case: order n, argument x, reference value, and the allowed absolute deviation.
    struct Fall {
        int n;
        float x;
        double wert;
        double toleranz;
    };
    // The rational approximations below 8 are good to a few 1e-8, Miller's
    // recurrence with its start index to about 2e-7 where x = n, and the
    // asymptotic expansion right above 8 only to a few 1e-6.
    const Fall faelle[] = {
        {0, 1.0F, 0.7651977, 1e-7},  {1, 1.0F, 0.4400506, 1e-7},  {2, 1.0F, 0.1149035, 1e-7},
        {3, 1.0F, 0.0195634, 1e-7},  {4, 1.0F, 0.0024766, 1e-7},  {0, 5.0F, -0.1775968, 1e-7},
        {1, 5.0F, -0.3275791, 1e-7}, {2, 5.0F, 0.0465651, 1e-7},  {3, 5.0F, 0.3648312, 1e-7},
        {4, 5.0F, 0.3912324, 1e-7},  {0, 10.0F, -0.2459358, 3e-7}, {1, 10.0F, 0.0434727, 1e-7},
        {2, 10.0F, 0.2546303, 3e-7},
        // Where the methods change.
        {0, 8.0F, 0.1716508, 4e-6}, {1, 8.0F, 0.2346363, 1e-7}, {0, 7.99F, 0.1739901, 1e-7},
        {2, 2.0F, 0.3528340, 2.5e-7}, {3, 3.0F, 0.3090627, 2.5e-7}, {4, 4.0F, 0.2811291, 2.5e-7},
        {4, 4.01F, 0.2826176, 2.5e-7},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(bessel(f.n, f.x), f.wert, f.toleranz) << "J" << f.n << "(" << f.x << ")";
        // J0, J2 and J4 are even, J1 and J3 odd.
        const double vorzeichen = f.n % 2 == 0 ? 1.0 : -1.0;
        // J_n(-x) = (-1)^n J_n(x), so J1(-1) must give -0.4400506.
        EXPECT_NEAR(bessel(f.n, -f.x), vorzeichen * f.wert, f.toleranz) << "J" << f.n << "(" << -f.x << ")";
    }
}

TEST(BesselWerte, NullpunktUndErsteNullstelle) {
    EXPECT_NEAR(berechneBesselJ0(0.0F), 1.0, 1e-7);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(bessel(n, 0.0F), 0.0F) << n;
        // -0.0F compares equal to 0.0F, so this only requires a zero of either sign.
        EXPECT_EQ(bessel(n, -0.0F), 0.0F) << n;
    }
    // 2.4048256 is the first zero of J0; the two checks below bracket it by a change of sign
    // between 2.4 and 2.41.
    EXPECT_NEAR(berechneBesselJ0(2.4048256F), 0.0, 2e-7);
    EXPECT_GT(berechneBesselJ0(2.4F), 0.0F);
    EXPECT_LT(berechneBesselJ0(2.41F), 0.0F);
}

TEST(BesselWerte, GanzeTabelleGegenReferenz) {
    // The table has at least 4101 samples per function, since eta[4100] is read below.
    auto t = std::make_unique<Besseltabelle>();
    berechneBesseltabelle(*t);
    EXPECT_EQ(t->eta[0], 0.0F);
    for (int i = 1; i < BESSELPUNKTE; ++i) {
        ASSERT_GT(t->eta[i], t->eta[i - 1]) << i;
        // The single-precision steps drift by up to 4.4e-4 over the table.
        ASSERT_NEAR(t->eta[i], 0.005 * i, 5e-4) << i;
    }
    EXPECT_NEAR(t->eta[200], 1.0, 1e-5);
    EXPECT_NEAR(t->eta[2000], 10.0, 2e-4);
    EXPECT_NEAR(t->eta[4100], 20.5, 5e-4);
    for (int n = 0; n < BESSELFUNKTIONEN; ++n) {
        for (int i = 0; i < BESSELPUNKTE; ++i) {
            // The table holds exactly what the single functions give.
            ASSERT_EQ(t->J[n][i], bessel(n, t->eta[i])) << "J" << n << " at eta[" << i << "]";
            // The reference is C++17's special math function, computed in double.
            const double referenz = std::cyl_bessel_j(double(n), double(t->eta[i]));
            const double fehler = std::abs(t->J[n][i] - referenz);
            // The bound widens from 8 on, where the asymptotic expansion takes over.
            ASSERT_LT(fehler, t->eta[i] < 8 ? 2.5e-7 : 4e-6) << "J" << n << " at eta[" << i << "] = " << t->eta[i];
        }
    }
    // The first zero of J0, 2.4048, lies between the samples at 2.400 and 2.405.
    EXPECT_GT(t->J[0][480], 0.0F);
    EXPECT_LT(t->J[0][481], 0.0F);
}

// --- The curves ----------------------------------------------------------------------

struct Besselfenster {
    // Recording has to be on before bildAktualisieren, or the paint leaves nothing for kurven() to
    // inspect.
    explicit Besselfenster(QSize groesse = QSize(1200, 700)) : fenster(tabelle, rahmen) {
        anzeige = fenster.anzeige();
        anzeige->resize(groesse);
        anzeige->flaeche().setzeAufzeichnung(true);
        anzeige->bildAktualisieren();
    }
    // Keeps only polylines drawn with a pen that is not black, in drawing order, so that index k
    // is the curve of J_k.
    std::vector<Zeichenaufruf> kurven() const {
        std::vector<Zeichenaufruf> k;
        for (const Zeichenaufruf& a : anzeige->flaeche().aufzeichnung()) {
            if (a.art == Zeichenart::Linienzug && a.stift.farbe != QColor(Qt::black)) {
                k.push_back(a);
            }
        }
        return k;
    }
    // rahmen and tabelle are declared before fenster, so they are built before the window that is
    // given them and destroyed after it.
    LeererRahmen rahmen;
    Fenstertabelle tabelle;
    CBessel fenster;
    Besselanzeige* anzeige = nullptr;
};

TEST(BesselKurve, FuenfKurvenInIhrenFarben) {
    Besselfenster b;
    EXPECT_EQ(b.fenster.windowTitle(), QStringLiteral("Besselfunktionen"));
    const QColor farben[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 200, 0), QColor(150, 0, 150),
                             QColor(0, 150, 150)};
    // J0 .. J4 at eta = 1 (sample 200) on the scale -1 .. 1 (y = 8000 J).
    const int beiEins[] = {6121, 3520, 919, 156, 19};
    const auto kurven = b.kurven();
    ASSERT_EQ(kurven.size(), 5U);
    Zeichenflaeche abbildung(b.anzeige->size());
    // The test rebuilds the mapping from logical extents 18000 by 10000 to the client area, so
    // zuGeraet gives the pixel under a curve point.
    abbildungZeit(abbildung, abbildung.clientgroesse(), 18000, 10000);
    const QImage& bild = b.anzeige->flaeche().bild();
    for (int k = 0; k < 5; ++k) {
        const Zeichenaufruf& kurve = kurven[k];
        EXPECT_EQ(kurve.stift.farbe, farben[k]) << k;
        EXPECT_EQ(kurve.stift.breite, 1);
        EXPECT_EQ(kurve.stift.art, Linienart::Durchgezogen);
        // Samples 0 to 2000 at step 0.005 cover eta 0 to 10; x runs from 0 to 30000, which is 3000
        // per unit of eta and 15 per sample.
        ASSERT_EQ(kurve.punkte.size(), 2001U) << k;
        // J0(0) = 1 gives y = 8000; the other functions start at 0.
        EXPECT_EQ(kurve.punkte.front(), QPoint(0, k == 0 ? 8000 : 0)) << k;
        EXPECT_NEAR(kurve.punkte[200].x(), 3000, 1) << k;
        // y is 8000·J truncated toward zero: J0(1) = 0.7651977 gives 6121.58, so 6121, and J4(1)
        // gives 19.8, so 19.
        EXPECT_EQ(kurve.punkte[200].y(), beiEins[k]) << k;
        EXPECT_NEAR(kurve.punkte.back().x(), 30000, 1) << k;
        // Each colour reaches the picture (at eta = 5 the curves lie apart).
        const QPoint p = abbildung.zuGeraet(kurve.punkte[1000]);
        EXPECT_EQ(bild.pixelColor(p), farben[k]) << k;
    }
    // The abscissa is labelled eta up to 10.000, not with a time unit.
    EXPECT_TRUE(enthaeltText(b.anzeige->flaeche(), QStringLiteral("[eta]")));
    EXPECT_TRUE(enthaeltText(b.anzeige->flaeche(), QStringLiteral("10.000")));
    EXPECT_FALSE(enthaeltText(b.anzeige->flaeche(), QStringLiteral("[t in ms]")));
}

TEST(BesselKurve, EigenerFesterDatensatz) {
    Besselfenster b;
    const Ausgabeoptionen& o = b.anzeige->optionen();
    // The window has fixed options: eta 0 to 10, ordinate -1 to 1, cursor enabled but not yet
    // shown.
    EXPECT_EQ(o.cursorSetzen, 1);
    EXPECT_EQ(o.signalwahl, 0);
    EXPECT_EQ(o.abszisseMax, 10.0F);
    EXPECT_EQ(o.abszisseMin, 0.0F);
    EXPECT_EQ(o.ordinateMax, 1.0F);
    EXPECT_EQ(o.ordinateMin, -1.0F);
    EXPECT_EQ(o.cursorSichtbar, 0);
    EXPECT_TRUE(b.anzeige->cursorAktiv());
}

// The table is there with the window, before its first paint, and a paint
// only draws it: a value changed behind the window's back reaches the curve.
TEST(BesselKurve, TabelleEinmalMitDemFensterNichtJeBild) {
    LeererRahmen rahmen;
    Besselanzeige anzeige(rahmen);
    auto erwartet = std::make_unique<Besseltabelle>();
    berechneBesseltabelle(*erwartet);
    // The table already matches a fresh computation before the window has been painted.
    EXPECT_EQ(anzeige.tabelle().eta, erwartet->eta);
    EXPECT_EQ(anzeige.tabelle().J, erwartet->J);

    // A value is changed through const_cast, so the next paint shows whether the curve is drawn
    // from the stored table or computed again.
    const_cast<Besseltabelle&>(anzeige.tabelle()).J[0][200] = 0.5F;
    anzeige.resize(1200, 700);
    anzeige.flaeche().setzeAufzeichnung(true);
    anzeige.bildAktualisieren();
    const auto& aufzeichnung = anzeige.flaeche().aufzeichnung();
    const auto j0 = std::find_if(aufzeichnung.begin(), aufzeichnung.end(), [](const Zeichenaufruf& a) {
        return a.art == Zeichenart::Linienzug && a.stift.farbe == QColor(255, 0, 0);
    });
    ASSERT_NE(j0, aufzeichnung.end());
    // 0.5 · 8000 = 4000, the value written behind the window's back.
    EXPECT_EQ(j0->punkte[200].y(), 4000);
}

TEST(BesselKurve, UnbrauchbareOptionenZeichnenBegrenzt) {
    struct Fall {
        const char* name;
        float abszisseMax, ordinateMax, ordinateMin;
        int punkte;
    };
    // The expected counts: 0.7 / 0.005 = 140 steps plus sample 0 gives 141 points, and 1e-30 keeps
    // only eta = 0. A huge bound is held to the table length. Zero, negative, NaN or infinite eta
    // and an empty or NaN ordinate draw nothing. A swapped, huge or tiny ordinate still draws all
    // 2001 points.
    const Fall faelle[] = {
        {"eta 0", 0.0F, 1.0F, -1.0F, 0},
        {"eta negativ", -10.0F, 1.0F, -1.0F, 0},
        {"eta NaN", NAN_F, 1.0F, -1.0F, 0},
        {"eta unendlich", UNENDLICH, 1.0F, -1.0F, 0},
        {"eta 1e30", 1e30F, 1.0F, -1.0F, BESSELPUNKTE},
        {"eta groesste float", 3.4e38F, 1.0F, -1.0F, BESSELPUNKTE},
        {"eta 0.7", 0.7F, 1.0F, -1.0F, 141},
        {"eta winzig", 1e-30F, 1.0F, -1.0F, 1},
        {"leerer Ordinatenbereich", 10.0F, 0.5F, 0.5F, 0},
        {"Ordinate vertauscht", 10.0F, -1.0F, 1.0F, 2001},
        {"Ordinate NaN", 10.0F, 1.0F, NAN_F, 0},
        {"Ordinate 1e30", 10.0F, 1e30F, -1e30F, 2001},
        {"Ordinate winzig", 10.0F, 1e-30F, -1e-30F, 2001},
    };
    auto t = std::make_unique<Besseltabelle>();
    berechneBesseltabelle(*t);
    for (const Fall& fall : faelle) {
        Ausgabeoptionen o = besselfensterOptionen();
        o.abszisseMax = fall.abszisseMax;
        o.ordinateMax = fall.ordinateMax;
        o.ordinateMin = fall.ordinateMin;
        Zeichenflaeche f(QSize(300, 200));
        abbildungZeit(f, f.clientgroesse(), 18000, 10000);
        f.setzeAufzeichnung(true);
        // Draws J0 in the colour of curve 0 and returns the number of points it drew.
        const int n = zeichneBesselkurve(f, o, t->eta, t->J[0], besselfarbe(0));
        EXPECT_EQ(n, fall.punkte) << fall.name;
        std::size_t gezeichnet = 0;
        for (const Zeichenaufruf& a : f.aufzeichnung()) {
            gezeichnet += a.punkte.size();
        }
        // The returned count has to match the points actually recorded.
        EXPECT_EQ(gezeichnet, static_cast<std::size_t>(n)) << fall.name;
        // The surface's pen is back at its default after drawing.
        EXPECT_EQ(f.stift(), Stift{}) << fall.name;
    }
}

// --- Cursor and refresh --------------------------------------------------------------

struct SichtbaresBesselfenster : SichtbaresFenster<CBessel, LeererRahmen> {
    SichtbaresBesselfenster() { zeige({1000, 700}, {800, 500}); }
    // The text drawn in `farbe` that is not a name ("J0: ").
    std::vector<QString> werteIn(QColor farbe) const {
        std::vector<QString> w;
        for (const Zeichenaufruf& a : anzeige->flaeche().aufzeichnung()) {
            if (a.art == Zeichenart::Text && a.textfarbe == farbe && !a.text.contains(QLatin1Char(':')) &&
                !a.text.trimmed().isEmpty()) {
                w.push_back(a.text);
            }
        }
        return w;
    }

};

TEST(BesselCursor, ErsteNullstelleJederTasteUndFokusverlust) {
    SichtbaresBesselfenster b;
    ASSERT_TRUE(b.anzeige->cursorAktiv());
    // eta = 2.4 lies at x = 7200; a client pixel is about 45 units here.
    QTest::mouseMove(b.anzeige, b.pixelBei(7200));
    const int x = b.anzeige->letzteCursorposition();
    // The allowed deviation of 60 is more than one client pixel of about 45 units.
    EXPECT_NEAR(x, 7200, 60);
    EXPECT_EQ(b.anzeige->optionen().cursorSichtbar, 1);
    const auto j0 = b.werteIn(QColor(255, 0, 0));
    ASSERT_FALSE(j0.empty());
    // J0 read next to its first zero has to be nearly 0.
    EXPECT_LT(std::abs(j0.back().toDouble()), 0.01) << j0.back().toStdString();
    EXPECT_TRUE(b.anzeige->flaeche().aufzeichnung().size() > 0);

    QTest::keyClick(b.anzeige, Qt::Key_Right);
    // Right moves the cursor by 15 units, which is one sample.
    EXPECT_NEAR(b.anzeige->letzteCursorposition(), x + 15, 1);
    // Every key reaches the Bessel cursor: another key draws it again in place.
    b.anzeige->flaeche().leereAufzeichnung();
    QTest::keyClick(b.anzeige, Qt::Key_Up);
    EXPECT_NEAR(b.anzeige->letzteCursorposition(), x + 15, 1);
    EXPECT_FALSE(b.anzeige->flaeche().aufzeichnung().empty());

    // Losing the focus stops this cursor (the time windows' keeps running).
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(b.anzeige, &weg);
    EXPECT_FALSE(b.anzeige->cursorAktiv());
    EXPECT_EQ(b.anzeige->optionen().cursorSichtbar, 0);
}

TEST(BesselFenster, AktualisierungAllerFensterLaesstEsInRuhe) {
    CMainFrame rahmen;
    rahmen.resize(1200, 900);
    rahmen.oeffneFenster(index(Fensterart::Zeitsignal1));
    rahmen.oeffneFenster(BESSELFENSTER);
    auto* zeit = qobject_cast<Plotanzeige*>(rahmen.fenster().zeiger[index(Fensterart::Zeitsignal1)]->widget());
    auto* bessel = qobject_cast<Besselanzeige*>(rahmen.fenster().zeiger[BESSELFENSTER]->widget());
    ASSERT_NE(zeit, nullptr);
    ASSERT_NE(bessel, nullptr);
    for (Plotanzeige* a : {zeit, static_cast<Plotanzeige*>(bessel)}) {
        a->resize(600, 400);
        a->bildAktualisieren();
        ASSERT_TRUE(a->cursorAktiv());
    }
    // Set to 1 so that any reset by the refresh would show up below.
    bessel->optionen().cursorSichtbar = 1;

    // The time window loses its cursor and its picture is marked stale, while the Bessel window
    // keeps its cursor, a current picture and a visible cursor.
    rahmen.alleFensterAktualisieren();
    EXPECT_FALSE(zeit->cursorAktiv());
    EXPECT_TRUE(zeit->bildVeraltet());
    EXPECT_TRUE(bessel->cursorAktiv());
    EXPECT_FALSE(bessel->bildVeraltet());
    EXPECT_EQ(bessel->optionen().cursorSichtbar, 1);
}

} // namespace
} // namespace signalwerk
