// The drawing area of a plot window with a measurement cursor (windows 1 to
// 4 and the Bessel window): the paint, the cursor state and the events that
// renew the picture.
#pragma once

#include <optional>
#include <string>

#include "platform/zeichnen/bildexport.h"
#include "platform/zeichnen/zeichenflaechenwidget.h"
#include "plots/Cursor.h"
#include "plots/Datenexport.h"
#include "plots/Rahmenzugriff.h"

namespace signalwerk {

class Plotanzeige : public ZeichenflaechenWidget, public Bildgeber {
    Q_OBJECT
public:
    explicit Plotanzeige(Rahmenzugriff& rahmen, QWidget* eltern = nullptr);

    QSize sizeHint() const override { return {560, 360}; }

    QPoint letzterMauspunkt() const { return letzterMauspunkt_; }
    int letzteCursorposition() const { return letzteCursorposition_; }
    bool cursorAktiv() const { return cursorAktiv_; }
    // Whether a reference cursor is set (Shift + left click). It stays on
    // its sample or line, that is its time or frequency, until Escape or
    // the next Shift + click; a change of the axis that leaves it outside
    // the shown range hides it until the range holds it again.
    bool hatBezug() const { return bezugsindex_.has_value(); }
    // What the reference cursor reads now; none while none is set or while
    // it lies outside the shown range.
    std::optional<Cursorablesung> bezug();

    // The refresh of all windows, or the window moved inside the frame: the
    // picture is renewed, the cursor rests until the next paint.
    void aktualisieren();

    // The record the window draws from and whose cursorSichtbar it keeps.
    virtual Ausgabeoptionen& optionen() = 0;

    // The picture as the window shows it, with the reference cursor but
    // without the measurement cursor, titled as the window.
    Bild bild() override;
    // The numbers the window shows (Datenexport.h); empty for a window
    // that shows no chain signal.
    virtual Datentabelle daten() { return {}; }
    virtual bool hatDaten() const { return false; }

protected:
    // The picture: axes, computation, curves, title; not called while the
    // window is minimised. The cursor becomes active afterwards as the
    // record says.
    virtual void zeichnePlot(Zeichenflaeche& f) = 0;
    // Runs the window's cursor routine; returns the new cursor x.
    virtual int bewegeCursor(Cursorereignis ereignis, int taste) = 0;
    // Time windows follow the arrow keys only; the others pass every key.
    virtual bool nurPfeiltasten() const { return false; }
    // Whether losing the focus also stops the cursor (the Bessel window).
    virtual bool fokusverlustStopptCursor() const { return false; }

    // --- Reference cursor (windows with a reading; not the Bessel window) ----
    // What the measurement cursor reads now; none where the window has no
    // reference cursor or the cursor stands on nothing.
    virtual std::optional<Cursorablesung> ablesung() { return std::nullopt; }
    // What sample or line `index` reads in the picture as it is now; none
    // where it lies outside the shown range.
    virtual std::optional<Cursorablesung> ablesungBei(int) { return std::nullopt; }
    // How many samples or lines one pixel of the plot spans.
    virtual double indizesProPixel() { return 0; }
    // The dashed line into the picture, and the readout of the differences.
    virtual void zeichneBezug(Zeichenflaeche&, const Cursorablesung&) {}
    virtual void zeigeDifferenzen(const Cursorablesung&, const Cursorablesung&) {}

    Rahmenzugriff& rahmen() { return rahmen_; }
    // The cursor call's common part.
    Cursoranfrage cursoranfrage(Cursorereignis ereignis, int taste);
    // The window whose display options the right mouse button opens, if
    // it has any.
    virtual std::optional<Fensterart> optionsfenster() const { return std::nullopt; }
    // Sets the title of the window the area sits in.
    void setzeTitel(const QString& titel);

    void zeichne(Zeichenflaeche& f) final;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    // The picture is renewed; any cursor line in it is gone.
    void bildErneuern(bool cursorRuht);
    // The picture with the reference cursor, on screen and exported alike.
    void zeichneBild(Zeichenflaeche& f);
    // The measurement cursor moved: the differences follow.
    void cursorBewegt(int x);
    void bezugUmschalten();

    Rahmenzugriff& rahmen_;
    QPoint letzterMauspunkt_;
    int letzteCursorposition_ = 0;
    bool cursorAktiv_ = false;
    std::optional<int> bezugsindex_; // the sample or line of the reference cursor
};

} // namespace signalwerk
