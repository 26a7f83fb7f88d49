// A widget whose screen is a Zeichenflaeche.
//
// Units: the surface has the widget's size in client pixels (Qt's
// device-independent pixels) and the screen's pixel ratio, so its image
// pixels are the screen's pixels; paintEvent copies them one to one.
//
// - zeichne() paints the whole picture; it runs when the picture must be
//   renewed: after neuZeichnen(), after a resize or a change of the screen's
//   pixel ratio, and on the first paint. Before it runs, what the last
//   picture drew is erased to the background colour (the image is then as
//   if filled anew) and the surface is reset (zuruecksetzen()).
// - A renewal after neuZeichnen() runs from the event loop, once however
//   often it was asked for, and then asks Qt to show only the parts of the
//   widget where the old picture or the new one has drawn: Qt keeps the
//   rest of the widget's pixels. A paint that finds the picture out of date
//   renews it first.
// - paintEvent only copies the image out. A plain QWidget::update() (or an
//   expose) therefore shows the picture as it is, including what was drawn
//   directly; only neuZeichnen() renews it (the counterpart of invalidating
//   a window).
// - Drawing between paints (cursor line, animation step): draw on
//   direkteFlaeche(), which returns the surface in its fresh state and
//   schedules the copy of the whole picture to the screen; or, for drawing
//   many times a second, a Direktzeichnung, which copies only the part the
//   calls changed.
#pragma once

#include <QColor>
#include <QWidget>

#include "platform/zeichnen/zeichenflaeche.h"

namespace signalwerk {

class ZeichenflaechenWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZeichenflaechenWidget(QWidget* eltern = nullptr);
    ~ZeichenflaechenWidget() override;

    // Marks the picture as out of date and schedules its renewal (which
    // calls zeichne()) and the paint of what changed.
    void neuZeichnen();
    bool bildVeraltet() const { return veraltet_; }

    // Brings the image to the widget's size and pixel ratio and, if it is
    // out of date, renews it now (calls zeichne()). For tests, and for
    // anyone who needs the finished picture without a round trip through
    // the event loop.
    void bildAktualisieren();
    // The part of the widget the renewals since the last call changed, which
    // is not shown yet; the widget would now update it. Starts anew. (For
    // benchmarks that copy it to a screen themselves.)
    QRegion nimmSchaden();

    // The surface for drawing between paints, reset to the fresh state.
    // Does not renew an out-of-date picture (its renewal is planned and will
    // overwrite it).
    Zeichenflaeche& direkteFlaeche();

    // For a Direktzeichnung: the surface reset, with no changes collected.
    Zeichenflaeche& beginneDirektzeichnung();
    // Copies what changed since beginneDirektzeichnung() to the screen.
    void zeigeDirektzeichnung();

    Zeichenflaeche& flaeche() { return flaeche_; }
    const Zeichenflaeche& flaeche() const { return flaeche_; }

    void setzeHintergrundfarbe(QColor farbe);
    QColor hintergrundfarbe() const { return hintergrund_; }

protected:
    // Paints the whole picture. The surface is reset and the image filled
    // with the background colour before.
    virtual void zeichne(Zeichenflaeche& flaeche) = 0;

    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    bool groesseAnpassen();
    void erneuern();
    void planeErneuerung();
    void erneuernUndZeigen();

    Zeichenflaeche flaeche_;
    QColor hintergrund_ = Qt::white;
    bool veraltet_ = true;
    bool geplant_ = false;   // a renewal waits in the event queue
    bool ungezeigt_ = false; // a renewal changed parts that no update covers yet
};

// Drawing between paints that shows only what it changed: the surface in
// its fresh state; when the Direktzeichnung ends, the part of the picture
// the calls touched is copied to the screen (at the next paint).
class Direktzeichnung {
public:
    explicit Direktzeichnung(ZeichenflaechenWidget& w) : w_(w), f_(w.beginneDirektzeichnung()) {}
    ~Direktzeichnung() { w_.zeigeDirektzeichnung(); }
    Direktzeichnung(const Direktzeichnung&) = delete;
    Direktzeichnung& operator=(const Direktzeichnung&) = delete;

    Zeichenflaeche& flaeche() { return f_; }

private:
    ZeichenflaechenWidget& w_;
    Zeichenflaeche& f_;
};

} // namespace signalwerk
