/*
 * Exercises Zeichenflaeche, an image-backed drawing surface, through its public calls. It covers
 * the window-to-viewport mapping in isotropic and text mode, and lines, polylines, rectangles and
 * pixels under copy and XOR raster operations. It also covers pens whose width follows the
 * mapping, aligned text with font metrics in logical units, the saved and restored selection, and
 * the optional record of drawing calls. Most checks read pixels back, either at logical points or
 * at client pixels, or by counting colours and taking the bounding box of non-background pixels
 * with the helpers below. Each test builds its own surfaces, so no state carries from one test to
 * the next.
 */
#include "platform/zeichnen/zeichenflaeche.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace signalwerk {
namespace {

const QColor WEISS(255, 255, 255);
const QColor SCHWARZ(0, 0, 0);
const QColor BLAU(0, 0, 255);
const QColor GRAU(192, 192, 192);
// White XOR this grey gives (55, 55, 55), the value the XOR tests look for: 255 ^ 200 = 55 per
// channel.
const QColor CURSORGRAU(200, 200, 200);

// The plot windows' coordinates: logical origin at (ox, oy) of the client
// size, viewport extent (W/2, -H/2), so that y grows upwards.
void bildeAb(Zeichenflaeche& f, int ex, int ey, double ox, double oy) {
    const QSize c = f.clientgroesse();
    f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    f.setzeFensterausdehnung(ex, ey);
    f.setzeViewportausdehnung(c.width() / 2, -c.height() / 2);
    // The origin is a fixed fraction of the client, truncated: 0.10 and 0.50 of 640 by 480 give
    // (64, 240).
    f.setzeViewportursprung(static_cast<int>(ox * c.width()), static_cast<int>(oy * c.height()));
}

// Bounding box (image pixels) of all pixels that differ from `hintergrund`.
QRect belegteFlaeche(const QImage& bild, QColor hintergrund) {
    // Starts null. Uniting a null QRect with a 1x1 rect yields that rect, so an image with no
    // differing pixel returns a null rect.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != hintergrund)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Counts only pixels exactly equal to farbe, so mixed or antialiased pixels do not count and exact
// totals can be compared.
int zaehle(const QImage& bild, QColor farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == farbe;
    return n;
}

// A deep copy: later drawing must not reach it.
QImage schnappschuss(const Zeichenflaeche& f) { return f.bild().copy(); }

// --- Mapping --------------------------------------------------------------

TEST(Flaechenabbildung, DieFlaecheZeichnetDurchIhreAbbildung) {
    Zeichenflaeche f(QSize(600, 400));
    f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    f.setzeFensterausdehnung(18000, 10000);
    f.setzeViewportausdehnung(300, -200);
    f.setzeViewportursprung(60, 200);
    f.setzeFensterursprung(9000, 0);
    // The surface's mapping is compared with an Abbildung given the same five settings in the same
    // order; both must end up equal, corrections included.
    Abbildung erwartet;
    erwartet.setzeModus(Abbildungsmodus::Isotrop);
    erwartet.setzeFensterausdehnung(18000, 10000);
    erwartet.setzeViewportausdehnung(300, -200);
    erwartet.setzeViewportursprung(QPoint(60, 200));
    erwartet.setzeFensterursprung(QPoint(9000, 0));
    EXPECT_EQ(f.abbildung(), erwartet);

    // (18000, 5000) lies 150 px right of and 83.5 px above the origin.
    f.setzePixel(18000, 5000, BLAU);
    // Column 60 + 150 = 210, and row 200 - 83.5 rounds to 117. The 83.5 comes from the isotropic
    // correction: 300 px for 18000 units is the smaller scale, so the y extent shrinks to about
    // 167 px per 10000 units.
    EXPECT_EQ(f.clientpixel({210, 117}), BLAU);
    EXPECT_EQ(zaehle(f.bild(), BLAU), 1);
    // Mapping back loses the half pixel: 83 px at 167 px per 10000 units is about 4970 units, the
    // nearest whole unit to that row.
    EXPECT_EQ(f.zuLogisch({210, 117}), QPoint(18000, 4970)) << "the nearest unit to the pixel";
}

// --- Lines, rectangles, pixels ---------------------------------------------

TEST(Linien, EnthaltenBeideEndpunkteUndLinienzugJedenPunktEinmal) {
    Zeichenflaeche f(QSize(40, 40));
    // linie sets both endpoints: x 10 through 20 turn black, while 8, 9, 21 and 22 stay white.
    f.linie({10, 10}, {20, 10});
    for (int x = 8; x <= 22; ++x)
        EXPECT_EQ(f.pixel(x, 10), x >= 10 && x <= 20 ? SCHWARZ : WEISS) << x;
    // After linie, the current position is its end point.
    EXPECT_EQ(f.aktuellePosition(), QPoint(20, 10));

    // Under XOR a corner pixel hit by two segments would come out white.
    f.fuelleAlles(WEISS);
    f.setzeRasteroperation(Rasteroperation::Xor);
    f.waehleStift({CURSORGRAU, 1});
    const QPoint zug[] = {{5, 20}, {15, 20}, {15, 30}, {5, 30}};
    f.linienzug(zug);
    const QColor invertiert(55, 55, 55);
    for (QPoint p : {QPoint(5, 20), QPoint(15, 20), QPoint(15, 30), QPoint(5, 30), QPoint(15, 25)})
        EXPECT_EQ(f.pixel(p.x(), p.y()), invertiert) << p.x() << "," << p.y();
    // The open polyline has three segments. The first covers 11 pixels; each later one adds 10,
    // since its start pixel is the previous end and is drawn only once.
    EXPECT_EQ(zaehle(f.bild(), invertiert), 11 + 10 + 10);
    EXPECT_EQ(f.aktuellePosition(), QPoint(20, 10)) << "a polyline leaves the position";
}

// One XOR case: the surface's device pixel ratio, the pen width in logical units, and whether a
// polyline or a single line is drawn.
struct Xorfall {
    const char* name;
    double pixelverhaeltnis;
    int stiftbreite;
    bool linienzug;
};

TEST(Linien, XorZweimalGezeichnetStelltJedesPixelWiederHer) {
    const Xorfall faelle[] = {
        {"Cursorlinie", 1.0, 20, false},
        {"Cursorlinie hochaufloesend", 2.0, 20, false},
        {"breiter Stift", 1.0, 600, false},
        {"breiter Stift, Bruchteil", 1.5, 600, false},
        {"Linienzug", 1.0, 1, true},
        {"breiter Linienzug hochaufloesend", 2.0, 300, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeichenflaeche f(QSize(640, 480), fall.pixelverhaeltnis);
        // With this mapping one unit is 320/18000 = 0.0178 client pixels. A pen of 20 is thus
        // under one pixel, 600 about 10.7 and 300 about 5.3, doubled in image pixels at ratio 2.
        bildeAb(f, 18000, 10000, 0.10, 0.50);
        // Something under the line: a blue curve and a text.
        f.waehleStift({BLAU, 1});
        const QPoint kurve[] = {{0, 0}, {5000, 7000}, {10000, -7000}, {20000, 3000}};
        f.linienzug(kurve);
        f.waehleSchrift({700});
        f.text(15000, 500, QStringLiteral("[t in ms]"));
        // Taken after the background drawing and before any XOR drawing, this is the image the
        // second XOR pass must restore exactly.
        const QImage vorher = schnappschuss(f);

        f.setzeRasteroperation(Rasteroperation::Xor);
        f.waehleStift({CURSORGRAU, fall.stiftbreite});
        const QPoint zickzack[] = {{15000, 8100}, {15000, -8100}, {16000, 0}, {2000, 4000}};
        // The same lambda draws both passes, so the second pass hits exactly the pixels of the
        // first.
        auto zeichne = [&] {
            if (fall.linienzug)
                f.linienzug(zickzack);
            else
                f.linie({15000, 8100}, {15000, -8100});
        };
        zeichne();
        EXPECT_NE(f.bild(), vorher);
        // Logical (15000, 3000) lies on the vertical part in every case and was white before: 255
        // ^ 200 = 55 per channel.
        EXPECT_EQ(f.pixel(15000, 3000), QColor(55, 55, 55)) << "white ^ 200 grey";
        zeichne();
        // Equality of whole images means no pixel was covered twice within one pass, including the
        // joins of wide segments and fractional pixel ratios.
        EXPECT_EQ(f.bild(), vorher);
    }
}

TEST(Linien, StiftbreiteFolgtDerAbbildungUndStrichartenHabenLuecken) {
    Zeichenflaeche f(QSize(640, 480));
    bildeAb(f, 18000, 10000, 0.5, 0.5); // 0.01778 px per unit
    struct Fall {
        Stift stift;
        int breiteErwartet; // pixels across a vertical line
        bool mitLuecken;
    };
    // At 0.01778 px per unit, width 0 still draws one pixel, and a styled pen draws one pixel
    // whatever its width. The invisible pen draws nothing at all.
    const Fall faelle[] = {
        {{SCHWARZ, 1, Linienart::Durchgezogen}, 1, false},
        {{SCHWARZ, 20, Linienart::Durchgezogen}, 1, false},  // 0.36 px: one pixel
        {{SCHWARZ, 0, Linienart::Durchgezogen}, 1, false},
        {{SCHWARZ, 450, Linienart::Durchgezogen}, 8, false}, // 8.0 px
        {{SCHWARZ, 450, Linienart::Gestrichelt}, 1, true},   // styled pens stay thin
        {{SCHWARZ, 1, Linienart::Gepunktet}, 1, true},
        {{SCHWARZ, 1, Linienart::Unsichtbar}, 0, false},
    };
    for (const auto& fall : faelle) {
        f.fuelleAlles(WEISS);
        f.waehleStift(fall.stift);
        // The line spans ±8000 units, about ±142 rows around row 240. Rows 120 to 359 therefore
        // lie inside it, and a solid line leaves no white in column 320, logical x 0.
        f.linie({0, -8000}, {0, 8000});
        int breite = 0; // the widest row, so that a dash gap does not count
        for (int y = 120; y < 360; ++y) {
            int zeile = 0;
            for (int x = 300; x < 340; ++x)
                zeile += f.bild().pixelColor(x, y) == SCHWARZ;
            breite = std::max(breite, zeile);
        }
        EXPECT_EQ(breite, fall.breiteErwartet) << fall.stift.breite;
        int luecken = 0;
        for (int y = 120; y < 360; ++y)
            luecken += f.bild().pixelColor(320, y) == WEISS;
        // Gaps are expected exactly for dashed or dotted pens, and for the invisible pen, which
        // leaves the whole column white.
        EXPECT_EQ(luecken > 0, fall.mitLuecken || fall.breiteErwartet == 0) << fall.stift.breite;
    }
}

TEST(Rechtecke, RandMitStiftInnenMitPinselRechtsUntenAusgeschlossen) {
    Zeichenflaeche f(QSize(40, 40));
    f.waehlePinsel({BLAU});
    f.rechteck(20, 20, 10, 10); // corners in any order
    // The default pen is black, width 1. The outline covers rows and columns 10 and 19; the far
    // corner (20, 20) lies outside, so the rectangle covers 10..19 in both directions.
    EXPECT_EQ(f.pixel(10, 10), SCHWARZ);
    EXPECT_EQ(f.pixel(19, 19), SCHWARZ);
    EXPECT_EQ(f.pixel(10, 19), SCHWARZ);
    EXPECT_EQ(f.pixel(15, 15), BLAU);
    EXPECT_EQ(f.pixel(11, 11), BLAU);
    EXPECT_EQ(f.pixel(20, 20), WEISS);
    EXPECT_EQ(f.pixel(20, 15), WEISS);
    EXPECT_EQ(belegteFlaeche(f.bild(), WEISS), QRect(10, 10, 10, 10));

    // Under XOR, drawing it twice restores the picture: the inside does not
    // overlap the outline.
    f.fuelleAlles(WEISS);
    f.setzeRasteroperation(Rasteroperation::Xor);
    f.waehlePinsel({CURSORGRAU});
    f.waehleStift({BLAU, 1});
    f.rechteck(5, 5, 30, 25);
    EXPECT_EQ(f.pixel(5, 5), QColor(255, 255, 0)) << "white ^ blue outline";
    EXPECT_EQ(f.pixel(6, 6), QColor(55, 55, 55)) << "white ^ grey inside";
    // The rectangle covers 25 by 20 pixels, each changed exactly once: the outline by blue, the
    // inside by grey, with none left white.
    EXPECT_EQ(zaehle(f.bild(), WEISS), 40 * 40 - 25 * 20);
    f.rechteck(5, 5, 30, 25);
    EXPECT_EQ(zaehle(f.bild(), WEISS), 40 * 40);

    // A 3 pixel pen is centred on the edge pixels: 10..29 grows to 9..30.
    f.waehleStift({BLAU, 3});
    f.rechteck(10, 10, 30, 30);
    EXPECT_EQ(belegteFlaeche(f.bild(), WEISS), QRect(9, 9, 22, 22));
    EXPECT_EQ(zaehle(f.bild(), WEISS), 40 * 40 - 22 * 22) << "no pixel inverted twice";
    // The brush is still grey, so this second pass also shows that the fill stays clear of the
    // three-pixel outline.
    f.rechteck(10, 10, 30, 30);
    EXPECT_EQ(zaehle(f.bild(), WEISS), 40 * 40);

    f.fuelleRechteck(0, 0, 4, 3, GRAU); // ignores XOR and pen
    // From (0, 0) to (4, 3), the right and bottom edges exclusive: 4 by 3 = 12 pixels.
    EXPECT_EQ(zaehle(f.bild(), GRAU), 12);
}

TEST(Pixel, SetzenUndLesenAuchHochaufloesend) {
    for (double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        Zeichenflaeche f(QSize(640, 480), dpr);
        // The scale is min(320, 240)/10000 = 0.024 px per unit with origin (320, 24), so (4000,
        // -12000) lands at client pixel (416, 312).
        bildeAb(f, 10000, 10000, 0.5, 0.05);
        const QColor spur(150, 0, 150);
        f.setzeRasteroperation(Rasteroperation::Xor); // SetPixel ignores it
        f.setzePixel(4000, -12000, spur);
        // The second call shows the raster operation is not applied: under XOR the pair would
        // cancel out.
        f.setzePixel(4000, -12000, spur);
        EXPECT_EQ(f.pixel(4000, -12000), spur);
        // At ratio 2 a client pixel is 2 by 2 image pixels, hence dpr * dpr.
        EXPECT_EQ(zaehle(f.bild(), spur), static_cast<int>(dpr * dpr)) << "one client pixel";
        // zuGeraet gives the client pixel, and its neighbours to the right and below stay white,
        // so the pixel does not spread at ratio 2.
        const QPoint g = f.zuGeraet({4000, -12000});
        EXPECT_EQ(f.clientpixel(g), spur);
        EXPECT_EQ(f.clientpixel(g + QPoint(1, 0)), WEISS);
        EXPECT_EQ(f.clientpixel(g + QPoint(0, 1)), WEISS);
        f.setzePixel(-100000, 0, spur); // outside: ignored
        // Reading outside the image gives an invalid QColor instead of a colour.
        EXPECT_FALSE(f.pixel(-100000, 0).isValid());
    }
}

// --- Text -----------------------------------------------------------------

struct Ausrichtungsfall {
    HAusrichtung h;
    VAusrichtung v;
};

TEST(Text, AusrichtungSetztDenHintergrundkastenAnDenBezugspunkt) {
    const Ausrichtungsfall faelle[] = {
        {HAusrichtung::Links, VAusrichtung::Oben},      {HAusrichtung::Rechts, VAusrichtung::Oben},
        {HAusrichtung::Mitte, VAusrichtung::Oben},      {HAusrichtung::Links, VAusrichtung::Unten},
        {HAusrichtung::Rechts, VAusrichtung::Unten},    {HAusrichtung::Mitte, VAusrichtung::Grundlinie},
        {HAusrichtung::Rechts, VAusrichtung::Grundlinie},
    };
    const QString text = QStringLiteral("Ordinate1 =");
    for (const auto& fall : faelle) {
        Zeichenflaeche f(QSize(400, 200));
        f.waehleSchrift({20});
        f.setzeHintergrundfarbe(GRAU);
        f.setzeTextfarbe(BLAU);
        f.setzeTextausrichtung(fall.h, fall.v);
        // Extent and metrics are read before drawing, with the same font, so the expected box is
        // built from what the surface itself reports.
        const QSize groesse = f.textausdehnung(text);
        const Textmetrik m = f.textmetrik();
        f.text(200, 100, text);

        // In the default text mode one unit is one pixel, so the reference point (200, 100) is
        // also the pixel. Right alignment moves the box left by its width and centre by half of
        // it; bottom moves it up by the cell height, baseline by the ascent.
        int links = 200;
        if (fall.h == HAusrichtung::Rechts)
            links -= groesse.width();
        if (fall.h == HAusrichtung::Mitte)
            links -= groesse.width() / 2;
        int oben = 100;
        if (fall.v == VAusrichtung::Unten)
            oben -= m.hoehe;
        if (fall.v == VAusrichtung::Grundlinie)
            oben -= m.oberlaenge;
        const QRect kasten(links, oben, groesse.width(), m.hoehe);
        SCOPED_TRACE(testing::Message() << int(fall.h) << "/" << int(fall.v));
        EXPECT_EQ(belegteFlaeche(f.bild(), WEISS), kasten);
        EXPECT_GT(zaehle(f.bild(), BLAU), 50);
        EXPECT_EQ(zaehle(f.bild(), BLAU) + zaehle(f.bild(), GRAU), kasten.width() * kasten.height())
            << "only text and background colour: no antialiasing";
        // The glyphs sit on the baseline: nothing of "Ordinate1" below it.
        const QRect glyphen = belegteFlaeche(f.bild().copy(kasten), GRAU).translated(kasten.topLeft());
        EXPECT_EQ(glyphen.bottom(), oben + m.oberlaenge - 1);
    }
}

TEST(Text, TransparenterHintergrundLaesstDenGrundStehen) {
    Zeichenflaeche f(QSize(200, 100));
    f.fuelleAlles(GRAU);
    f.waehleSchrift({18});
    f.setzeHintergrundmodus(Hintergrundmodus::Transparent);
    f.text(10, 10, QStringLiteral("Modulator "));
    // Transparent mode leaves the grey ground between the glyphs: no white box appears, only black
    // glyph pixels, black being the default text colour.
    EXPECT_EQ(zaehle(f.bild(), WEISS), 0);
    EXPECT_GT(zaehle(f.bild(), SCHWARZ), 30);
}

TEST(Text, SchrifthoeheInLogischenEinheitenFolgtDerAbbildung) {
    // Axis font 700 in a time window: 700 * 320/18000 = 12.4 client pixels.
    struct Fall {
        QSize client;
        double dpr;
        int hoeheInPixeln; // expected cell height, client pixels
    };
    const Fall faelle[] = {
        // 1280 x 960: 700 * 356/10000 = 24.9; 320 x 240: 700 * 89/10000 = 6.2.
        {{640, 480}, 1.0, 12}, {{1280, 960}, 1.0, 25}, {{640, 480}, 2.0, 12}, {{320, 240}, 1.0, 6},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.client.width() << " dpr " << fall.dpr);
        Zeichenflaeche f(fall.client, fall.dpr);
        bildeAb(f, 18000, 10000, 0.10, 0.50);
        f.waehleSchrift({700});
        const Textmetrik m = f.textmetrik();
        // massstabY is negative because y grows upwards; its absolute value turns logical units
        // into client pixels.
        const double proEinheit = std::abs(f.massstabY());
        // Metrics in logical units: the cell is at most the height asked for.
        EXPECT_LE(m.hoehe * proEinheit, fall.hoeheInPixeln + 0.5);
        EXPECT_GE(m.hoehe * proEinheit, fall.hoeheInPixeln - 1.5);
        EXPECT_EQ(m.hoehe, m.oberlaenge + m.unterlaenge);
        EXPECT_GT(m.mittlereZeichenbreite * proEinheit, fall.hoeheInPixeln * 0.25);
        EXPECT_LT(m.mittlereZeichenbreite * proEinheit, fall.hoeheInPixeln * 0.8);

        // And the drawn glyphs scale along.
        f.setzeHintergrundmodus(Hintergrundmodus::Transparent);
        f.text(3000, 3000, QStringLiteral("H"));
        // Image pixels divided by the ratio give client pixels. 'H' has no descender, so its
        // height is the cap height, expected between 55 and 85 percent of the cell.
        const int glyphhoehe = belegteFlaeche(f.bild(), WEISS).height() / fall.dpr;
        EXPECT_GE(glyphhoehe, fall.hoeheInPixeln * 0.55);
        EXPECT_LE(glyphhoehe, fall.hoeheInPixeln * 0.85);
    }
}

TEST(Text, PositiveHoeheIstZellhoeheNegativeZeichenhoehe) {
    Zeichenflaeche f(QSize(200, 100));
    f.waehleSchrift({18});
    const Textmetrik zelle = f.textmetrik();
    // A positive height gives the cell: 18 yields a reported height of 17 or 18.
    EXPECT_LE(zelle.hoehe, 18);
    EXPECT_GE(zelle.hoehe, 17);
    f.waehleSchrift({-18});
    EXPECT_GT(f.textmetrik().hoehe, 18) << "the em of 18 plus the leading";
    // Height 18 at weight 700, compared with weight 400 on a separate surface.
    f.waehleSchrift({18, 700});
    EXPECT_GE(f.textausdehnung(QStringLiteral("Parametersatz 1")).width(),
              [&] {
                  Zeichenflaeche normal(QSize(10, 10));
                  normal.waehleSchrift({18});
                  return normal.textausdehnung(QStringLiteral("Parametersatz 1")).width();
              }())
        << "bold is not narrower";
}

TEST(Text, SchriftOhneNamenIstLiberationSansAuchInDerGroesseDerOberflaeche) {
    const QString liberation = QStringLiteral("Liberation Sans");
    ASSERT_EQ(QFontInfo(QFont(liberation)).family(), liberation) << "fonts-liberation2 is missing";
    // Height 0 takes the UI font's size, not its face: its em in pixels.
    const int oberflaeche = QFontInfo(QGuiApplication::font()).pixelSize();
    struct Fall {
        Schrift ohneNamen;
        Schrift benannt;
    };
    // Each unnamed font must render exactly like the named Liberation Sans with the same height,
    // weight and slant. Height 0 must match a negative height of the UI font's pixel size, that
    // is, an em of that size.
    const Fall faelle[] = {
        {{18}, {18, 400, false, liberation}},
        {{-18}, {-18, 400, false, liberation}},
        {{20, 700}, {20, 700, false, liberation}},
        {{18, 400, true}, {18, 400, true, liberation}},
        {{0}, {-oberflaeche, 400, false, liberation}},
    };
    const QString text = QStringLiteral("[f in kHz] Ordinate1 =-0.566");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.ohneNamen.hoehe << "/" << fall.ohneNamen.gewicht);
        Zeichenflaeche ohneNamen(QSize(400, 60));
        Zeichenflaeche benannt(QSize(400, 60));
        ohneNamen.waehleSchrift(fall.ohneNamen);
        benannt.waehleSchrift(fall.benannt);
        EXPECT_EQ(ohneNamen.textausdehnung(text), benannt.textausdehnung(text));
        ohneNamen.text(5, 5, text);
        benannt.text(5, 5, text);
        // Whole images are compared, so the glyph shapes must match, not only the extents.
        EXPECT_EQ(ohneNamen.bild(), benannt.bild());

        // The comparison can tell faces apart: DejaVu Sans is wider.
        Zeichenflaeche dejavu(QSize(400, 60));
        dejavu.waehleSchrift({fall.benannt.hoehe, fall.benannt.gewicht, fall.benannt.kursiv, QStringLiteral("DejaVu Sans")});
        EXPECT_GT(dejavu.textausdehnung(text).width(), benannt.textausdehnung(text).width());
    }
}

