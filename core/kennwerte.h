// Power factors and harmonic distortion factors of the active sets, and the
// message a spectrum window shows for them.
#pragma once

#include <array>
#include <string>

#include "core/quelltext.h"
#include "core/simulation.h"

namespace signalwerk {

// Share of the power of X that is not in the carrier line 2 * trunc(f_T).
double leistungsfaktor(const Linienspektrum& X, double traegerfrequenz);

// Orders 2 to 7: |V(j n_1)| / |V(n_1)| with n_1 = 2 * trunc(f_1).
std::array<double, 6> klirrfaktoren(const Linienspektrum& V, double grundfrequenz);

// sqrt of the power of every line above the fundamental, over |V(n_1)|.
double gesamtklirrfaktor(const Linienspektrum& V, double grundfrequenz);

struct Kennwerte {
    bool zeigen = false; // false: nothing is shown for this signalwahl
    Quelltext titel;
    Bildschirmtext text;
};

// Caption and text of the information box for a window's signalwahl, from
// the buffers as the last computation left them.
Kennwerte kennwerte(int signalwahl, const Parametersaetze& saetze);

} // namespace signalwerk
