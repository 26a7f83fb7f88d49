/*
 * Builds the reference-cursor readout from two cursor readings. Each difference is measurement
 * minus reference, formatted by zahl and appended either to the head line or to the line of its
 * own set, and only active sets get a line. The spectrum variant names its value difference after
 * the display mode through wertdifferenz, which makes the same choice that gezeigterSpektralwert
 * makes for the value itself. trifftBezug turns a four-pixel tolerance into a count of samples or
 * lines, so a click can be tested against the reference index.
 */
#include "plots/layout/bezugscursor.h"

#include <cmath>
#include <cstdlib>

#include "core/zahlentext.h"

namespace signalwerk {

namespace {

// A difference as the readout writes it; NaN or infinity (a file's odd
// values) never reach the text.
std::string zahl(double wert, int stellen) { return festkomma(std::isfinite(wert) ? wert : 0.0, 0, stellen); }

constexpr const char* KONTEXT = "Bezugscursor";
// %1 the difference.
constexpr Quelltext ZEITDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "Δt = %1 ms")};
constexpr Quelltext KEHRWERT{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "   1/Δt = %1 kHz")};
constexpr Quelltext FREQUENZDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "Δf = %1 kHz")};
// %1 the set, %2 the difference.
constexpr Quelltext SPANNUNGSDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "ΔU%1 = %2 V")};
constexpr Quelltext REALTEILDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "ΔRe%1 = %2")};
constexpr Quelltext IMAGINAERTEILDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "ΔIm%1 = %2")};
constexpr Quelltext BETRAGSDIFFERENZ{KONTEXT, QT_TRANSLATE_NOOP("Bezugscursor", "ΔBetrag%1 = %2")};

// Modes 2 and 3 name the real and imaginary part. Every other value, including 0, 1 and
// out-of-range ones, falls back to the magnitude name, in step with gezeigterSpektralwert.
Quelltext wertdifferenz(int darstellungII) {
    switch (darstellungII) {
    case 2: return REALTEILDIFFERENZ;
    case 3: return IMAGINAERTEILDIFFERENZ;
    default: return BETRAGSDIFFERENZ;
    }
}

} // namespace

double gezeigterSpektralwert(int darstellungII, double re, double im) {
    switch (darstellungII) {
    case 2: return re;
    case 3: return im;
    default: return std::sqrt(re * re + im * im);
    }
}

Differenzanzeige zeitdifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug, bool aktiv1, bool aktiv2) {
    Differenzanzeige d;
    const double dt = mess.position - bezug.position; // ms
    d.kopf.anhaengen(ZEITDIFFERENZ, {zahl(dt, 4)});
    // A dt of 0 (both cursors on one sample) or a non-finite dt leaves the head with Δt alone. For
    // example, dt = -0.25 ms appends 1/0.25 = 4.000 kHz.
    if (dt != 0 && std::isfinite(dt)) {
        // 1/ms is kHz. A frequency is never negative, whichever cursor is
        // on the right.
        d.kopf.anhaengen(KEHRWERT, {zahl(1.0 / std::abs(dt), 3)});
    }
    if (aktiv1) {
        d.saetze[0].anhaengen(SPANNUNGSDIFFERENZ, {"1", zahl(mess.wert1 - bezug.wert1, 3)});
    }
    if (aktiv2) {
        d.saetze[1].anhaengen(SPANNUNGSDIFFERENZ, {"2", zahl(mess.wert2 - bezug.wert2, 3)});
    }
    return d;
}

Differenzanzeige spektrumdifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug, int darstellungII,
                                     bool aktiv1, bool aktiv2) {
    Differenzanzeige d;
    // Spectrum positions are in kHz with one decimal, and this readout has no reciprocal.
    d.kopf.anhaengen(FREQUENZDIFFERENZ, {zahl(mess.position - bezug.position, 1)});
    const Quelltext name = wertdifferenz(darstellungII);
    if (aktiv1) {
        d.saetze[0].anhaengen(name, {"1", zahl(mess.wert1 - bezug.wert1, 3)});
    }
    if (aktiv2) {
        d.saetze[1].anhaengen(name, {"2", zahl(mess.wert2 - bezug.wert2, 3)});
    }
    return d;
}

bool trifftBezug(int messindex, int bezugsindex, double indizesProPixel) {
    // A non-finite or non-positive pixel scale gives tolerance 0, so only an exact index match
    // hits. For example, 0.5 indices per pixel gives 2, so indices 10 and 12 hit and 10 and 13 do
    // not.
    const double toleranz = std::isfinite(indizesProPixel) && indizesProPixel > 0 ? 4 * indizesProPixel : 0;
    return std::abs(static_cast<double>(messindex) - bezugsindex) <= toleranz;
}

} // namespace signalwerk
