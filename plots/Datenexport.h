// The numbers a time or spectrum window shows, as a CSV table for a lab
// report: a header line naming the columns, then one row per sample or
// spectral line; ',' between fields, numbers with nine significant digits
// and '.' (the format of signalwerk-rechner).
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

#include "core/optionen.h"
#include "core/simulation.h"

namespace signalwerk {

std::string zeitsignalCsv(const Ausgabeoptionen& o, const Parametersaetze& saetze);
std::string spektrumCsv(const Ausgabeoptionen& o, const Parametersaetze& saetze);

} // namespace signalwerk
