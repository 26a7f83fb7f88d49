// The numbers a time or spectrum window shows, as a table for a lab
// report: the names of the columns, then one row per sample or spectral
// line; written as CSV in one of two forms.
//
// Time windows: "t in ms" and the chosen signal of each active set, for the
// samples the window draws (0 to abszisseMax). Spectrum windows: "f in kHz"
// and the representation shown (real and imaginary part, magnitude, real or
// imaginary part) for each active set, on the frequency grid of the lines
// the window draws between abszisseMin and abszisseMax: two-sided with the
// mirrored, conjugated lines at -f for the normal spectrum, the minus half
// of the equivalent low-pass spectrum at -f, one-sided otherwise.
#pragma once

#include <string>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"

namespace signalwerk {

struct Datentabelle {
    std::vector<std::string> kopf; // column names (UTF-8)
    std::vector<std::vector<float>> zeilen;
};

Datentabelle zeitsignalDaten(const Ausgabeoptionen& o, const Parametersaetze& saetze);
Datentabelle spektrumDaten(const Ausgabeoptionen& o, const Parametersaetze& saetze);

enum class Csvform {
    // ',' between fields, '.' as decimal point, nine significant digits:
    // the form of signalwerk-rechner, for scripts.
    Komma,
    // ';' between fields and ',' as decimal comma, which a spreadsheet with
    // German settings reads as numbers.
    Tabellenkalkulation,
};

// A header line, then one line per row; a zero is written "0", never "-0".
std::string csvText(const Datentabelle& tabelle, Csvform form);

} // namespace signalwerk
