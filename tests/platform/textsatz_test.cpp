// Texts drawn from their kept glyph runs against QPainter::drawText: every
// text is drawn both ways on identical images, in the faces, sizes, weights
// and smoothing the plots use, and every pixel must agree; so must the
// width. Labels of the plots, umlauts, Greek letters and signs that come
// from a fallback face, spaces at either end, and the texts that keep going
// through drawText.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/zeichnen/textsatz.h"

#include <string>
#include <vector>

namespace signalwerk {
namespace {

const QRgb GRUND = qRgb(255, 255, 255);
const QRgb TINTE = qRgb(0, 0, 128);

const std::vector<QString> TEXTE = {
    "0",
    "-0.5",
    "1.25",
    "120.00",
    "[t in ms]",
    "[f in kHz]",
    "u(t)",
    "|S(f)|",
    "q(t) in V",
    "Trägerfrequenz",
    "Größe über Maß",
    "Δt = 0.125 ms",
    "1/Δt",
    "ΔU = -0.37 V",
    "µs",
    "φ in °",
    "ω·t",
    "±3 dB",
    " links",
    "rechts ",
    "  zwei  Lücken",
    "J₀(η)",
    "t= 0.1998 ms",
    "ÄÖÜäöüß",
    "∞",
    "Satz 1 / 2",
    "x",
    "WWWWWWWWWWW",
    "iiiiiiiiiiii",
    "f/kHz → 100",
};

struct Schriftfall {
    QString familie;
    int pixel;
    int gewicht;
    bool kursiv;
    bool geglaettet;
};

QFont schrift(const Schriftfall& s) {
    QFont f;
    f.setFamilies({s.familie});
    f.setPixelSize(s.pixel);
    f.setWeight(QFont::Weight(s.gewicht));
    f.setItalic(s.kursiv);
    f.setStyleStrategy(s.geglaettet ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

std::vector<Schriftfall> schriftfaelle() {
    std::vector<Schriftfall> faelle;
    for (const char* familie : {"Liberation Sans", "DejaVu Sans", "Liberation Serif"})
        for (int pixel : {7, 11, 13, 18, 24, 37})
            for (bool geglaettet : {false, true})
                faelle.push_back({familie, pixel, 400, false, geglaettet});
    faelle.push_back({"Liberation Sans", 15, 700, false, false});
    faelle.push_back({"Liberation Sans", 15, 700, true, true});
    faelle.push_back({"Liberation Sans", 20, 400, true, false});
    return faelle;
}

QImage leer() {
    QImage bild(420, 60, QImage::Format_RGB32);
    bild.fill(GRUND);
    return bild;
}

// As the drawing surface draws a text: source-over, the smoothing of the face.
void vorbereiten(QPainter& maler, const Schriftfall& s) {
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    maler.setRenderHint(QPainter::TextAntialiasing, s.geglaettet);
    maler.setPen(QColor(TINTE));
}

QImage mitDrawText(const QFont& f, const Schriftfall& s, QPoint punkt, const QString& text) {
    QImage bild = leer();
    QPainter maler(&bild);
    vorbereiten(maler, s);
    maler.setFont(f);
    maler.drawText(punkt, text);
    return bild;
}

QImage mitSatz(const QFont& f, const Schriftfall& s, QPoint punkt, const QString& text) {
    QImage bild = leer();
    QPainter maler(&bild);
    vorbereiten(maler, s);
    zeichneText(maler, punkt, f, text, gesetzterText(f, text));
    return bild;
}

std::string beschreibung(const Schriftfall& s, const QString& text) {
    return (s.familie + " " + QString::number(s.pixel) + " px, Gewicht " + QString::number(s.gewicht) +
            (s.kursiv ? ", kursiv" : "") + (s.geglaettet ? ", geglättet" : ", ungeglättet") + ": \"" + text + "\"")
        .toStdString();
}

TEST(Textsatz, GleicheBildpunkteUndBreiteWieDrawText) {
    for (const Schriftfall& s : schriftfaelle()) {
        const QFont f = schrift(s);
        for (const QString& text : TEXTE) {
            SCOPED_TRACE(beschreibung(s, text));
            EXPECT_EQ(gesetzterText(f, text).breite, QFontMetrics(f).horizontalAdvance(text));
            EXPECT_TRUE(gesetzterText(f, text).alsLaeufe);
            for (QPoint punkt : {QPoint(3, 40), QPoint(-7, 45), QPoint(200, 12)}) {
                ASSERT_TRUE(mitSatz(f, s, punkt, text) == mitDrawText(f, s, punkt, text))
                    << "bei " << punkt.x() << "," << punkt.y();
            }
        }
    }
}

// Control characters and decorated faces go through drawText each time.
TEST(Textsatz, SteuerzeichenUndVerzierteSchriftenWieDrawText) {
    const Schriftfall s{"Liberation Sans", 16, 400, false, false};
    QFont unterstrichen = schrift(s);
    unterstrichen.setUnderline(true);
    QFont durchgestrichen = schrift(s);
    durchgestrichen.setStrikeOut(true);
    const std::vector<std::pair<QFont, QString>> faelle = {{schrift(s), "a\tb"},
                                                           {schrift(s), "zwei\nZeilen"},
                                                           {schrift(s), ""},
                                                           {unterstrichen, "unten"},
                                                           {durchgestrichen, "mitten"}};
    for (const auto& [f, text] : faelle) {
        SCOPED_TRACE(beschreibung(s, text));
        EXPECT_FALSE(gesetzterText(f, text).alsLaeufe);
        EXPECT_EQ(gesetzterText(f, text).breite, QFontMetrics(f).horizontalAdvance(text));
        EXPECT_TRUE(mitSatz(f, s, QPoint(4, 30), text) == mitDrawText(f, s, QPoint(4, 30), text));
    }
}

// More texts than the store keeps: it starts afresh and still gives each
// text its own runs.
TEST(Textsatz, VolleAblageBeginntNeu) {
    const Schriftfall s{"Liberation Sans", 12, 400, false, false};
    const QFont f = schrift(s);
    for (int n = 0; n < 5000; ++n) {
        const QString text = "t= " + QString::number(n * 0.0125, 'f', 4) + " ms";
        if (n % 499 == 0) {
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(mitSatz(f, s, QPoint(2, 30), text) == mitDrawText(f, s, QPoint(2, 30), text));
        } else {
            EXPECT_EQ(gesetzterText(f, text).breite, QFontMetrics(f).horizontalAdvance(text));
        }
    }
}

} // namespace
} // namespace signalwerk
