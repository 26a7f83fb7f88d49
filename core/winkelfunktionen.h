// Cosine, sine and angle of whole arrays at once.
#pragma once

namespace signalwerk {

// These go through glibc's vector functions (within a few units in the last
// place of the double result, far below the float the buffers keep) where
// the compiler offers them, through std::cos, std::sin and std::atan2
// otherwise.

// y[i] = cos(x[i]) for i = 0..n-1.
void kosinusFeld(const double* x, double* y, int n);

// c[i] = cos(x[i]) and s[i] = sin(x[i]).
void kosinusUndSinusFeld(const double* x, double* c, double* s, int n);

// w[i] = atan2(y[i], x[i]).
void winkelFeld(const double* y, const double* x, double* w, int n);

} // namespace signalwerk
