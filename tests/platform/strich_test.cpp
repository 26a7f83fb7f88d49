// The one-pixel lines drawn straight into the image against Qt's aliased
// cosmetic pen: every case is drawn once by QPainter and once by the
// rasteriser on identical images, and every pixel must agree. Thousands of
// polylines from a fixed seed (curves, zigzags, turns back, repeated points,
// points far outside in every direction) plus hand-picked ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/zeichnen/strich.h"
#include "platform/zeichnen/zeichenflaeche.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace signalwerk {
namespace {

const QRgb GRUND = qRgb(250, 250, 240);
const QRgb TINTE = qRgb(10, 90, 200);

enum class Aufruf { Linienzug, Linie };

struct Fall {
    QSize groesse;
    std::vector<QPoint> punkte;
    Aufruf aufruf = Aufruf::Linienzug;
};

QImage grund(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(GRUND);
    return bild;
}

// Drawn as the drawing surface asks Qt for a one-pixel line.
QImage mitQt(const Fall& f) {
    QImage bild = grund(f.groesse);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setPen(QPen(QColor(TINTE), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (f.aufruf == Aufruf::Linie)
        maler.drawLine(f.punkte[0], f.punkte[1]);
    else
        maler.drawPolyline(f.punkte.data(), static_cast<int>(f.punkte.size()));
    return bild;
}

QImage mitStrich(const Fall& f) {
    QImage bild = grund(f.groesse);
    if (f.aufruf == Aufruf::Linie)
        strich::linie(bild, f.punkte[0], f.punkte[1], TINTE);
    else
        strich::linienzug(bild, f.punkte, TINTE);
    return bild;
}

// The first pixel that differs, as text; empty when none does.
std::string ersterUnterschied(const QImage& qt, const QImage& eigen) {
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (qt.pixel(x, y) != eigen.pixel(x, y)) {
                std::ostringstream s;
                s << "(" << x << "," << y << ") Qt " << (qt.pixel(x, y) == TINTE ? "Tinte" : "Grund") << ", eigen "
                  << (eigen.pixel(x, y) == TINTE ? "Tinte" : "Grund");
                return s.str();
            }
    return {};
}

std::string beschreibe(const Fall& f) {
    std::ostringstream s;
    s << (f.aufruf == Aufruf::Linie ? "Linie" : "Linienzug") << " in " << f.groesse.width() << "x"
      << f.groesse.height() << ":";
    // A long curve is cut short: the case's number and the seed find it again.
    const std::size_t gezeigt = std::min<std::size_t>(f.punkte.size(), 24);
    for (std::size_t i = 0; i < gezeigt; ++i)
        s << " " << f.punkte[i].x() << "," << f.punkte[i].y();
    if (gezeigt < f.punkte.size())
        s << " ... (" << f.punkte.size() << " Punkte)";
    return s.str();
}

// Checks every case; stops at the first that differs and prints it.
void vergleiche(const std::vector<Fall>& faelle) {
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const QImage qt = mitQt(faelle[i]), eigen = mitStrich(faelle[i]);
        if (qt == eigen)
            continue;
        const std::string unterschied = ersterUnterschied(qt, eigen);
        ASSERT_TRUE(unterschied.empty()) << "Fall " << i << ": " << beschreibe(faelle[i]) << "\nerstes Pixel "
                                         << unterschied;
    }
}

// Random cases of one kind of path, all from one seed.
class Zufall {
public:
    explicit Zufall(unsigned saat) : gen_(saat) {}

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen_); }
    QSize groesse() { return zahl(0, 9) == 0 ? QSize(zahl(1, 400), zahl(1, 300)) : QSize(zahl(1, 48), zahl(1, 40)); }

    // Anywhere in or near the image.
    QPoint nahe(QSize g) { return {zahl(-4, g.width() + 3), zahl(-4, g.height() + 3)}; }

    // Far outside in one of eight directions, or near.
    QPoint weit(QSize g) {
        static const int weiten[] = {100, 5000, 1000000, 2000000000};
        const int w = weiten[zahl(0, 3)];
        const int sx = zahl(-1, 1), sy = zahl(-1, 1);
        return {sx * w + (sx == 0 ? zahl(0, g.width()) : zahl(-3, 3)),
                sy * w + (sy == 0 ? zahl(0, g.height()) : zahl(-3, 3))};
    }

    // Anywhere within a random reach, at any slope.
    QPoint irgendwo(QSize g) {
        static const int weiten[] = {60, 3000, 1000000, 2000000000};
        const int w = weiten[zahl(0, 3)];
        return {zahl(-w, w) / 2 + g.width() / 2, zahl(-w, w) / 2 + g.height() / 2};
    }

