// Which parts of an image drawing touched, coarsely: the image is cut into
// square tiles of KANTE image pixels, and a tile is marked when a drawing
// call may have changed one of its pixels. A surface erases only the marked
// tiles before it renews its picture, and a widget shows only the tiles
// that changed, so that a sparse picture (axes, labels, a few curves on
// white) neither fills nor copies a whole screen.
//
// Marking is cheap on purpose: a call marks the tiles of its bounding box,
// a stroke the tile boxes of its segments (no pixel is looked at). Marks may
// cover more than was drawn, never less.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

namespace signalwerk {

class Kachelmenge {
public:
    // Image pixels; a power of two. 16 erases and shows less around a thin
    // curve than 32 (a slider step about 7 % faster); 8 makes the marking
    // dearer than the pixels it saves.
    static constexpr int KANTE = 16;

    // No tiles marked; `bild` is the image size in image pixels.
    explicit Kachelmenge(QSize bild = QSize());

    // The tiles holding any pixel of `bildpixel` (the part inside the image).
    void markiere(QRect bildpixel);
    // The tiles a stroke through `punkte` can touch: each segment marks the
    // tiles of its end points' box, widened by `rand` pixels on every side.
    void markiereStrich(std::span<const QPoint> punkte, int rand);
    void markiereAlles();
    void leere();
    Kachelmenge& operator|=(const Kachelmenge& andere); // same image size

    // Calls `f(QRect)` for every row of marked tiles lying side by side, in
    // image pixels cut to the image, from the top row down and left to right
    // in a row. Runs in one row never touch.
    template <class F>
    void fuerJedenLauf(F&& f) const;

private:
    void setzeBereich(int spalte0, int spalte1, int zeile0, int zeile1);
    bool gesetzt(int spalte, int zeile) const {
        return (bits_[zeile * worte_ + spalte / 64] >> (spalte % 64)) & 1U;
    }

    QSize bild_;
    int spalten_ = 0;
    int zeilen_ = 0;
    int worte_ = 0; // 64-bit words per row of tiles
    std::vector<std::uint64_t> bits_;
};

template <class F>
void Kachelmenge::fuerJedenLauf(F&& f) const {
    for (int zeile = 0; zeile < zeilen_; ++zeile) {
        for (int spalte = 0; spalte < spalten_;) {
            if (!gesetzt(spalte, zeile)) {
                ++spalte;
                continue;
            }
            const int anfang = spalte;
            while (spalte < spalten_ && gesetzt(spalte, zeile))
                ++spalte;
            f(QRect(anfang * KANTE, zeile * KANTE, (spalte - anfang) * KANTE, KANTE).intersected(QRect(QPoint(), bild_)));
        }
    }
}

} // namespace signalwerk
