// Sums of a few cosines on a regular sample grid, the workhorse of the
// source signal, the FM phase integral and the angle-modulated envelopes.
#pragma once

#include <span>

namespace signalwerk {

// a * cos(w * t + p), w in rad/s, t in s.
struct Schwingung {
    double amplitude;
    double kreisfrequenz;
    double phase;
};

// The sample times: t_i = i * schritt, or, when `gerundet` is given, the
// float value gerundet[i] that the buffers store (a few ulps off i * schritt).
struct Zeitraster {
    int punkte;
    double schritt;
    const float* gerundet = nullptr;
};

// ergebnis[i] = sum over the tones, in order, of a * cos(w * t_i + p).
//
// Each tone turns a unit phasor by its step from sample to sample instead of
// calling cos at every sample; the phasor is set afresh every few hundred
// samples so that rounding cannot build up, and the small offset of a
// float-rounded time is added to first order (it is below 1e-10 s, so the
// neglected second order lies far below single precision). Tones with
// non-finite or very high values take the cosine sample by sample.
void summiereSchwingungen(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis);

} // namespace signalwerk
