// Option records of the plot windows for the axis tests: the records the
// windows use, and records as a damaged settings file can leave them.
#pragma once

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/optionen.h"

namespace signalwerk {

inline Ausgabeoptionen ausgabeoptionen(float abszisseMin, float abszisseMax, float ordinateMax, float ordinateMin) {
    Ausgabeoptionen o;
    o.abszisseMin = abszisseMin;
    o.abszisseMax = abszisseMax;
    o.ordinateMax = ordinateMax;
    o.ordinateMin = ordinateMin;
    return o;
}

inline Komplexoptionen komplexoptionen(float maxBetrag) {
    Komplexoptionen k;
    k.maxBetrag = maxBetrag;
    return k;
}

inline constexpr float INF = std::numeric_limits<float>::infinity();
inline constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();

struct Schlechtfall {
    const char* name;
    float abszisseMin, abszisseMax, ordinateMax, ordinateMin;
};

inline const Schlechtfall SCHLECHTE_AUSGABEOPTIONEN[] = {
    {"alles 0", 0, 0, 0, 0},
    {"Ordinate leer", -120, 120, 1, 1},
    {"Abszisse leer", 50, 50, 0.5F, -0.5F},
    {"beide umgekehrt", 120, -120, -0.5F, 0.5F},
    {"NaN oben", -120, 120, NAN_F, -0.5F},
    {"NaN unten", -120, 120, 0.5F, NAN_F},
    {"NaN Frequenz", NAN_F, NAN_F, 0.5F, -0.5F},
    {"+inf", -120, INF, INF, -0.5F},
    {"-inf", -INF, 120, 0.5F, -INF},
    {"+-inf", -INF, INF, INF, -INF},
    {"1e30 symmetrisch", -1e30F, 1e30F, 1e30F, -1e30F},
    {"1e30 einseitig", 1e29F, 1e30F, 1e30F, 1e29F},
    {"-1e30", -1e30F, -1e29F, -1e29F, -1e30F},
    {"knapp unterschieden", 1e30F, std::nextafter(1e30F, INF), std::nextafter(1e30F, INF), 1e30F},
    {"winzig", -1e-30F, 1e-30F, 1e-30F, -1e-30F},
    {"kleinste Floats", 0, FLT_TRUE_MIN, FLT_TRUE_MIN, 0},
    {"groesste Floats", -FLT_MAX, FLT_MAX, FLT_MAX, -FLT_MAX},
    {"Null weit unterhalb", 100000, 100001, 100001, 100000},
    {"Einheit kleiner als ein Strich", -120, 120, 5000, -5000},
    // y0 = 7999.515 and a tick every 0.000242 units: 2000 ticks to the top,
    // but the step is below half the float resolution at 8000, so the
    // running position never moves.
    {"Schritt unter der Float-Aufloesung", -120, 120, 2000, -6.6e7F},
    {"Zeit 0", 0, 0, 2, -2},
    {"Zeit negativ", 0, -1, 2, -2},
};

} // namespace signalwerk
