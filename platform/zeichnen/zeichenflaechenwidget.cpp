#include "platform/zeichnen/zeichenflaechenwidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace signalwerk {

ZeichenflaechenWidget::ZeichenflaechenWidget(QWidget* eltern) : QWidget(eltern) {
    // The image covers every pixel; Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ZeichenflaechenWidget::~ZeichenflaechenWidget() = default;

void ZeichenflaechenWidget::neuZeichnen() {
    veraltet_ = true;
    planeErneuerung();
}

// Renewing first and updating only what changed afterwards needs the
// renewal before the paint: a posted call, at most one at a time, so that
// many requests in one pass of the event loop renew once.
void ZeichenflaechenWidget::planeErneuerung() {
    if (geplant_)
        return;
    geplant_ = true;
    QMetaObject::invokeMethod(this, &ZeichenflaechenWidget::erneuernUndZeigen, Qt::QueuedConnection);
}

void ZeichenflaechenWidget::erneuernUndZeigen() {
    // A hidden widget renews when it is shown (and then painted whole).
    // Still planned while it renews here: the update below shows it, so the
    // renewal need not plan another call.
    if (isVisible())
        bildAktualisieren();
    geplant_ = false;
    if (ungezeigt_)
        update(nimmSchaden());
}

QRegion ZeichenflaechenWidget::nimmSchaden() {
    ungezeigt_ = false;
    return flaeche_.nimmSchaden();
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
    veraltet_ = false;
    flaeche_.zuruecksetzen();
    flaeche_.loescheGezeichnetes(hintergrund_);
    zeichne(flaeche_);
    flaeche_.zuruecksetzen();
    // Whoever renewed (a test, a paint), what changed must reach the screen.
    ungezeigt_ = true;
    planeErneuerung();
}

void ZeichenflaechenWidget::bildAktualisieren() {
    groesseAnpassen();
    if (veraltet_)
        erneuern();
}

Zeichenflaeche& ZeichenflaechenWidget::direkteFlaeche() {
    groesseAnpassen();
    flaeche_.zuruecksetzen();
    update();
    return flaeche_;
}

Zeichenflaeche& ZeichenflaechenWidget::beginneDirektzeichnung() {
    groesseAnpassen();
    flaeche_.zuruecksetzen();
    flaeche_.nimmVeraenderung();
    return flaeche_;
}

void ZeichenflaechenWidget::zeigeDirektzeichnung() {
    if (const QRect bereich = flaeche_.nimmVeraenderung(); !bereich.isEmpty())
        update(bereich);
}

void ZeichenflaechenWidget::paintEvent(QPaintEvent* ereignis) {
    bildAktualisieren();
    // A renewal here may have changed more than this paint covers. (When the
    // widget is painted into a picture of it, grab(), the planned call shows
    // the renewal on the screen.)
    if (ungezeigt_ && !redirected(nullptr)) {
        if (const QRegion rest = nimmSchaden() - ereignis->region(); !rest.isEmpty())
            update(rest);
    }
    QPainter maler(this);
    // Only the parts asked for: an animation step shows a few small areas.
    for (const QRect& bereich : ereignis->region())
        flaeche_.kopiereNach(maler, bereich);
}

void ZeichenflaechenWidget::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    groesseAnpassen();
}

} // namespace signalwerk
