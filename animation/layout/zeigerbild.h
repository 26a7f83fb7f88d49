// What the animated windows 5 and 6 draw, worked out without any window
// system: the phasors of the received line spectrum R, the chains they form
// at a tick, the sum phasor's tip, the trace values and the time readout.
//
// Window 5 (phasor diagram) shows the analytic signal of r(t): every line of
// R around the carrier becomes a phasor turning at its own frequency, one
// tick being 0.2 microseconds. Window 6 (locus) shows the equivalent
// low-pass signal: the phasors turn at their distance from the carrier, the
// carrier phasor stands still, one tick is 2 microseconds.
//
// Units: frequencies in kHz, times in ms, angles in radians, magnitudes in
// the units of the spectrum. A value v lands at v * 8000 / maxBetrag logical
// units (truncated toward zero, see `zeigerLogisch`), so that +-maxBetrag
// falls on the axis ticks at +-8000.
#pragma once

#include <array>
#include <complex>
#include <string>

#include "core/simulation.h"

namespace signalwerk {

using Zeigerpunkt = std::complex<double>;

inline constexpr int ZEIGER_JE_SEITE = 50;    // phasors above and below the carrier at most
inline constexpr int TAKTE_JE_LAUF = 1000;    // ticks 0..999 make one run
inline constexpr double ZEIGERTAKT_MS = 0.0002; // one tick of window 5
inline constexpr double ORTSTAKT_MS = 0.002;    // one tick of window 6
// Lines of R whose parts both stay below this are noise to the locus window.
inline constexpr float ORTSSCHWELLE = 1e-5F;

struct Zeiger {
    double frequenz = 0; // kHz; in the locus window the offset from the carrier
    double betrag = 0;
    double winkel = 0;   // rad, at t = 0
};

struct Zeigertabelle {
    double traegerfrequenz = 0; // f_T of the modulator when the table was made
    double traegerphase = 0;    // phi_T in rad (locus window)
    Zeiger traeger;             // turns at f_T in window 5, stands in window 6
    Zeigerpunkt traegerspitze;        // P_0 as the picture at t = 0 shows it
    std::array<Zeiger, ZEIGER_JE_SEITE> oben{};
    std::array<Zeiger, ZEIGER_JE_SEITE> unten{};
    int anzahlOben = 0;
    int anzahlUnten = 0;
};

// The phasor picture at one tick: both chains start at the carrier's tip
// (oben[0] = unten[0] = P_0); the sum phasor ends at `spitze`.
struct Zeigerkette {
    std::array<Zeigerpunkt, ZEIGER_JE_SEITE + 1> oben{};
    std::array<Zeigerpunkt, ZEIGER_JE_SEITE + 1> unten{};
    int anzahlOben = 0;
    int anzahlUnten = 0;
    Zeigerpunkt spitze;

    Zeigerpunkt traeger() const { return oben[0]; }
};

// The phasors of window 5: the carrier line c = 2 trunc(f_T) and, on each
// side, the 50 nearest lines of R that are not exactly zero among the
// trunc(min(2 f_T, 240 - 2 f_T)) - 1 candidates. A carrier outside
// 0..120 kHz (only a damaged settings file holds one) gives an empty table.
Zeigertabelle zeigertabelleAnalytisch(const Linienspektrum& R, float traegerfrequenz);

// The phasors of window 6: frequencies as offsets from f_T, angles turned by
// the carrier phase (degrees, as the modulator keeps it); lines below
// ORTSSCHWELLE in both parts are left out.
Zeigertabelle zeigertabelleTiefpass(const Linienspektrum& R, float traegerfrequenz, float traegerphaseGrad);

// The angle a phasor of window 6 is drawn with: with the phase correction
// the stored angle, without it the raw line angle (stored angle - phi_T).
double arbeitswinkel(const Zeigertabelle& t, double winkel, bool phasenkorrektur);

// Window 5 at t ms: every phasor, the carrier included, turned by 2 pi f t.
void analytischeKette(const Zeigertabelle& t, double zeitMs, Zeigerkette& kette);
// The picture a paint starts with: the carrier is the line itself (2 re,
// 2 im), the side phasors stand at their angles.
void analytischeStartkette(const Zeigertabelle& t, Zeigerkette& kette);
// Window 6 at t ms: the carrier stands, the side phasors turn by their
// offsets.
void tiefpassKette(const Zeigertabelle& t, double zeitMs, bool phasenkorrektur, Zeigerkette& kette);

// The value a trace pane of window 6 draws: the phase of S (rad) or |S|.
// Returns false when S is zero and the previous value stays.
bool verlaufswert(Zeigerpunkt spitze, bool phase, float& wert);

// A value in logical units of the Re/Im plane (maxBetrag at 8000); NaN and
// absurd scales from a settings file end as finite integers.
int zeigerLogisch(double wert, float maxBetrag);

// The time readout of tick k: k * tick in "%.4f", always with a point.
std::string zeittext(int takt, double taktMs);

// The timer period at a speed of 1..20: 201 - 10 speed ms (191 .. 1 ms),
// held to at least 1 ms whatever a settings file holds.
int taktperiodeMs(int geschwindigkeit);

} // namespace signalwerk
