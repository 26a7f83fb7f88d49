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

// The reference cursor stays: it is kept as its sample or line, so it reads
// the new values at the same time or frequency.
void Plotanzeige::aktualisieren() { bildErneuern(true); }

std::optional<Cursorablesung> Plotanzeige::bezug() {
    return bezugsindex_ ? ablesungBei(*bezugsindex_) : std::nullopt;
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
    b.teile.push_back({rect(), hintergrundfarbe(), [this](Zeichenflaeche& f) { zeichneBild(f); }});
    return b;
}

void Plotanzeige::zeichneBild(Zeichenflaeche& f) {
    zeichnePlot(f);
    if (const std::optional<Cursorablesung> b = bezug()) {
        zeichneBezug(f, *b);
    }
}

void Plotanzeige::zeichne(Zeichenflaeche& f) {
    // A minimised window neither computes nor draws.
    if (const QWidget* fenster = parentWidget(); !fenster || !fenster->isMinimized()) {
        zeichneBild(f);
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
    if (const std::optional<Cursorablesung> b = bezug()) {
        if (const std::optional<Cursorablesung> mess = ablesung()) {
            zeigeDifferenzen(*mess, *b);
        }
    }
}

// Shift + left click: the reference cursor where the measurement cursor
// snapped to, or away when the click is on it. A click into an inactive
// window brought the focus first, which rested the cursor until the next
// paint: the picture is renewed at once, so that this click counts too.
void Plotanzeige::mousePressEvent(QMouseEvent* ereignis) {
    const bool umschalten = ereignis->button() == Qt::LeftButton && (ereignis->modifiers() & Qt::ShiftModifier);
    if (umschalten && !cursorAktiv_ && bildVeraltet()) {
        bildAktualisieren();
    }
    if (umschalten && cursorAktiv_) {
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
    if (const std::optional<Cursorablesung> b = bezug(); b && trifftBezug(mess->index, b->index, indizesProPixel())) {
        bezugsindex_.reset();
    } else {
        bezugsindex_ = mess->index;
    }
    bildErneuern(false);
}

void Plotanzeige::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    if (taste == Qt::Key_Escape && bezugsindex_) {
        bezugsindex_.reset();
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
