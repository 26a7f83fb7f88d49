// The sampled real signal that belongs to a line spectrum:
// x(t) = Re(c_0) + sum over k >= 1 of 2 |c_k| cos(2 pi f_k t + arg c_k).
#pragma once

#include <array>

#include "core/schwingungen.h"
#include "core/simulation.h"

namespace signalwerk {

// Amplitude, angular factor and phase of one line as the synthesis uses
// them, each rounded to a float.
struct Linienschwingung {
    float amplitude;
    float kreisfrequenz; // rad/s
    float phase;         // rad
};
// All lines of X at once (their phases through the array angle).
using Linienschwingungen = std::array<Linienschwingung, SPEKTRALLINIEN>;
Linienschwingungen linienschwingungen(const Linienspektrum& X);

// The synthesis at the float sample times i * 5e-7 s: for lines on the
// 0.5 kHz grid it sums all lines at once with transforms over the
// 4000-sample period of the time grid.
void synthetisiere(const Linienspektrum& X, Abtastsignal& x);

// The same, line by line and sample by sample; the reference the fast form
// is held to.
void synthetisiereDirekt(const Linienspektrum& X, Abtastsignal& x);

// The sample times of `zeiten`, whose step is 1 / (500 * periode) s with
// periode 4000 or 512: the grid on which the lines repeat.
struct Linienraster {
    int periode;
    Zeitraster zeiten;
};

// sum over the lines of M_k cos(W_k t_i + P_k) at the times of the raster.
void summiereLinien(const Linienspektrum& X, const Linienraster& raster, double* ergebnis);

} // namespace signalwerk
