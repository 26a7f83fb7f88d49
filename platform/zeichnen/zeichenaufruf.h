// What a drawing surface draws with and what its record keeps: pen, brush,
// font, text alignment and background mode, the metrics of a font, and one
// recorded drawing call (Zeichenaufruf).
//
// Units: every size and point here is in logical units, as the caller gave
// it (pen width, font height, the recorded points); the surface maps them
// through its Abbildung when it draws. Nothing here rounds; the font metrics
// come out of the surface already rounded to the nearest logical unit.
#pragma once

#include <QColor>
#include <QLatin1String>
#include <QPoint>
#include <QString>

#include <vector>

#include "platform/zeichnen/abbildung.h"

namespace signalwerk {

enum class Linienart { Durchgezogen, Gestrichelt, Gepunktet, Unsichtbar };

enum class Hintergrundmodus { Transparent, Deckend };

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

// The face of every font that names none, and of the parameter overview:
// Arial's widths (Liberation Sans is metric-compatible with it), which the
// fixed pixel layouts are made for. Wider faces such as DejaVu Sans push
// "[f in kHz]" out of a spectrum window and run labels into their values.
inline constexpr QLatin1String STANDARDSCHRIFTART("Liberation Sans");

// A font.
// `hoehe` in logical units, converted through the mapping (y scale, rounded
// to whole client pixels, at least 1):
//   > 0: cell height, i.e. ascent + descent of the font (GDI's positive
//        lfHeight; what the program's fonts of height 18, 20, 700, 1000,
//        1200 mean);
//   < 0: character height, i.e. the em size (GDI's negative lfHeight);
//   = 0: the size of the default UI font (not mapped).
// `gewicht` on GDI's scale 100..900 (400 normal, 700 bold). An empty `name`
// means STANDARDSCHRIFTART, whatever the height.
// Text is drawn without antialiasing unless `geglaettet`, so every text
// pixel has exactly the text colour (and XOR'd text can be removed by
// drawing it again).
struct Schrift {
    int hoehe = 0;
    int gewicht = 400;
    bool kursiv = false;
    QString name{};
    // Smoothed glyphs, for a readout on an opaque cell that no XOR drawing
    // has to remove again.
    bool geglaettet = false;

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

// One drawing call as the record keeps it (see Zeichenflaeche::setzeAufzeichnung).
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
    Abbildung umrechnung;   // the whole mapping the call was drawn under
};

} // namespace signalwerk
