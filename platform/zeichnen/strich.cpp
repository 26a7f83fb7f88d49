#include "platform/zeichnen/strich.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace signalwerk::strich {

namespace {

constexpr int keiner = INT_MIN;

struct Pixel {
    int x = keiner;
    int y = keiner;
    friend bool operator==(Pixel, Pixel) = default;
};

// The direction a segment is walked in; a turn back along the same axis
// gives the joint a square end.
enum Richtung : unsigned {
    Abwaerts = 1,
    Aufwaerts = 2,
    Rechtshin = 4,
    Linkshin = 8,
};
constexpr unsigned senkrecht = Abwaerts | Aufwaerts;
constexpr unsigned waagrecht = Rechtshin | Linkshin;

// Which ends of a segment reach half a pixel beyond its point.
enum Ende : unsigned { Anfang = 1, Schluss = 2 };

unsigned vertauscht(unsigned enden) { return ((enden & Anfang) << 1) | ((enden & Schluss) >> 1); }

// 1/64 pixel, cut towards zero.
int sechzigstel(double v) { return static_cast<int>(v * 64.); }

// zaehler / nenner in 16.16 fixed point.
int verhaeltnis16(int zaehler, int nenner) {
    if (std::abs(zaehler) > 0x7fff)
        return static_cast<int>(static_cast<long long>(zaehler) * 65536 / nenner);
    return zaehler * 65536 / nenner;
}

// One stroke: the image and what the segment before left behind for the
// joint (its last pixel, its direction).
class Zug {
public:
    Zug(QImage& bild, QRgb farbe)
        : bits_(reinterpret_cast<QRgb*>(bild.bits())), proZeile_(bild.bytesPerLine() / 4), breite_(bild.width()),
          hoehe_(bild.height()), farbe_(farbe | 0xff000000u) {}

