// The mapping of a drawing surface from logical units to client pixels, as
// a GDI device context keeps it: a mapping mode, window and viewport extents
// and window and viewport origins. A plain value: it needs no image, so a
// point can be mapped without a surface.
//
// Units: logical units (int, what the drawing calls take) map onto client
// pixels (Qt's device-independent pixels). The image pixels below them are
// the surface's business, not the mapping's.
//
// Rules:
//  - Text mode: 1 logical unit = 1 client pixel, y grows downwards; the
//    extents are kept but not used, the origins are.
//  - Isotrop: window extent onto viewport extent, the same scale in x and y;
//    a negative viewport height makes y grow upwards.
//  - Extents of 0 are ignored (GDI refuses them).
//  - The isotropic correction shrinks the viewport extent of the axis with
//    the larger scale to the scale of the other, rounds it to the nearest
//    integer (never 0; the sign is kept) and stores it like an extent the
//    caller set: a later setzeFensterausdehnung corrects the already
//    corrected extent again, nothing grows back.
//  - zuGeraet/zuLogisch round the exactly mapped point to the nearest
//    integer, halves upwards (as LPtoDP/DPtoLP do); the F variants do not
//    round.
//
// A fresh mapping is that of a fresh device context: text mode, extents
// 1 x 1, both origins 0.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <cmath>

namespace signalwerk {

enum class Abbildungsmodus {
    Text,    // 1 logical unit = 1 client pixel, y grows downwards
    Isotrop, // window extent onto viewport extent, same scale in x and y
};

// Nearest integer, halves upwards: GDI's rounding of mapped points (-2.5
// gives -2). Inline and without std::floor, which the baseline x86-64 has no
// instruction for and calls in libm: a curve maps thousands of points. The
// same integer as static_cast<int>(std::floor(wert + 0.5)) for every value.
inline int rundeHalbAufwaerts(double wert) {
    const double w = wert + 0.5;
    if (w > -2147483648.0 && w < 2147483648.0) {
        const int abgeschnitten = static_cast<int>(w); // towards 0
        return w < abgeschnitten ? abgeschnitten - 1 : abgeschnitten;
    }
    return static_cast<int>(std::floor(w));
}

class Abbildung {
public:
    // Switching to Isotrop corrects the current viewport extent at once;
    // extents and origins are kept across switches.
    void setzeModus(Abbildungsmodus modus);
    Abbildungsmodus modus() const { return modus_; }

    void setzeFensterausdehnung(int ex, int ey);
    void setzeViewportausdehnung(int vx, int vy);
    void setzeFensterursprung(QPoint ursprung) { fensterOrg_ = ursprung; }
    void setzeViewportursprung(QPoint ursprung) { viewportOrg_ = ursprung; } // client pixels
    QSize fensterausdehnung() const { return fensterExt_; }
    QSize viewportausdehnung() const { return viewportExt_; } // after the isotropic correction
    QPoint fensterursprung() const { return fensterOrg_; }
    QPoint viewportursprung() const { return viewportOrg_; }

    // Client pixels per logical unit (signed: negative y for a y-up mapping).
    double massstabX() const;
    double massstabY() const;

    QPointF zuGeraetF(QPointF logisch) const;
    QPointF zuLogischF(QPointF geraet) const;
    QPoint zuGeraet(QPoint logisch) const; // rounded to the nearest pixel
    QPoint zuLogisch(QPoint geraet) const; // rounded to the nearest unit (mouse positions)

    friend bool operator==(const Abbildung&, const Abbildung&) = default;

private:
    void korrigiereIsotrop();

    Abbildungsmodus modus_ = Abbildungsmodus::Text;
    QSize fensterExt_{1, 1};
    QSize viewportExt_{1, 1};
    QPoint fensterOrg_;
    QPoint viewportOrg_;
};

} // namespace signalwerk
