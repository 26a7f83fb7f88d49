#include "resources/symbole.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace signalwerk {
namespace {

constexpr double PI = std::numbers::pi;

enum class Bild {
    // group labels and the parameter overview
    BuchstabeQ,
    BuchstabeM,
    BuchstabeK,
    BuchstabeD,
    BuchstabeP,
    // source signals
    Koeffizienten,
    Muster1,
    Muster2,
    Dreieck,
    Rampe,
    Trapez,
    // modulators; the flat line also stands for "keine Demodulation"
    Ruhelinie,
    AmSignal,
    FmSignal,
    PmSignal,
    // channel models
    IdealerKanal,
    Bandbegrenzung,
    Daempfung,
    Phasenverzerrung,
    // demodulators
    AmDemodulation,
    FmDemodulation,
    PmDemodulation,
    // copying one set onto the other, activation
    Von2Nach1,
    Von1Nach2,
    Haken,
};

struct Knopf {
    int befehl;
    Bild bild;
    bool beschriftung = false; // group label, always disabled
};

constexpr std::array KNOEPFE{
    // parameter set 1
    Knopf{32835, Bild::BuchstabeQ, true},
    Knopf{100, Bild::Koeffizienten},
    Knopf{101, Bild::Muster1},
    Knopf{102, Bild::Muster2},
    Knopf{103, Bild::Dreieck},
    Knopf{104, Bild::Rampe},
    Knopf{105, Bild::Trapez},
    Knopf{32836, Bild::BuchstabeM, true},
    Knopf{106, Bild::Ruhelinie},
    Knopf{107, Bild::AmSignal},
    Knopf{108, Bild::FmSignal},
    Knopf{109, Bild::PmSignal},
    Knopf{32837, Bild::BuchstabeK, true},
    Knopf{110, Bild::IdealerKanal},
    Knopf{111, Bild::Bandbegrenzung},
    Knopf{112, Bild::Daempfung},
    Knopf{113, Bild::Phasenverzerrung},
    Knopf{32838, Bild::BuchstabeD, true},
    Knopf{114, Bild::Ruhelinie},
    Knopf{115, Bild::AmDemodulation},
    Knopf{116, Bild::FmDemodulation},
    Knopf{117, Bild::PmDemodulation},
    Knopf{118, Bild::Von2Nach1},
    Knopf{32831, Bild::Haken},
    Knopf{152, Bild::BuchstabeP},
    // parameter set 2
    Knopf{32839, Bild::BuchstabeQ, true},
    Knopf{119, Bild::Koeffizienten},
    Knopf{120, Bild::Muster1},
    Knopf{121, Bild::Muster2},
    Knopf{122, Bild::Dreieck},
    Knopf{123, Bild::Rampe},
    Knopf{124, Bild::Trapez},
    Knopf{32840, Bild::BuchstabeM, true},
    Knopf{125, Bild::Ruhelinie},
    Knopf{126, Bild::AmSignal},
    Knopf{127, Bild::FmSignal},
    Knopf{128, Bild::PmSignal},
    Knopf{32842, Bild::BuchstabeK, true},
    Knopf{129, Bild::IdealerKanal},
    Knopf{130, Bild::Bandbegrenzung},
    Knopf{131, Bild::Daempfung},
    Knopf{132, Bild::Phasenverzerrung},
    Knopf{32841, Bild::BuchstabeD, true},
    Knopf{133, Bild::Ruhelinie},
    Knopf{134, Bild::AmDemodulation},
    Knopf{135, Bild::FmDemodulation},
    Knopf{136, Bild::PmDemodulation},
    Knopf{137, Bild::Von1Nach2},
    Knopf{138, Bild::Haken},
};

const Knopf* knopf(int befehl) {
    const auto* k = std::find_if(KNOEPFE.begin(), KNOEPFE.end(),
                                 [befehl](const Knopf& k) { return k.befehl == befehl; });
    return k == KNOEPFE.end() ? nullptr : k;
}

// --- Colours ----------------------------------------------------------------

const QColor TINTE(0, 0, 0);                    // letters, arrows, check mark
const QColor KURVE(0, 0, 160);                  // signal curves
const QColor BLASSKURVE(150, 165, 215);         // the received signal behind a demodulated one
const QColor QUELLROT(220, 0, 0);               // the set that is copied from
const QColor HINDERNIS(128, 128, 128);          // the walls of a channel
const QColor DEAKTIVIERT(88, 88, 88);           // a group label's letter
const QColor DEAKTIVIERT_LICHT(255, 255, 255);  // its engraved highlight

// --- Drawing helpers on the 16 x 16 grid -----------------------------------
//
// A line of odd width lies on pixel centres (x.5), one of even width on pixel
// edges, so that horizontal and vertical strokes stay crisp at 16 pixels and
// at every whole multiple of it.

QPen stift(const QColor& farbe, double breite, Qt::PenCapStyle ende = Qt::SquareCap,
           Qt::PenJoinStyle ecke = Qt::MiterJoin) {
    QPen p(farbe, breite, Qt::SolidLine, ende, ecke);
    p.setMiterLimit(1.5);
    return p;
}

// A glyph given by its centre lines in a unit box, placed into `kasten`.
QPainterPath eingepasst(const QPainterPath& einheitspfad, const QRectF& kasten) {
    QTransform t;
    t.translate(kasten.left(), kasten.top());
    t.scale(kasten.width(), kasten.height());
    return t.map(einheitspfad);
}

void glyphe(QPainter& p, const QPainterPath& einheitspfad, const QRectF& kasten,
            const QColor& farbe, double breite) {
    p.strokePath(eingepasst(einheitspfad, kasten), stift(farbe, breite));
}

QPainterPath linienzug(std::initializer_list<QPointF> punkte) {
    QPainterPath weg;
    bool erster = true;
    for (const QPointF& pt : punkte) {
        if (erster)
            weg.moveTo(pt);
        else
            weg.lineTo(pt);
        erster = false;
    }
    return weg;
}

// Glyph centre lines; the stems lie on the edges of the unit box.
QPainterPath pfadQ() {
    QPainterPath w;
    w.addRoundedRect(QRectF(0, 0, 1, 1), 0.42, 0.34);
    w.moveTo(0.62, 0.72);
    w.lineTo(1.0, 1.12);
    return w;
}

// Strokes that meet at a sharp angle are drawn as separate strokes, so that
// no mitred tip sticks out of the letter.
QPainterPath pfadM() {
    QPainterPath w = linienzug({{0, 0}, {0, 1}});
    w.addPath(linienzug({{1, 0}, {1, 1}}));
    w.addPath(linienzug({{0.06, 0.1}, {0.5, 0.64}, {0.94, 0.1}}));
    return w;
}

QPainterPath pfadK() {
    QPainterPath w = linienzug({{0, 0}, {0, 1}});
    w.addPath(linienzug({{1, 0}, {0.05, 0.66}}));
    w.addPath(linienzug({{0.36, 0.44}, {1, 1}}));
    return w;
}

QPainterPath pfadD() {
    QPainterPath w;
    w.moveTo(0, 0);
    w.lineTo(0.45, 0);
    w.cubicTo(0.85, 0, 1, 0.25, 1, 0.5);
    w.cubicTo(1, 0.75, 0.85, 1, 0.45, 1);
    w.lineTo(0, 1);
    w.closeSubpath();
    return w;
}

QPainterPath pfadP() {
    QPainterPath w;
    w.moveTo(0, 1);
    w.lineTo(0, 0);
    w.lineTo(0.6, 0);
    w.cubicTo(0.88, 0, 1, 0.14, 1, 0.3);
    w.cubicTo(1, 0.46, 0.88, 0.6, 0.6, 0.6);
    w.lineTo(0, 0.6);
    return w;
}

QPainterPath pfadX() {
    QPainterPath w = linienzug({{0, 0}, {1, 1}});
    w.addPath(linienzug({{1, 0}, {0, 1}}));
    return w;
}

// y with its descender below the unit box
QPainterPath pfadY() {
    QPainterPath w = linienzug({{0, 0}, {0.5, 0.9}});
    w.addPath(linienzug({{1, 0}, {0.2, 1.5}}));
    return w;
}

// 1 with its stem on the right edge of the box
QPainterPath pfad1() {
    QPainterPath w = linienzug({{1, 0}, {1, 1}});
    w.addPath(linienzug({{0, 0.32}, {0.75, 0.06}}));
    return w;
}

QPainterPath pfad2() {
    QPainterPath w;
    w.moveTo(0, 0.22);
    w.cubicTo(0.12, -0.06, 1.0, -0.1, 1.0, 0.3);
    w.cubicTo(1.0, 0.55, 0.35, 0.7, 0, 1);
    w.lineTo(1, 1);
    return w;
}

void grossbuchstabe(QPainter& p, const QPainterPath& pfad, const QColor& farbe) {
    // stems on 4 and 12, top and bottom on 3 and 13: a 10 x 12 letter
    glyphe(p, pfad, QRectF(4, 3, 8, 10), farbe, 2.0);
}

// A curve y(x) for x from x0 to x1, sampled finely.
QPainterPath kurve(double x0, double x1, const std::function<double(double)>& y,
                   double schritt = 0.125) {
    QPainterPath w;
    w.moveTo(x0, y(x0));
    for (double x = x0 + schritt; x < x1; x += schritt)
        w.lineTo(x, y(x));
    w.lineTo(x1, y(x1));
    return w;
}

void zeichneKurve(QPainter& p, const QPainterPath& w, const QColor& farbe, double breite = 1.25) {
    p.strokePath(w, stift(farbe, breite, Qt::RoundCap, Qt::RoundJoin));
}

// The signal band of the waveform pictures: zero line at 8, peaks at 8 -+ 5.
constexpr double NULLINIE = 8.0;
constexpr double SPITZE = 5.0;
constexpr double LINKS = 1.0;
constexpr double RECHTS = 15.0;

// Amplitude modulation: a carrier of two pixels' period inside an envelope
// with two bulges, drawn from peak to peak so that the envelope stands out at
// 16 pixels.
double amHuelle(double x) { return SPITZE * (0.6 + 0.4 * std::cos(2 * PI * (x - 4.5) / 7.0)); }

QPainterPath amSignal() {
    QPainterPath w;
    bool oben = true;
    for (double x = 1.5; x <= 14.5; x += 1.0) {
        const QPointF pt(x, NULLINIE + (oben ? -amHuelle(x) : amHuelle(x)));
        if (x == 1.5)
            w.moveTo(pt);
        else
            w.lineTo(pt);
        oben = !oben;
    }
    return w;
}

// Frequency modulation: constant amplitude, the carrier dense in the middle
// (a period of about 3.3 pixels) and sparse at the edges (about 6 pixels).
double fmPhase(double x) {
    constexpr double mitte = 0.235, hub = 0.065, laenge = RECHTS - LINKS;
    return 2 * PI * (mitte * (x - LINKS) - hub * laenge / (2 * PI) * std::sin(2 * PI * (x - LINKS) / laenge));
}

QPainterPath fmSignal() {
    return kurve(LINKS, RECHTS, [](double x) { return NULLINIE - 0.9 * SPITZE * std::sin(fmPhase(x)); });
}

// Phase modulation: a carrier whose phase jumps by half a period in the
// middle, right at a crest, so that the jump spans the whole height.
constexpr double PM_SPRUNG = 8.0;
double pmWert(double x) {
    const double phase = 2 * PI * (x - LINKS) / 5.6 + (x >= PM_SPRUNG ? PI : 0.0);
    return NULLINIE - 0.9 * SPITZE * std::sin(phase);
}

QPainterPath pmSignal() {
    // up to the jump from the left, then straight down, then on
    QPainterPath w = kurve(LINKS, PM_SPRUNG, [](double x) { return pmWert(std::min(x, PM_SPRUNG - 1e-9)); });
    w.lineTo(PM_SPRUNG, pmWert(PM_SPRUNG));
    w.connectPath(kurve(PM_SPRUNG, RECHTS, pmWert));
    return w;
}

// An arrow to the right: a shaft two pixels wide ending in a filled head.
void pfeil(QPainter& p, const QPainterPath& schaft, const QPointF& spitze) {
    p.strokePath(schaft, stift(TINTE, 2.0, Qt::FlatCap));
    QPolygonF kopf;
    kopf << spitze << QPointF(spitze.x() - 4.5, spitze.y() - 4) << QPointF(spitze.x() - 4.5, spitze.y() + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(TINTE);
    p.drawPolygon(kopf);
    p.setBrush(Qt::NoBrush);
}

void wand(QPainter& p, const QRectF& r) {
    p.setPen(stift(TINTE, 1.0));
    p.setBrush(HINDERNIS);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void maleBild(QPainter& p, Bild bild, const QColor& tinte) {
    switch (bild) {
    case Bild::BuchstabeQ: grossbuchstabe(p, pfadQ(), tinte); break;
    case Bild::BuchstabeM: grossbuchstabe(p, pfadM(), tinte); break;
    case Bild::BuchstabeK: grossbuchstabe(p, pfadK(), tinte); break;
    case Bild::BuchstabeD: grossbuchstabe(p, pfadD(), tinte); break;
    case Bild::BuchstabeP: grossbuchstabe(p, pfadP(), tinte); break;

    case Bild::Koeffizienten:
        glyphe(p, pfadX(), QRectF(1.5, 5.5, 5, 6), tinte, 1.5);
        glyphe(p, pfadY(), QRectF(8.5, 5.5, 6, 6), tinte, 1.5);
        break;
    case Bild::Muster1:
    case Bild::Muster2:
        glyphe(p, pfadM(), QRectF(1.5, 3.5, 6, 9), tinte, 1.5);
        glyphe(p, bild == Bild::Muster1 ? pfad1() : pfad2(),
               bild == Bild::Muster1 ? QRectF(10.5, 3.5, 3, 9) : QRectF(10, 3.5, 4.5, 9), tinte, 1.5);
        break;
    case Bild::Dreieck:
        zeichneKurve(p, linienzug({{1, 12.5}, {4.5, 3.5}, {8, 12.5}, {11.5, 3.5}, {15, 12.5}}), KURVE, 1.5);
        break;
    case Bild::Rampe:
        zeichneKurve(p, linienzug({{1.5, 12.5}, {7.5, 3.5}, {7.5, 12.5}, {14.5, 3.5}, {14.5, 12.5}}), KURVE, 1.5);
        break;
    case Bild::Trapez:
        zeichneKurve(p, linienzug({{1, 12.5}, {4, 12.5}, {6.5, 3.5}, {9.5, 3.5}, {12, 12.5}, {15, 12.5}}), KURVE, 1.5);
        break;

    case Bild::Ruhelinie:
        p.strokePath(linienzug({{2, 8}, {14, 8}}), stift(KURVE, 2.0, Qt::FlatCap));
        break;
    case Bild::AmSignal: zeichneKurve(p, amSignal(), KURVE, 1.0); break;
    case Bild::FmSignal: zeichneKurve(p, fmSignal(), KURVE); break;
    case Bild::PmSignal: zeichneKurve(p, pmSignal(), KURVE); break;

    case Bild::IdealerKanal:
        pfeil(p, linienzug({{1, 8}, {11, 8}}), {15, 8});
        break;
    case Bild::Bandbegrenzung:
        // a wall with a narrow gap
        wand(p, QRectF(6.5, 0.5, 4, 5));
        wand(p, QRectF(6.5, 10.5, 4, 5));
        pfeil(p, linienzug({{1, 8}, {11, 8}}), {15, 8});
        break;
    case Bild::Daempfung: {
        // the signal runs between two long absorbing bars
        for (const QRectF& balken : {QRectF(0.5, 0.5, 15, 3.5), QRectF(0.5, 12, 15, 3.5)}) {
            p.save();
            p.setClipRect(balken);
            p.setPen(stift(HINDERNIS, 1.0, Qt::FlatCap));
            for (double x = -4; x < 16; x += 2.5)
                p.drawLine(QPointF(x, balken.bottom()), QPointF(x + balken.height(), balken.top()));
            p.restore();
            p.setPen(stift(TINTE, 1.0));
            p.drawRect(balken);
        }
        pfeil(p, linienzug({{1, 8}, {11, 8}}), {15, 8});
        break;
    }
    case Bild::Phasenverzerrung:
        pfeil(p, linienzug({{1, 11}, {6, 11}, {8, 5}, {11, 5}}), {15, 5});
        break;

    case Bild::AmDemodulation:
        zeichneKurve(p, amSignal(), BLASSKURVE, 1.0);
        zeichneKurve(p, kurve(LINKS, RECHTS, [](double x) { return NULLINIE - amHuelle(x); }), KURVE, 1.75);
        break;
    case Bild::FmDemodulation:
        zeichneKurve(p, fmSignal(), BLASSKURVE, 1.0);
        zeichneKurve(p, kurve(LINKS, RECHTS, [](double x) {
                         return NULLINIE + 3.5 * std::cos(2 * PI * (x - LINKS) / 14.0);
                     }), KURVE, 1.75);
        break;
    case Bild::PmDemodulation:
        zeichneKurve(p, pmSignal(), BLASSKURVE, 1.0);
        zeichneKurve(p, linienzug({{LINKS, 11}, {PM_SPRUNG, 11}, {PM_SPRUNG, 5}, {RECHTS, 5}}), KURVE, 1.75);
        break;

    case Bild::Von2Nach1:
    case Bild::Von1Nach2: {
        const bool nach1 = bild == Bild::Von2Nach1;
        // the source small and red on the left, an arrow, the target large on the right
        glyphe(p, nach1 ? pfad2() : pfad1(), nach1 ? QRectF(1, 5.5, 3, 6) : QRectF(1.5, 5.5, 2.5, 6), QUELLROT, 1.5);
        glyphe(p, nach1 ? pfad1() : pfad2(), nach1 ? QRectF(12, 3, 2, 10) : QRectF(11, 3, 3.5, 10), tinte, 2.0);
        p.strokePath(linienzug({{5, 8.5}, {8, 8.5}}), stift(tinte, 1.0, Qt::FlatCap));
        p.setPen(Qt::NoPen);
        p.setBrush(tinte);
        p.drawPolygon(QPolygonF({QPointF(7.5, 6), QPointF(10, 8.5), QPointF(7.5, 11)}));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case Bild::Haken:
        p.strokePath(linienzug({{2.5, 8}, {6, 11.5}, {13.5, 3.5}}), stift(tinte, 2.25, Qt::FlatCap));
        break;
    }
}

// A toolbar picture at `kante` x `kante` device pixels.
QImage symbolBild(Bild bild, int kante, const QColor& tinte = TINTE) {
    QImage img(kante, kante, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / double(SYMBOLKANTE), kante / double(SYMBOLKANTE));
    maleBild(p, bild, tinte);
    return img;
}

// A group label as a disabled button shows it: the letter dark grey with a
// white engraved edge, readable on the light toolbar.
QImage beschriftungDeaktiviert(Bild bild, int kante) {
    QImage img(kante, kante, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const int versatz = std::max(1, kante / SYMBOLKANTE);
    p.drawImage(versatz, versatz, symbolBild(bild, kante, DEAKTIVIERT_LICHT));
    p.drawImage(0, 0, symbolBild(bild, kante, DEAKTIVIERT));
    return img;
}

// --- Program icon ------------------------------------------------------------

QImage programmBild(int kante) {
    QImage img(kante, kante, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = kante / 16.0;
    const double px = 1.0 / s; // one device pixel on the 16 grid
    p.scale(s, s);

    // the screen
    const QRectF schirm(0.5 * px, 0.5 * px, 16 - px, 16 - px);
    QLinearGradient grund(0, 0, 0, 16);
    grund.setColorAt(0, QColor(18, 70, 52));
    grund.setColorAt(1, QColor(6, 32, 24));
    p.setPen(QPen(QColor(20, 20, 20), px));
    p.setBrush(grund);
    p.drawRoundedRect(schirm, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);

    if (kante >= 32) {
        p.setPen(QPen(QColor(90, 170, 130, 90), px));
        for (double g : {4.0, 12.0}) {
            p.drawLine(QPointF(g, 1.5), QPointF(g, 14.5));
            p.drawLine(QPointF(1.5, g), QPointF(14.5, g));
        }
        p.setPen(QPen(QColor(90, 170, 130, 150), px));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    }

    // an AM signal: the carrier within an envelope of two bulges
    auto huelle = [](double x) { return 5.5 * (0.6 + 0.4 * std::cos(2 * PI * (x - 5.0) / 6.0)); };
    const QColor leuchtgruen(90, 255, 130);
    if (kante < 32) {
        QPainterPath w;
        bool oben = true;
        for (double x = 2.5; x <= 13.5; x += 1.0) {
            const QPointF pt(x, 8 + (oben ? -huelle(x) : huelle(x)));
            if (x == 2.5)
                w.moveTo(pt);
            else
                w.lineTo(pt);
            oben = !oben;
        }
        p.strokePath(w, QPen(leuchtgruen, px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        QPen gestrichelt(QColor(255, 210, 60), 1.0 * px, Qt::DashLine, Qt::FlatCap);
        p.strokePath(kurve(2, 14, [&](double x) { return 8 - huelle(x); }), gestrichelt);
        p.strokePath(kurve(2, 14, [&](double x) { return 8 + huelle(x); }), gestrichelt);
        const double traegerperiode = 2.0;
        p.strokePath(kurve(2, 14,
                           [&](double x) {
                               return 8 - huelle(x) * std::sin(2 * PI * (x - 2) / traegerperiode);
                           },
                           0.05),
                     QPen(leuchtgruen, 1.5 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    return img;
}

// --- Icon engine ---------------------------------------------------------------

// The style's rendering of a picture in another mode (disabled grey,
// selected tint), as Qt does it for icons made of pixmaps.
QPixmap stilbild(QIcon::Mode modus, const QPixmap& normal) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return normal;
    QStyleOption opt(0);
    opt.palette = QGuiApplication::palette();
    QPixmap erzeugt = QApplication::style()->generatedIconPixmap(modus, normal, &opt);
    return erzeugt.isNull() ? normal : erzeugt;
}

class Symbolmaler final : public QIconEngine {
public:
    using Maler = std::function<QImage(int kante, QIcon::Mode)>;

    Symbolmaler(Maler maler, bool eigenerDeaktiviert, QList<QSize> groessen)
        : maler_(std::move(maler)), eigenerDeaktiviert_(eigenerDeaktiviert), groessen_(std::move(groessen)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode modus, QIcon::State zustand) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize kante = actualSize(rect.size(), modus, zustand);
        QPixmap pm = pixmap(kante * dpr, modus, zustand);
        pm.setDevicePixelRatio(dpr);
        const QRect ziel(rect.x() + (rect.width() - kante.width()) / 2,
                         rect.y() + (rect.height() - kante.height()) / 2, kante.width(), kante.height());
        painter->drawPixmap(ziel, pm);
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int k = std::min(groesse.width(), groesse.height());
        return {k, k};
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State) override {
        const int kante = std::min(groesse.width(), groesse.height());
        if (kante <= 0)
            return {};
        const bool eigen = modus == QIcon::Normal || modus == QIcon::Active ||
                           (modus == QIcon::Disabled && eigenerDeaktiviert_);
        const QIcon::Mode gemalt = eigen ? modus : QIcon::Normal;
        const int schluessel = kante * 4 + (gemalt == QIcon::Disabled ? 1 : 0);
        auto it = zwischenspeicher_.find(schluessel);
        if (it == zwischenspeicher_.end())
            it = zwischenspeicher_.insert(schluessel, QPixmap::fromImage(maler_(kante, gemalt)));
        return eigen ? *it : stilbild(modus, *it);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return groessen_; }
    QString key() const override { return QStringLiteral("signalwerk-symbol"); }
    QIconEngine* clone() const override { return new Symbolmaler(*this); }
    bool isNull() override { return false; }

private:
    Symbolmaler(const Symbolmaler&) = default;

    Maler maler_;
    bool eigenerDeaktiviert_;
    QList<QSize> groessen_;
    QHash<int, QPixmap> zwischenspeicher_;
};

} // namespace

QIcon symbolbild(int befehl) {
    const Knopf* k = knopf(befehl);
    if (!k)
        return {};
    const Bild bild = k->bild;
    const bool beschriftung = k->beschriftung;
    auto maler = [bild, beschriftung](int kante, QIcon::Mode modus) {
        return beschriftung && modus == QIcon::Disabled ? beschriftungDeaktiviert(bild, kante)
                                                        : symbolBild(bild, kante);
    };
    return QIcon(new Symbolmaler(maler, beschriftung,
                                 {QSize(SYMBOLKANTE, SYMBOLKANTE), QSize(2 * SYMBOLKANTE, 2 * SYMBOLKANTE)}));
}

QIcon programmsymbol() {
    return QIcon(new Symbolmaler([](int kante, QIcon::Mode) { return programmBild(kante); }, false,
                                 {QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

} // namespace signalwerk
