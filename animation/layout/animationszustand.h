// The animation state of windows 5 and 6 and the rules that move it: which
// set steps on a timer message, what a button does, which pane runs the
// timer, and where the four panes sit. No window system: the windows ask
// these rules and draw what follows.
//
// Panes: 1 the diagram of set 1, 2 its trace, 3 the diagram of set 2, 4 its
// trace. While set 1 is active, pane 1's timer and buttons drive both sets;
// pane 3 has a timer and buttons of its own only while set 2 runs alone.
#pragma once

#include <array>
#include <optional>

#include "animation/layout/zeigerbild.h"

namespace signalwerk {

struct Animationszustand {
    int timerGesetzt = 0;  // the animation timer is armed
    int laeuft1 = 0;       // set 1 runs
    int laeuft2 = 0;       // set 2 runs
    int einzelschritt = 0; // "Step" asked for one tick
    int takt1 = 0;         // tick counters, 0..1000
    int takt2 = 0;
    // What each set's trace pane draws next: the real part of the sum
    // phasor (window 5), its magnitude or phase (window 6).
    float wert1 = 0;
    float wert2 = 0;

    int& laeuft(Satz satz) { return satz == Satz::Eins ? laeuft1 : laeuft2; }
    int& takt(Satz satz) { return satz == Satz::Eins ? takt1 : takt2; }
    float& wert(Satz satz) { return satz == Satz::Eins ? wert1 : wert2; }
};

// The sets that step on one timer message, in the order they step.
struct Taktfolge {
    std::array<Satz, 2> saetze{};
    int anzahl = 0;
};

// A timer message of pane `scheibe` (1 or 3): pane 1 first passes the tick
// on to set 2 when both sets are active, so that both show the same tick,
// then steps set 1. A set steps when it runs or a single step is asked for;
// the request is used up by set 1, or by set 2 while set 1 is inactive.
Taktfolge timernachricht(Animationszustand& z, int scheibe, bool aktiv1, bool aktiv2);

// The tick of one step of `satz`: k := counter mod 1000, and the counter
// moves on to k + 1; after tick 999 the set stops. Returns k.
int schritttakt(Animationszustand& z, Satz satz);

// A diagram pane (1 or 3) starts its picture: its timer is killed, the set
// stops; afterwards the counter stands at 1.
void bildBeginnt(Animationszustand& z, Satz satz);
void bildFertig(Animationszustand& z, Satz satz);
// The pane (1 or 3) whose timer drives the animation, if one does.
bool fuehrtTimer(int scheibe, bool aktiv1, bool aktiv2);
// Pane 3 shows its buttons only while set 1 is inactive.
bool knoepfeSichtbar(int scheibe, bool aktiv1);

enum class Knopf { Reset, Start, Stop, Step };

// What a button asks of the windows besides the state change.
struct Knopfwirkung {
    bool alleNeu = false;      // the four panes repaint, the timer is killed
    bool satz2Neu = false;     // panes 3 and 4 repaint
};

// A button of pane 1 or 3; pane 3's act only while set 2 runs alone.
Knopfwirkung druecke(Animationszustand& z, int scheibe, Knopf knopf, bool aktiv1, bool aktiv2);

// --- Where the panes sit --------------------------------------------------------

struct Scheibenplatz {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    friend bool operator==(const Scheibenplatz&, const Scheibenplatz&) = default;
};

// The places of panes 1 to 4 in a client area of w x h (halves by integer
// division); nullopt: hidden. With no set active nothing changes
// (`veraendert` false).
struct Scheibenplan {
    bool veraendert = false;
    std::array<std::optional<Scheibenplatz>, 4> scheiben{};
};

// Window 5 stacks a set's diagram over its trace (sets side by side);
// window 6 puts them in a row (sets one above the other).
Scheibenplan scheibenplan(Fensterart art, bool aktiv1, bool aktiv2, bool zeitverlauf, int w, int h);

} // namespace signalwerk
