#include "resources/symbole.h"

#include "resources/befehlsids.h"
#include "resources/leistenplan.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace signalwerk {
namespace {

// Every button of both toolbars.
std::vector<int> alleKnoepfe() {
    std::vector<int> ids;
    for (int satz : {1, 2})
        for (const Leistenknopf& k : symbolleistenplan(satz))
            if (k.art != Knopfart::Luecke)
                ids.push_back(k.befehl);
    return ids;
}

QImage bild(const QIcon& symbol, int kante, qreal verhaeltnis = 1.0, QIcon::Mode modus = QIcon::Normal) {
    return symbol.pixmap(QSize(kante, kante), verhaeltnis, modus)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect sichtbarerBereich(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

int pixelMit(const QImage& img, auto&& bedingung) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += bedingung(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// The largest difference of two pictures in any channel of any pixel.
int groessteAbweichung(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return d;
}

// The picture as the toolbar shows it: over the background of the window.
QImage aufLeistengrund(const QImage& symbol, const QColor& grund) {
    QImage img(symbol.size(), QImage::Format_ARGB32);
    img.setDevicePixelRatio(symbol.devicePixelRatio());
    img.fill(grund);
    QPainter p(&img);
    p.drawImage(0, 0, symbol);
    return img;
}

// --- Toolbar pictures -----------------------------------------------------------

TEST(Symbolbilder, JederKnopfHatEinSichtbaresBildInAllenPixeldichten) {
    for (int id : alleKnoepfe()) {
        SCOPED_TRACE(id);
        const QIcon symbol = symbolbild(id);
        ASSERT_FALSE(symbol.isNull());

        const QImage einfach = bild(symbol, SYMBOLKANTE);
        ASSERT_EQ(einfach.size(), QSize(SYMBOLKANTE, SYMBOLKANTE));
        const int deckend = pixelMit(einfach, [](QRgb c) { return qAlpha(c) > 128; });
        EXPECT_GE(deckend, 12) << "nearly blank";
        EXPECT_LT(deckend, SYMBOLKANTE * SYMBOLKANTE) << "hides the toolbar background";

        // painted anew for every pixel ratio, the same picture at that resolution
        const QRect bereich = sichtbarerBereich(einfach);
        for (qreal verhaeltnis : {1.5, 2.0, 3.0}) {
            SCOPED_TRACE(verhaeltnis);
            const QPixmap pm = symbol.pixmap(QSize(SYMBOLKANTE, SYMBOLKANTE), verhaeltnis);
            const int kante = qRound(SYMBOLKANTE * verhaeltnis);
            EXPECT_EQ(pm.size(), QSize(kante, kante));
            EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), verhaeltnis);
            const QRect gross = sichtbarerBereich(pm.toImage());
            EXPECT_NEAR(gross.left(), bereich.left() * verhaeltnis, verhaeltnis + 1);
            EXPECT_NEAR(gross.top(), bereich.top() * verhaeltnis, verhaeltnis + 1);
            EXPECT_NEAR(gross.right() + 1, (bereich.right() + 1) * verhaeltnis, verhaeltnis + 1);
            EXPECT_NEAR(gross.bottom() + 1, (bereich.bottom() + 1) * verhaeltnis, verhaeltnis + 1);
        }

        // a painter on a high-resolution surface gets the sharp picture too
        QImage flaeche(2 * SYMBOLKANTE, 2 * SYMBOLKANTE, QImage::Format_ARGB32);
        flaeche.setDevicePixelRatio(2.0);
        flaeche.fill(Qt::transparent);
        {
            QPainter p(&flaeche);
            symbol.paint(&p, QRect(0, 0, SYMBOLKANTE, SYMBOLKANTE));
        }
        EXPECT_LE(groessteAbweichung(flaeche, bild(symbol, SYMBOLKANTE, 2.0)), 2);
    }
}

TEST(Symbolbilder, GleicheBilderNurFuerDieselbeFunktionBeiderSaetze) {
    // Pictures shared on purpose: each button of set 1 with its counterpart of
    // set 2, and the flat line of "keine Modulation" and "keine Demodulation".
    const std::vector<std::set<int>> gleich{
        {32835, 32839}, {100, 119}, {101, 120}, {102, 121}, {103, 122}, {104, 123}, {105, 124},
        {32836, 32840}, {106, 114, 125, 133}, {107, 126}, {108, 127}, {109, 128},
        {32837, 32842}, {110, 129}, {111, 130}, {112, 131}, {113, 132},
        {32838, 32841}, {115, 134}, {116, 135}, {117, 136},
        {32831, 138},
    };
    std::map<int, int> gruppe;
    for (int i = 0; i < static_cast<int>(gleich.size()); ++i)
        for (int id : gleich[i])
            gruppe[id] = i;

    const std::vector<int> ids = alleKnoepfe();
    for (int kante : {SYMBOLKANTE, 2 * SYMBOLKANTE}) {
        std::map<int, QImage> bilder;
        for (int id : ids)
            bilder[id] = bild(symbolbild(id), kante);
        for (int a : ids)
            for (int b : ids) {
                if (a >= b)
                    continue;
                const bool erwartetGleich = gruppe.contains(a) && gruppe.contains(b) && gruppe[a] == gruppe[b];
                EXPECT_EQ(bilder[a] == bilder[b], erwartetGleich)
                    << a << " and " << b << " at " << kante << " pixels";
            }
    }
}

TEST(Symbolbilder, GruppenbeschriftungenBleibenDeaktiviertLesbar) {
    const std::set<int> beschriftungen{32835, 32836, 32837, 32838, 32839, 32840, 32841, 32842};
    const QColor grund = QApplication::palette().color(QPalette::Disabled, QPalette::Window);
    for (int id : alleKnoepfe()) {
        SCOPED_TRACE(id);
        if (!beschriftungen.contains(id))
            continue;
        const QIcon symbol = symbolbild(id);
        for (qreal verhaeltnis : {1.0, 2.0}) {
            SCOPED_TRACE(verhaeltnis);
            const QImage normal = bild(symbol, SYMBOLKANTE, verhaeltnis);
            const QImage grau = bild(symbol, SYMBOLKANTE, verhaeltnis, QIcon::Disabled);
            EXPECT_NE(grau, normal) << "does not look disabled";
            // the letter must stand out clearly from the toolbar: a good part
            // of its strokes at least as dark as a medium grey
            const QImage sichtbar = aufLeistengrund(grau, grund);
            const int dunkel = pixelMit(sichtbar, [](QRgb c) { return qGray(c) <= 112; });
            const int strich = pixelMit(normal, [](QRgb c) { return qAlpha(c) > 128; });
            EXPECT_GE(dunkel, strich / 2);
            // but no darker than the enabled letters around it
            EXPECT_EQ(pixelMit(sichtbar, [](QRgb c) { return qGray(c) < 48; }), 0);
        }
    }
}

TEST(Symbolbilder, BefehleOhneKnopfHabenKeinBild) {
    for (int id : {0, -1, 99, 139, 144, 151, 153, 183, 32794, 32827, 32843, 57664}) {
        EXPECT_TRUE(symbolbild(id).isNull()) << id;
    }
    EXPECT_TRUE(symbolleistenplan(0).empty());
    EXPECT_TRUE(symbolleistenplan(3).empty());
}

// --- Program icon -------------------------------------------------------------------

TEST(Programmsymbol, FuelltSeinQuadratInJederGroesse) {
    const QIcon symbol = programmsymbol();
    ASSERT_FALSE(symbol.isNull());
    const QList<QSize> groessen = symbol.availableSizes();
    for (int kante : {16, 32, 48}) {
        SCOPED_TRACE(kante);
        EXPECT_TRUE(groessen.contains(QSize(kante, kante)));
        const QImage img = bild(symbol, kante);
        ASSERT_EQ(img.size(), QSize(kante, kante));
        // an opaque screen with a bright trace on it
        EXPECT_GE(pixelMit(img, [](QRgb c) { return qAlpha(c) == 255; }), kante * kante * 9 / 10);
        const int dunkel = pixelMit(img, [](QRgb c) { return qAlpha(c) == 255 && qGray(c) < 60; });
        const int hell = pixelMit(img, [](QRgb c) { return qAlpha(c) == 255 && qGray(c) > 140; });
        EXPECT_GE(dunkel, kante * kante / 3);
        EXPECT_GE(hell, kante * kante / 20);
    }
}

} // namespace
} // namespace signalwerk