    // A sampled curve: small steps, often repeating a point or turning back.
    std::vector<QPoint> kurve(QSize g) {
        std::vector<QPoint> p{nahe(g)};
        const int n = zahl(1, 40), weite = zahl(1, 4);
        for (int i = 0; i < n; ++i)
            p.push_back(p.back() + QPoint(zahl(-weite, weite), zahl(-weite, weite)));
        return p;
    }

    // Long jumps across the image, some far outside.
    std::vector<QPoint> spruenge(QSize g) {
        std::vector<QPoint> p;
        const int n = zahl(1, 8);
        for (int i = 0; i <= n; ++i)
            p.push_back(zahl(0, 3) == 0 ? weit(g) : zahl(0, 2) == 0 ? irgendwo(g) : nahe(g));
        if (zahl(0, 5) == 0)
            p.push_back(p.front()); // closed
        return p;
    }

    // Steps along one axis with a rare step aside: shallow and steep runs.
    std::vector<QPoint> treppe(QSize g) {
        std::vector<QPoint> p{nahe(g)};
        const bool waagrecht = zahl(0, 1) == 0;
        const int n = zahl(1, 30);
        for (int i = 0; i < n; ++i) {
            const int lang = zahl(-1, 6), quer = zahl(0, 4) == 0 ? zahl(-1, 1) : 0;
            p.push_back(p.back() + (waagrecht ? QPoint(lang, quer) : QPoint(quer, lang)));
        }
        return p;
    }

private:
    std::mt19937 gen_;
};

TEST(Strich, ZufaelligeLinienzuegeWieQt) {
    Zufall z(20261217);
    std::vector<Fall> faelle;
    for (int i = 0; i < 6000; ++i) {
        Fall f;
        f.groesse = z.groesse();
        switch (i % 3) {
        case 0: f.punkte = z.kurve(f.groesse); break;
        case 1: f.punkte = z.spruenge(f.groesse); break;
        default: f.punkte = z.treppe(f.groesse); break;
        }
        faelle.push_back(std::move(f));
    }
    vergleiche(faelle);
}

TEST(Strich, ZufaelligeLinienWieQt) {
    Zufall z(1217);
    std::vector<Fall> faelle;
    for (int i = 0; i < 3000; ++i) {
        Fall f{z.groesse(), {}, Aufruf::Linie};
        for (int k = 0; k < 2; ++k)
            f.punkte.push_back(z.zahl(0, 3) == 0 ? z.weit(f.groesse) : z.zahl(0, 2) == 0 ? z.irgendwo(f.groesse) : z.nahe(f.groesse));
        if (i % 10 == 0)
            f.punkte[1] = f.punkte[0];
        faelle.push_back(std::move(f));
    }
    vergleiche(faelle);
}

TEST(Strich, AusgesuchteFaelleWieQt) {
    const QSize s(31, 23);
    const int fern = 2000000000;
    const std::vector<Fall> faelle = {
        {s, {{3, 5}, {25, 5}}},                       // horizontal
        {s, {{25, 5}, {3, 5}}},                       // backwards
        {s, {{7, 2}, {7, 20}}},                       // vertical
        {s, {{7, 20}, {7, 2}}},                       // upwards
        {s, {{2, 2}, {20, 20}}},                      // diagonal
        {s, {{20, 2}, {2, 20}}},                      // the other diagonal
        {s, {{2, 2}, {28, 9}}},                       // shallow
        {s, {{2, 2}, {9, 21}}},                       // steep
        {s, {{5, 5}, {5, 5}}},                        // one point twice: nothing
        {s, {{4, 4}, {10, 4}, {10, 4}, {16, 4}}},     // a repeated point
        {s, {{4, 4}, {20, 4}, {8, 4}, {25, 4}}},      // back and forth
        {s, {{4, 4}, {4, 18}, {4, 6}}},               // up and down again
        {s, {{4, 4}, {20, 4}, {20, 18}, {4, 18}, {4, 4}}}, // closed rectangle
        {s, {{4, 4}, {5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 7}}}, // a curve's small steps
        {s, {{-fern, 11}, {fern, 12}}},               // across from far left to far right
        {s, {{15, -fern}, {16, fern}}},               // across from far above to far below
        {s, {{-fern, -fern}, {fern, fern}}},          // the diagonal from far away
        {s, {{10, 10}, {fern, 11}, {12, 12}}},        // out to the far right and back
        {s, {{10, 10}, {-fern, 9}, {12, 12}}},        // far left
        {s, {{10, 10}, {11, -fern}, {12, 12}}},       // far above
        {s, {{10, 10}, {11, fern}, {12, 12}}},        // far below
        {s, {{0, 0}, {30, 0}, {30, 22}, {0, 22}, {0, 0}}}, // along the image's edges
        {s, {{-1, -1}, {31, -1}, {31, 23}, {-1, 23}}},     // just outside them
        {s, {{-1, 5}, {-1, 15}, {5, 15}}},                 // a joint in the column left of the image
        {{1, 1}, {{0, 0}, {0, 0}, {1, 1}, {-1, 0}}},        // a one-pixel image
        {s, {{6, 6}, {6, 6}}, Aufruf::Linie},               // a line of no length is its point
        {s, {{-3, 4}, {8, 4}}, Aufruf::Linie},              // starting outside
        {s, {{3, 4}, {3, 4}, {3, 4}}},                      // one point thrice
        {s, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {5, 5}}}, // the ends of int
        {s, {{INT_MIN, 7}, {INT_MAX, 9}}, Aufruf::Linie},
    };
    vergleiche(faelle);
}

