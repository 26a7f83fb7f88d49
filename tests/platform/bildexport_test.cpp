#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "platform/zeichnen/bildexport.h"
#include "tests/svginhalt.h"

using namespace signalwerk;

namespace {

const QColor BLAU(0, 0, 255);
const QColor ROT(255, 0, 0);
const QColor XORSTIFT(255, 0, 255); // green on white: 255,0,255 ^ 255,255,255

// A small window picture: a text, a blue curve, two red strokes, in pixels
// (text mapping).
void zeichneLinien(Zeichenflaeche& f) {
    f.text(10, 5, QStringLiteral("Achse"));
    const QPoint kurve[] = {{20, 50}, {100, 50}, {150, 80}};
    f.waehleStift(Stift{BLAU, 1});
    f.linienzug(kurve);
    f.waehleStift(Stift{ROT, 1});
    f.linie({30, 60}, {30, 90});
    f.linie({40, 60}, {40, 90});
}

// The same with a line drawn by exclusive-or across the red strokes.
void zeichneProbe(Zeichenflaeche& f) {
    zeichneLinien(f);
    f.setzeRasteroperation(Rasteroperation::Xor);
    f.waehleStift(Stift{XORSTIFT, 1});
    f.linie({0, 95}, {190, 95});
}

Bild probebild(bool mitXor = true) {
    Bild b{QStringLiteral("Fenster 9: Probe"), QSize(200, 100), Qt::white, {}};
    b.teile.push_back({QRect(0, 0, 200, 100), Qt::white, mitXor ? zeichneProbe : zeichneLinien});
    return b;
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

} // namespace

// The PNG is the screen's picture at the scale: the same pixels a surface
// of that pixel ratio draws.
TEST(Bildexport, RasterbildInJedemMassstab) {
    for (int m : {1, 2, 3}) {
        const QImage bild = rasterbild(probebild(), m);
        ASSERT_EQ(bild.size(), QSize(200 * m, 100 * m)) << m;
        Zeichenflaeche schirm(QSize(200, 100), m);
        zeichneProbe(schirm);
        EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), schirm.bild()) << m;
        EXPECT_EQ(bild.pixelColor(60 * m, 50 * m), BLAU) << m;
        EXPECT_EQ(bild.text(QStringLiteral("Title")), QStringLiteral("Fenster 9: Probe"));
    }
}

// Vector pictures keep lines as lines and texts as texts; strokes of one
// pen in a row become one path; exclusive-or shows as on the background.
TEST(Bildexport, SvgMitTitelTextUndEinemStrichJeFarbe) {
    const Svginhalt svg = liesSvg(svgDaten(probebild(false)));
    ASSERT_TRUE(svg.gueltig);
    EXPECT_EQ(svg.titel, QStringLiteral("Fenster 9: Probe"));
    EXPECT_TRUE(svg.texte.contains(QStringLiteral("Achse"))) << svg.texte.join(u'|').toStdString();
    EXPECT_EQ(svg.striche.value(QStringLiteral("#0000ff")), 1);
    EXPECT_EQ(svg.striche.value(QStringLiteral("#ff0000")), 1);
    EXPECT_TRUE(svg.bilder.empty());
}

// A part drawn by exclusive-or takes its colours from what lies under each
// pixel, which no vector replay gives where such lines cross: it goes into
// SVG and PDF as its picture.
TEST(Bildexport, XorTeilAlsSeinBild) {
    const Bild bild = probebild();
    const Svginhalt svg = liesSvg(svgDaten(bild));
    ASSERT_TRUE(svg.gueltig);
    EXPECT_TRUE(svg.striche.isEmpty());
    ASSERT_EQ(svg.bilder.size(), 1U);
    const QImage schirm = teilbild(bild.teile[0], 4);
    EXPECT_EQ(svg.bilder[0].convertToFormat(QImage::Format_RGB32), schirm.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(schirm.pixelColor(100 * 4 + 1, 95 * 4 + 1), QColor(0, 255, 0)); // magenta ^ white
}

// Several parts (the panes of a window) each at their place.
TEST(Bildexport, TeileAnIhremPlatz) {
    Bild b{QStringLiteral("zwei"), QSize(200, 100), QColor(192, 192, 192), {}};
    auto flaeche = [](QColor c) {
        return [c](Zeichenflaeche& f) { f.fuelleRechteck(0, 0, 100, 100, c); };
    };
    b.teile.push_back({QRect(0, 0, 100, 100), Qt::white, flaeche(BLAU)});
    b.teile.push_back({QRect(100, 0, 100, 100), Qt::white, flaeche(ROT)});
    const QImage bild = rasterbild(b, 2);
    EXPECT_EQ(bild.pixelColor(10, 10), BLAU);
    EXPECT_EQ(bild.pixelColor(390, 190), ROT);
}

TEST(Bildexport, JedesFormatNachDerEndung) {
    QTemporaryDir ordner;
    const Bild bild = probebild();
    const struct {
        const char* name;
        Bildformat format;
    } faelle[] = {{"a.png", Bildformat::Png}, {"b.SVG", Bildformat::Svg}, {"c.pdf", Bildformat::Pdf}};
    for (const auto& fall : faelle) {
        const QString pfad = ordner.filePath(QString::fromLatin1(fall.name));
        EXPECT_EQ(bildformatAus(pfad), fall.format);
        ASSERT_TRUE(speichereBild(bild, pfad, 2)) << fall.name;
        const QByteArray daten = inhalt(pfad);
        switch (fall.format) {
        case Bildformat::Png: EXPECT_EQ(QImage::fromData(daten, "PNG").size(), QSize(400, 200)); break;
        case Bildformat::Svg: EXPECT_TRUE(QSvgRenderer(daten).isValid()); break;
        default:
            EXPECT_TRUE(daten.startsWith("%PDF-"));
            EXPECT_EQ(pdfSeiten(daten), 1);
            break;
        }
    }
    EXPECT_EQ(bildformatAus(QStringLiteral("d.gif")), Bildformat::Unbekannt);
    EXPECT_FALSE(speichereBild(bild, ordner.filePath(QStringLiteral("d.gif"))));
}

// A write that fails leaves the old file as it was and nothing beside it.
TEST(Bildexport, FehlschlagLaesstDieAlteDateiStehen) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bericht.svg"));
    schreibe(pfad, "alt");
    EXPECT_FALSE(speichereAtomar(pfad, [](QIODevice& d) {
        d.write("halb geschrieben");
        return false;
    }));
    EXPECT_EQ(inhalt(pfad), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bericht.svg")});

    EXPECT_FALSE(speichereBild(probebild(), ordner.filePath(QStringLiteral("fehlt/bild.png"))));
    EXPECT_TRUE(speichereAtomar(pfad, [](QIODevice& d) { return d.write("neu") == 3; }));
    EXPECT_EQ(inhalt(pfad), QByteArray("neu"));
}

TEST(Bildexport, DruckAufEinenPdfDruckerGibtEineSeite) {
    QTemporaryDir ordner;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
    ASSERT_TRUE(druckeBild(drucker, probebild()));
    const QByteArray daten = inhalt(drucker.outputFileName());
    EXPECT_TRUE(daten.startsWith("%PDF-"));
    EXPECT_EQ(pdfSeiten(daten), 1);
}

TEST(Bildexport, ZwischenablageMitBildUndSvg) {
    std::unique_ptr<QMimeData> daten(zwischenablagedaten(probebild(), 2));
    ASSERT_TRUE(daten->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(daten->imageData()).size(), QSize(400, 200));
    EXPECT_TRUE(liesSvg(daten->data(QStringLiteral("image/svg+xml"))).gueltig);
}
