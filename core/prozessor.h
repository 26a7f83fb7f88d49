// Loops that run in wider vector lanes where the processor has them. Such a
// loop is written once as an inline function and compiled twice: for the
// baseline x86-64 and, marked SIGNALWERK_AVX2, for AVX2 without fused
// multiply-add, so that both give the same numbers. The clone is chosen by a
// plain test at run time rather than an ifunc, which the sanitizers cannot
// run before they are set up.
#pragma once

namespace signalwerk {

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define SIGNALWERK_AVX2 __attribute__((target("avx2")))
inline bool hatAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#else
#define SIGNALWERK_AVX2
inline bool hatAvx2() { return false; }
#endif

} // namespace signalwerk
