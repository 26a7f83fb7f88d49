// The axes of the plot windows as data: every stroke, tick and label of one
// axes layout in the order it is drawn, worked out from a window's option
// record alone. The drawing (Achse1) only walks the list.
//
// Positions are logical units in real numbers; the drawing truncates them
// toward zero (`logisch`). Where a text goes depends on the selected font,
// which only the drawing knows: a text anchor is a base point plus multiples
// of the average character width a and the text height ht of that font.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/grundbegriffe.h"
#include "core/optionen.h"
#include "plots/layout/skalen.h"

namespace signalwerk {

inline constexpr int EINHEIT_ZEIT = 0; // "[t in ms]"
inline constexpr int EINHEIT_ETA = 1;  // "[eta]"

struct Punkt {
    double x = 0;
    double y = 0;

    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// A straight stroke: the axis lines.
struct Strecke {
    Punkt von, bis;
};

// A closed arrowhead.
struct Pfeilspitze {
    Punkt spitze, ecke1, ecke2;

    // Its strokes in drawing order: from the tip to either corner, then the base.
    std::array<Strecke, 3> striche() const { return {{{spitze, ecke1}, {spitze, ecke2}, {ecke1, ecke2}}}; }
};

// One coordinate of a text anchor: basis + a * (character width) + ht * (text height).
struct Textmass {
    double basis = 0;
    double a = 0;
    double ht = 0;

    double aufgeloest(double zeichenbreite, double texthoehe) const {
        return basis + a * zeichenbreite + ht * texthoehe;
    }
    friend bool operator==(const Textmass&, const Textmass&) = default;
};

enum class Textausrichtung { Links, Rechts, Mitte };

// A text placed by its anchor: horizontally the left edge, right edge or
// centre of the text, vertically always the top of its cell.
struct Beschriftung {
    std::string text;
    Textmass x, y;
    Textausrichtung ausrichtung = Textausrichtung::Links;
};

// A tick: the stroke from lage - halbeLaenge to lage + halbeLaenge across an
// axis, then its label if it has one. (200, 0) crosses a vertical axis,
// (0, 200) a horizontal one; the direction is kept because the lower tick of
// the oblique axis is drawn from its right end.
struct Teilstrich {
    Punkt lage;
    Punkt halbeLaenge;
    std::optional<Beschriftung> beschriftung;

    Strecke strich() const {
        return {{lage.x - halbeLaenge.x, lage.y - halbeLaenge.y}, {lage.x + halbeLaenge.x, lage.y + halbeLaenge.y}};
    }
};

// Selects the font of this height for the texts that follow. Once a layout
// asks for a white opaque text background it keeps it to the end; without
// one, texts are set on whatever background the window had selected.
// The panes of windows 5 and 6 give the height in client pixels instead
// (`pixel` > 0): their scales differ from pane to pane, and their labels are
// to look alike in both windows and at every pane size.
struct Schriftwahl {
    int hoehe = 700;
    bool weisserHintergrund = false;
    int pixel = 0;
};

// The label heights of windows 5 and 6 in client pixels: the values at the
// axes' ends and the axis names.
inline constexpr int KOMPLEX_WERTSCHRIFT = 14;
inline constexpr int KOMPLEX_NAMENSCHRIFT = 17;

using Achsenelement = std::variant<Schriftwahl, Strecke, Pfeilspitze, Teilstrich, Beschriftung>;

struct Achsenlayout {
    Farbe stift;                         // one pen of width 1 for every stroke
    std::vector<Achsenelement> elemente; // in drawing order
};

enum class Spektrumart { Einfach, Komplex };

// A text's cell in client pixels, y downwards: where a drawn label stands,
// for the readouts that must leave it free.
struct Pixelfeld {
    double links = 0, oben = 0, rechts = 0, unten = 0;

    // Whether the two share any area (cells that only touch do not).
    bool schneidet(const Pixelfeld& b) const {
        return links < b.rechts && b.links < rechts && oben < b.unten && b.oben < unten;
    }
    friend bool operator==(const Pixelfeld&, const Pixelfeld&) = default;
};

// Time and eta axes: time 0 at x = 0, abszisseMax at x = 30000; ordinate
// ordinateMax at +8000, ordinateMin at -8000.
Achsenlayout achsenlayoutZeit(const Ausgabeoptionen& o, int einheit);
// One spectrum diagram: abszisseMin at -16000, abszisseMax at +16000; the
// complex one with the oblique imaginary axis.
Achsenlayout achsenlayoutSpektrum(const Ausgabeoptionen& o, Spektrumart art);
// Two stacked diagrams (set 1 above on 1000..9000, set 2 below on -9000..-1000).
Achsenlayout achsenlayoutSpektrumDoppelt(const Ausgabeoptionen& o, Spektrumart art);
// Re/Im plane of windows 5 and 6: +-maxBetrag at +-8000.
Achsenlayout achsenlayoutKomplexeEbene(const Komplexoptionen& o);
// Time trace below a phasor (window 5).
Achsenlayout achsenlayoutZeigerZeit(const Komplexoptionen& o);
// Trace panes of the locus window (window 6): abszisseMax at 16000.
Achsenlayout achsenlayoutOrtZeit(const Ausgabeoptionen& o);

} // namespace signalwerk
