// What the parameter dialogs accept and what their OK writes, without Qt:
// the ranges of their fields, their conditions across fields, and the
// write-back of a confirmed working record into a parameter set. The
// dialogs and the "Regler" dock both go through these, so a value one of
// them accepts the other accepts too, and a slider step changes a set
// exactly as the same value confirmed in the dialog does.
#pragma once

#include "core/simulation.h"

namespace signalwerk {

// An inclusive range of one field.
struct Bereich {
    float kleinster;
    float groesster;
    bool enthaelt(float wert) const { return wert >= kleinster && wert <= groesster; }
};

// --- Ranges ----------------------------------------------------------------

inline constexpr Bereich TRAEGERFREQUENZ{10.0F, 100.0F};   // kHz, every modulator
inline constexpr Bereich TRAEGERPHASE{-180.0F, 180.0F};    // degrees
inline constexpr Bereich SPEKTRUM{0.0F, 120.0F};           // kHz: AM band, demodulator band
inline constexpr float WINKELKONSTANTE_MIN = 0.0F;         // FM/PM modulator constant, no upper bound
inline constexpr Bereich GAUSS_BANDBREITE{1.0F, 200.0F};   // kHz
inline constexpr Bereich GRENZFREQUENZ{10.0F, 400.0F};     // phase distortion
inline constexpr Bereich FREQUENZABWEICHUNG{-20.0F, 20.0F}; // kHz
inline constexpr Bereich PHASENABWEICHUNG{-90.0F, 90.0F};  // degrees
// The coefficient dialog's columns, in the shown sense of the phase.
inline constexpr Bereich KOEFFIZIENT_AMPLITUDE{0.0F, 5.0F};  // V
inline constexpr Bereich KOEFFIZIENT_FREQUENZ{0.0F, 10.0F};  // kHz
inline constexpr Bereich KOEFFIZIENT_PHASE{-180.0F, 180.0F}; // degrees

// The choices of the AM demodulator dialog (`demodulatorwahl`).
enum Amdemodulatorwahl : std::int32_t { IDEALE_HUELLKURVE = 0, REALE_HUELLKURVE = 1, SYNCHRONDEMODULATION = 2 };

// --- Conditions of OK ------------------------------------------------------

// Carrier frequency and phase of any modulator.
bool traegerGueltig(const Modulatorsatz& m);
// The AM dialog: carrier and the single-sideband band (tested whether or
// not "ESB" is chosen); the Gleichanteil may be any number.
bool amModulatorGueltig(const Modulatorsatz& m);
// The FM/PM dialog: carrier and a constant of at least 0.
bool winkelmodulatorGueltig(const Modulatorsatz& m);
// Band limitation: the band fits below twice the centre, nothing else.
bool bandbegrenzungGueltig(const Bandpasssatz& b);
// Gaussian band-pass: only the bandwidth has a range.
bool gaussbandpassGueltig(const Bandpasssatz& b);
bool phasenverzerrungGueltig(float grenzfrequenz);
// Both demodulator dialogs: deviations (also while their fields are
// disabled) and the output band.
bool demodulatorGueltig(const Demodulatorsatz& d);
// The AM demodulator dialog besides: no time constant below 0.
bool zeitkonstanteGueltig(float zeitkonstante);
bool amDemodulatorGueltig(const Demodulatorsatz& d);

// --- Write-back of a confirmed working record --------------------------------

// The AM values become the set's stored and active modulator; the
// demodulators take the carrier (the AM demodulator's record not the
// Gleichanteil, which only the active one follows).
void amModulatorUebernehmen(Parametersatz& s, const Modulatorsatz& arbeit);
// FM (`fm`) or PM: stored and active modulator, and carrier and constant
// into the active demodulator and the one of this kind.
void winkelmodulatorUebernehmen(Parametersatz& s, const Modulatorsatz& arbeit, bool fm);
// A band-pass channel (band limitation or Gaussian band-pass) becomes the
// set's channel.
void bandpassUebernehmen(Parametersatz& s, Bandpasssatz Parametersatz::*kanal, Kanalart art,
                         const Bandpasssatz& arbeit);
void phasenverzerrungUebernehmen(Parametersatz& s, float grenzfrequenz);
// The AM demodulator: stored record (time constant included) and the
// active one with its method flags from the choice.
void amDemodulatorUebernehmen(Parametersatz& s, const Demodulatorsatz& arbeit);
// The FM (`fm`) or PM demodulator.
void winkeldemodulatorUebernehmen(Parametersatz& s, const Demodulatorsatz& arbeit, bool fm);

// The stored records the dialogs open with.
Modulatorsatz& gespeicherterWinkelmodulator(Parametersatz& s, bool fm);
Demodulatorsatz& gespeicherterWinkeldemodulator(Parametersatz& s, bool fm);

} // namespace signalwerk