// --- State ----------------------------------------------------------------

TEST(Zustand, WaehlenGibtDasVorherigeZurueckUndSichernStelltAllesWiederHer) {
    Zeichenflaeche f(QSize(100, 100));
    const Stift dunkelgrau{QColor(63, 63, 63), 1};
    // Selecting returns the previous choice. A fresh surface has the default pen and font, black
    // text and an opaque background.
    EXPECT_EQ(f.waehleStift(dunkelgrau), Stift{});
    EXPECT_EQ(f.waehleSchrift({700}), Schrift{});
    EXPECT_EQ(f.setzeTextfarbe(BLAU), SCHWARZ);
    EXPECT_EQ(f.setzeHintergrundmodus(Hintergrundmodus::Transparent), Hintergrundmodus::Deckend);

    {
        // The guard saves pen, font, text state, raster operation, mapping and current position;
        // leaving the block restores them all.
        Auswahlsicherung sicherung(f);
        f.waehleStift({CURSORGRAU, 20});
        f.waehleSchrift({1000});
        f.setzeRasteroperation(Rasteroperation::Xor);
        f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        f.setzeViewportursprung(50, 50);
        f.setzeTextausrichtung(HAusrichtung::Rechts);
        f.bewegeZu(7, 8);
    }
    EXPECT_EQ(f.stift(), dunkelgrau);
    EXPECT_EQ(f.schrift(), Schrift{700});
    EXPECT_EQ(f.textfarbe(), BLAU);
    EXPECT_EQ(f.rasteroperation(), Rasteroperation::Kopieren);
    // Text mode and origin (0, 0) are the state from before the block, that of a fresh surface.
    EXPECT_EQ(f.abbildungsmodus(), Abbildungsmodus::Text);
    EXPECT_EQ(f.viewportursprung(), QPoint(0, 0));
    EXPECT_EQ(f.horizontaleAusrichtung(), HAusrichtung::Links);
    EXPECT_EQ(f.aktuellePosition(), QPoint(0, 0));
    EXPECT_EQ(f.abbildung(), Abbildung{});
    f.wiederherstellen(); // unbalanced: harmless
    EXPECT_EQ(f.stift(), dunkelgrau);

    // zuruecksetzen returns every setting to a fresh surface's value, including the pen chosen
    // before the guard.
    f.zuruecksetzen();
    EXPECT_EQ(f.stift(), Stift{});
    EXPECT_EQ(f.hintergrundmodus(), Hintergrundmodus::Deckend);
    EXPECT_EQ(f.hintergrundfarbe(), WEISS);
    EXPECT_EQ(f.vertikaleAusrichtung(), VAusrichtung::Oben);
}

