/*
 * Keeps an offscreen surface at the widget's size and pixel ratio and copies it to the screen on
 * every paint. A change of size, ratio or background marks the image stale, and the next paint
 * refills it with the background and lets zeichne draw it anew. direkteFlaeche lets callers draw
 * onto the kept image between repaints.
 */
#include "platform/zeichenflaechenwidget.h"

#include <QPainter>
#include <QResizeEvent>

namespace signalwerk {

ZeichenflaechenWidget::ZeichenflaechenWidget(QWidget* eltern) : QWidget(eltern) {
    // The image covers every pixel; Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ZeichenflaechenWidget::~ZeichenflaechenWidget() = default;

void ZeichenflaechenWidget::neuZeichnen() {
    // Only marks the image, so several calls before the next paint event cost one redraw.
    veraltet_ = true;
    update();
}

void ZeichenflaechenWidget::setzeHintergrundfarbe(QColor farbe) {
    hintergrund_ = farbe;
    neuZeichnen();
}

bool ZeichenflaechenWidget::groesseAnpassen() {
    const double dpr = devicePixelRatioF();
    if (size() == flaeche_.clientgroesse() && dpr == flaeche_.pixelverhaeltnis())
        return false;
    flaeche_.setzeGroesse(size(), dpr, hintergrund_);
    veraltet_ = true;
    return true;
}

void ZeichenflaechenWidget::erneuern() {
    // Cleared before drawing, so a neuZeichnen made during zeichne keeps the image stale for the
    // next paint.
    veraltet_ = false;
    flaeche_.zuruecksetzen();
    flaeche_.fuelleAlles(hintergrund_);
    zeichne(flaeche_);
    flaeche_.zuruecksetzen();
}

void ZeichenflaechenWidget::bildAktualisieren() {
    groesseAnpassen();
    if (veraltet_)
        erneuern();
}

Zeichenflaeche& ZeichenflaechenWidget::direkteFlaeche() {
    // The image is not marked stale here: what the caller draws stays until the next redraw.
    groesseAnpassen();
    flaeche_.zuruecksetzen();
    update();
    return flaeche_;
}

void ZeichenflaechenWidget::paintEvent(QPaintEvent*) {
    bildAktualisieren();
    QPainter maler(this);
    flaeche_.kopiereNach(maler);
}

void ZeichenflaechenWidget::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    groesseAnpassen();
}

} // namespace signalwerk
