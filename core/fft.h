// Discrete Fourier transforms of the chain, on FFTW in double precision.
//
// The 512-point transforms of the angle modulators and the envelope
// demodulators and the 4000-point transforms of the synthesis (the period of
// the time grid) use plans that are made once, each at its first use (a kind
// of transform, in place or not, on aligned buffers or not),
// and then executed on the callers' own buffers from any thread.
#pragma once

#include <complex>
#include <cstddef>
#include <memory>

#include "core/simulation.h"

namespace signalwerk {

using Komplex = std::complex<double>;

// Buffers declared alignas(FFT_AUSRICHTUNG) take FFTW's vector code directly;
// others are transformed just as well by plans without that assumption.
inline constexpr std::size_t FFT_AUSRICHTUNG = 64;

class Transformation {
public:
    explicit Transformation(int punkte);
    ~Transformation();
    Transformation(const Transformation&) = delete;
    Transformation& operator=(const Transformation&) = delete;

    int punkte() const { return punkte_; }

    // X[k] = sum over n of x[n] e^(-j 2 pi k n / N), unscaled. `ein` and `aus`
    // are the same array or do not overlap.
    void vorwaerts(const Komplex* ein, Komplex* aus) const;

    // y[n] = sum over k of c[k] e^(+j 2 pi k n / N), unscaled.
    void rueckwaerts(const Komplex* ein, Komplex* aus) const;

    // The same for a spectrum with c[N-k] = conj(c[k]), given as c[0..N/2]:
    // the real y[0..N-1].
    void rueckwaertsReell(const Komplex* halb, double* aus) const;

private:
    struct Plaene;
    int punkte_;
    std::unique_ptr<Plaene> plaene_;
};

// The shared transform of a length, made at its first use (thread-safe).
const Transformation& transformation(int punkte);

// X[k] = sum over n of x[n] * e^(-j*2*pi*k*n/512), in place, unscaled.
void fft(Komplex* x);

// The same on float arrays: the input is read from re/im, the result rounded
// back into them.
void fft(float re[FFT_PUNKTE], float im[FFT_PUNKTE]);

} // namespace signalwerk
