// The drawing surface of every window that draws its own picture: a QImage
// (Format_RGB32) that is the window's screen, and a small GDI-like drawing
// state on top of it (the mapping, pen, brush, font, text colour and
// background, raster operation, text alignment, current position). The
// objects it draws with and its record are in zeichenaufruf.h, the mapping
// in abbildung.h, the widget that shows it in zeichenflaechenwidget.h.
//
// Units:
//  - logical units: what the drawing calls take; the mapping (Abbildung)
//    turns them into
//  - client pixels (device-independent pixels, Qt's DIP; what the windows,
//    the mouse and the fixed pixel layouts of the program speak), which are
//  - image pixels = client pixels x pixelverhaeltnis (devicePixelRatio), so
//    that the pictures stay sharp on high-resolution screens.
//
// Integer rules (all logical coordinates are int, as in GDI; a caller that
// computes in real numbers truncates before it calls):
//  - zuGeraet/zuLogisch round the exactly mapped point to the nearest integer
//    (halves upwards), as LPtoDP/DPtoLP do.
//  - Drawing maps the logical point exactly and rounds only once, to the
//    nearest image pixel. With pixelverhaeltnis 1 that is the same pixel as
//    zuGeraet gives.
//  - The isotropic correction of the viewport extent rounds the shrunk extent
//    to the nearest integer (never 0; the sign is kept) and stores it, exactly
//    like the extent the caller set: a later setzeFensterausdehnung corrects
//    the already corrected extent again.
//  - Pen widths and font heights go through the mapping too and are rounded
//    to whole client pixels (at least 1), then to image pixels.
//
// A fresh surface (and every zuruecksetzen) has the state of a fresh device
// context: text mode, extents 1 x 1, both origins 0, black solid pen of
// width 1, white solid brush, default font (Schrift{}), black text, white
// OPAQUE text background, copy raster operation, text aligned left/top,
// current position (0, 0).
//
// The surface keeps no QPainter state between calls that a caller could
// observe: everything a call needs comes from the selected objects.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <memory>
#include <span>
#include <vector>

#include "platform/zeichnen/abbildung.h"
#include "platform/zeichnen/kachelmenge.h"
#include "platform/zeichnen/zeichenaufruf.h"

class QFont;
class QPainter;

namespace signalwerk {

enum class Rasteroperation {
    Kopieren, // the pen colour replaces the pixel
    Xor,      // pixel ^= pen colour; drawing the same thing twice restores it
};

class Zeichenflaeche {
public:
    // `client`: size in client pixels; `pixelverhaeltnis`: image pixels per
    // client pixel (QWidget::devicePixelRatioF()). The image starts white.
    explicit Zeichenflaeche(QSize client = QSize(), double pixelverhaeltnis = 1.0);
    ~Zeichenflaeche();
    Zeichenflaeche(const Zeichenflaeche&) = delete;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

    // --- The image ----------------------------------------------------------

    // A new image of this size, filled with `hintergrund`; the drawing state
    // and the record are kept.
    void setzeGroesse(QSize client, double pixelverhaeltnis, QColor hintergrund = Qt::white);
    QSize clientgroesse() const { return client_; }
    QRect clientRechteck() const { return QRect(QPoint(0, 0), client_); }
    double pixelverhaeltnis() const { return dpr_; }
    // The picture in image pixels (its own devicePixelRatio is 1).
    const QImage& bild() const;
    // Fills the whole image (erasing the background; not recorded, ignores
    // the mapping and the raster operation).
    void fuelleAlles(QColor farbe);
    // The same picture as fuelleAlles(farbe), but only the tiles (see
    // kachelmenge.h) the drawing since the last fill or erase touched are
    // filled, when the rest still has this colour.
    void loescheGezeichnetes(QColor farbe);
    // Copies the picture into a widget painter at client position `ziel`, one
    // image pixel onto one screen pixel.
    void kopiereNach(QPainter& ziel, QPoint zielpunkt = QPoint(0, 0)) const;
    // Copies the part `bereich` (client pixels) to the same place in a
    // widget painter.
    void kopiereNach(QPainter& ziel, QRect bereich) const;
    // The image pixel at the top-left of client pixel `client` (tests).
    QColor clientpixel(QPoint client) const;
    // The client rectangle that holds every pixel the drawing calls changed
    // since the last call (empty if none), so that a widget can show just
    // that part; starts a new collection.
    QRect nimmVeraenderung();
    // The client region whose pixels may have changed since the last call:
    // the tiles drawn, erased or filled since then, and those drawn since the
    // last erase (so a renewal reports the old picture and the new one).
    // Starts a new collection.
    QRegion nimmSchaden();

