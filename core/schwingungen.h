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
// A raster made once for many sums (abtastraster()) brings the offsets of its
// float times along: versatz[i] = gerundet[i] - i * schritt, and the largest
// of their magnitudes.
struct Zeitraster {
    int punkte;
    double schritt;
    const float* gerundet = nullptr;
    const double* versatz = nullptr;
    double groessterVersatz = 0.0;
};

// ergebnis[i] = sum over the tones, in order, of a * cos(w * t_i + p).
//
// Each tone turns a unit phasor by its step from sample to sample instead of
// calling cos at every sample; the phasor is set afresh every few hundred
// samples so that rounding cannot build up, and the small offset of a
// float-rounded time is added to first order (it is below 1e-10 s, so the
// neglected second order lies far below single precision). Tones with
// non-finite or very high values take the cosine sample by sample.
//
// When the grid is that of a transform period (4000 samples of 0.5
// microseconds or 512 of 3.90625 microseconds) and every tone lies on its
// 0.5 kHz bins, the tones are summed through the transform instead.
void summiereSchwingungen(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis);

// A tone a * cos(w * t + p) whose frequency lies (nearly) on bin `bin` of a
// transform period: w * schritt is 2 pi bin / periode up to a tiny e.
struct Rasterton {
    int bin;
    double amplitude;
    double kreisfrequenz;
    double phase;
};

// The sum of the tones at the times of the raster, where the times repeat
// with `periode` samples (4000 or 512), through one complex and one real
// transform. The deviations of the angular factor and of float-rounded
// times enter to first order; while they stay below 2e-4 rad over the whole
// raster, the neglected second order lies below 2e-8 of the amplitudes.
void summiereRastertoene(std::span<const Rasterton> toene, int periode, const Zeitraster& raster, double* ergebnis);

} // namespace signalwerk
