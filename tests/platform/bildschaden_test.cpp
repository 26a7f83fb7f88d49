// A renewal erases only what the last picture drew and shows only the
// parts where the old picture or the new one drew: after every renewal the
// picture must equal one drawn on a freshly filled image, and a screen that
// got only the parts shown must equal it too.
#include "platform/zeichnen/zeichenflaechenwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace signalwerk {
namespace {

const QColor WEISS(255, 255, 255);
const QColor GELB(255, 255, 0);
const QColor ROT(255, 0, 0);
const QColor BLAU(0, 0, 255);
const QColor SCHIRMFARBE(255, 0, 255); // what a screen shows that nobody drew

using Szene = std::function<void(Zeichenflaeche&)>;

// Every scene draws in the top left 200 x 120 client pixels of a larger
// stage, so that the rest shows what a renewal need not touch.
const QSize BEREICH(200, 120);

// The plots' kind of picture, in client pixels: axes, a label, a sine
// curve of `amplitude` shifted by `phase` across the width.
Szene kurve(int amplitude, double phase, QString beschriftung = QStringLiteral("0.200")) {
    return [=](Zeichenflaeche& f) {
        const QSize c = BEREICH;
        f.linie({10, c.height() / 2}, {c.width() - 10, c.height() / 2});
        f.linie({20, 5}, {20, c.height() - 5});
        f.text(c.width() / 2, c.height() / 2 + 4, beschriftung);
        if (amplitude == 0)
            return;
        std::vector<QPoint> punkte;
        for (int x = 20; x < c.width() - 10; ++x)
            punkte.emplace_back(x, c.height() / 2 - static_cast<int>(std::lround(amplitude * std::sin(x * 0.05 + phase))));
        f.waehleStift({BLAU, 1});
        f.linienzug(punkte);
    };
}

// Every other way of drawing: rectangles, wide and dashed pens, XOR lines
// and strokes, pixels, text on an opaque background.
Szene allerlei(int verschiebung) {
    return [=](Zeichenflaeche& f) {
        const int v = verschiebung;
        f.waehlePinsel({GELB, false});
        f.rechteck(5 + v, 5, 40 + v, 30);
        f.fuelleRechteck(150 - v, 80, 190 - v, 110, ROT);
        f.waehleStift({ROT, 5});
        f.linie({60, 90 + v}, {120, 20 + v});
        f.waehleStift({BLAU, 1, Linienart::Gestrichelt});
        f.linie({130 + v, 10}, {130 + v, 70});
        f.setzeRasteroperation(Rasteroperation::Xor);
        f.waehleStift({GELB, 1});
        const QPoint zug[] = {{4 + v, 90}, {12 + v, 45}, {20 + v, 90}};
        f.linienzug(zug);
        f.linie({170, 10 + v}, {195, 40 + v});
        f.setzeRasteroperation(Rasteroperation::Kopieren);
        f.setzePixel(3 + v, 115, ROT);
        f.setzeHintergrundfarbe(GELB);
        f.text(100 - v, 40, QStringLiteral("Träger"));
    };
}

// A stage a picture is renewed on, and the screen it is shown on.
class Buehne {
public:
    virtual ~Buehne() = default;
    virtual Zeichenflaeche& flaeche() = 0;
    // Renews with `szene` and returns the client region to show.
    virtual QRegion erneuere(const Szene& szene) = 0;
    virtual void setzeGroesse(QSize client) = 0;
    virtual void setzeHintergrund(QColor farbe) = 0;
    QColor hintergrund = WEISS;

    // A screen that keeps what it was shown; one of a new size shows
    // nothing drawn.
    QImage schirm;
    void zeige(const QRegion& bereich) {
        const Zeichenflaeche& f = flaeche();
        if (schirm.size() != f.bild().size()) {
            schirm = QImage(f.bild().size(), QImage::Format_RGB32);
            schirm.fill(SCHIRMFARBE);
            schirm.setDevicePixelRatio(f.pixelverhaeltnis());
        }
        QPainter maler(&schirm);
        for (const QRect& r : bereich)
            flaeche().kopiereNach(maler, r);
    }
};

// The real widget; its screen gets the region it would update.
class Widgetbuehne : public Buehne {
public:
    class Bild : public ZeichenflaechenWidget {
    public:
        Szene szene = [](Zeichenflaeche&) {};

    protected:
        void zeichne(Zeichenflaeche& f) override { szene(f); }
    };

