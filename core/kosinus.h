// The cosine of a whole array at once.
#pragma once

namespace signalwerk {

// y[i] = cos(x[i]) for i = 0..n-1, through glibc's vector cosine (within a
// few units in the last place of the double result, far below the float
// the buffers keep) where the compiler offers it, std::cos otherwise.
void kosinusFeld(const double* x, double* y, int n);

} // namespace signalwerk
