#include "core/kosinus.h"

#include <cmath>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// glibc's vector variants (libmvec), which math.h declares only under
// -ffast-math; declared here, the loop below vectorises without it.
extern "C" __attribute__((simd("notinbranch"))) double cos(double) noexcept;
#define SIGNALWERK_VEKTOR __attribute__((target_clones("avx2", "default")))
#else
#define SIGNALWERK_VEKTOR
#endif

namespace signalwerk {

SIGNALWERK_VEKTOR void kosinusFeld(const double* x, double* y, int n) {
#pragma omp simd
    for (int i = 0; i < n; ++i) {
        y[i] = cos(x[i]);
    }
}

} // namespace signalwerk
