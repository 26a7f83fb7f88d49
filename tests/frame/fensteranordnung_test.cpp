// Where new, cascaded and tiled windows go: rectangles only.
#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "frame/fensteranordnung.h"

using namespace signalwerk;

namespace {

std::string text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::vector<std::string> texte(const std::vector<QRect>& plaetze) {
    std::vector<std::string> t;
    for (const QRect& r : plaetze) {
        t.push_back(text(r));
    }
    return t;
}

} // namespace

// Up to three windows are strips; from four on a grid, columns first side by
// side, rows first one above the other, the last columns (rows) one window
// richer where the windows do not divide evenly.
TEST(Fensteranordnung, KachelnAlsStreifenUndGitter) {
    const QRect flaeche(0, 0, 1200, 600);
    struct Fall {
        int anzahl;
        Kachelung art;
        std::vector<std::string> plaetze;
    };
    const Fall faelle[] = {
        {1, Kachelung::Nebeneinander, {"0,0 1200x600"}},
        {3, Kachelung::Nebeneinander, {"0,0 400x600", "400,0 400x600", "800,0 400x600"}},
        {3, Kachelung::Untereinander, {"0,0 1200x200", "0,200 1200x200", "0,400 1200x200"}},
        {4, Kachelung::Nebeneinander, {"0,0 600x300", "0,300 600x300", "600,0 600x300", "600,300 600x300"}},
        {5, Kachelung::Nebeneinander,
         {"0,0 600x300", "0,300 600x300", "600,0 600x200", "600,200 600x200", "600,400 600x200"}},
        {6, Kachelung::Nebeneinander,
         {"0,0 400x300", "0,300 400x300", "400,0 400x300", "400,300 400x300", "800,0 400x300", "800,300 400x300"}},
        {6, Kachelung::Untereinander,
         {"0,0 600x200", "600,0 600x200", "0,200 600x200", "600,200 600x200", "0,400 600x200", "600,400 600x200"}},
        {7, Kachelung::Untereinander,
         {"0,0 600x200", "600,0 600x200", "0,200 600x200", "600,200 600x200", "0,400 400x200", "400,400 400x200",
          "800,400 400x200"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(texte(kacheln(flaeche, f.anzahl, f.art)), f.plaetze) << f.anzahl;
    }
    EXPECT_TRUE(kacheln(flaeche, 0, Kachelung::Nebeneinander).empty());
}

// Shares that do not divide evenly differ by one pixel and leave no gap.
TEST(Fensteranordnung, KachelnFuellenDieFlaecheOhneLuecke) {
    const QRect flaeche(10, 20, 1001, 703);
    for (int anzahl = 1; anzahl <= 7; ++anzahl) {
        for (Kachelung art : {Kachelung::Nebeneinander, Kachelung::Untereinander}) {
            long summe = 0;
            for (const QRect& r : kacheln(flaeche, anzahl, art)) {
                EXPECT_TRUE(flaeche.contains(r)) << anzahl;
                summe += long(r.width()) * r.height();
            }
            EXPECT_EQ(summe, long(flaeche.width()) * flaeche.height()) << anzahl;
        }
    }
}

TEST(Fensteranordnung, NeueFensterZweiDrittelNichtKleinerAlsNoetig) {
    EXPECT_EQ(neueFenstergroesse(QSize(1200, 900), QSize(500, 300)), QSize(800, 600));
    EXPECT_EQ(neueFenstergroesse(QSize(600, 450), QSize(500, 360)), QSize(500, 360));
    // An area smaller than the plot needs: the whole area.
    EXPECT_EQ(neueFenstergroesse(QSize(400, 300), QSize(500, 360)), QSize(400, 300));
}

TEST(Fensteranordnung, KaskadeUntenRechtsUndVonVornWennEsNichtPasst) {
    const QRect flaeche(0, 0, 900, 600);
    const QSize groesse(600, 400);
    EXPECT_EQ(kaskadenplatz(flaeche, QRect(), groesse, 25), QRect(QPoint(0, 0), groesse));
    EXPECT_EQ(kaskadenplatz(flaeche, QRect(50, 50, 600, 400), groesse, 25), QRect(QPoint(75, 75), groesse));
    // From 200,180 the window would end below the area.
    EXPECT_EQ(kaskadenplatz(flaeche, QRect(200, 180, 600, 400), groesse, 25), QRect(QPoint(0, 0), groesse));
}

// The Bessel window keeps clear of the buttons of the window that opened it:
// cut short where it stands while that leaves enough, else moved beside them.
TEST(Fensteranordnung, PlatzNebenDenKnoepfen) {
    const QRect flaeche(0, 0, 1200, 800);
    const QSize mindestens(500, 300);
    struct Fall {
        QRect platz;
        QRect frei;
        QRect erwartet;
    };
    const Fall faelle[] = {
        // clear of the buttons already: unchanged
        {QRect(0, 0, 800, 500), QRect(900, 600, 100, 50), QRect(0, 0, 800, 500)},
        // cut short above the buttons
        {QRect(100, 100, 800, 550), QRect(250, 500, 100, 50), QRect(100, 100, 800, 400)},
        // cut short to their left, which keeps more than cutting above
        {QRect(100, 100, 800, 550), QRect(750, 120, 100, 50), QRect(100, 100, 650, 550)},
        // cutting would leave too little: moved whole above them ...
        {QRect(100, 300, 600, 400), QRect(150, 550, 100, 30), QRect(100, 150, 600, 400)},
        // ... or to their left
        {QRect(700, 100, 500, 400), QRect(720, 200, 100, 50), QRect(220, 100, 500, 400)},
        // nowhere to go within the area: left as it is
        {QRect(400, 100, 600, 550), QRect(420, 120, 100, 50), QRect(400, 100, 600, 550)},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(text(platzNeben(flaeche, f.platz, f.frei, mindestens)), text(f.erwartet));
    }
}
