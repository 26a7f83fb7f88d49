// The measurement cursor of the time, spectrum and Bessel windows as data:
// where its line snaps to after a pointer move or a key, what the routine
// remembers for the next call, and the texts of its readouts with their
// places. The drawing (Cursor) only draws the line and walks the readout.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/optionen.h"
#include "core/quelltext.h"
#include "core/simulation.h"
#include "plots/layout/achsenlayout.h"
#include "plots/layout/bezugscursor.h"
#include "plots/layout/kurvenskala.h"

namespace signalwerk {

// What a cursor routine remembers between calls. It belongs to the routine,
// not to a window: both time windows share one, both spectrum windows one
// per routine, the Bessel window has its own. So an arrow key in window 4
// goes on from the line window 3's cursor stood on last.
struct Cursorgedaechtnis {
    int index = 0;
    int x = 0;
    double frequenz = 0;
    double re1 = 0, im1 = 0, re2 = 0, im2 = 0;

    friend bool operator==(const Cursorgedaechtnis&, const Cursorgedaechtnis&) = default;
};

// The memories of the four routines, all at 0 to begin with; the frame
// keeps one for all its windows.
struct Cursorgedaechtnisse {
    Cursorgedaechtnis zeit;
    Cursorgedaechtnis bessel;
    Cursorgedaechtnis spektrum;
    Cursorgedaechtnis tiefpass;
};

// The pointer moved; an arrow key; any other key (the line is drawn again
// where it is remembered).
enum class Cursorbewegung { Maus, Links, Rechts, Keine };

// One call of a cursor routine: the event, the pointer's logical x in the
// window's cursor mapping and the logical x of the line now (xAlt).
struct Cursorschritt {
    Cursorbewegung bewegung = Cursorbewegung::Keine;
    int mausX = 0;
    int xAlt = 0;
};

// The cursor lines reach a little beyond the ordinate's ends.
inline constexpr int CURSORLINIE_ENDE = ORDINATE_ENDE + 100;

// Where the line goes. Unless `zeichnen`, nothing is drawn and x is xAlt;
// `anzeigen`: the readout shows the values at the remembered index.
struct Cursorlage {
    int x = 0;
    bool zeichnen = false;
    bool anzeigen = false;

    friend bool operator==(const Cursorlage&, const Cursorlage&) = default;
};

// The abscissa of a sampled plot as the cursor walks it: the buffer's
// values (the sample times, or eta) under the record's scale.
struct Abtastachse {
    Abtastabszisse abszisse;
    const float* werte = nullptr; // abszisse.punkte values
};

// The nearest sample to the pointer, or one sample left or right of xAlt.
// A sample outside the buffer keeps the remembered x; an x beyond 0 ..
// ZEITACHSE_ENDE, or no usable time scale, leaves the line at xAlt.
Cursorlage abtastcursor(Cursorgedaechtnis& g, const Cursorschritt& s, const Abtastachse& achse);

// The lines of a spectrum: index 0..240 reads `plus`, -240..-1 the mirrored
// line at the negative frequency from `minus`, conjugated. For an ordinary
// spectrum both are the same buffer; the equivalent low-pass spectrum's
// minus half stores its imaginary parts negated, which the conjugation
// undoes.
struct Linienhaelften {
    const Linienspektrum& plus1;
    const Linienspektrum& plus2;
    const Linienspektrum& minus1;
    const Linienspektrum& minus2;
};

// Twice the frequency under the pointer (lines are 0.5 kHz apart), or one
// line left or right of the remembered one, held to -240 .. 240. The
// frequency and values of a line are remembered; a line off the axis, or no
// usable frequency range, leaves the line at xAlt.
Cursorlage linienCursor(Cursorgedaechtnis& g, const Cursorschritt& s, const Ausgabeoptionen& o,
                        const Linienhaelften& linien);

// --- Readouts ----------------------------------------------------------------------

// Whose colour a readout text has: black, parameter set `nummer` (0 or 1)
// or Bessel curve J`nummer`.
struct Anzeigefarbe {
    enum class Art { Schwarz, Satz, Besselkurve } art = Art::Schwarz;
    int nummer = 0;

    friend bool operator==(const Anzeigefarbe&, const Anzeigefarbe&) = default;
};

// One text of a readout, placed in client pixels (origin top left; ht in
// Textmass is the readout font's text height). A value (`zeichen` > 0) is
// first blanked over that many average characters, so that no digit of a
// longer earlier value remains; a label (0) is written as it is. A label is
// a source text for the screen, a value the number as formatted.
struct Anzeigefeld {
    Bildschirmtext text;
    Textmass x, y;
    Anzeigefarbe farbe;
    int zeichen = 0;
    Textausrichtung ausrichtung = Textausrichtung::Links;
};
using Cursoranzeige = std::vector<Anzeigefeld>;

// Time windows: "Abszisse =" with the time in ms, "Ordinate1 =" and
// "Ordinate2 =" for the active sets.
Cursoranzeige zeitanzeige(double tMs, double w1, double w2, bool aktiv1, bool aktiv2);
// Spectrum windows (client height `hoehe`): the frequency at the bottom,
// real and imaginary part, magnitude and phase of each active set at the
// top (set 2 beside its lower diagram when both show).
Cursoranzeige spektrumanzeige(int hoehe, double frequenz, double re1, double im1, double re2, double im2, bool aktiv1,
                              bool aktiv2);
// The Bessel window: eta and J0 to J4, right-aligned.
Cursoranzeige besselanzeige(double eta, const std::array<double, 5>& j);
// The differences to the reference cursor: in time windows below the
// measurement readout, in spectrum windows beside it.
Cursoranzeige differenzenanzeige(int hoehe, const Differenzanzeige& d, bool spektrum, bool aktiv1);

// --- Keeping the axes' labels free ---------------------------------------------------

// The readout font as the drawing measured it, in client pixels.
struct Anzeigemass {
    double zeichenbreite = 0; // average character width
    double texthoehe = 0;
};

// The cell a text of a readout covers: its characters or its blanking,
// whichever is wider, at the average character width, one text high.
Pixelfeld anzeigefeld(const Anzeigefeld& feld, const Anzeigemass& m);

// Moves each text of a readout that would cover one of the cells `frei`
// (the axes' labels) down to just below it; a text that covers none stays.
void freihalten(Cursoranzeige& anzeige, const Anzeigemass& m, std::span<const Pixelfeld> frei);

} // namespace signalwerk
