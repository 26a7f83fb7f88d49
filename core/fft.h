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
#include <string_view>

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

// Whether this build's FFTW takes the plan of the synthesis's transform that
// is kept as FFTW's wisdom, and if not, the likely reason. Where it does not,
// the planner guesses as before: the program computes the same transform
// and says nothing.
struct Weisheitsbefund {
    enum Art {
        Angenommen,
        AndereFftwVersion,      // written by another FFTW than this build's
        ProzessorOhneEinheiten, // this processor lacks a vector unit FFTW's build uses
        Abgelehnt,              // same version, a processor with every unit: FFTW's build differs
    };
    Art art;
    std::string_view fftw;     // this build's FFTW ("fftw-3.3.10-sse2-avx")
    std::string_view weisheit; // the FFTW the plan was found with ("fftw-3.3.10")
};
Weisheitsbefund pruefeWeisheit();

// X[k] = sum over n of x[n] * e^(-j*2*pi*k*n/512), in place, unscaled.
void fft(Komplex* x);

// The same on float arrays: the input is read from re/im, the result rounded
// back into them.
void fft(float re[FFT_PUNKTE], float im[FFT_PUNKTE]);

} // namespace signalwerk
