// Number conversions that stay defined for every value a settings file can
// bring in (huge, negative, NaN, infinity).
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/simulation.h"

namespace signalwerk {

// A double rounded to a 32-bit float; values beyond the float range become
// +-infinity as IEEE rounding would make them, instead of an undefined cast.
inline float f32(double x) {
    if (x > static_cast<double>(FLT_MAX)) {
        return x < 0x1.ffffffp127 ? FLT_MAX : std::numeric_limits<float>::infinity();
    }
    if (x < -static_cast<double>(FLT_MAX)) {
        return x > -0x1.ffffffp127 ? -FLT_MAX : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

// y[i] = f32(x[i]) for i = 0..n-1 in one pass the compiler vectorises. The
// conversion instruction rounds as f32 does, beyond the float range too:
// under IEEE 754 every double lies between two adjacent floats, the
// infinities included. (f32 itself keeps its explicit form: as a bare cast,
// GCC 12's straight-line vectoriser dropped the rounding of a float kept in
// a double in places.)
inline void f32Feld(const double* x, float* y, int n) {
    static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
    for (int i = 0; i < n; ++i) {
        y[i] = static_cast<float>(x[i]);
    }
}

// A double truncated toward zero into a 32-bit integer; NaN gives 0 and
// values beyond the range saturate.
inline std::int32_t i32(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (x <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(x);
}

// The line a frequency value lands on: x (normally 2*f) truncated toward
// zero. A value whose line lies outside 0..240, or that is not a number,
// has no line: it contributes nothing and receives nothing.
inline std::optional<int> linie(double x) {
    if (!(x > -1.0 && x < static_cast<double>(SPEKTRALLINIEN))) {
        return std::nullopt;
    }
    return static_cast<int>(x);
}

// Index i in 0..n-1 for a whole-number double, or nothing.
inline std::optional<int> index(double ganz, int n) {
    if (!(ganz >= 0.0 && ganz < static_cast<double>(n))) {
        return std::nullopt;
    }
    return static_cast<int>(ganz);
}

// A line's frequency on the grid: k * 0.5 kHz.
inline float linienfrequenz(int k) { return static_cast<float>(k) * 0.5F; }

// Clears a spectrum to zero lines on the frequency grid.
inline void leeresSpektrum(Linienspektrum& x) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        x.f[k] = linienfrequenz(k);
        x.re[k] = 0;
        x.im[k] = 0;
    }
}

// The sample time i * 5e-7 s as every producer stores it.
inline float abtastzeit(int i) { return static_cast<float>(i * ZEITSCHRITT); }

} // namespace signalwerk
