// The texts of the parameter overview: what the overview window draws for
// both parameter sets, worked out from the records alone, without any window
// system, so that every text, position and number format can be checked
// directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/grundbegriffe.h"
#include "core/quelltext.h"
#include "core/simulation.h"
#include "core/zahlentext.h"

namespace signalwerk {

// One text of the overview, its top-left corner at (x, y) in client pixels.
struct Uebersichtstext {
    int x = 0;
    int y = 0;
    Bildschirmtext text;
    Satz satz = Satz::Eins; // decides the column and the colour
    // A unit: it stands in its column, or a blank behind the value before
    // it where a long value reaches into that column.
    bool einheit = false;

    friend bool operator==(const Uebersichtstext&, const Uebersichtstext&) = default;
};

// The light grey drawn behind every text; each text in its set's colour.
inline constexpr Farbe UEBERSICHT_HINTERGRUND{192, 192, 192};

// Columns of one set: headings, descriptions, values, units.
struct Uebersichtsspalten {
    int ueberschrift;
    int beschreibung;
    int wert;
    int einheit;
};

constexpr Uebersichtsspalten uebersichtsspalten(Satz satz) {
    const int ueberschrift = satz == Satz::Zwei ? 330 : 40;
    const int beschreibung = satz == Satz::Zwei ? 350 : 70;
    return {ueberschrift, beschreibung, beschreibung + 165, beschreibung + 205};
}

// The lowest line any text starts on; the window's "OK" button goes below it.
inline constexpr int UEBERSICHT_LETZTE_ZEILE = 510;

// Everything the overview draws, set 1 first, then set 2; an inactive set
// contributes nothing.
std::vector<Uebersichtstext> uebersichtstexte(const Parametersatz& satz1, const Parametersatz& satz2);
std::vector<Uebersichtstext> uebersichtstexte(const Parametersaetze& saetze);


} // namespace signalwerk
