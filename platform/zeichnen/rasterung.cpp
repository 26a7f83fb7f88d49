#include "platform/zeichnen/rasterung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace signalwerk::rasterung {

namespace {

// The image's pixels as words; RGB32 keeps the alpha byte at 0xff. The
// bits are taken once: QImage::scanLine() checks for sharing at every call.
struct Pixelzugriff {
    Pixelzugriff(QImage& bild, QRgb farbe)
        : bits(bild.bits()), proZeile(bild.bytesPerLine()), breite(bild.width()), hoehe(bild.height()),
          farbe(farbe) {}

    uchar* bits;
    qsizetype proZeile;
    int breite;
    int hoehe;
    QRgb farbe;

    QRgb* zeile(int y) const { return reinterpret_cast<QRgb*>(bits + y * proZeile); }
    void kippe(int x, int y) const {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return;
        QRgb& p = zeile(y)[x];
        p = (p ^ farbe) | 0xff000000u;
    }
    void kippeZeile(int y, int von, int bis) const { // von..bis inclusive
        if (y < 0 || y >= hoehe)
            return;
        von = std::max(von, 0);
        bis = std::min(bis, breite - 1);
        QRgb* z = zeile(y);
        for (int x = von; x <= bis; ++x)
            z[x] = (z[x] ^ farbe) | 0xff000000u;
    }
};

// The pixels from a to b in both directions, ends included. (QRect's
// normalized() would drop a row or column: it takes a backward rectangle as
// reaching one short of its first corner.)
QRect umfassend(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

// Bresenham from a to b; `mitAnfang` false leaves out the first pixel.
void strecke(const Pixelzugriff& p, QPoint a, QPoint b, bool mitAnfang) {
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int fehler = dx + dy;
    int x = a.x();
    int y = a.y();
    bool erster = true;
    for (;;) {
        if (!erster || mitAnfang)
            p.kippe(x, y);
        erster = false;
        if (x == b.x() && y == b.y())
            break;
        const int f2 = 2 * fehler;
        if (f2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (f2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

// The part of a-b inside `r` (Liang-Barsky); false when none is.
bool klippe(QPointF& a, QPointF& b, const QRectF& r) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

// A line whose ends lie far outside the image is cut to the image first,
// so that no pixel outside it is walked (a settings file may scale a chain
// to millions of pixels). Returns false when nothing of it is inside.
bool schneideZu(const QImage& bild, QPoint& a, QPoint& b, bool& mitAnfang) {
    const QRect innen = bild.rect().adjusted(-1, -1, 1, 1);
    if (innen.contains(a) && innen.contains(b))
        return true;
    QPointF fa(a), fb(b);
    if (!klippe(fa, fb, QRectF(innen.topLeft(), innen.bottomRight())))
        return false;
    const QPoint na = fa.toPoint();
    if (na != a)
        mitAnfang = true; // the start is no longer a joint with the segment before
    a = na;
    b = fb.toPoint();
    return true;
}

} // namespace

QRect xorLinie(QImage& bild, QPoint a, QPoint b, QRgb farbe) {
    bool mitAnfang = true;
    if (!schneideZu(bild, a, b, mitAnfang))
        return {};
    strecke(Pixelzugriff(bild, farbe), a, b, true);
    return umfassend(a, b);
}

QRect xorLinienzug(QImage& bild, std::span<const QPoint> punkte, QRgb farbe) {
    QRect bereich;
    const Pixelzugriff p(bild, farbe);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        QPoint a = punkte[i - 1], b = punkte[i];
        bool mitAnfang = i == 1;
        if (!schneideZu(bild, a, b, mitAnfang))
            continue;
        strecke(p, a, b, mitAnfang);
        bereich |= umfassend(a, b);
    }
    return bereich;
}

namespace {

// The x with unten <= k x + c <= oben, as an interval (leer when none).
struct Intervall {
    double von = 0, bis = -1;
    bool leer() const { return von > bis; }
};

Intervall linear(double k, double c, double unten, double oben) {
    if (k == 0)
        return (c >= unten && c <= oben) ? Intervall{-1e300, 1e300} : Intervall{};
    double a = (unten - c) / k, b = (oben - c) / k;
    if (a > b)
        std::swap(a, b);
    return {a, b};
}

Intervall schnitt(Intervall a, Intervall b) { return {std::max(a.von, b.von), std::min(a.bis, b.bis)}; }

// The x within r of the point m on the row at height y.
Intervall kreis(QPointF m, double r, double y) {
    const double h = r * r - (y - m.y()) * (y - m.y());
    if (h < 0)
        return {};
    const double w = std::sqrt(h);
    return {m.x() - w, m.x() + w};
}

} // namespace

QRect xorBreiteLinie(QImage& bild, QPointF a, QPointF b, double breite, QRgb farbe) {
    const double r = breite / 2;
    const QRectF huelle = QRectF(a, b).normalized().adjusted(-r, -r, r, r);
    if (!std::isfinite(huelle.left()) || !std::isfinite(huelle.bottom()) ||
        !huelle.intersects(QRectF(bild.rect())))
        return {};
    // Cut to the image before the conversion: a far end point (1e12) has no
    // int pixel.
    const QRectF sichtbar = huelle.intersected(QRectF(bild.rect()));
    const QRect bereich =
        QRect(QPoint(static_cast<int>(std::floor(sichtbar.left())), static_cast<int>(std::floor(sichtbar.top()))),
              QPoint(static_cast<int>(std::ceil(sichtbar.right())), static_cast<int>(std::ceil(sichtbar.bottom()))))
            .intersected(bild.rect());
    const Pixelzugriff p(bild, farbe);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double laenge = std::hypot(dx, dy);
    // A capsule is convex, so each row meets it in one run: the hull of the
    // runs through the two end discs and the band along the segment.
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const double cy = y + 0.5;
        Intervall lauf = kreis(a, r, cy);
        const Intervall endkreis = kreis(b, r, cy);
        if (laenge > 0) {
            // 0 <= projection <= length and |perpendicular| <= r, both linear in x
            const Intervall laengs = linear(dx / laenge, (cy - a.y()) * dy / laenge - a.x() * dx / laenge, 0, laenge);
            const Intervall quer = linear(dy / laenge, -(cy - a.y()) * dx / laenge - a.x() * dy / laenge, -r, r);
            const Intervall band = schnitt(laengs, quer);
            for (const Intervall& i : {endkreis, band}) {
                if (i.leer())
                    continue;
                lauf = lauf.leer() ? i : Intervall{std::min(lauf.von, i.von), std::max(lauf.bis, i.bis)};
            }
        }
        if (lauf.leer())
            continue;
        // pixels whose centre x + 0.5 lies in the run
        const double von = std::ceil(std::max(lauf.von - 0.5, -1.0));
        const double bis = std::floor(std::min(lauf.bis - 0.5, double(bild.width())));
        if (von <= bis)
            p.kippeZeile(y, static_cast<int>(von), static_cast<int>(bis));
    }
    return bereich;
}

} // namespace signalwerk::rasterung
