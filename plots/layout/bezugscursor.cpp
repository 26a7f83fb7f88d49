#include "plots/layout/bezugscursor.h"

#include <cmath>
#include <cstdlib>

#include "core/zahlentext.h"

namespace signalwerk {

namespace {

// A difference as the readout writes it; NaN or infinity (a file's odd
// values) never reach the text.
std::string zahl(double wert, int stellen) { return festkomma(std::isfinite(wert) ? wert : 0.0, 0, stellen); }

const char* wertname(int darstellungII) {
    switch (darstellungII) {
    case 2: return "\u0394Re";
    case 3: return "\u0394Im";
    default: return "\u0394Betrag";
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
    d.kopf = "\u0394t = " + zahl(dt, 4) + " ms";
    if (dt != 0 && std::isfinite(dt)) {
        // 1/ms is kHz. A frequency is never negative, whichever cursor is
        // on the right.
        d.kopf += "   1/\u0394t = " + zahl(1.0 / std::abs(dt), 3) + " kHz";
    }
    if (aktiv1) {
        d.saetze[0] = "\u0394U1 = " + zahl(mess.wert1 - bezug.wert1, 3) + " V";
    }
    if (aktiv2) {
        d.saetze[1] = "\u0394U2 = " + zahl(mess.wert2 - bezug.wert2, 3) + " V";
    }
    return d;
}

Differenzanzeige spektrumdifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug, int darstellungII,
                                     bool aktiv1, bool aktiv2) {
    Differenzanzeige d;
    d.kopf = "\u0394f = " + zahl(mess.position - bezug.position, 1) + " kHz";
    const std::string name = wertname(darstellungII);
    if (aktiv1) {
        d.saetze[0] = name + "1 = " + zahl(mess.wert1 - bezug.wert1, 3);
    }
    if (aktiv2) {
        d.saetze[1] = name + "2 = " + zahl(mess.wert2 - bezug.wert2, 3);
    }
    return d;
}

bool trifftBezug(int messindex, int bezugsindex, double indizesProPixel) {
    const double toleranz = std::isfinite(indizesProPixel) && indizesProPixel > 0 ? 4 * indizesProPixel : 0;
    return std::abs(static_cast<double>(messindex) - bezugsindex) <= toleranz;
}

} // namespace signalwerk