// --- Record ---------------------------------------------------------------

TEST(Aufzeichnung, HaeltJedenZeichenaufrufMitSeinenAttributenFest) {
    Zeichenflaeche f(QSize(640, 480));
    f.linie({0, 0}, {5, 5});
    EXPECT_TRUE(f.aufzeichnung().empty()) << "off by default";

    // Recording starts here. Mapping and selection calls are not drawing calls and leave no entry.
    f.setzeAufzeichnung(true);
    bildeAb(f, 18000, 10000, 0.10, 0.50);
    f.waehleStift({QColor(63, 63, 63), 1});
    f.linie({-1000, 0}, {31000, 0});
    const QPoint kurve[] = {{0, 1}, {2, 3}, {4, 5}};
    f.waehleStift({BLAU, 1, Linienart::Gestrichelt});
    f.linienzug(kurve);
    f.waehleSchrift({700});
    f.setzeTextausrichtung(HAusrichtung::Rechts);
    f.setzeTextfarbe(BLAU);
    f.setzeHintergrundfarbe(GRAU);
    f.text(-700, 8300, QStringLiteral("2.00"));
    f.setzeRasteroperation(Rasteroperation::Xor);
    f.waehleStift({CURSORGRAU, 20});
    f.linie({15000, 8100}, {15000, -8100});
    f.setzePixel(3, 4, QColor(150, 0, 150));
    f.rechteck(1, 2, 3, 4);

    const auto& a = f.aufzeichnung();
    // Six entries in call order: line, polyline, text, line, pixel and rectangle.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].art, Zeichenart::Linie);
    EXPECT_EQ(a[0].punkte, (std::vector<QPoint>{{-1000, 0}, {31000, 0}}));
    EXPECT_EQ(a[0].stift.farbe, QColor(63, 63, 63));
    EXPECT_FALSE(a[0].xorModus);
    // Each entry carries the state in force at its call: pen, XOR mode and mapping mode.
    EXPECT_EQ(a[0].abbildung, Abbildungsmodus::Isotrop);

    EXPECT_EQ(a[1].art, Zeichenart::Linienzug);
    EXPECT_EQ(a[1].punkte, (std::vector<QPoint>{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(a[1].stift.art, Linienart::Gestrichelt);

    EXPECT_EQ(a[2].art, Zeichenart::Text);
    EXPECT_EQ(a[2].text, QStringLiteral("2.00"));
    EXPECT_EQ(a[2].punkte, (std::vector<QPoint>{{-700, 8300}}));
    EXPECT_EQ(a[2].horizontal, HAusrichtung::Rechts);
    EXPECT_EQ(a[2].vertikal, VAusrichtung::Oben);
    EXPECT_EQ(a[2].textfarbe, BLAU);
    EXPECT_EQ(a[2].hintergrundmodus, Hintergrundmodus::Deckend);
    EXPECT_EQ(a[2].hintergrundfarbe, GRAU);
    EXPECT_EQ(a[2].schrift.hoehe, 700);
    // A font given by its height alone has weight 400.
    EXPECT_EQ(a[2].schrift.gewicht, 400);

    EXPECT_EQ(a[3].art, Zeichenart::Linie);
    EXPECT_TRUE(a[3].xorModus);
    EXPECT_EQ(a[3].stift, (Stift{CURSORGRAU, 20}));

    EXPECT_EQ(a[4].art, Zeichenart::Pixel);
    EXPECT_EQ(a[4].pixelfarbe, QColor(150, 0, 150));
    EXPECT_EQ(a[5].art, Zeichenart::Rechteck);
    EXPECT_EQ(a[5].punkte, (std::vector<QPoint>{{1, 2}, {3, 4}}));

    // Clearing empties the record, and with recording off the next line adds nothing.
    f.leereAufzeichnung();
    f.setzeAufzeichnung(false);
    f.linie({0, 0}, {1, 1});
    EXPECT_TRUE(f.aufzeichnung().empty());
}

} // namespace
} // namespace signalwerk