    Widgetbuehne() { bild.resize(320, 200); }
    Zeichenflaeche& flaeche() override { return bild.flaeche(); }
    QRegion erneuere(const Szene& szene) override {
        bild.szene = szene;
        bild.neuZeichnen();
        bild.bildAktualisieren();
        return bild.nimmSchaden();
    }
    void setzeGroesse(QSize client) override { bild.resize(client); }
    void setzeHintergrund(QColor farbe) override {
        hintergrund = farbe;
        bild.setzeHintergrundfarbe(farbe);
    }

    Bild bild;
};

// A bare surface at another pixel ratio, renewed as the widget renews it.
class Flaechenbuehne : public Buehne {
public:
    explicit Flaechenbuehne(double pixelverhaeltnis) : f_(QSize(320, 200), pixelverhaeltnis) {}
    Zeichenflaeche& flaeche() override { return f_; }
    QRegion erneuere(const Szene& szene) override {
        f_.zuruecksetzen();
        f_.loescheGezeichnetes(hintergrund);
        szene(f_);
        f_.zuruecksetzen();
        return f_.nimmSchaden();
    }
    void setzeGroesse(QSize client) override { f_.setzeGroesse(client, f_.pixelverhaeltnis(), hintergrund); }
    void setzeHintergrund(QColor farbe) override { hintergrund = farbe; }

private:
    Zeichenflaeche f_;
};

// What a renewal must give: the picture drawn on a freshly filled surface.
QImage frischGezeichnet(QSize client, double pixelverhaeltnis, QColor hintergrund, const Szene& szene) {
    Zeichenflaeche f(client, pixelverhaeltnis);
    f.fuelleAlles(hintergrund);
    szene(f);
    return f.bild().convertToFormat(QImage::Format_RGB32);
}

std::optional<QPoint> ersterUnterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QPoint(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

std::string text(std::optional<QPoint> p) {
    return p ? "erster Unterschied bei (" + std::to_string(p->x()) + ", " + std::to_string(p->y()) + ")" : "gleich";
}

// One step: something happens to the stage, then a renewal draws `szene`.
struct Schritt {
    const char* name;
    Szene szene;
    std::function<void(Buehne&)> vorher = {};
    // A client point far from everything the old and the new picture drew:
    // the renewal need not show it.
    std::optional<QPoint> unberuehrt = std::nullopt;
};

const std::vector<Schritt>& schritte() {
    static const std::vector<Schritt> s = {
        {"erstes Bild", kurve(30, 0.0)},
        {"Kurve verschoben", kurve(30, 0.4), {}, QPoint(300, 180)},
        {"Kurve kleiner", kurve(8, 0.4), {}, QPoint(300, 180)},
        {"Kurve weg, Beschriftung neu", kurve(0, 0.0, QStringLiteral("1.000")), {}, QPoint(300, 180)},
        {"Kurve wieder da", kurve(30, 1.0)},
        {"allerlei", allerlei(0)},
        {"allerlei verschoben", allerlei(6)},
        {"Cursor im Bild, dann erneuert", allerlei(6),
         [](Buehne& b) {
             Zeichenflaeche& f = b.flaeche();
             f.zuruecksetzen();
             f.setzeRasteroperation(Rasteroperation::Xor);
             f.waehleStift({QColor(200, 200, 200), 1});
             f.linie({45, 0}, {45, 119});
             f.setzeRasteroperation(Rasteroperation::Kopieren);
             f.setzePixel(198, 2, ROT);
             f.text(150, 2, QStringLiteral("1,23 V"));
             b.zeige(QRegion(f.clientRechteck())); // a direct drawing shows the whole picture
         }},
        {"neue Grösse", kurve(30, 1.0), [](Buehne& b) { b.setzeGroesse(QSize(360, 230)); }},
        {"neue Hintergrundfarbe", kurve(30, 1.0), [](Buehne& b) { b.setzeHintergrund(GELB); }},
        {"wieder weiss", allerlei(3), [](Buehne& b) { b.setzeHintergrund(WEISS); }},
        {"dasselbe Bild noch einmal", allerlei(3), {}, QPoint(350, 220)},
    };
    return s;
}

void spieleDurch(Buehne& b, const char* art) {
    for (const Schritt& s : schritte()) {
        SCOPED_TRACE(std::string(art) + ": " + s.name);
        if (s.vorher)
            s.vorher(b);
        const QRegion bereich = b.erneuere(s.szene);
        b.zeige(bereich);
        Zeichenflaeche& f = b.flaeche();
        const QImage soll = frischGezeichnet(f.clientgroesse(), f.pixelverhaeltnis(), b.hintergrund, s.szene);
        const std::optional<QPoint> imBild = ersterUnterschied(f.bild(), soll);
        EXPECT_FALSE(imBild) << "Bild: " << text(imBild);
        const std::optional<QPoint> aufDemSchirm = ersterUnterschied(b.schirm, soll);
        EXPECT_FALSE(aufDemSchirm) << "Schirm: " << text(aufDemSchirm);
        if (s.unberuehrt) {
            EXPECT_FALSE(bereich.contains(*s.unberuehrt)) << "nur was sich ändern kann wird gezeigt";
        }
    }
}

TEST(Bildschaden, ErneuerungGleichtEinemFrischGezeichnetenBild) {
    Widgetbuehne widget;
    spieleDurch(widget, "Widget");
    for (double verhaeltnis : {1.0, 2.0, 1.5}) {
        Flaechenbuehne flaeche(verhaeltnis);
        spieleDurch(flaeche, ("Fläche, Pixelverhältnis " + std::to_string(verhaeltnis)).c_str());
    }
}

// Through the event loop as on screen: neuZeichnen() renews once and Qt
// repaints only the region it is given; the window must show exactly the
// new picture.
TEST(Bildschaden, FensterZeigtNachJederErneuerungDasNeueBild) {
    Widgetbuehne b;
    b.bild.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.bild));
    bool kleinerTeilZuerst = false;
    for (const Schritt& s : schritte()) {
        SCOPED_TRACE(s.name);
        if (s.vorher) {
            s.vorher(b);
            b.bild.update(); // as direkteFlaeche() does
        }
        b.bild.szene = s.szene;
        b.bild.neuZeichnen();
        b.bild.neuZeichnen(); // asked twice, renewed once
        // Every other time a paint of a small part (an expose) comes first
        // and renews the picture itself; or someone takes a picture of the
        // widget before, which paints it into that picture, not the window.
        kleinerTeilZuerst = !kleinerTeilZuerst;
        if (kleinerTeilZuerst)
            b.bild.repaint(QRect(0, 0, 8, 8));
        else
            b.bild.grab();
        QTRY_VERIFY(!b.bild.bildVeraltet());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QImage gezeigt =
            b.bild.screen()->grabWindow(b.bild.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage soll = frischGezeichnet(b.bild.size(), b.bild.devicePixelRatioF(), b.hintergrund, s.szene);
        const std::optional<QPoint> unterschied = ersterUnterschied(gezeigt, soll);
        EXPECT_FALSE(unterschied) << text(unterschied);
    }
}

// One-pixel strokes (ours in copy mode, the XOR ones) mark their tiles
// from their points alone, but their pixels reach past a point at a square
// end, at a joint that turns back and at a missing corner. Random strokes
// with turns, repeated points and far-away points, most of them along and
// across tile borders: after an erase each picture must be all background.
TEST(Bildschaden, HaarstricheWerdenGanzGeloescht) {
    std::mt19937 zufall(21);
    std::uniform_int_distribution<int> daneben(-3, 3);
    std::uniform_int_distribution<int> kachel(0, 19);
    std::uniform_int_distribution<int> laenge(1, 40);
    std::uniform_int_distribution<int> fern(0, 9);
    std::uniform_int_distribution<int> wiederholt(0, 5);
    auto punkt = [&] {
        if (fern(zufall) == 0)
            return QPoint(kachel(zufall) * 400 - 4000, kachel(zufall) * 300 - 3000);
        // Near a tile corner of a 16-pixel grid, in or just outside the picture.
        return QPoint(kachel(zufall) * 16 + daneben(zufall), (kachel(zufall) % 13) * 16 + daneben(zufall));
    };
    const QImage leer = frischGezeichnet(QSize(320, 200), 1.0, WEISS, [](Zeichenflaeche&) {});
    for (const Rasteroperation rop : {Rasteroperation::Kopieren, Rasteroperation::Xor}) {
        for (int fall = 0; fall < 300; ++fall) {
            Zeichenflaeche f(QSize(320, 200), 1.0);
            f.fuelleAlles(WEISS);
            f.setzeRasteroperation(rop);
            f.waehleStift({BLAU, 1});
            std::vector<QPoint> punkte(static_cast<std::size_t>(laenge(zufall)));
            for (std::size_t i = 0; i < punkte.size(); ++i)
                punkte[i] = i > 0 && wiederholt(zufall) == 0 ? punkte[i - 1] : punkt();
            f.linienzug(punkte);
            f.loescheGezeichnetes(WEISS);
            const std::optional<QPoint> unterschied =
                ersterUnterschied(f.bild().convertToFormat(QImage::Format_RGB32), leer);
            ASSERT_FALSE(unterschied) << "Fall " << fall << (rop == Rasteroperation::Xor ? " (XOR)" : "") << ": "
                                      << text(unterschied);
        }
    }
}

} // namespace
} // namespace signalwerk
