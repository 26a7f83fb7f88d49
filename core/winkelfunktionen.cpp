/*
 * Applies cos, sin or atan2 elementwise to double arrays. At each call it chooses between a copy
 * of the loop built for AVX2 and a plain copy, according to whether the processor reports AVX2 and
 * FMA.
 */
#include "core/winkelfunktionen.h"

#include <cmath>

#include "core/prozessor.h"

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// glibc's vector variants (libmvec), which math.h declares only under
// -ffast-math; declared here, the loops below vectorise without it.
extern "C" __attribute__((simd("notinbranch"))) double cos(double) noexcept;
extern "C" __attribute__((simd("notinbranch"))) double sin(double) noexcept;
extern "C" __attribute__((simd("notinbranch"))) double atan2(double, double) noexcept;
#endif

namespace signalwerk {

namespace {

// Forced inline so that the loop body is compiled anew inside each caller: under the AVX2 target
// in the wrappers below, and under the default target on the plain path.
__attribute__((always_inline)) inline void kosinusSchleife(const double* x, double* y, int n) {
#pragma omp simd
    for (int i = 0; i < n; ++i) {
        y[i] = cos(x[i]);
    }
}

__attribute__((always_inline)) inline void kosinusUndSinusSchleife(const double* x, double* c, double* s, int n) {
#pragma omp simd
    for (int i = 0; i < n; ++i) {
        c[i] = cos(x[i]);
        s[i] = sin(x[i]);
    }
}

__attribute__((always_inline)) inline void winkelSchleife(const double* y, const double* x, double* w, int n) {
#pragma omp simd
    for (int i = 0; i < n; ++i) {
        w[i] = atan2(y[i], x[i]);
    }
}

// Four lanes where the processor has AVX2 (and the fused multiply-add
// glibc's four-lane functions use), two otherwise.
SIGNALWERK_AVX2 void kosinusAvx2(const double* x, double* y, int n) { kosinusSchleife(x, y, n); }

SIGNALWERK_AVX2 void kosinusUndSinusAvx2(const double* x, double* c, double* s, int n) {
    kosinusUndSinusSchleife(x, c, s, n);
}

SIGNALWERK_AVX2 void winkelAvx2(const double* y, const double* x, double* w, int n) { winkelSchleife(y, x, w, n); }

template <auto avx2, auto schlicht, typename... Argumente>
void jeNachProzessor(Argumente... a) {
    // The check runs on every call, so the same binary takes the plain loops on processors without
    // AVX2 or FMA.
    if (hatAvx2UndFma()) {
        avx2(a...);
    } else {
        schlicht(a...);
    }
}

} // namespace

void kosinusFeld(const double* x, double* y, int n) { jeNachProzessor<kosinusAvx2, kosinusSchleife>(x, y, n); }

void kosinusUndSinusFeld(const double* x, double* c, double* s, int n) {
    jeNachProzessor<kosinusUndSinusAvx2, kosinusUndSinusSchleife>(x, c, s, n);
}

// Arguments come y first, as in atan2, which is why linienschwingungen passes the imaginary parts
// before the real ones.
void winkelFeld(const double* y, const double* x, double* w, int n) {
    jeNachProzessor<winkelAvx2, winkelSchleife>(y, x, w, n);
}

} // namespace signalwerk
