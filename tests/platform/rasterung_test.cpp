// The XOR lines drawn straight into the image: each pixel inverted once,
// drawing twice restores the image, lines far outside cost nothing.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/zeichnen/rasterung.h"
#include "platform/zeichnen/zeichenflaeche.h"

namespace signalwerk {
namespace {

QImage weiss(int w = 64, int h = 48) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

int gefaerbt(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

TEST(Rasterung, ZweimalGezeichnetIstNichtsGezeichnet) {
    const QImage leer = weiss();
    QImage bild = weiss();
    const QPoint kette[] = {{2, 2}, {40, 10}, {20, 40}, {20, 40}, {60, 5}, {3, 30}};
    for (int mal = 0; mal < 2; ++mal) {
        rasterung::xorLinie(bild, {0, 47}, {63, 0}, qRgb(255, 255, 0));
        rasterung::xorLinienzug(bild, kette, qRgb(0, 255, 255));
        rasterung::xorBreiteLinie(bild, {10.5, 10.5}, {50.5, 30.5}, 5, qRgb(255, 100, 255));
        rasterung::xorBreiteLinie(bild, {30.5, 20.5}, {30.5, 20.5}, 11, qRgb(255, 0, 0));
        if (mal == 0) {
            EXPECT_GT(gefaerbt(bild), 200);
        }
    }
    EXPECT_EQ(bild, leer);
}

// A line includes both ends; in a stroke each joint is inverted once, and
// XOR of yellow on white gives blue.
TEST(Rasterung, EndenUndGelenke) {
    QImage bild = weiss();
    rasterung::xorLinie(bild, {5, 5}, {15, 5}, qRgb(255, 255, 0));
    EXPECT_EQ(gefaerbt(bild), 11);
    EXPECT_EQ(bild.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(bild.pixel(15, 5), qRgb(0, 0, 255));

    QImage zug = weiss();
    const QPoint winkel[] = {{5, 5}, {15, 5}, {15, 15}};
    rasterung::xorLinienzug(zug, winkel, qRgb(255, 255, 0));
    EXPECT_EQ(gefaerbt(zug), 21);
    EXPECT_EQ(zug.pixel(15, 5), qRgb(0, 0, 255)); // the joint, inverted once
}

// A wide line is a band with round ends; a point gives a round dot.
TEST(Rasterung, BreiteLinieUndPunkt) {
    QImage punkt = weiss();
    rasterung::xorBreiteLinie(punkt, {20.5, 20.5}, {20.5, 20.5}, 11, qRgb(255, 255, 255));
    EXPECT_EQ(punkt.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(punkt.pixel(25, 20), qRgb(0, 0, 0));     // within 5.5
    EXPECT_EQ(punkt.pixel(26, 20), qRgb(255, 255, 255));
    EXPECT_EQ(punkt.pixel(25, 25), qRgb(255, 255, 255)); // the corner is round
    EXPECT_NEAR(gefaerbt(punkt), 95, 6);               // about pi * 5.5^2

    QImage band = weiss();
    rasterung::xorBreiteLinie(band, {10.5, 20.5}, {50.5, 20.5}, 5, qRgb(255, 255, 255));
    for (int y = 18; y <= 22; ++y)
        EXPECT_EQ(band.pixel(30, y), qRgb(0, 0, 0)) << y;
    EXPECT_EQ(band.pixel(30, 17), qRgb(255, 255, 255));
    EXPECT_EQ(band.pixel(30, 23), qRgb(255, 255, 255));
}

// Ends millions of pixels away (a tiny scale from a settings file): only
// the part inside is drawn, without walking the rest.
TEST(Rasterung, FerneEndenWerdenAbgeschnitten) {
    QImage bild = weiss();
    rasterung::xorLinie(bild, {-1000000000, 24}, {1000000000, 24}, qRgb(255, 255, 255));
    EXPECT_EQ(gefaerbt(bild), 64);
    const QPoint zug[] = {{32, 24}, {32, 900000000}, {-900000000, -900000000}};
    QImage zweites = weiss();
    rasterung::xorLinienzug(zweites, zug, qRgb(255, 255, 255));
    EXPECT_GE(gefaerbt(zweites), 24);
    rasterung::xorLinienzug(zweites, zug, qRgb(255, 255, 255));
    EXPECT_EQ(gefaerbt(zweites), 0);
    QImage breit = weiss();
    rasterung::xorBreiteLinie(breit, {-1e12, 10.5}, {1e12, 10.5}, 3, qRgb(255, 255, 255));
    EXPECT_EQ(gefaerbt(breit), 3 * 64);
}

// The rectangle of changes a widget shows after drawing between paints
// holds every pixel that changed, for lines drawn in every direction.
TEST(Rasterung, VeraenderungUmfasstJedesGeaenderteBildpixel) {
    const QPoint strecken[][2] = {{{10, 30}, {50, 12}}, {{50, 12}, {10, 30}}, {{40, 40}, {5, 3}},
                                  {{5, 3}, {40, 40}}, {{30, 5}, {30, 40}}, {{60, 20}, {2, 20}}};
    for (const Rasteroperation op : {Rasteroperation::Xor, Rasteroperation::Kopieren}) {
        for (int breite : {1, 7}) {
            for (const auto& s : strecken) {
                Zeichenflaeche f(QSize(64, 48));
                const QImage vorher = f.bild().copy();
                f.setzeRasteroperation(op);
                f.waehleStift(Stift{QColor(255, 255, 0), breite, Linienart::Durchgezogen});
                f.nimmVeraenderung();
                f.linie(s[0], s[1]);
                const QRect gemeldet = f.nimmVeraenderung();
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (f.bild().pixel(x, y) != vorher.pixel(x, y)) {
                            ASSERT_TRUE(gemeldet.contains(x, y))
                                << x << "," << y << " von " << s[0].x() << "," << s[0].y() << " Breite " << breite;
                        }
            }
        }
    }
}

} // namespace
} // namespace signalwerk
