/*
 * Keeps a GDI-style mapping as five values and maps points between logical units and client pixels
 * with them. Every extent change passes the isotropic correction, and no extent is ever stored as
 * 0, so the scales that zuLogischF divides by are never 0.
 */
#include "platform/zeichnen/abbildung.h"

#include <cmath>
#include <cstdlib>

namespace signalwerk {

namespace {

// Rounds a corrected extent, keeping its sign and never reaching 0.
int rundeAusdehnung(double v) {
    const long r = std::lround(v);
    // For example 0.4 gives 1 and -0.3 gives -1, so a corrected extent never becomes one the
    // setters would refuse.
    if (r == 0)
        return v < 0 ? -1 : 1;
    return static_cast<int>(r);
}

} // namespace

void Abbildung::setzeModus(Abbildungsmodus modus) {
    modus_ = modus;
    korrigiereIsotrop();
}

void Abbildung::setzeFensterausdehnung(int ex, int ey) {
    if (ex == 0 || ey == 0)
        return;
    fensterExt_ = QSize(ex, ey);
    korrigiereIsotrop();
}

void Abbildung::setzeViewportausdehnung(int vx, int vy) {
    if (vx == 0 || vy == 0)
        return;
    viewportExt_ = QSize(vx, vy);
    korrigiereIsotrop();
}

// One logical unit must be equally long in x and y, so the viewport extent
// of the axis with the larger scale shrinks to the scale of the other.
void Abbildung::korrigiereIsotrop() {
    if (modus_ != Abbildungsmodus::Isotrop)
        return;
    // Example: window 100 x 100 and viewport 400 x -200 give sx = 4 and sy = 2, so the width
    // shrinks to 400 * 2 / 4 = 200 and the height keeps its sign. Equal scales change nothing.
    const double sx = std::abs(double(viewportExt_.width()) / fensterExt_.width());
    const double sy = std::abs(double(viewportExt_.height()) / fensterExt_.height());
    if (sx > sy)
        viewportExt_.setWidth(rundeAusdehnung(viewportExt_.width() * sy / sx));
    else if (sy > sx)
        viewportExt_.setHeight(rundeAusdehnung(viewportExt_.height() * sx / sy));
}

double Abbildung::massstabX() const {
    // Text mode ignores the extents, so a point moves only by the difference of the two origins.
    if (modus_ == Abbildungsmodus::Text)
        return 1.0;
    return double(viewportExt_.width()) / fensterExt_.width();
}

double Abbildung::massstabY() const {
    if (modus_ == Abbildungsmodus::Text)
        return 1.0;
    return double(viewportExt_.height()) / fensterExt_.height();
}

QPointF Abbildung::zuGeraetF(QPointF l) const {
    return {(l.x() - fensterOrg_.x()) * massstabX() + viewportOrg_.x(),
            (l.y() - fensterOrg_.y()) * massstabY() + viewportOrg_.y()};
}

QPointF Abbildung::zuLogischF(QPointF g) const {
    return {(g.x() - viewportOrg_.x()) / massstabX() + fensterOrg_.x(),
            (g.y() - viewportOrg_.y()) / massstabY() + fensterOrg_.y()};
}

QPoint Abbildung::zuGeraet(QPoint logisch) const {
    const QPointF g = zuGeraetF(logisch);
    return {rundeHalbAufwaerts(g.x()), rundeHalbAufwaerts(g.y())};
}

QPoint Abbildung::zuLogisch(QPoint geraet) const {
    const QPointF l = zuLogischF(geraet);
    return {rundeHalbAufwaerts(l.x()), rundeHalbAufwaerts(l.y())};
}

} // namespace signalwerk
