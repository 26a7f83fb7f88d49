// The demodulator stage: sink spectrum V(f) and sink signal v(t).
#pragma once

#include "core/simulation.h"

namespace signalwerk {

void berechneDemodulator(const Linienspektrum& R, const Demodulatorsatz& demodulator, Linienspektrum& V,
                         Abtastsignal& v);

// The sampled complex envelope u_n (n = 0..511) of the ideal envelope
// demodulators, summed line by line: the reference the fast form is held to.
void huellkurveDirekt(const Linienspektrum& R, const Demodulatorsatz& demodulator, double* re, double* im);

} // namespace signalwerk
