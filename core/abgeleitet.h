// Derived views of a chain: analytic and equivalent low-pass spectra, and the
// error of the transmission v(t) - q(t), V(f) - Q(f).
#pragma once

#include "core/simulation.h"

namespace signalwerk {

// A: every line doubled. P, N: the analytic spectrum shifted down by f_T,
// the lines at and above 0 in P at index 2 (f - f_T), those below 0 in N at
// index 2 (f_T - f) with the imaginary part negated.
void berechneAnalytischUndTiefpass(const Linienspektrum& X, float traegerfrequenz, std::int32_t modulationsart,
                                   Linienspektrum& A, Linienspektrum& P, Linienspektrum& N);

void berechneDifferenzsignal(const Abtastsignal& v, const Abtastsignal& q, Abtastsignal& vMinusQ);

void berechneDifferenzspektrum(const Linienspektrum& V, const Linienspektrum& Q, Linienspektrum& VMinusQ);

} // namespace signalwerk
