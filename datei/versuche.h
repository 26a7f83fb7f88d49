// The eleven prepared experiments of the lab course (keys F1 to F11): what
// each one writes into parameter set 1, the dialogs' stored values and the
// display options, and which windows it opens where.
//
// Only the data lives here, without any window system, so that the
// command-line program sets up an experiment exactly as the main frame does.
// Hiding the toolbar, closing, opening and placing windows and the parameter
// overview are the frame's business.
#pragma once

#include <array>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"

namespace signalwerk {

inline constexpr int VERSUCHSANZAHL = 11;

// The records an experiment writes, as references into the frame's.
struct Versuchszustand {
    Parametersaetze& saetze;
    std::array<Ausgabeoptionen, 4>& ausgabe;  // windows 1 to 4
    std::array<Komplexoptionen, 2>& komplex;  // windows 5 and 6
    Ortsverlaufsachsen& ortsverlaufsachsen;   // axes of window 6's trace panes
};

// Sets up experiment `nummer` (1 to 11): set 1 becomes the experiment's
// chain and the only active set, with every change flag of source,
// modulator, ideal channel and demodulator raised; the dialogs' stored values
// and the display options follow. Fields the experiment does not name keep
// their values. Another number changes nothing and gives false.
bool versuchEinstellen(int nummer, Versuchszustand& zustand);

// Where a window of an experiment goes in the layout area.
enum class Versuchsplatz {
    Ganz,
    ObenLinks,
    UntenLinks,
    ObenRechts,
    UntenRechts,
};

struct Platzierung {
    int fenster; // 0..5 for windows 1 to 6
    Versuchsplatz platz;

    friend bool operator==(const Platzierung&, const Platzierung&) = default;
};

struct Versuchsfenster {
    std::vector<int> oeffnen;          // windows 0..5, in the order they are opened
    std::vector<Platzierung> plaetze;  // in the order they are moved; windows without
                                       // a place stay where a new window goes
};

// The windows of experiment `nummer` (1 to 11); none for another number.
Versuchsfenster versuchsfenster(int nummer);

// A place as (left, top, right, bottom) in a layout area of `breite` x
// `hoehe` pixels; the halves are whole pixels, truncated.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;

    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};
Rechteck versuchsplatz(Versuchsplatz platz, int breite, int hoehe);

} // namespace signalwerk
