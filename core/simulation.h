// Records, grids and enumerations of the simulated transmission chain.
//
// Two parameter sets ("Parametersatz 1" and "Parametersatz 2") each describe
// one chain q(t) -> modulator -> s(t) -> channel -> r(t) -> demodulator -> v(t)
// and own the buffers the chain computation fills. Every real value is a
// 32-bit float and every integer or flag a 32-bit signed integer, so that the
// records keep their field order and size when they travel to and from the
// settings file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/grundbegriffe.h"

namespace signalwerk {

// --- Grids -----------------------------------------------------------------

inline constexpr int ZEITPUNKTE = 4101;           // samples of an Abtastsignal
inline constexpr double ZEITSCHRITT = 5e-7;       // s between samples
inline constexpr int SPEKTRALLINIEN = 241;        // lines of a Linienspektrum
inline constexpr double LINIENABSTAND = 0.5;      // kHz between lines
inline constexpr int FFT_PUNKTE = 512;            // sampled complex envelope
inline constexpr float FFT_SCHRITT = 3.90625e-6F; // s between envelope samples

// The constants of the original computation, kept digit for digit because
// they shape the last bits of every number a student reads off.
inline constexpr double PI = 3.141592654;
inline constexpr double KREISFREQUENZ_KHZ = 6283.185308; // 2*pi*1000
inline constexpr double GRAD = 0.017453292522222223;     // pi/180 as used for carrier phases
inline constexpr float EIN_HUNDERTACHTZIGSTEL = 0.0055555557F;

// --- Enumerations ----------------------------------------------------------

enum Quellenart : std::int32_t {
    KOEFFIZIENTENEINGABE = 0,
    MUSTERSIGNAL_1 = 1,
    MUSTERSIGNAL_2 = 2,
    DREIECKSIGNAL = 3,
    RAMPENSIGNAL = 4,
    TRAPEZSIGNAL = 5,
};

enum Modulationsart : std::int32_t {
    KEINE_MODULATION = 0,
    AMPLITUDENMODULATION = 1,
    FREQUENZMODULATION = 2,
    PHASENMODULATION = 3,
};

enum Kanalart : std::int32_t {
    IDEALER_KANAL = 0,
    BANDBEGRENZUNG = 1,
    DAEMPFUNGSVERZERRUNGEN = 2, // Gaussian band-pass
    PHASENVERZERRUNGEN = 3,
};

enum Demodulationsart : std::int32_t {
    KEINE_DEMODULATION = 0,
    AM_DEMODULATION = 1,
    FM_DEMODULATION = 2,
    PM_DEMODULATION = 3,
};

// Which chain signal a window shows (`signalwahl`).
enum Signalwahl : std::int32_t {
    QUELLENSIGNAL = 0,
    SENDESIGNAL = 1,
    EMPFANGSSIGNAL = 2,
    SINKENSIGNAL = 3,
    DIFFERENZSIGNAL = 4,
};

// --- Buffers ---------------------------------------------------------------

struct Abtastsignal {
    std::array<float, ZEITPUNKTE> t{};    // s
    std::array<float, ZEITPUNKTE> wert{}; // V
};

// Line k > 0 stands for 2|c_k| cos(2 pi f_k t + arg c_k), line 0 for Re(c_0).
struct Linienspektrum {
    std::array<float, SPEKTRALLINIEN> f{};  // kHz
    std::array<float, SPEKTRALLINIEN> re{};
    std::array<float, SPEKTRALLINIEN> im{};
};

struct Signalsatz {
    Abtastsignal q, s, r, v, vMinusQ;
    Linienspektrum Q, S, R, V, VMinusQ;
    Linienspektrum SAnalytisch, RAnalytisch;
    Linienspektrum STiefpassPlus, STiefpassMinus;
    Linienspektrum RTiefpassPlus, RTiefpassMinus;
};

// --- Parameter records -----------------------------------------------------

inline constexpr int KOEFFIZIENTEN = 10;

struct Koeffizientensatz {
    std::int32_t geaendert = 0;
    std::array<float, KOEFFIZIENTEN> amplitude{}; // V
    std::array<float, KOEFFIZIENTEN> frequenz{};  // kHz
    std::array<float, KOEFFIZIENTEN> phase{};     // degrees, stored sense
};

struct Modulatorsatz {
    std::int32_t geaendert = 0;
    std::int32_t modulationsart = KEINE_MODULATION;
    std::int32_t realerModulator = 0;
    float traegerfrequenz = 0;   // kHz
    float konstante = 0;         // AM: Gleichanteil V; FM: kHz/V; PM: 1/V
    float traegeramplitude = 0;
    std::int32_t traegerphase = 0; // whole degrees
    std::int32_t esb = 0;          // 0 ZSB, 1 ESB
    float bandpassBis = 0;         // kHz
    float bandpassVon = 0;         // kHz
};

struct Bandpasssatz {
    std::int32_t geaendert = 0;
    float bandbreite = 0;     // kHz
    float mittenfrequenz = 0; // kHz
};

struct Phasenverzerrungssatz {
    std::int32_t geaendert = 0;
    float grenzfrequenz = 0;
};

struct Demodulatorsatz {
    std::int32_t geaendert = 0;
    std::int32_t synchron = 0; // 1 mixing method, 0 envelope method
    std::int32_t demodulationsart = KEINE_DEMODULATION;
    std::int32_t demodulatorwahl = 0;
    std::int32_t realerHuellkurvendemodulator = 0;
    float zeitkonstante = 0;   // ms
    float traegerfrequenz = 0; // kHz, copy of the modulator's
    float konstante = 0;       // copy of the modulator's
    float reserve = 0;
    std::int32_t traegerphase = 0; // whole degrees, copy of the modulator's
    float untereBandgrenze = 0;    // kHz
    float obereBandgrenze = 0;     // kHz
    float verstaerkungsfaktor = 0;
    float frequenzabweichung = 0;      // kHz
    std::int32_t phasenabweichung = 0; // whole degrees
};

struct Parametersatz {
    std::int32_t aktiv = 0;
    std::int32_t quellenart = KOEFFIZIENTENEINGABE;
    Koeffizientensatz koeffizienten;
    Modulatorsatz modulator;
    Modulatorsatz amModulator, fmModulator, pmModulator;
    std::int32_t kanalart = IDEALER_KANAL;
    std::int32_t kanalIdealGeaendert = 0;
    Bandpasssatz bandbegrenzung;
    Bandpasssatz gaussbandpass;
    Phasenverzerrungssatz phasenverzerrung;
    Demodulatorsatz demodulator;
    Demodulatorsatz amDemodulator, fmDemodulator, pmDemodulator;
    Signalsatz signale;
};

// Parametersatz 1 and 2 at index 0 and 1.
using Parametersaetze = std::array<Parametersatz, 2>;

// A set is computed and drawn for any value of `aktiv` but 0 (a settings
// file may hold others than 0 and 1).
inline bool istAktiv(const Parametersatz& p) { return p.aktiv != 0; }

// The values both sets have when the program starts (n = 1 or 2); every
// change flag is raised so that the first computation fills every buffer.
Parametersatz startwerte(int satzNummer);
Parametersaetze startwerteBeiderSaetze();

// The seven change flags of a set, by the stage they make recompute:
// AENDERUNG_QUELLE, AENDERUNG_MODULATOR, the four channel models from
// AENDERUNG_KANAL up to AENDERUNG_DEMODULATOR, and the demodulator.
template <class P> // Parametersatz, const or not
constexpr auto aenderungsflags(P& p) {
    return std::array{&p.koeffizienten.geaendert,   &p.modulator.geaendert,     &p.kanalIdealGeaendert,
                      &p.bandbegrenzung.geaendert, &p.gaussbandpass.geaendert, &p.phasenverzerrung.geaendert,
                      &p.demodulator.geaendert};
}
inline constexpr std::size_t AENDERUNG_QUELLE = 0;
inline constexpr std::size_t AENDERUNG_MODULATOR = 1;
inline constexpr std::size_t AENDERUNG_KANAL = 2;
inline constexpr std::size_t AENDERUNG_DEMODULATOR = 6;

// Raise every change flag of a set, as copying a set or loading a file does.
void alleFlagsSetzen(Parametersatz& satz);

} // namespace signalwerk
