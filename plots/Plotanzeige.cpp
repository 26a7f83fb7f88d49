#include "plots/Plotanzeige.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace signalwerk {

Plotanzeige::Plotanzeige(Rahmenzugriff& rahmen, QWidget* eltern) : ZeichenflaechenWidget(eltern), rahmen_(rahmen) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Plotanzeige::aktualisieren() { bildErneuern(true); }

void Plotanzeige::bildErneuern(bool cursorRuht) {
    if (cursorRuht) {
        cursorAktiv_ = false;
    }
    optionen().cursorSichtbar = 0;
    neuZeichnen();
}

Cursoranfrage Plotanzeige::cursoranfrage(Cursorereignis ereignis, int taste) {
    return {direkteFlaeche(), size(), letzterMauspunkt_, letzteCursorposition_, optionen(), ereignis, taste};
}

void Plotanzeige::setzeTitel(const QString& titel) {
    QWidget* fenster = parentWidget() ? parentWidget() : this;
    fenster->setWindowTitle(titel);
}

Bild Plotanzeige::bild() {
    const QWidget* fenster = parentWidget() ? parentWidget() : this;
    Bild b{fenster->windowTitle(), size(), hintergrundfarbe(), {}};
    b.teile.push_back({rect(), hintergrundfarbe(), [this](Zeichenflaeche& f) { zeichnePlot(f); }});
    return b;
}

void Plotanzeige::zeichne(Zeichenflaeche& f) {
    // A minimised window neither computes nor draws.
    if (const QWidget* fenster = parentWidget(); !fenster || !fenster->isMinimized()) {
        zeichnePlot(f);
    }
    cursorAktiv_ = optionen().cursorSetzen != 0;
}

// Wherever the click is, the window's display options open.
void Plotanzeige::contextMenuEvent(QContextMenuEvent* ereignis) {
    if (const int fenster = optionsfenster(); fenster >= 0) {
        rahmen_.optionenZeigen(fenster);
        ereignis->accept();
        return;
    }
    ZeichenflaechenWidget::contextMenuEvent(ereignis);
}

void Plotanzeige::mouseMoveEvent(QMouseEvent* ereignis) {
    letzterMauspunkt_ = ereignis->position().toPoint();
    if (cursorAktiv_) {
        letzteCursorposition_ = bewegeCursor(Cursorereignis::Maus, 0);
    }
    ZeichenflaechenWidget::mouseMoveEvent(ereignis);
}

void Plotanzeige::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    const bool pfeil = taste == Qt::Key_Left || taste == Qt::Key_Right;
    if (cursorAktiv_ && (pfeil || !nurPfeiltasten())) {
        letzteCursorposition_ = bewegeCursor(Cursorereignis::Taste, taste);
    }
    ZeichenflaechenWidget::keyPressEvent(ereignis);
}

void Plotanzeige::resizeEvent(QResizeEvent* ereignis) {
    ZeichenflaechenWidget::resizeEvent(ereignis);
    bildErneuern(true);
}

void Plotanzeige::focusInEvent(QFocusEvent* ereignis) {
    ZeichenflaechenWidget::focusInEvent(ereignis);
    bildErneuern(true);
}

void Plotanzeige::focusOutEvent(QFocusEvent* ereignis) {
    ZeichenflaechenWidget::focusOutEvent(ereignis);
    bildErneuern(fokusverlustStopptCursor());
}

} // namespace signalwerk