    // --- Drawing state ------------------------------------------------------

    // Back to the state of a fresh surface (see top of file); clears the
    // stack of sichern().
    void zuruecksetzen();
    // Saves the complete drawing state (mapping, objects, colours, modes,
    // position) on a stack; wiederherstellen() pops it. Unbalanced
    // wiederherstellen() does nothing.
    void sichern();
    void wiederherstellen();

    // --- Mapping ------------------------------------------------------------
    // The rules are those of Abbildung; the surface only hands them on.

    const Abbildung& abbildung() const;
    void setzeAbbildungsmodus(Abbildungsmodus modus);
    Abbildungsmodus abbildungsmodus() const { return abbildung().modus(); }
    void setzeFensterausdehnung(int ex, int ey);
    void setzeViewportausdehnung(int vx, int vy);
    void setzeFensterursprung(int x, int y);
    void setzeViewportursprung(int x, int y); // client pixels
    // Text mode with both origins at 0: logical units are client pixels
    // counted from the top left (readouts and labels placed in pixels).
    void setzeClientpixel();
    QSize fensterausdehnung() const { return abbildung().fensterausdehnung(); }
    QSize viewportausdehnung() const { return abbildung().viewportausdehnung(); }
    QPoint fensterursprung() const { return abbildung().fensterursprung(); }
    QPoint viewportursprung() const { return abbildung().viewportursprung(); }

    double massstabX() const { return abbildung().massstabX(); }
    double massstabY() const { return abbildung().massstabY(); }
    QPointF zuGeraetF(QPointF logisch) const { return abbildung().zuGeraetF(logisch); }
    QPointF zuLogischF(QPointF geraet) const { return abbildung().zuLogischF(geraet); }
    QPoint zuGeraet(QPoint logisch) const { return abbildung().zuGeraet(logisch); }
    QPoint zuLogisch(QPoint geraet) const { return abbildung().zuLogisch(geraet); }

    // --- Selected objects and attributes -------------------------------------
    // Each setter returns what was selected before, so that a routine can
    // put it back; or bracket the routine with sichern()/wiederherstellen()
    // or an Auswahlsicherung.

    Stift waehleStift(const Stift& stift);
    Pinsel waehlePinsel(const Pinsel& pinsel);
    Schrift waehleSchrift(const Schrift& schrift);
    QColor setzeTextfarbe(QColor farbe);
    QColor setzeHintergrundfarbe(QColor farbe);
    Hintergrundmodus setzeHintergrundmodus(Hintergrundmodus modus);
    Rasteroperation setzeRasteroperation(Rasteroperation op);
    void setzeTextausrichtung(HAusrichtung h, VAusrichtung v = VAusrichtung::Oben);

    const Stift& stift() const;
    const Pinsel& pinsel() const;
    const Schrift& schrift() const;
    QColor textfarbe() const;
    QColor hintergrundfarbe() const;
    Hintergrundmodus hintergrundmodus() const;
    Rasteroperation rasteroperation() const;
    HAusrichtung horizontaleAusrichtung() const;
    VAusrichtung vertikaleAusrichtung() const;

    // Metrics of the selected font under the current mapping.
    Textmetrik textmetrik() const;
    // Width and height (cell height) of a text line in logical units.
    QSize textausdehnung(const QString& text) const;

    // --- Drawing ------------------------------------------------------------
    // Lines and rectangles use the selected pen and the raster operation;
    // lines include both end points.

