/*
 * Checks the toolbar and program icons the symbole header hands out against the two toolbar plans.
 * Every button in either plan must render a visible picture that scales cleanly to other pixel
 * ratios. Pictures may be identical only within declared groups, disabled group labels must stay
 * readable on the window background, and ids without a button must give a null icon. The resource
 * folder must hold exactly the SVG files the plans name plus the program picture. Each check
 * renders an icon to an ARGB32 image and measures it with one of three helpers: a pixel count
 * under a predicate, the bounding box of non-transparent pixels, or the largest per-channel
 * difference.
 */
#include "resources/symbole.h"

#include "resources/befehlsids.h"
#include "resources/leistenplan.h"
#include "resources/ressourcen.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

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
    // Gaps in a plan carry no command and are skipped. The result keeps plan order, set 1 first,
    // and is not deduplicated.
    std::vector<int> ids;
    for (int satz : {1, 2})
        for (const Leistenknopf& k : symbolleistenplan(satz))
            if (k.art != Knopfart::Luecke)
                ids.push_back(k.befehl);
    return ids;
}

QImage bild(const QIcon& symbol, int kante, qreal verhaeltnis = 1.0, QIcon::Mode modus = QIcon::Normal) {
    // The conversion to Format_ARGB32 gives every comparison the same pixel layout, whatever
    // format the icon engine returned. For an edge k and a ratio of 2, the image is 2k device
    // pixels on a side.
    return symbol.pixmap(QSize(kante, kante), verhaeltnis, modus)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect sichtbarerBereich(const QImage& img) {
    // r starts as a null QRect, and uniting it with the first visible pixel gives that pixel's
    // rectangle. A fully transparent image therefore returns a null rect.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

int pixelMit(const QImage& img, auto&& bedingung) {
    // Counts the pixels for which bedingung returns true. The same helper serves alpha thresholds
    // and grey-level thresholds alike.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += bedingung(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// The largest difference of two pictures in any channel of any pixel.
int groessteAbweichung(const QImage& a, const QImage& b) {
    // 256 exceeds any channel difference, which lies between 0 and 255. So images of different
    // sizes fail every tolerance check.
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
    // With the same device pixel ratio, drawing at (0,0) covers the icon pixel for pixel.
    // Source-over blending lets half-transparent edges mix with grund.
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
        // ASSERT ends the test at the first null icon, because rendering a null icon would only
        // produce follow-on failures.
        ASSERT_FALSE(symbol.isNull());

        for (int kante : {SYMBOLKANTE, 2 * SYMBOLKANTE}) {
            const QImage img = bild(symbol, kante);
            ASSERT_EQ(img.size(), QSize(kante, kante));
            // "Opaque" here means alpha above 128, so anti-aliased fringes count only when they
            // are more than half covered.
            const int deckend = pixelMit(img, [](QRgb c) { return qAlpha(c) > 128; });
            // The minimum scales with the edge: 12 pixels at SYMBOLKANTE and 24 at twice that.
            EXPECT_GE(deckend, 12 * kante / SYMBOLKANTE) << "nearly blank at " << kante;
            EXPECT_LT(deckend, kante * kante) << "hides the toolbar background at " << kante;
        }

        // drawn anew for every pixel ratio, the same picture at that resolution
        const QRect bereich = sichtbarerBereich(bild(symbol, SYMBOLKANTE));
        // bereich is the visible box at ratio 1, and each of its edges must land within r+1 device
        // pixels of r times the base edge. For example, a left edge of 4 at ratio 1.5 must lie
        // between 3.5 and 8.5.
        for (qreal verhaeltnis : {1.5, 2.0, 3.0}) {
            SCOPED_TRACE(verhaeltnis);
            const QPixmap pm = symbol.pixmap(QSize(SYMBOLKANTE, SYMBOLKANTE), verhaeltnis);
            // qRound gives the expected device size when SYMBOLKANTE times the ratio is
            // fractional, as it can be at 1.5.
            const int kante = qRound(SYMBOLKANTE * verhaeltnis);
            EXPECT_EQ(pm.size(), QSize(kante, kante));
            EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), verhaeltnis);
            const QRect gross = sichtbarerBereich(pm.toImage());
            EXPECT_NEAR(gross.left(), bereich.left() * verhaeltnis, verhaeltnis + 1);
            EXPECT_NEAR(gross.top(), bereich.top() * verhaeltnis, verhaeltnis + 1);
            // The exclusive edges right()+1 and bottom()+1 are the ones that scale by the ratio.
            // An inclusive right edge of 9 (exclusive 10) becomes exclusive 20 at ratio 2, that
            // is, inclusive 19.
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
        // The picture painted on the ratio-2 surface must match the 2x pixmap to within 2 per
        // channel, which leaves room for rounding in the blend.
        EXPECT_LE(groessteAbweichung(flaeche, bild(symbol, SYMBOLKANTE, 2.0)), 2);
    }
}

TEST(Symbolbilder, GleicheBilderNurFuerDieselbeFunktionBeiderSaetze) {
    // Pictures shared on purpose: each button of set 1 with its counterpart of
    // set 2, and the flat line of "keine Modulation" and "keine Demodulation".
    const std::vector<std::set<int>> gleich{
        {SATZ1_GRUPPE_Q, SATZ2_GRUPPE_Q},
        {SATZ1_KOEFFIZIENTEN, SATZ2_KOEFFIZIENTEN},
        {SATZ1_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_1},
        {SATZ1_MUSTERSIGNAL_2, SATZ2_MUSTERSIGNAL_2},
        {SATZ1_DREIECK, SATZ2_DREIECK},
        {SATZ1_RAMPE, SATZ2_RAMPE},
        {SATZ1_TRAPEZ, SATZ2_TRAPEZ},
        {SATZ1_GRUPPE_M, SATZ2_GRUPPE_M},
        {SATZ1_KEINE_MODULATION, SATZ1_KEINE_DEMODULATION, SATZ2_KEINE_MODULATION, SATZ2_KEINE_DEMODULATION},
        {SATZ1_AM, SATZ2_AM},
        {SATZ1_FM, SATZ2_FM},
        {SATZ1_PM, SATZ2_PM},
        {SATZ1_GRUPPE_K, SATZ2_GRUPPE_K},
        {SATZ1_IDEALER_KANAL, SATZ2_IDEALER_KANAL},
        {SATZ1_BANDBEGRENZUNG, SATZ2_BANDBEGRENZUNG},
        {SATZ1_DAEMPFUNGSVERZERRUNG, SATZ2_DAEMPFUNGSVERZERRUNG},
        {SATZ1_PHASENVERZERRUNG, SATZ2_PHASENVERZERRUNG},
        {SATZ1_GRUPPE_D, SATZ2_GRUPPE_D},
        {SATZ1_AM_DEMODULATION, SATZ2_AM_DEMODULATION},
        {SATZ1_FM_DEMODULATION, SATZ2_FM_DEMODULATION},
        {SATZ1_PM_DEMODULATION, SATZ2_PM_DEMODULATION},
        {SATZ1_AKTIV, SATZ2_AKTIV},
    };
    // gruppe maps each shared id to the index of its group. Ids in no group are absent, so their
    // pictures must differ from all others.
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
                // Skipping a >= b compares each unordered pair once and never an id with itself.
                if (a >= b)
                    continue;
                // Equal only when both ids are grouped under the same index, for example SATZ1_AM
                // and SATZ2_AM. QImage equality compares size, format and every pixel.
                const bool erwartetGleich = gruppe.contains(a) && gruppe.contains(b) && gruppe[a] == gruppe[b];
                EXPECT_EQ(bilder[a] == bilder[b], erwartetGleich)
                    << a << " and " << b << " at " << kante << " pixels";
            }
    }
}