// The plots' curves: thousands of sampled points across a full-HD picture,
// steep and shallow, some running off its edges.
TEST(Strich, LangeKurvenImGrossenBildWieQt) {
    Zufall z(4000);
    std::vector<Fall> faelle;
    for (int i = 0; i < 12; ++i) {
        Fall f{{1920, 1080}, {}};
        const double amplitude = z.zahl(10, 900), perioden = z.zahl(1, 200) / 4.0, mitte = z.zahl(0, 1080);
        const int n = z.zahl(1000, 4000), rauschen = z.zahl(0, 3);
        for (int k = 0; k < n; ++k) {
            const double x = k * 1920.0 / n;
            const double y = mitte - amplitude * std::sin(2 * M_PI * perioden * k / n);
            f.punkte.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)) + z.zahl(-rauschen, rauschen));
        }
        faelle.push_back(std::move(f));
    }
    vergleiche(faelle);
}

// Through the drawing surface: a one-pixel pen takes the rasteriser, with
// the points mapped by the surface, between lines Qt draws (dotted) with the
// surface's painter open. At pixel ratio 2 a one-pixel pen is two image
// pixels wide and stays with Qt.
TEST(Strich, DieFlaecheZeichnetWieQtAuchHochaufloesend) {
    const std::vector<QPoint> zug = {{3, 40}, {10, 7}, {10, 7}, {25, 30}, {60, 31}, {61, -500}, {90, 20}, {3, 40}};
    const std::vector<QPoint> punktiert = {{0, 0}, {80, 50}};
    const QRgb ROT = qRgb(220, 0, 0);
    for (const double dpr : {1.0, 2.0}) {
        Zeichenflaeche f(QSize(80, 50), dpr);
        f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        f.setzeFensterausdehnung(100, 100);
        f.setzeViewportausdehnung(93, 93);
        f.waehleStift(Stift{QColor(ROT), 1, Linienart::Gepunktet});
        f.linienzug(punktiert);
        f.waehleStift(Stift{QColor(TINTE), 1, Linienart::Durchgezogen});
        f.linienzug(zug);
        f.linie({5, 5}, {70, 12});
        f.linie({50, 45}, {50, 45});
        f.waehleStift(Stift{QColor(ROT), 1, Linienart::Gepunktet});
        f.linie({0, 40}, {90, 0});

        QImage soll(f.bild().size(), QImage::Format_RGB32);
        soll.fill(Qt::white);
        QPainter maler(&soll);
        auto stift = [dpr](QRgb farbe, bool gepunktet) {
            QPen pen = dpr == 1.0 ? QPen(QColor(farbe), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
                                  : QPen(QColor(farbe), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            if (gepunktet)
                pen.setDashPattern({3 * dpr, 3 * dpr});
            return pen;
        };
        auto bild = [&](QPoint p) {
            const QPointF g = f.zuGeraetF(p);
            return QPoint(static_cast<int>(std::floor(g.x() * dpr + 0.5)), static_cast<int>(std::floor(g.y() * dpr + 0.5)));
        };
        std::vector<QPoint> bildzug;
        for (const QPoint& p : zug)
            bildzug.push_back(bild(p));
        maler.setPen(stift(ROT, true));
        const QPoint punktiertImBild[] = {bild(punktiert[0]), bild(punktiert[1])};
        maler.drawPolyline(punktiertImBild, 2);
        maler.setPen(stift(TINTE, false));
        maler.drawPolyline(bildzug.data(), static_cast<int>(bildzug.size()));
        maler.drawLine(bild({5, 5}), bild({70, 12}));
        maler.drawLine(bild({50, 45}), bild({50, 45}));
        maler.setPen(stift(ROT, true));
        maler.drawLine(bild({0, 40}), bild({90, 0}));
        maler.end();
        EXPECT_EQ(f.bild(), soll) << "Pixelverhaeltnis " << dpr << ", erstes Pixel "
                                  << ersterUnterschied(soll, f.bild());
    }
}

} // namespace
} // namespace signalwerk
