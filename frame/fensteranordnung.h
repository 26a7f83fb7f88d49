// Where the frame puts its plot windows inside the MDI area, worked out from
// rectangles alone (MDI viewport coordinates, pixels), so that every rule can
// be checked without a window.
//
// - A new window gets about two thirds of the area's width and height, never
//   less than its window needs to show the plot with its labels (as long as
//   the area holds that much).
// - It is placed below and to the right of the previous window (a cascade),
//   one title-bar height further; where it would leave the area, the cascade
//   starts again at the top left.
// - The Bessel window opened by a spectrum window's button keeps clear of
//   that window's buttons, so that "Werte" stays within reach.
// - Tiling: up to three windows share the area as strips; more form a grid
//   of rows and columns, the windows in the given order.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace signalwerk {

// Two thirds of the area, at least `mindestens`, at most the area.
QSize neueFenstergroesse(QSize flaeche, QSize mindestens);

// The place of a new window of size `groesse`: `stufe` pixels right of and
// below `vorheriges` (the previous window; an invalid rectangle when there is
// none), or the top left of the area when it would not fit from there.
QRect kaskadenplatz(QRect flaeche, QRect vorheriges, QSize groesse, int stufe);

// `platz` cut or moved so that it does not cover `frei`: as it is if it
// leaves `frei` alone; otherwise cut short above `frei` or to its left where
// it stands, whichever keeps more; where neither leaves `mindestens`, moved
// whole to the left of or above `frei`. If nothing fits, `platz` as it is.
QRect platzNeben(QRect flaeche, QRect platz, QRect frei, QSize mindestens);

enum class Kachelung {
    Nebeneinander, // columns, each column holding one window or more above each other
    Untereinander, // rows, each row holding one window or more side by side
};

// The places of `anzahl` tiled windows, in order: side by side column by
// column (top to bottom within a column), one above the other row by row
// (left to right within a row). The columns (rows) of the grid are
// floor(anzahl / floor(sqrt(anzahl))); the last ones take one window more
// where the windows do not divide evenly. Sizes differ by at most one pixel.
std::vector<QRect> kacheln(QRect flaeche, int anzahl, Kachelung art);

} // namespace signalwerk
