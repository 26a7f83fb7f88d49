// The commands of "&Parameterwahl" for both parameter sets and of
// "&Optionen": choosing source, modulator, channel and demodulator, copying
// one set onto the other, switching a set on and off, and opening the
// parameter and display-option dialogs.
#pragma once

#include "core/grundbegriffe.h"

namespace signalwerk {

class Befehlstabelle;
class CMainFrame;

// The dialogs these commands open, by what they edit.
enum class Dialogwahl {
    AmModulator,
    PmModulator, // FM and PM, by kind selector
    BandPass,
    GaussTp,
    PhasenVer,
    AmDemodulator,
    PmDemodulator, // FM and PM, by kind selector
    Koeffizienten,
    AusgabeZeit,     // windows 1 and 2, by window selector
    AusgabeSpektrum, // windows 3 and 4, by window selector
    AusgabeKomplex,
    Ort,
};

// One request to run a dialog with its selectors: `wahl` is the set selector
// (1 = set 1, 0 = set 2) of a parameter dialog, or the window selector of the
// time and spectrum options (1 = the pair's first window, 0 = its second);
// `artwahl` is the kind selector of the FM/PM dialogs (1 = FM, 0 = PM).
struct Dialogaufruf {
    Dialogwahl welcher;
    int wahl = 0;
    int artwahl = 0;

    friend bool operator==(const Dialogaufruf&, const Dialogaufruf&) = default;
};

// The display-option dialog of window `fenster` (0..5 for windows 1 to 6)
// with its window selector.
Dialogaufruf optionsdialogVon(Fensterart fenster);

// Gives every command above its handler and its update rule (all enabled;
// the choices of a set carry check marks, which the toolbars show as
// pressed buttons).
void richteParameterbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

} // namespace signalwerk
