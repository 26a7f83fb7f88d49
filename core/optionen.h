// Display options of the plot windows: plain records owned by the main frame
// for the whole run, whether a window is open or not.
#pragma once

#include <array>
#include <cstdint>

#include "core/grundbegriffe.h"

namespace signalwerk {

// Windows 1 and 2 (time signals) and 3 and 4 (spectra); also the fixed record
// of the Bessel window and the axis record of the locus window.
struct Ausgabeoptionen {
    std::int32_t cursorSichtbar = 0; // run-time state of the measurement cursor
    std::int32_t reserve1 = 0;
    std::int32_t reserve2 = 0;
    std::int32_t cursorSetzen = 0;  // "Cursor setzten"
    std::int32_t reserve4 = 0;
    std::int32_t darstellungII = 0; // 0 komplex, 1 Betrag, 2 Realteil, 3 Imaginärteil
    std::int32_t signalwahl = 0;    // 0 q, 1 s, 2 r, 3 v, 4 v - q
    std::int32_t darstellungI = 0;  // 0 normal, 1 äquiv.TP, 2 analytisches Signal
    float abszisseMax = 0;          // time windows: ms shown; spectra: kHz
    float abszisseMin = 0;
    float ordinateMax = 0;
    float ordinateMin = 0;
};

// Windows 5 (phasor diagram) and 6 (locus).
struct Komplexoptionen {
    std::int32_t zeitverlauf = 0;
    float maxBetrag = 0;
    std::int32_t geschwindigkeit = 0; // 1..20
    std::int32_t spur = 0;
    std::int32_t betragPhase = 0;     // locus window: 0 Betrag, 1 Phasenverlauf
    std::int32_t phasenkorrektur = 0; // locus window only
};

// The axis record of the locus window's trace panes.
using Ortsverlaufsachsen = Ausgabeoptionen;

// Windows 1 to 4 at index 0 to 3.
inline std::array<Ausgabeoptionen, 4> ausgabeoptionenStartwerte() {
    auto zeit = [](std::int32_t signal) {
        Ausgabeoptionen o;
        o.cursorSetzen = 1;
        o.signalwahl = signal;
        o.abszisseMax = 1.0F;
        o.abszisseMin = 0.0F;
        o.ordinateMax = 2.0F;
        o.ordinateMin = -2.0F;
        return o;
    };
    auto spektrum = [](std::int32_t signal) {
        Ausgabeoptionen o;
        o.cursorSetzen = 1;
        o.signalwahl = signal;
        o.abszisseMax = 120.0F;
        o.abszisseMin = -120.0F;
        o.ordinateMax = 0.5F;
        o.ordinateMin = -0.5F;
        return o;
    };
    return {zeit(0), zeit(1), spektrum(0), spektrum(1)};
}

// The index of window 5 (phasor diagram) or 6 (locus) in the pair of
// Komplexoptionen.
constexpr int komplexindex(Fensterart f) { return f == Fensterart::Zeigerdiagramm ? 0 : 1; }

// Windows 5 and 6 at index 0 and 1.
inline std::array<Komplexoptionen, 2> komplexoptionenStartwerte() {
    Komplexoptionen zeiger{1, 2.0F, 20, 0, 0, 0};
    Komplexoptionen ort{1, 2.0F, 20, 0, 1, 1};
    return {zeiger, ort};
}

inline Ortsverlaufsachsen ortsverlaufsachsenStartwerte() {
    Ortsverlaufsachsen a;
    a.abszisseMax = 2.0F;
    a.abszisseMin = -1.0F;
    a.ordinateMax = 2.0F;
    a.ordinateMin = -2.0F;
    return a;
}

} // namespace signalwerk