TEST(Symbolbilder, GruppenbeschriftungenBleibenDeaktiviertLesbar) {
    const std::set<int> beschriftungen{SATZ1_GRUPPE_Q, SATZ1_GRUPPE_M, SATZ1_GRUPPE_K, SATZ1_GRUPPE_D,
                                       SATZ2_GRUPPE_Q, SATZ2_GRUPPE_M, SATZ2_GRUPPE_K, SATZ2_GRUPPE_D};
    // The disabled Window colour of the application palette serves as the background a disabled
    // toolbar would show.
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
            // The dark pixels after blending must number at least half the strokes of the enabled
            // picture. For example, 40 stroke pixels need at least 20 dark ones.
            EXPECT_GE(dunkel, strich / 2);
            // but no darker than the enabled letters around it
            EXPECT_EQ(pixelMit(sichtbar, [](QRgb c) { return qGray(c) < 48; }), 0);
        }
    }
}

TEST(Symbolbilder, BefehleOhneKnopfHabenKeinBild) {
    // Besides commands reachable only from menus, plain numbers that no plan lists must also give
    // a null icon.
    for (int id : {0, -1, 99, 183, int(OPTIONEN_FENSTER_1), int(OPTIONEN_FENSTER_6), int(FENSTER_6_OEFFNEN),
                   int(BESSEL_OEFFNEN), int(SYMBOLLEISTE_1), int(SYMBOLLEISTE_2), int(INFO_PROGRAMM), int(INFO),
                   int(APPLIKATIONSNAME)}) {
        EXPECT_TRUE(symbolbild(id).isNull()) << id;
    }
    // Only sets 1 and 2 have a toolbar plan, so any other set number gives an empty plan.
    EXPECT_TRUE(symbolleistenplan(0).empty());
    EXPECT_TRUE(symbolleistenplan(3).empty());
}

