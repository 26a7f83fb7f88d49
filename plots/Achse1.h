// Mapping and axis routines shared by every plot window and pane.
//
// All plots are drawn in integer logical units under an isotropic mapping:
// the window extent Ex by Ey goes onto a viewport of W/2 by -H/2 client
// pixels (y grows upwards), the origin sits at a fixed share of the client
// area. The axis routines draw one axes layout, computed from a window's
// option record (taken by value), and restore the pen and font selected
// before them.
#pragma once

#include <QColor>
#include <QSize>
#include <array>
#include <span>
#include <vector>

#include "platform/zeichnen/zeichenflaeche.h"
#include "core/optionen.h"
#include "plots/layout/achsenlayout.h" // the layouts and the scales shared with the curves and cursors
#include "plots/layout/kurvenskala.h"

namespace signalwerk {

inline QColor qfarbe(Farbe f) { return QColor(f.rot, f.gruen, f.blau); }

// The colours of the plot and animated windows; entry 0 is parameter set 1,
// entry 1 parameter set 2.
inline const std::array<QColor, 23> Farbtabelle = {
    qfarbe(satzfarbe(Satz::Eins)), qfarbe(satzfarbe(Satz::Zwei)), QColor(100, 255, 100), QColor(150, 0, 150),
    QColor(0, 150, 150),   QColor(250, 0, 0),     QColor(150, 150, 150), QColor(250, 250, 0),
    QColor(150, 150, 0),   QColor(0, 200, 200),   QColor(0, 150, 150),   QColor(255, 0, 0),
    QColor(220, 220, 0),   QColor(220, 0, 220),   QColor(100, 100, 255), QColor(0, 255, 0),
    QColor(150, 150, 0),   QColor(150, 0, 150),   QColor(100, 100, 0),   QColor(100, 0, 100),
    QColor(255, 100, 255), QColor(0, 255, 255),   QColor(255, 255, 0),
};

// The curves J0 to J4 of the Bessel window and their cursor readout.
inline const std::array<QColor, 5> Besselfarben = {
    QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 200, 0), QColor(150, 0, 150), QColor(0, 150, 150),
};

// --- Mapping: isotropic, window extent ex by ey, viewport (W/2, -H/2) -----

// Origin at (0.10 W, 0.50 H): time windows 1 and 2, Bessel window
// (ZEIT_AUSDEHNUNG_X by ZEIT_AUSDEHNUNG_Y).
void abbildungZeit(Zeichenflaeche& f, QSize client, int ex, int ey);
// Origin at (0.50 W, 0.55 H), window origin left as it is: spectrum windows
// (SPEKTRUM_AUSDEHNUNG_X by SPEKTRUM_AUSDEHNUNG_Y), Re/Im panes of windows 5 and 6 (10000 x 10000).
void abbildungMitte(Zeichenflaeche& f, QSize client, int ex, int ey);
// Origin at (0.50 W, 0.05 H): time-trace panes of the phasor window.
void abbildungOben(Zeichenflaeche& f, QSize client, int ex, int ey);
// Origin at (0.15 W, 0.55 H): trace panes of the locus window.
void abbildungLinks(Zeichenflaeche& f, QSize client, int ex, int ey);

// --- Curves -------------------------------------------------------------------

// Draws a computed curve (plots/layout/kurvenskala.h) as one polyline, pen
// width 1 in `farbe`; the pen selected before is back at the end. Returns
// the number of points drawn; an empty curve draws nothing.
int zeichneKurvenzug(Zeichenflaeche& f, std::span<const Kurvenpunkt> zug, QColor farbe);

// --- Axes ---------------------------------------------------------------------

// What one pass over a layout draws. The windows whose curves run across
// the labels draw the strokes first and the labels after the curves, each
// on its opaque cell, so that no curve runs through a number.
enum class Achsenteil { Alles, Striche, Beschriftungen };

// The height in logical units of the font a layout selects, under the
// mapping selected now.
int schrifthoehe(const Zeichenflaeche& f, const Schriftwahl& s);

// Draws one computed axes layout (see plots/layout/achsenlayout.h).
void zeichneAchsen(Zeichenflaeche& f, const Achsenlayout& layout, Achsenteil teil = Achsenteil::Alles);
// Where zeichneAchsen would set the layout's labels under the mapping
// selected now: their cells in client pixels, in drawing order.
std::vector<Pixelfeld> beschriftungsfelder(Zeichenflaeche& f, const Achsenlayout& layout);

// Time and eta axes: time 0 at x = 0, abszisseMax at x = 30000; ordinate
// ordinateMax at +8000, ordinateMin at -8000.
void achsenZeit(Zeichenflaeche& f, Ausgabeoptionen o, int einheit);
// One spectrum diagram: abszisseMin at -16000, abszisseMax at +16000.
void achsenSpektrum(Zeichenflaeche& f, Ausgabeoptionen o);
// The same with the oblique imaginary axis of the complex representation.
void achsenSpektrumKomplex(Zeichenflaeche& f, Ausgabeoptionen o);
// Two stacked diagrams (set 1 above on 1000..9000, set 2 below on -9000..-1000).
void achsenSpektrumDoppelt(Zeichenflaeche& f, Ausgabeoptionen o);
void achsenSpektrumDoppeltKomplex(Zeichenflaeche& f, Ausgabeoptionen o);
// Re/Im plane of windows 5 and 6: +-maxBetrag at +-8000.
void achsenKomplexeEbene(Zeichenflaeche& f, Komplexoptionen o);
// Time trace below a phasor (window 5).
void achsenZeigerZeit(Zeichenflaeche& f, Komplexoptionen o);
// Trace panes of the locus window (window 6, with Ortsverlaufsachsen).
void achsenOrtZeit(Zeichenflaeche& f, Ausgabeoptionen o);

} // namespace signalwerk
