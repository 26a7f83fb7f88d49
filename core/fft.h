// Discrete Fourier transforms of the chain computation.
//
// `fft` is the 512-point forward transform the angle modulators and the
// envelope demodulators use. `Schnelltransformation` is the mixed-radix engine
// behind it and behind the fast synthesis of a line spectrum on the 4000-sample
// period of the time grid.
#pragma once

#include <complex>
#include <vector>

#include "core/simulation.h"

namespace signalwerk {

using Komplex = std::complex<double>;

// Unscaled forward DFT of length N = product of radices 2, 4 and 5,
// X[k] = sum_n x[n] e^(-j 2 pi k n / N), by self-sorting Stockham stages.
class Schnelltransformation {
public:
    explicit Schnelltransformation(int punkte);

    int punkte() const { return punkte_; }

    // In place; `arbeit` is scratch of the same length.
    void vorwaerts(Komplex* x, Komplex* arbeit) const;

    // y[n] = sum_k c[k] e^(+j 2 pi k n / N), unscaled, in place.
    void rueckwaerts(Komplex* x, Komplex* arbeit) const;

private:
    struct Stufe {
        int radix;
        int bisher; // product of the radices of the stages before this one
        std::vector<Komplex> drehfaktoren; // [(j % bisher) * (radix-1) + r-1]
    };

    int punkte_;
    std::vector<Stufe> stufen_;
};

// The shared 512-point transform.
const Schnelltransformation& transformation512();

// X[k] = sum over n of x[n] * e^(-j*2*pi*k*n/512), in place, unscaled.
void fft(Komplex* x);

// The same on the float arrays of the original interface: the input is read
// from re/im, the result rounded back into them.
void fft(float re[FFT_PUNKTE], float im[FFT_PUNKTE]);

} // namespace signalwerk
