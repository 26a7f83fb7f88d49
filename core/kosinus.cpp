#include "core/kosinus.h"

#include <cmath>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// glibc's vector variants (libmvec), which math.h declares only under
// -ffast-math; declared here, the loops below vectorise without it.
extern "C" __attribute__((simd("notinbranch"))) double cos(double) noexcept;
#define SIGNALWERK_AVX2 1
#endif

namespace signalwerk {

namespace {

__attribute__((always_inline)) inline void kosinusSchleife(const double* x, double* y, int n) {
#pragma omp simd
    for (int i = 0; i < n; ++i) {
        y[i] = cos(x[i]);
    }
}

#ifdef SIGNALWERK_AVX2
// Four lanes where the processor has AVX2, two otherwise. Chosen by a plain
// test at the first call rather than an ifunc, which the sanitizers cannot
// run before they are set up.
__attribute__((target("avx2,fma"))) void kosinusAvx2(const double* x, double* y, int n) { kosinusSchleife(x, y, n); }
#endif

} // namespace

void kosinusFeld(const double* x, double* y, int n) {
#ifdef SIGNALWERK_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (avx2) {
        kosinusAvx2(x, y, n);
        return;
    }
#endif
    kosinusSchleife(x, y, n);
}

} // namespace signalwerk