// Pictures are vector drawings on the toolbar's grid, and every one of them
// is in use.
TEST(Symbolbilder, DateienSindVektorbilderAufDemRaster) {
    // Runs before the first ":/" path is read below.
    ressourcenEinbinden();
    // programm.svg is named by no button, yet it counts as in use.
    std::set<QString> benutzt{QStringLiteral("programm.svg")};
    for (int satz : {1, 2})
        for (const Leistenknopf& k : symbolleistenplan(satz))
            if (k.bild)
                benutzt.insert(QString::fromLatin1(k.bild) + QStringLiteral(".svg"));

    std::set<QString> vorhanden;
    for (const QString& name : QDir(QStringLiteral(":/symbole")).entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        vorhanden.insert(name);
        QFile datei(QStringLiteral(":/symbole/") + name);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        // A plain byte search for "<image" rejects any SVG that embeds a bitmap.
        EXPECT_FALSE(inhalt.contains("<image")) << "holds a raster image";
        QSvgRenderer zeichner(inhalt);
        ASSERT_TRUE(zeichner.isValid());
        // The viewBox must be exactly the SYMBOLKANTE square at the origin, so one drawing unit is
        // one base pixel.
        EXPECT_EQ(zeichner.viewBoxF(), QRectF(0, 0, SYMBOLKANTE, SYMBOLKANTE));
    }
    // Set equality fails both for a file no plan uses and for a plan entry whose file is missing.
    EXPECT_EQ(vorhanden, benutzt);
}

// --- Program icon -------------------------------------------------------------------

TEST(Programmsymbol, FuelltSeinQuadratInJederGroesse) {
    const QIcon symbol = programmsymbol();
    ASSERT_FALSE(symbol.isNull());
    for (int kante : {16, 32, 48}) {
        SCOPED_TRACE(kante);
        const QImage img = bild(symbol, kante);
        ASSERT_EQ(img.size(), QSize(kante, kante));
        // an opaque screen with a bright trace on it
        EXPECT_GE(pixelMit(img, [](QRgb c) { return qAlpha(c) == 255; }), kante * kante * 9 / 10);
        const int dunkel = pixelMit(img, [](QRgb c) { return qAlpha(c) == 255 && qGray(c) < 60; });
        const int hell = pixelMit(img, [](QRgb c) { return qAlpha(c) == 255 && qGray(c) > 140; });
        // At 16 pixels, at least 85 pixels must be dark and at least 12 bright, as integer
        // division gives 256/3 and 256/20.
        EXPECT_GE(dunkel, kante * kante / 3);
        EXPECT_GE(hell, kante * kante / 20);
    }
}

} // namespace
} // namespace signalwerk