    void bewegeZu(int x, int y);
    void linieZu(int x, int y); // from the current position; moves it there
    QPoint aktuellePosition() const;
    void linie(QPoint von, QPoint bis); // bewegeZu(von), linieZu(bis)
    // One connected stroke through all points (each pixel touched once, so
    // an XOR polyline drawn twice restores every pixel). Leaves the current
    // position alone, as Polyline does.
    void linienzug(std::span<const QPoint> punkte);

    // Rectangle between two corners (any order) with the selected pen as
    // outline and the selected brush inside; the right and bottom device
    // edges are excluded, as with GDI's Rectangle. The outline is always
    // solid (the pen's width and colour count, not its dashes); a wide pen
    // is centred on the edge pixels.
    void rechteck(int links, int oben, int rechts, int unten);
    // Fills with one colour, no outline, ignoring the raster operation.
    void fuelleRechteck(int links, int oben, int rechts, int unten, QColor farbe);

    // Text at the logical point, placed by the text alignment: horizontally
    // the point is the left edge, right edge or centre of the text's width;
    // vertically the cell top, cell bottom or baseline. With an opaque
    // background the text's cell box is first filled with the background
    // colour. Text ignores the raster operation.
    void text(int x, int y, const QString& text);

    // One client pixel (pixelverhaeltnis^2 image pixels); ignores the raster
    // operation, as SetPixel does.
    void setzePixel(int x, int y, QColor farbe);
    // The colour at the logical point (top-left image pixel of its client pixel).
    QColor pixel(int x, int y) const;

    // --- Record (tests) -----------------------------------------------------
    // While on, every drawing call appends a Zeichenaufruf. Kept across
    // zuruecksetzen() and setzeGroesse(). Costs one branch while off.
    void setzeAufzeichnung(bool an);
    bool zeichnetAuf() const { return aufzeichnen_; }
    const std::vector<Zeichenaufruf>& aufzeichnung() const { return aufzeichnung_; }
    void leereAufzeichnung() { aufzeichnung_.clear(); }

    struct Zustand; // the drawing state (defined in the .cpp)

private:
    QPainter& offenerMaler();
    void beendeMaler() const;
    // The image pixels of logical points under the current mapping.
    void bildpunkteVon(std::span<const QPoint> punkte, QPoint* ziel) const;

    QSize client_;
    double dpr_ = 1.0;
    QImage bild_;
    // The open painter on bild_ (declared after it: it ends first).
    mutable std::unique_ptr<QPainter> maler_;
    std::unique_ptr<Zustand> z_;
    std::vector<Zustand> stapel_;
    bool aufzeichnen_ = false;
    std::vector<Zeichenaufruf> aufzeichnung_;
    QRect veraendert_; // image pixels
    Kachelmenge gezeichnet_; // since the last fill or erase
    Kachelmenge schaden_;    // erased or filled since the last nimmSchaden()
    QColor grund_;           // of the last fill: every tile not drawn on has it
    QRgb grundpixel_ = 0;    // that colour as the fill wrote it

    void merke(QRect bildpixel) {
        veraendert_ |= bildpixel;
        gezeichnet_.markiere(bildpixel);
    }
    // The pixels a stroke through these image points with `rand` pixels on
    // each side of its line can touch.
    void merkeStrich(std::span<const QPoint> bildpunkte, int rand);
    // Every client pixel that holds one of these image pixels.
    QRect clientbereich(QRect bildpixel) const;

};

// The font a surface draws `schrift` with under a mapping of y scale
// `massstabY`, sized in image pixels for `pixelverhaeltnis`: for anyone who
// draws a surface's recorded calls elsewhere and must place text alike.
QFont zeichenschrift(const Schrift& schrift, double massstabY, double pixelverhaeltnis);

// Restores the complete drawing state at the end of a scope: for routines
// that select their own pens and fonts and must leave the previous ones.
class Auswahlsicherung {
public:
    explicit Auswahlsicherung(Zeichenflaeche& f) : f_(f) { f_.sichern(); }
    ~Auswahlsicherung() { f_.wiederherstellen(); }
    Auswahlsicherung(const Auswahlsicherung&) = delete;
    Auswahlsicherung& operator=(const Auswahlsicherung&) = delete;

private:
    Zeichenflaeche& f_;
};

} // namespace signalwerk
