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

// A changed parameter or display option changes what the reference read,
// so it goes with the rest of the cursor state.
void Plotanzeige::aktualisieren() {
    bezug_.reset();
    bildErneuern(true);
}

void Plotanzeige::bildErneuern(bool cursorRuht) {
    if (cursorRuht) {
        cursorAktiv_ = false;
    }
    optionen().cursorSichtbar = 0;
    neuZeichnen();
}

Cursoranfrage Plotanzeige::cursoranfrage(Cursorereignis ereignis, int taste) {
    return {direkteFlaeche(), size(),  letzterMauspunkt_, letzteCursorposition_, optionen(),
            rahmen_.cursorgedaechtnisse(), ereignis, taste};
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
        if (bezug_) {
            zeichneBezug(f, *bezug_);
        }
    }
    cursorAktiv_ = optionen().cursorSetzen != 0;
}

// Wherever the click is, the window's display options open.
void Plotanzeige::contextMenuEvent(QContextMenuEvent* ereignis) {
    if (const std::optional<Fensterart> fenster = optionsfenster()) {
        rahmen_.optionenZeigen(*fenster);
        ereignis->accept();
        return;
    }
    ZeichenflaechenWidget::contextMenuEvent(ereignis);
}

void Plotanzeige::mouseMoveEvent(QMouseEvent* ereignis) {
    letzterMauspunkt_ = ereignis->position().toPoint();
    if (cursorAktiv_) {
        cursorBewegt(bewegeCursor(Cursorereignis::Maus, 0));
    }
    ZeichenflaechenWidget::mouseMoveEvent(ereignis);
}

void Plotanzeige::cursorBewegt(int x) {
    letzteCursorposition_ = x;
    if (bezug_) {
        if (const std::optional<Cursorablesung> mess = ablesung()) {
            zeigeDifferenzen(*mess, *bezug_);
        }
    }
}

// Shift + left click: the reference cursor where the measurement cursor
// snapped to, or away when the click is on it.
void Plotanzeige::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton && (ereignis->modifiers() & Qt::ShiftModifier) && cursorAktiv_) {
        letzterMauspunkt_ = ereignis->position().toPoint();
        letzteCursorposition_ = bewegeCursor(Cursorereignis::Maus, 0);
        bezugUmschalten();
        ereignis->accept();
        return;
    }
    ZeichenflaechenWidget::mousePressEvent(ereignis);
}

void Plotanzeige::bezugUmschalten() {
    const std::optional<Cursorablesung> mess = ablesung();
    if (!mess) {
        return;
    }
    if (bezug_ && trifftBezug(mess->index, bezug_->index, indizesProPixel())) {
        bezug_.reset();
    } else {
        bezug_ = mess;
    }
    bildErneuern(false);
}

void Plotanzeige::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    if (taste == Qt::Key_Escape && bezug_) {
        bezug_.reset();
        bildErneuern(false);
        ereignis->accept();
        return;
    }
    const bool pfeil = taste == Qt::Key_Left || taste == Qt::Key_Right;
    if (cursorAktiv_ && (pfeil || !nurPfeiltasten())) {
        cursorBewegt(bewegeCursor(Cursorereignis::Taste, taste));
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
