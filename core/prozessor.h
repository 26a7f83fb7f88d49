// Loops that run in wider vector lanes where the processor has them. Such a
// loop is written once as an inline function and compiled twice: for the
// baseline x86-64 and, marked SIGNALWERK_AVX2, for AVX2 without fused
// multiply-add, so that both give the same numbers (the array functions of
// winkelfunktionen.h excepted: glibc's two- and four-lane variants may
// differ in a last bit). The clone is chosen by a plain test at run time
// rather than an ifunc, which the sanitizers cannot run before they are set
// up.
#pragma once

namespace signalwerk {

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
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

} // namespace signalwerk
