// Loops that run in wider vector lanes where the processor has them. Such a
// loop is written once as an inline function and compiled twice: for the
// baseline x86-64 and, marked SIGNALWERK_AVX2, for AVX2 without fused
// multiply-add, so that both give the same numbers (the array functions of
// winkelfunktionen.h excepted: glibc's two- and four-lane variants may
// differ in a last bit). The clone is chosen by a plain test at run time
// rather than an ifunc, which the sanitizers cannot run before they are set
// up.
//
// A build with SIGNALWERK_BASISPFADE takes the baseline paths only: the
// plain loops, FFTW's guessed plans and one thread, so that the test command
// holds those branches to numbers of their own as well.
#pragma once

namespace signalwerk {

#if defined(SIGNALWERK_BASISPFADE)
inline constexpr bool BASISPFADE = true;
#else
inline constexpr bool BASISPFADE = false;
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(SIGNALWERK_BASISPFADE)
#define SIGNALWERK_AVX2 __attribute__((target("avx2")))
inline bool hatAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
// glibc's four-lane vector functions (libmvec) are AVX2 code that uses fused
// multiply-add too.
inline bool hatAvx2UndFma() {
    static const bool beide = hatAvx2() && __builtin_cpu_supports("fma");
    return beide;
}
#else
#define SIGNALWERK_AVX2
inline bool hatAvx2() { return false; }
inline bool hatAvx2UndFma() { return false; }
#endif

// Whether this run takes the fast paths that change last bits: the AVX2
// lanes with fused multiply-add and FFTW's kept plan go together, so a run
// computes either the numbers of the fast paths or those of the baseline
// paths and never a mixture of both (a processor with AVX but without AVX2
// would otherwise take the kept plan beside the plain loops).
inline bool schnellpfade() { return hatAvx2UndFma(); }

} // namespace signalwerk
