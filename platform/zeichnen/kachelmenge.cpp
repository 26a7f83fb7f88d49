#include "platform/zeichnen/kachelmenge.h"

#include <algorithm>
#include <bit>

namespace signalwerk {

namespace {

constexpr int VERSCHIEBUNG = std::countr_zero(static_cast<unsigned>(Kachelmenge::KANTE));

// The tile of an image coordinate, counted from the image's edge (negative
// left of or above it). 64-bit: the points of a clipped curve may lie far
// outside.
int kachel(std::int64_t pixel) { return static_cast<int>(std::clamp<std::int64_t>(pixel >> VERSCHIEBUNG, -1, 1 << 24)); }

} // namespace

Kachelmenge::Kachelmenge(QSize bild) : bild_(bild.isValid() ? bild : QSize(0, 0)) {
    spalten_ = (bild_.width() + KANTE - 1) / KANTE;
    zeilen_ = (bild_.height() + KANTE - 1) / KANTE;
    worte_ = (spalten_ + 63) / 64;
    bits_.assign(static_cast<std::size_t>(worte_) * zeilen_, 0);
}

// Both ranges inclusive; whatever lies outside the image is left out.
void Kachelmenge::setzeBereich(int spalte0, int spalte1, int zeile0, int zeile1) {
    spalte0 = std::max(spalte0, 0);
    zeile0 = std::max(zeile0, 0);
    spalte1 = std::min(spalte1, spalten_ - 1);
    zeile1 = std::min(zeile1, zeilen_ - 1);
    if (spalte0 > spalte1 || zeile0 > zeile1)
        return;
    for (int wort = spalte0 / 64; wort <= spalte1 / 64; ++wort) {
        const int von = std::max(spalte0 - wort * 64, 0);
        const int bis = std::min(spalte1 - wort * 64, 63);
        const std::uint64_t maske = (~std::uint64_t{0} >> (63 - (bis - von))) << von;
        for (int zeile = zeile0; zeile <= zeile1; ++zeile)
            bits_[zeile * worte_ + wort] |= maske;
    }
}

void Kachelmenge::markiere(QRect bildpixel) {
    if (bildpixel.isEmpty())
        return;
    setzeBereich(kachel(bildpixel.left()), kachel(bildpixel.right()), kachel(bildpixel.top()),
                 kachel(bildpixel.bottom()));
}

void Kachelmenge::markiereStrich(std::span<const QPoint> punkte, int rand) {
    if (punkte.empty())
        return;
    // A curve has thousands of points and mostly stays in a tile for many
    // of them: a segment whose end lies in the same tile box as its start
    // marks nothing new.
    struct Box {
        int l, r, o, u;
        bool operator==(const Box&) const = default;
    };
    auto box = [rand](QPoint p) {
        return Box{kachel(std::int64_t{p.x()} - rand), kachel(std::int64_t{p.x()} + rand),
                   kachel(std::int64_t{p.y()} - rand), kachel(std::int64_t{p.y()} + rand)};
    };
    Box vorige = box(punkte.front());
    setzeBereich(vorige.l, vorige.r, vorige.o, vorige.u);
    for (const QPoint& p : punkte.subspan(1)) {
        const Box b = box(p);
        if (b == vorige)
            continue;
        setzeBereich(std::min(b.l, vorige.l), std::max(b.r, vorige.r), std::min(b.o, vorige.o),
                     std::max(b.u, vorige.u));
        vorige = b;
    }
}

void Kachelmenge::markiereAlles() { setzeBereich(0, spalten_ - 1, 0, zeilen_ - 1); }

void Kachelmenge::leere() { std::fill(bits_.begin(), bits_.end(), 0); }

Kachelmenge& Kachelmenge::operator|=(const Kachelmenge& andere) {
    Q_ASSERT(andere.bild_ == bild_);
    for (std::size_t i = 0; i < bits_.size(); ++i)
        bits_[i] |= andere.bits_[i];
    return *this;
}

} // namespace signalwerk
