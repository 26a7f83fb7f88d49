// The reference cursor of windows 1 to 4: a second, fixed reading beside the
// measurement cursor, and the differences between the two as the readout
// shows them, worked out without Qt.
#pragma once

#include <array>
#include <string>

#include "core/quelltext.h"

namespace signalwerk {

// One reading of a cursor: the sample or line it stands on, its logical x,
// its position on the abscissa (ms in time windows, kHz in spectrum
// windows) and the value each set shows there (V, or the spectrum's shown
// value).
struct Cursorablesung {
    int index = 0;
    int x = 0;
    double position = 0;
    double wert1 = 0;
    double wert2 = 0;

    friend bool operator==(const Cursorablesung&, const Cursorablesung&) = default;
};

// The value a spectrum window shows of a line: the magnitude for the complex
// and the magnitude display, the real or the imaginary part for theirs
// (darstellungII 0 to 3).
double gezeigterSpektralwert(int darstellungII, double re, double im);

// The readout of the differences "measurement minus reference": a black head
// line and one line per active set in its colour (empty for an inactive
// set).
struct Differenzanzeige {
    Bildschirmtext kopf;
    std::array<Bildschirmtext, 2> saetze;
};

// Time windows: "Δt = 0.2500 ms   1/Δt = 4.000 kHz" (no 1/Δt when both stand
// on the same sample; 1/|Δt| when the reference is on the right) and
// "ΔU1 = -0.123 V".
Differenzanzeige zeitdifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug, bool aktiv1, bool aktiv2);

// Spectrum windows: "Δf = 5.0 kHz" and the difference of the shown value,
// named as the display shows it ("ΔBetrag1", "ΔRe1", "ΔIm1").
Differenzanzeige spektrumdifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug, int darstellungII,
                                     bool aktiv1, bool aktiv2);

// Whether a click that put the measurement cursor on `messindex` hits the
// reference on `bezugsindex`: within four pixels, given how many samples or
// lines one pixel spans.
bool trifftBezug(int messindex, int bezugsindex, double indizesProPixel);

} // namespace signalwerk
