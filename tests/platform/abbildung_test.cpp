#include "platform/zeichnen/abbildung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace signalwerk {
namespace {

// The plot windows' coordinates: logical origin at (ox, oy) of the client
// size, viewport extent (W/2, -H/2), so that y grows upwards.
Abbildung plotabbildung(QSize client, int ex, int ey, double ox, double oy) {
    Abbildung a;
    a.setzeModus(Abbildungsmodus::Isotrop);
    a.setzeFensterausdehnung(ex, ey);
    a.setzeViewportausdehnung(client.width() / 2, -client.height() / 2);
    a.setzeViewportursprung(QPoint(static_cast<int>(ox * client.width()), static_cast<int>(oy * client.height())));
    return a;
}

TEST(Abbildung, FrischIstSieDerTextmodusMitEinerEinheitProPixel) {
    const Abbildung a;
    EXPECT_EQ(a.modus(), Abbildungsmodus::Text);
    EXPECT_EQ(a.fensterausdehnung(), QSize(1, 1));
    EXPECT_EQ(a.viewportausdehnung(), QSize(1, 1));
    EXPECT_EQ(a.fensterursprung(), QPoint(0, 0));
    EXPECT_EQ(a.viewportursprung(), QPoint(0, 0));
    EXPECT_EQ(a.zuGeraet({-7, 13}), QPoint(-7, 13));
    EXPECT_EQ(a.zuLogisch({640, 480}), QPoint(640, 480));
}

TEST(Abbildung, RundetHalbeAufwaerts) {
    struct Fall {
        double wert;
        int erwartet;
    };
    // std::round would give -3 and -1 for the negative halves.
    const Fall faelle[] = {{2.5, 3},
                           {-2.5, -2},
                           {-0.5, 0},
                           {0.5, 1},
                           {0.49, 0},
                           {-0.51, -1},
                           {-1.5, -1},
                           {-0.0, 0},
                           {-1e-300, 0},
                           {-0.5000000000000001, -1},
                           {0.49999999999999994, 1}, // + 0.5 rounds to 1.0 in double, as it always did
                           {-3.0, -3},
                           {1e9 + 0.5, 1000000001},
                           {-1e9 - 0.5, -1000000000},
                           {2147483646.4, 2147483646},
                           {-2147483647.6, -2147483648},
                           {-2147483647.5, -2147483647}};
    for (const auto& fall : faelle)
        EXPECT_EQ(rundeHalbAufwaerts(fall.wert), fall.erwartet) << fall.wert;
    // Between the cases, the same integer as floor(wert + 0.5).
    for (double wert = -40.0; wert <= 40.0; wert += 0.0625)
        for (double d : {-1e-12, 0.0, 1e-12})
            ASSERT_EQ(rundeHalbAufwaerts(wert + d), static_cast<int>(std::floor(wert + d + 0.5))) << wert + d;
}

// --- The isotropic correction ---------------------------------------------

struct Isotropfall {
    QSize fenster;
    QSize viewportGesetzt;
    QSize viewportErwartet;
};

TEST(Abbildung, IsotropVerkleinertDieZuGrosseViewportausdehnung) {
    const Isotropfall faelle[] = {
        // 1000 x 1000 in 640 x 480: x would be 0.32 px/unit, y 0.24: x shrinks.
        {{1000, 1000}, {320, -240}, {240, -240}},
        // Time window 18000 x 10000 in 640 x 480: y shrinks, sign kept.
        {{18000, 10000}, {320, -240}, {320, -178}},
        // Tall window: y shrinks.
        {{10000, 10000}, {200, -400}, {200, -200}},
        // Spectrum window 18000 x 11000 in 1000 x 700.
        {{18000, 11000}, {500, -350}, {500, -306}},
        // Already isotropic: nothing changes.
        {{18000, 10000}, {180, -100}, {180, -100}},
        // Negative window extent: magnitudes decide, signs stay.
        {{-1000, 1000}, {320, 240}, {240, 240}},
        // A correction that would round to 0 keeps one pixel.
        {{100000, 1}, {1, -500}, {1, -1}},
    };
    for (const auto& fall : faelle) {
        Abbildung a;
        a.setzeModus(Abbildungsmodus::Isotrop);
        a.setzeFensterausdehnung(fall.fenster.width(), fall.fenster.height());
        a.setzeViewportausdehnung(fall.viewportGesetzt.width(), fall.viewportGesetzt.height());
        EXPECT_EQ(a.viewportausdehnung(), fall.viewportErwartet)
            << "Fenster " << fall.fenster.width() << " x " << fall.fenster.height();
    }
}

TEST(Abbildung, KorrekturGiltErstImIsotropenModusUndWirdGespeichert) {
    Abbildung a;
    a.setzeFensterausdehnung(1000, 1000);
    a.setzeViewportausdehnung(320, -240);
    EXPECT_EQ(a.viewportausdehnung(), QSize(320, -240)) << "text mode leaves extents alone";
    EXPECT_DOUBLE_EQ(a.massstabY(), 1.0);

    a.setzeModus(Abbildungsmodus::Isotrop);
    EXPECT_EQ(a.viewportausdehnung(), QSize(240, -240));

    // Like GDI the corrected extent is what is stored: a wider window extent
    // set afterwards shrinks it again and nothing grows back.
    a.setzeFensterausdehnung(2000, 1000);
    EXPECT_EQ(a.viewportausdehnung(), QSize(240, -120));
    a.setzeModus(Abbildungsmodus::Text);
    a.setzeModus(Abbildungsmodus::Isotrop);
    EXPECT_EQ(a.viewportausdehnung(), QSize(240, -120));

    // Extents of 0 are refused, in either place.
    a.setzeFensterausdehnung(0, 5);
    a.setzeViewportausdehnung(5, 0);
    EXPECT_EQ(a.fensterausdehnung(), QSize(2000, 1000));
    EXPECT_EQ(a.viewportausdehnung(), QSize(240, -120));
}

// --- Where points land ----------------------------------------------------

struct Punktfall {
    QPoint logisch;
    QPoint geraet;
};

struct Abbildungsfall {
    const char* name;
    Abbildungsmodus modus;
    QSize fenster;
    QSize viewport; // as set; corrected to viewportKorrigiert
    QPoint viewportursprung;
    QPoint fensterursprung;
    QSize viewportKorrigiert;
    std::vector<Punktfall> punkte;
};

TEST(Abbildung, LogischePunkteLandenAufDiesenPixeln) {
    const Abbildungsfall faelle[] = {
        // 300/18000 px per unit in x; y would be 200/10000 and shrinks to
        // 167/10000.
        {"18000 x 10000 in 600 x 400, Ursprung (60, 200), y nach oben",
         Abbildungsmodus::Isotrop, {18000, 10000}, {300, -200}, {60, 200}, {0, 0}, {300, -167},
         {{{0, 0}, {60, 200}},
          {{18000, 0}, {360, 200}},
          {{0, 10000}, {60, 33}},
          {{0, -10000}, {60, 367}},
          {{9000, 5000}, {210, 117}},   // y 116.5 rounds up
          {{-3000, -5000}, {10, 284}},  // y 283.5 rounds up
          {{21600, 12000}, {420, 0}},   // y -0.4
          {{30, 0}, {61, 200}},         // x 60.5 rounds up
          {{29, 0}, {60, 200}}}},
        {"dasselbe mit Fensterursprung (9000, 0)",
         Abbildungsmodus::Isotrop, {18000, 10000}, {300, -200}, {60, 200}, {9000, 0}, {300, -167},
         {{{9000, 0}, {60, 200}}, {{18000, 5000}, {210, 117}}, {{0, 0}, {-90, 200}}}},
        {"positive Viewporthoehe: y nach unten",
         Abbildungsmodus::Isotrop, {18000, 10000}, {300, 200}, {60, 200}, {0, 0}, {300, 167},
         {{{0, 10000}, {60, 367}}, {{9000, 5000}, {210, 284}}, {{0, -10000}, {60, 33}}}},
        {"hohes Fenster 200 x 600: y schrumpft",
         Abbildungsmodus::Isotrop, {10000, 10000}, {100, -300}, {100, 300}, {0, 0}, {100, -100},
         {{{10000, 10000}, {200, 200}}, {{-10000, -10000}, {0, 400}}, {{5000, -2500}, {150, 325}}}},
        {"breites Fenster 640 x 480: x schrumpft",
         Abbildungsmodus::Isotrop, {1000, 1000}, {320, -240}, {320, 240}, {0, 0}, {240, -240},
         {{{1000, 1000}, {560, 0}}, {{-1000, -1000}, {80, 480}}, {{100, -100}, {344, 264}}}},
        {"halbe Pixel bei Massstab 0.5",
         Abbildungsmodus::Isotrop, {4, 4}, {2, 2}, {0, 0}, {0, 0}, {2, 2},
         {{{1, 1}, {1, 1}}, {{-1, -1}, {0, 0}}, {{-3, 3}, {-1, 2}}}},
        {"Textmodus: Ausdehnungen zaehlen nicht, Urspruenge schon",
         Abbildungsmodus::Text, {18000, 10000}, {300, -200}, {10, 20}, {5, 5}, {300, -200},
         {{{5, 5}, {10, 20}}, {{6, 7}, {11, 22}}, {{-5, -5}, {0, 10}}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Abbildung a;
        a.setzeModus(fall.modus);
        a.setzeFensterausdehnung(fall.fenster.width(), fall.fenster.height());
        a.setzeViewportausdehnung(fall.viewport.width(), fall.viewport.height());
        a.setzeViewportursprung(fall.viewportursprung);
        a.setzeFensterursprung(fall.fensterursprung);
        EXPECT_EQ(a.viewportausdehnung(), fall.viewportKorrigiert);
        for (const auto& punkt : fall.punkte)
            EXPECT_EQ(a.zuGeraet(punkt.logisch), punkt.geraet) << punkt.logisch.x() << "," << punkt.logisch.y();
    }
}

TEST(Abbildung, ZeitfensterLegtUrsprungUndNachObenWachsendesYFest) {
    // Time window: 18000 x 10000, origin at (0.10 W, 0.50 H) of 640 x 480;
    // 320/18000 px per unit in both directions after the correction.
    const Abbildung a = plotabbildung(QSize(640, 480), 18000, 10000, 0.10, 0.50);
    const Punktfall faelle[] = {
        {{0, 0}, {64, 240}},
        {{18000, 0}, {384, 240}},
        {{0, 10000}, {64, 62}},     // 240 - 177.8, y up
        {{0, -10000}, {64, 418}},   // 240 + 177.8
        {{30000, 9000}, {597, 80}}, // 64 + 533.3, 240 - 160.2
        {{-1000, -9000}, {46, 400}},
        {{28, 0}, {64, 240}},       // 0.498 px: rounds down
        {{29, 0}, {65, 240}},       // 0.516 px: rounds up
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(a.zuGeraet(fall.logisch), fall.geraet) << fall.logisch.x() << "," << fall.logisch.y();
    }
}

TEST(Abbildung, FensterursprungVerschiebtDenLogischenNullpunkt) {
    Abbildung a = plotabbildung(QSize(640, 480), 1000, 1000, 0.5, 0.5);
    a.setzeFensterursprung(QPoint(100, -200));
    EXPECT_EQ(a.zuGeraet({100, -200}), QPoint(320, 240));
    EXPECT_EQ(a.zuGeraet({200, -100}), QPoint(344, 216)); // 100 units = 24 px

    // Text mode: one unit one pixel, y down, both origins still apply.
    a.setzeModus(Abbildungsmodus::Text);
    a.setzeViewportursprung(QPoint(10, 20));
    a.setzeFensterursprung(QPoint(5, 5));
    EXPECT_EQ(a.zuGeraet({5, 5}), QPoint(10, 20));
    EXPECT_EQ(a.zuGeraet({6, 7}), QPoint(11, 22));
    EXPECT_EQ(a.zuLogisch({11, 22}), QPoint(6, 7));
}

TEST(Abbildung, LogischUndGeraetHinUndZurueck) {
    // 1000 x 1000 in 640 x 480, origin in the middle: 0.24 px per unit.
    const Abbildung a = plotabbildung(QSize(640, 480), 1000, 1000, 0.5, 0.5);
    ASSERT_DOUBLE_EQ(a.massstabX(), 0.24);
    ASSERT_DOUBLE_EQ(a.massstabY(), -0.24);

    // Every client pixel (a mouse position) comes back to itself.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 3)
            ASSERT_EQ(a.zuGeraet(a.zuLogisch({x, y})), QPoint(x, y)) << x << "," << y;

    // A logical point comes back within half a pixel, about 2 units.
    for (int y = -1000; y <= 1000; y += 37)
        for (int x = -1333; x <= 1333; x += 41) {
            const QPoint zurueck = a.zuLogisch(a.zuGeraet({x, y}));
            ASSERT_LE(std::abs(zurueck.x() - x), 3) << x;
            ASSERT_LE(std::abs(zurueck.y() - y), 3) << y;
        }

    EXPECT_EQ(a.zuLogisch({320, 240}), QPoint(0, 0));
    EXPECT_EQ(a.zuLogisch({560, 0}), QPoint(1000, 1000)); // top right of the picture
    EXPECT_EQ(a.zuLogischF({332, 228}), QPointF(50, 50));
    EXPECT_EQ(a.zuGeraetF({50, 50}), QPointF(332, 228));
}

TEST(Abbildung, ZuLogischRundetHalbeEinheitenAufwaerts) {
    // Two logical units per pixel: odd pixels fall on half units.
    Abbildung a;
    a.setzeModus(Abbildungsmodus::Isotrop);
    a.setzeFensterausdehnung(2, 2);
    a.setzeViewportausdehnung(4, -4);
    EXPECT_EQ(a.zuLogisch({1, 1}), QPoint(1, 0));   // (0.5, -0.5)
    EXPECT_EQ(a.zuLogisch({-1, -1}), QPoint(0, 1)); // (-0.5, 0.5)
    EXPECT_EQ(a.zuLogisch({3, -3}), QPoint(2, 2));  // (1.5, 1.5)
}

} // namespace
} // namespace signalwerk
