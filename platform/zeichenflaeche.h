// The drawing surface of every window that draws its own picture: a QImage
// (Format_RGB32) that is the window's screen, and a small GDI-like drawing
// state on top of it (mapping mode with window and viewport extents and
// origins, pen, brush, font, text colour and background, raster operation,
// text alignment, current position).
//
// Units:
//  - logical units: what the drawing calls take; the mapping turns them into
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
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace signalwerk {

enum class Abbildungsmodus {
    Text,    // 1 logical unit = 1 client pixel, y grows downwards
    Isotrop, // window extent onto viewport extent, same scale in x and y
};

enum class Linienart { Durchgezogen, Gestrichelt, Gepunktet, Unsichtbar };

enum class Hintergrundmodus { Transparent, Deckend };

enum class Rasteroperation {
    Kopieren, // the pen colour replaces the pixel
    Xor,      // pixel ^= pen colour; drawing the same thing twice restores it
};

enum class HAusrichtung { Links, Rechts, Mitte };
enum class VAusrichtung { Oben, Unten, Grundlinie };

// A pen. `breite` is in logical units and goes through the mapping (x
// scale); 0 and everything that maps below one pixel draw one client pixel
// wide. Dashed and dotted pens always draw one pixel wide (as GDI does for
// styled pens).
struct Stift {
    QColor farbe = Qt::black;
    int breite = 1;
    Linienart art = Linienart::Durchgezogen;

    friend bool operator==(const Stift&, const Stift&) = default;
};

// A brush for the inside of rectangles; `hohl` leaves the inside untouched.
struct Pinsel {
    QColor farbe = Qt::white;
    bool hohl = false;

    friend bool operator==(const Pinsel&, const Pinsel&) = default;
};

// A font.
// `hoehe` in logical units, converted through the mapping (y scale, rounded
// to whole client pixels, at least 1):
//   > 0: cell height, i.e. ascent + descent of the font (GDI's positive
//        lfHeight; what the program's fonts of height 18, 20, 700, 1000,
//        1200 mean);
//   < 0: character height, i.e. the em size (GDI's negative lfHeight);
//   = 0: the default UI font in its own size (not mapped).
// `gewicht` on GDI's scale 100..900 (400 normal, 700 bold). An empty `name`
// means the default UI font's face.
// Text is drawn without antialiasing, so every text pixel has exactly the
// text colour (and XOR'd text can be removed by drawing it again).
struct Schrift {
    int hoehe = 0;
    int gewicht = 400;
    bool kursiv = false;
    QString name{};

    friend bool operator==(const Schrift&, const Schrift&) = default;
};

// Metrics of the selected font, in logical units (for a y-up mapping too:
// always positive), rounded to the nearest unit.
struct Textmetrik {
    int hoehe = 0;                 // cell height = oberlaenge + unterlaenge (tmHeight)
    int oberlaenge = 0;            // ascent: cell top to baseline
    int unterlaenge = 0;           // descent: baseline to cell bottom
    int mittlereZeichenbreite = 0; // average character width (tmAveCharWidth)
};

// One drawing call as the record keeps it (see setzeAufzeichnung).
enum class Zeichenart { Linie, Linienzug, Text, Pixel, Rechteck };

struct Zeichenaufruf {
    Zeichenart art = Zeichenart::Linie;
    // Logical points: Linie: start, end; Linienzug: all points;
    // Text: the reference point; Pixel: the point;
    // Rechteck: (links, oben), (rechts, unten) as the caller gave them.
    std::vector<QPoint> punkte;
    Stift stift;            // selected pen (Linie, Linienzug, Rechteck)
    Pinsel pinsel;          // selected brush (Rechteck; fuelleRechteck records its colour)
    QColor pixelfarbe;      // Pixel: the colour set
    QString text;           // Text
    HAusrichtung horizontal = HAusrichtung::Links;
    VAusrichtung vertikal = VAusrichtung::Oben;
    QColor textfarbe;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::Deckend;
    QColor hintergrundfarbe;
    Schrift schrift;        // selected font as requested (height in logical units)
    bool xorModus = false;  // drawn with Rasteroperation::Xor
    Abbildungsmodus abbildung = Abbildungsmodus::Text;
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
    const QImage& bild() const { return bild_; }
    // Fills the whole image (erasing the background; not recorded, ignores
    // the mapping and the raster operation).
    void fuelleAlles(QColor farbe);
    // Copies the picture into a widget painter at client position `ziel`, one
    // image pixel onto one screen pixel.
    void kopiereNach(QPainter& ziel, QPoint zielpunkt = QPoint(0, 0)) const;
    // The image pixel at the top-left of client pixel `client` (tests).
    QColor clientpixel(QPoint client) const;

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

    // Switching to Isotrop corrects the current viewport extent at once;
    // extents and origins are kept across switches.
    void setzeAbbildungsmodus(Abbildungsmodus modus);
    Abbildungsmodus abbildungsmodus() const;
    // Extents are used in Isotrop only; 0 is ignored (GDI refuses it).
    void setzeFensterausdehnung(int ex, int ey);
    void setzeViewportausdehnung(int vx, int vy);
    void setzeFensterursprung(int x, int y);
    void setzeViewportursprung(int x, int y); // client pixels
    QSize fensterausdehnung() const;
    QSize viewportausdehnung() const; // after the isotropic correction
    QPoint fensterursprung() const;
    QPoint viewportursprung() const;

    // Client pixels per logical unit (signed: negative y for a y-up mapping).
    double massstabX() const;
    double massstabY() const;

    QPointF zuGeraetF(QPointF logisch) const;
    QPointF zuLogischF(QPointF geraet) const;
    QPoint zuGeraet(QPoint logisch) const;  // rounded to the nearest pixel
    QPoint zuLogisch(QPoint geraet) const;  // rounded to the nearest unit (mouse positions)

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
    QSize client_;
    double dpr_ = 1.0;
    QImage bild_;
    std::unique_ptr<Zustand> z_;
    std::vector<Zustand> stapel_;
    bool aufzeichnen_ = false;
    std::vector<Zeichenaufruf> aufzeichnung_;

};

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

// A widget whose screen is a Zeichenflaeche.
//
// - zeichne() paints the whole picture; it runs when the picture must be
//   renewed: after neuZeichnen(), after a resize or a change of the screen's
//   pixel ratio, and on the first paint. Before it runs, the image is filled
//   with the background colour and the surface is reset (zuruecksetzen()).
// - paintEvent only copies the image out. A plain QWidget::update() (or an
//   expose) therefore shows the picture as it is, including what was drawn
//   directly; only neuZeichnen() renews it (the counterpart of invalidating
//   a window).
// - Drawing between paints (cursor line, animation step): draw on
//   direkteFlaeche(), which returns the surface in its fresh state and
//   schedules the copy to the screen.
class ZeichenflaechenWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZeichenflaechenWidget(QWidget* eltern = nullptr);
    ~ZeichenflaechenWidget() override;

    // Marks the picture as out of date and schedules a paint, which calls
    // zeichne().
    void neuZeichnen();
    bool bildVeraltet() const { return veraltet_; }

    // Brings the image to the widget's size and pixel ratio and, if it is
    // out of date, renews it now (calls zeichne()). For tests, and for
    // anyone who needs the finished picture without a round trip through
    // the event loop.
    void bildAktualisieren();

    // The surface for drawing between paints, reset to the fresh state.
    // Does not renew an out-of-date picture (a paint is due anyway and will
    // overwrite it).
    Zeichenflaeche& direkteFlaeche();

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

    Zeichenflaeche flaeche_;
    QColor hintergrund_ = Qt::white;
    bool veraltet_ = true;
};

} // namespace signalwerk