    // Draws the segment from a to b; `enden` says which of its ends are
    // square. With `nurMerken` nothing is drawn: the segment only leaves its
    // direction and last pixel for the joint with the next.
    void strecke(QPoint a, QPoint b, unsigned enden, bool nurMerken = false);
    void punkt(QPoint p) { setze(p.x(), p.y()); }

private:
    bool imBild(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(breite_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(hoehe_);
    }
    void setze(int x, int y) const {
        if (imBild(x, y))
            bits_[y * proZeile_ + x] = farbe_;
    }
    template <bool Senkrecht>
    void lauf(int h, int hs, int n, int schritt) const;
    // Segments are cut to the image grown by one pixel.
    bool inGrenzen(QPoint p) const {
        return static_cast<unsigned>(p.x()) + 1u <= static_cast<unsigned>(breite_) + 2u &&
               static_cast<unsigned>(p.y()) + 1u <= static_cast<unsigned>(hoehe_) + 2u;
    }
    bool schneide(double& x1, double& y1, double& x2, double& y2);
    bool schneideAchse(double& a1, double& b1, double& a2, double& b2, double min, double max);
    void ziehe(int ax, int ay, int ex, int ey, unsigned enden, bool nurMerken);
    template <bool Senkrecht>
    void gehe(int h1, int n1, int h2, int n2, unsigned enden, bool nurMerken);

    QRgb* bits_;
    qsizetype proZeile_;
    int breite_;
    int hoehe_;
    QRgb farbe_;
    Pixel letztes_;
    unsigned letzteRichtung_ = 0; // none yet
    bool letzteAchsnah_ = false;
};

// Clipping along one axis (a), moving the other coordinate (b) with it, in
// floating point so that no far-away point overflows. A cut end breaks the
// joint with the next segment.
bool Zug::schneideAchse(double& a1, double& b1, double& a2, double& b2, double min, double max) {
    if (a1 < min) {
        if (a2 <= min)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (min - a1);
        a1 = min;
    } else if (a1 > max) {
        if (a2 >= max)
            return true;
        b1 += (b2 - b1) / (a2 - a1) * (max - a1);
        a1 = max;
    }
    if (a2 < min) {
        letztes_.x = keiner;
        b2 += (b2 - b1) / (a2 - a1) * (min - a2);
        a2 = min;
    } else if (a2 > max) {
        letztes_.x = keiner;
        b2 += (b2 - b1) / (a2 - a1) * (max - a2);
        a2 = max;
    }
    return false;
}

// True when nothing of the segment is left.
bool Zug::schneide(double& x1, double& y1, double& x2, double& y2) {
    if (schneideAchse(x1, y1, x2, y2, -1.0, breite_ + 1.0) || schneideAchse(y1, x1, y2, x2, -1.0, hoehe_ + 1.0)) {
        letztes_.x = keiner;
        return true;
    }
    return false;
}

void Zug::strecke(QPoint a, QPoint b, unsigned enden, bool nurMerken) {
    // Most segments lie inside: nothing to cut, the ends exact in 1/64.
    if (inGrenzen(a) && inGrenzen(b)) {
        ziehe(a.x() * 64, a.y() * 64, b.x() * 64, b.y() * 64, enden, nurMerken);
        return;
    }
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (!schneide(x1, y1, x2, y2))
        ziehe(sechzigstel(x1), sechzigstel(y1), sechzigstel(x2), sechzigstel(y2), enden, nurMerken);
}

// A segment in 1/64 pixel, walked along its longer axis; one of no length
// draws nothing and leaves the joint as it was.
void Zug::ziehe(int ax, int ay, int ex, int ey, unsigned enden, bool nurMerken) {
    const int dx = std::abs(ex - ax), dy = std::abs(ey - ay);
    if (dx < dy)
        gehe<true>(ay, ax, ey, ex, enden, nurMerken);
    else if (dx != 0)
        gehe<false>(ax, ay, ex, ey, enden, nurMerken);
}

// Walks a segment along its longer axis h (in 1/64 pixel) from h1 to h2,
// the shorter axis n following, and leaves the pixel it ends on for the
// joint with the next segment.
template <bool Senkrecht>
void Zug::gehe(int h1, int n1, int h2, int n2, unsigned enden, bool nurMerken) {
    auto pixel = [](int h, int n) { return Senkrecht ? Pixel{n, h} : Pixel{h, n}; };
    unsigned richtung = Senkrecht ? Abwaerts : Rechtshin;
    const bool rueckwaerts = h1 > h2;
    if (rueckwaerts) {
        std::swap(h1, h2);
        std::swap(n1, n2);
        enden = vertauscht(enden);
        richtung = Senkrecht ? Aufwaerts : Linkshin;
    }
    const int schritt = verhaeltnis16(n2 - n1, h2 - h1);
    int n = n1 * 1024;
    // Turning back on the same axis: the joint is an end.
    if (!nurMerken && (letzteRichtung_ ^ (Senkrecht ? senkrecht : waagrecht)) == richtung)
        enden |= rueckwaerts ? Schluss : Anfang;
    if (enden & Anfang) {
        h1 -= 32;
        n -= schritt >> 1;
    }
    if (enden & Schluss)
        h2 += 32;
    int h = (h1 + 32) >> 6;
    int hs = (h2 + 32) >> 6;
    const int rund = schritt > 0 ? 32 : 0;
    // A square start that moved the first pixel one back from where the
    // joint's pixel lies steps forward again.
    if ((enden & Anfang) && (Senkrecht ? letztes_.y : letztes_.x) == h + 1)
        ++h;
    if (h == hs)
        return;
    n += (h * 64 + rund - h1) * schritt >> 6;

    Pixel erstes = pixel(h, n >> 16);
    Pixel letztes = pixel(hs - 1, (n + (hs - h - 1) * schritt) >> 16);
    if (rueckwaerts)
        std::swap(erstes, letztes);
    const bool achsnah = std::abs(schritt) < (1 << 14);
    if (nurMerken) {
        letzteRichtung_ = richtung;
        letzteAchsnah_ = achsnah;
        letztes_ = letztes;
        return;
    }
    if (letztes_.x != keiner) {
        const int abstandX = std::abs(letztes_.x - erstes.x), abstandY = std::abs(letztes_.y - erstes.y);
        if (erstes == letztes_) {
            // the joint's pixel belongs to the segment before
            if (rueckwaerts) {
                --hs;
            } else {
                ++h;
                n += schritt;
            }
        } else if (letzteRichtung_ != richtung &&
                   ((achsnah && letzteAchsnah_ && abstandX != 0 && abstandY != 0) || abstandX > 1 || abstandY > 1)) {
            // a corner pixel would be missing
            if (rueckwaerts) {
                ++hs;
            } else {
                --h;
                n -= schritt;
            }
        } else if (letzteRichtung_ == richtung && abstandX <= 1 && abstandY > 1) {
            // the same direction, but a gap across: shift by half a step
            n += schritt >> 1;
            const int nl = rueckwaerts ? n >> 16 : (n + (hs - h - 1) * schritt) >> 16;
            (Senkrecht ? letztes.x : letztes.y) = nl;
        }
    }
    letzteRichtung_ = richtung;
    letzteAchsnah_ = achsnah;
    lauf<Senkrecht>(h, hs, n, schritt);
    letztes_ = letztes;
}

// The pixels from h on to hs (at least one) along the longer axis. The
// walk is straight, so when its first and last pixel lie in the image all
// do, and the loop writes without looking.
template <bool Senkrecht>
void Zug::lauf(int h, int hs, int n, int schritt) const {
    const int hLetzt = std::max(h, hs - 1);
    const int nLetzt = static_cast<int>((static_cast<long long>(n) + static_cast<long long>(hLetzt - h) * schritt) >> 16);
    const bool innen = Senkrecht ? imBild(n >> 16, h) && imBild(nLetzt, hLetzt) : imBild(h, n >> 16) && imBild(hLetzt, nLetzt);
    if (!innen) {
        do {
            if constexpr (Senkrecht)
                setze(n >> 16, h);
            else
                setze(h, n >> 16);
            n += schritt;
        } while (++h < hs);
        return;
    }
    if constexpr (Senkrecht) {
        QRgb* zeile = bits_ + h * proZeile_;
        do {
            zeile[n >> 16] = farbe_;
            zeile += proZeile_;
            n += schritt;
        } while (++h < hs);
    } else {
        do {
            bits_[(n >> 16) * proZeile_ + h] = farbe_;
            n += schritt;
        } while (++h < hs);
    }
}

} // namespace

void linienzug(QImage& bild, std::span<const QPoint> punkte, QRgb farbe) {
    if (punkte.size() < 2 || bild.isNull())
        return;
    Zug zug(bild, farbe);
    // A closed stroke has no square ends; its first segment makes the joint
    // with its last one.
    const bool geschlossen = punkte.front() == punkte.back();
    if (geschlossen)
        zug.strecke(punkte[punkte.size() - 2], punkte.back(), 0, true);
    // (Qt keeps the start of a segment that drew nothing for the next one;
    // between whole pixels that is only a segment of no length, which
    // starts where it ends.)
    unsigned enden = geschlossen ? 0u : unsigned{Anfang};
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        if (!geschlossen && i + 1 == punkte.size())
            enden |= Schluss;
        zug.strecke(punkte[i - 1], punkte[i], enden);
        enden = 0;
    }
}

void linie(QImage& bild, QPoint a, QPoint b, QRgb farbe) {
    if (bild.isNull())
        return;
    Zug zug(bild, farbe);
    if (a == b)
        zug.punkt(a);
    else
        zug.strecke(a, b, Anfang | Schluss);
}

} // namespace signalwerk::strich
