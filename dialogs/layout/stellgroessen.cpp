/*
 * Builds a fixed table of sixteen slider values and converts between a value and a slider
 * position. Each entry comes from a template bound to a pointer-to-member, so the same four
 * functions are made for each field: whether the set's kinds use it, reading it, checking it and
 * storing it. This covers coefficient, modulator, band-pass, phase-distortion and demodulator
 * fields. Checking and storing both copy the stored record of the active kind, change that one
 * field, and pass the copy to the matching validity or take-over function, so a value is checked
 * on exactly the record it would be stored with. naechsterZulaessiger uses stellung and wertBei to
 * walk the slider positions back toward the current value.
 */
#include "dialogs/layout/stellgroessen.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/quelle.h"
#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

namespace {

// --- Source: the first cosine of the coefficient entry ----------------------

bool koeffizientenquelle(const Parametersatz& s) { return s.quellenart == KOEFFIZIENTENEINGABE; }

// The coefficient dialog checks all 30 fields, in the shown sense.
bool koeffizientenGueltig(const Koeffizientenwerte& w) {
    // One field outside its range rejects the whole record, so a new first oscillation is refused
    // whenever any other oscillation is already out of range.
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        if (!KOEFFIZIENT_AMPLITUDE.enthaelt(w.amplitude[n]) || !KOEFFIZIENT_FREQUENZ.enthaelt(w.frequenz[n]) ||
            !KOEFFIZIENT_PHASE.enthaelt(w.phase[n])) {
            return false;
        }
    }
    return true;
}

// Opens an entry with the set's stored coefficients and writes the value into column Spalte at
// index 0, the first oscillation. The returned entry holds the working copy the check reads, and
// its ok writes that copy back.
template <std::array<float, KOEFFIZIENTEN> Koeffizientenwerte::*Spalte>
Koeffizienteneingabe ersteSchwingung(const Parametersatz& s, float wert) {
    Koeffizienteneingabe eingabe;
    eingabe.oeffnen(s.koeffizienten);
    (eingabe.arbeitskopie().*Spalte)[0] = wert;
    return eingabe;
}

template <std::array<float, KOEFFIZIENTEN> Koeffizientenwerte::*Spalte>
Stellgroesse koeffizient(const char* name, const char* einheit, Bereich b, float schritt, int stellen) {
    // The getter also reads through a freshly opened entry rather than from s.koeffizienten, so
    // the slider shows what the dialog's working copy would show.
    return {name,
            einheit,
            b.kleinster,
            b.groesster,
            schritt,
            stellen,
            koeffizientenquelle,
            [](const Parametersatz& s) {
                Koeffizienteneingabe e;
                e.oeffnen(s.koeffizienten);
                return (e.arbeitskopie().*Spalte)[0];
            },
            [](const Parametersatz& s, float w) {
                // The check works on a throw-away entry; the set itself is not touched until
                // setzen runs.
                return koeffizientenGueltig(ersteSchwingung<Spalte>(s, w).arbeitskopie());
            },
            [](Parametersatz& s, float w) { ersteSchwingung<Spalte>(s, w).ok(s.koeffizienten); }};
}

// --- Modulator: the stored record of the active kind ------------------------

bool moduliert(const Parametersatz& s) { return s.modulator.modulationsart != KEINE_MODULATION; }
bool am(const Parametersatz& s) { return s.modulator.modulationsart == AMPLITUDENMODULATION; }
bool fm(const Parametersatz& s) { return s.modulator.modulationsart == FREQUENZMODULATION; }
bool pm(const Parametersatz& s) { return s.modulator.modulationsart == PHASENMODULATION; }

// Any kind other than AM and FM falls through to the PM record, KEINE_MODULATION included; the
// entries below are gated by moduliert, am, fm or pm, which decides whether the value counts.
const Modulatorsatz& gespeicherterModulator(const Parametersatz& s) {
    return am(s) ? s.amModulator : fm(s) ? s.fmModulator : s.pmModulator;
}

template <float Modulatorsatz::*Feld>
Modulatorsatz modulatorMit(const Parametersatz& s, float wert) {
    // A copy, so the stored record only changes when modulatorSetzen hands the copy to a take-over
    // function.
    Modulatorsatz arbeit = gespeicherterModulator(s);
    arbeit.*Feld = wert;
    return arbeit;
}

template <float Modulatorsatz::*Feld>
bool modulatorZulaessig(const Parametersatz& s, float wert) {
    const Modulatorsatz m = modulatorMit<Feld>(s, wert);
    // AM has its own check; FM and PM share the angle-modulator check.
    return am(s) ? amModulatorGueltig(m) : winkelmodulatorGueltig(m);
}

template <float Modulatorsatz::*Feld>
void modulatorSetzen(Parametersatz& s, float wert) {
    const Modulatorsatz m = modulatorMit<Feld>(s, wert);
    if (am(s)) {
        amModulatorUebernehmen(s, m);
    } else {
        // The flag fm(s) tells the shared angle take-over FM (true) from PM (false).
        winkelmodulatorUebernehmen(s, m, fm(s));
    }
}

template <float Modulatorsatz::*Feld>
Stellgroesse modulatorwert(const char* name, const char* einheit, float kleinster, float groesster, float schritt,
                           int stellen, bool (*gilt)(const Parametersatz&)) {
    // The same field konstante backs three entries with different units, spans and steps; their
    // gilt functions (am, fm, pm) make sure only the one matching the current kind applies.
    return {name,
            einheit,
            kleinster,
            groesster,
            schritt,
            stellen,
            gilt,
            [](const Parametersatz& s) { return gespeicherterModulator(s).*Feld; },
            modulatorZulaessig<Feld>,
            modulatorSetzen<Feld>};
}

// --- Channel: the record of the active model ---------------------------------

bool bandbegrenzt(const Parametersatz& s) { return s.kanalart == BANDBEGRENZUNG; }
bool gaussbandpass(const Parametersatz& s) { return s.kanalart == DAEMPFUNGSVERZERRUNGEN; }
bool phasenverzerrt(const Parametersatz& s) { return s.kanalart == PHASENVERZERRUNGEN; }

template <Bandpasssatz Parametersatz::*Kanal, float Bandpasssatz::*Feld>
Bandpasssatz bandpassMit(const Parametersatz& s, float wert) {
    // Kanal selects which of the set's two band-pass records is copied; the copy gets the new
    // field value and the stored record is left as it is.
    Bandpasssatz b = s.*Kanal;
    b.*Feld = wert;
    return b;
}

template <Bandpasssatz Parametersatz::*Kanal, Kanalart Art, float Bandpasssatz::*Feld>
Stellgroesse bandpasswert(const char* name, float kleinster, float groesster) {
    // A constexpr function pointer, which the captureless lambdas below can use without capturing
    // it, so they still convert to the plain function pointers Stellgroesse holds.
    constexpr auto mit = bandpassMit<Kanal, Feld>;
    return {name,
            "kHz",
            kleinster,
            groesster,
            0.5F,
            1,
            Art == BANDBEGRENZUNG ? bandbegrenzt : gaussbandpass,
            [](const Parametersatz& s) { return (s.*Kanal).*Feld; },
            [](const Parametersatz& s, float w) {
                const Bandpasssatz b = mit(s, w);
                // Art is fixed per instantiation: BANDBEGRENZUNG gets the band-limitation check,
                // any other Art gets the Gauss band-pass check.
                return Art == BANDBEGRENZUNG ? bandbegrenzungGueltig(b) : gaussbandpassGueltig(b);
            },
            [](Parametersatz& s, float w) { bandpassUebernehmen(s, Kanal, Art, mit(s, w)); }};
}

// --- Demodulator: the stored record of the active kind -----------------------

bool demoduliert(const Parametersatz& s) { return s.demodulator.demodulationsart != KEINE_DEMODULATION; }
// The local carrier's deviations count where the demodulator mixes.
bool mischt(const Parametersatz& s) { return demoduliert(s) && s.demodulator.synchron == 1; }
// The time constant only applies to an AM demodulator that is not synchronous and set to the real
// envelope demodulator.
bool realeHuellkurve(const Parametersatz& s) {
    const Demodulatorsatz& d = s.demodulator;
    return d.demodulationsart == AM_DEMODULATION && d.synchron == 0 && d.realerHuellkurvendemodulator == 1;
}

bool amDemodulation(const Parametersatz& s) { return s.demodulator.demodulationsart == AM_DEMODULATION; }
bool fmDemodulation(const Parametersatz& s) { return s.demodulator.demodulationsart == FM_DEMODULATION; }

const Demodulatorsatz& gespeicherterDemodulator(const Parametersatz& s) {
    // Same fall-through as for the modulator: anything other than AM and FM demodulation reads the
    // PM record.
    return amDemodulation(s) ? s.amDemodulator : fmDemodulation(s) ? s.fmDemodulator : s.pmDemodulator;
}

// The phase deviation is a whole number of degrees.
template <class T>
void zuweisen(T& feld, float wert) {
    // Integral fields are rounded to the nearest whole number, halves away from zero: 44.5 becomes
    // 45 and -44.5 becomes -45. Float fields take the value unchanged.
    if constexpr (std::is_integral_v<T>) {
        feld = static_cast<T>(std::lround(wert));
    } else {
        feld = wert;
    }
}

// auto rather than a float member pointer, because the demodulator fields differ in type; the
// getter below casts each one to float.
template <auto Feld>
Demodulatorsatz demodulatorMit(const Parametersatz& s, float wert) {
    Demodulatorsatz arbeit = gespeicherterDemodulator(s);
    zuweisen(arbeit.*Feld, wert);
    return arbeit;
}

template <auto Feld>
Stellgroesse demodulatorwert(const char* name, const char* einheit, Bereich b, float schritt, int stellen,
                             bool (*gilt)(const Parametersatz&)) {
    return {name,
            einheit,
            b.kleinster,
            b.groesster,
            schritt,
            stellen,
            gilt,
            [](const Parametersatz& s) { return static_cast<float>(gespeicherterDemodulator(s).*Feld); },
            [](const Parametersatz& s, float w) {
                const Demodulatorsatz d = demodulatorMit<Feld>(s, w);
                // AM has its own check; FM and PM share demodulatorGueltig, as they share
                // winkeldemodulatorUebernehmen below.
                return amDemodulation(s) ? amDemodulatorGueltig(d) : demodulatorGueltig(d);
            },
            [](Parametersatz& s, float w) {
                const Demodulatorsatz d = demodulatorMit<Feld>(s, w);
                if (amDemodulation(s)) {
                    amDemodulatorUebernehmen(s, d);
                } else {
                    winkeldemodulatorUebernehmen(s, d, fmDemodulation(s));
                }
            }};
}

// Spans where a dialog sets no bound of its own: the spectrum for
// frequencies, twice that for a band limitation's width, what the lab's
// signals ask for elsewhere. The time constant starts at 0, below which
// nothing is a time constant.
constexpr float GLEICHANTEIL_SPANNE = 5.0F;  // V, either sign
constexpr float FM_KONSTANTE_MAX = 100.0F;   // kHz/V
constexpr float PM_KONSTANTE_MAX = 10.0F;    // 1/V
constexpr Bereich ZEITKONSTANTE{0.0F, 2.0F}; // ms

// The order here is the order of the dock. Each step has no more decimals than its
// nachkommastellen (0.05 with 2, 0.5 with 1, 1.0 with 0). wertBei relies on this to turn a step
// into whole counts: a step of 0.05 with only 1 decimal would round to llround(0.5) = 1, that is
// 0.1.
const std::array<Stellgroesse, 16> STELLGROESSEN = {{
    koeffizient<&Koeffizientenwerte::amplitude>("Amplitude (Schwingung 1)", "V", KOEFFIZIENT_AMPLITUDE, 0.05F, 2),
    koeffizient<&Koeffizientenwerte::frequenz>("Frequenz (Schwingung 1)", "kHz", KOEFFIZIENT_FREQUENZ, 0.5F, 1),
    modulatorwert<&Modulatorsatz::traegerfrequenz>("Trägerfrequenz", "kHz", TRAEGERFREQUENZ.kleinster,
                                                   TRAEGERFREQUENZ.groesster, 0.5F, 1, moduliert),
    modulatorwert<&Modulatorsatz::konstante>("Gleichanteil", "V", -GLEICHANTEIL_SPANNE, GLEICHANTEIL_SPANNE, 0.05F, 2,
                                             am),
    modulatorwert<&Modulatorsatz::konstante>("Modulatorkonstante", "kHz/V", WINKELKONSTANTE_MIN, FM_KONSTANTE_MAX,
                                             0.5F, 1, fm),
    modulatorwert<&Modulatorsatz::konstante>("Modulatorkonstante", "1/V", WINKELKONSTANTE_MIN, PM_KONSTANTE_MAX,
                                             0.05F, 2, pm),
    bandpasswert<&Parametersatz::bandbegrenzung, BANDBEGRENZUNG, &Bandpasssatz::bandbreite>(
        "Bandbreite", SPEKTRUM.kleinster, 2 * SPEKTRUM.groesster),
    bandpasswert<&Parametersatz::bandbegrenzung, BANDBEGRENZUNG, &Bandpasssatz::mittenfrequenz>(
        "Mittenfrequenz", SPEKTRUM.kleinster, SPEKTRUM.groesster),
    bandpasswert<&Parametersatz::gaussbandpass, DAEMPFUNGSVERZERRUNGEN, &Bandpasssatz::bandbreite>(
        "Bandbreite", GAUSS_BANDBREITE.kleinster, GAUSS_BANDBREITE.groesster),
    bandpasswert<&Parametersatz::gaussbandpass, DAEMPFUNGSVERZERRUNGEN, &Bandpasssatz::mittenfrequenz>(
        "Mittenfrequenz", SPEKTRUM.kleinster, SPEKTRUM.groesster),
    {"Grenzfrequenz", "kHz", GRENZFREQUENZ.kleinster, GRENZFREQUENZ.groesster, 1.0F, 0, phasenverzerrt,
     [](const Parametersatz& s) { return s.phasenverzerrung.grenzfrequenz; },
     [](const Parametersatz&, float w) { return phasenverzerrungGueltig(w); },
     [](Parametersatz& s, float w) { phasenverzerrungUebernehmen(s, w); }},
    demodulatorwert<&Demodulatorsatz::zeitkonstante>("Zeitkonstante", "ms", ZEITKONSTANTE, 0.01F, 2,
                                                     realeHuellkurve),
    demodulatorwert<&Demodulatorsatz::untereBandgrenze>("untere Bandgrenze", "kHz", SPEKTRUM, 0.5F, 1, demoduliert),
    demodulatorwert<&Demodulatorsatz::obereBandgrenze>("obere Bandgrenze", "kHz", SPEKTRUM, 0.5F, 1, demoduliert),
    demodulatorwert<&Demodulatorsatz::frequenzabweichung>("Frequenzabweichung", "kHz", FREQUENZABWEICHUNG, 0.1F, 1,
                                                          mischt),
    demodulatorwert<&Demodulatorsatz::phasenabweichung>("Phasenabweichung", "Grad", PHASENABWEICHUNG, 1.0F, 0,
                                                        mischt),
}};

} // namespace

// A view over the namespace-scope array, which lives for the whole program.
std::span<const Stellgroesse> stellgroessen() { return STELLGROESSEN; }

// The span divided by the step, rounded to absorb float error. For Zeitkonstante, 2.0 / 0.01 is
// 200 after rounding, giving positions 0 to 200.
int stellungen(const Stellgroesse& g) { return static_cast<int>(std::lround((g.groesster - g.kleinster) / g.schritt)); }

int stellung(const Stellgroesse& g, float wert) {
    // NaN and infinities of either sign map to position 0. Values at or below kleinster clamp to
    // 0, and values at or above groesster clamp to the last position.
    if (!std::isfinite(wert) || wert <= g.kleinster) {
        return 0;
    }
    if (wert >= g.groesster) {
        return stellungen(g);
    }
    // Nearest position. For Zeitkonstante, 0.374 gives (0.374 - 0) / 0.01 = 37.4, which rounds to
    // 37.
    return static_cast<int>(std::lround((wert - g.kleinster) / g.schritt));
}

// The value a person would type for a position: the slider's start and
// step as whole counts of the step's last decimal, added as integers, and
// the decimal number they give read as a float. Adding float steps would
// carry each step's binary error along (0.1 + 15 steps of -0.01 is not the
// float 0.1 a person types).
float wertBei(const Stellgroesse& g, int stellung) {
    // The last position, or any beyond it, returns groesster exactly, whatever the step arithmetic
    // would give.
    if (stellung >= stellungen(g)) {
        return g.groesster;
    }
    const double einheit = std::pow(10.0, g.nachkommastellen);
    // Start and step as integers in units of the last decimal. For Gleichanteil (2 decimals, unit
    // 100): llround(-500) + 37 * llround(5) = -315. Written with 2 decimals that is "-3.15", which
    // is then read as the float -3.15.
    const long long zaehler =
        std::llround(g.kleinster * einheit) + static_cast<long long>(stellung) * std::llround(g.schritt * einheit);
    std::array<char, 48> text{};
    const auto geschrieben = std::to_chars(text.data(), text.data() + text.size(),
                                           static_cast<double>(zaehler) / einheit, std::chars_format::fixed,
                                           g.nachkommastellen);
    float wert = 0.0F;
    // Reads the fixed-point text as the float nearest to that decimal number, which is the same
    // float that typing the number would give.
    std::from_chars(text.data(), geschrieben.ptr, wert);
    return wert;
}

// For a refused value, the search starts at the target's position and steps back toward the
// current value's position; the loop tries the current position itself last. Example: current at
// 10 and refused target at 20 tries 19, 18, … 10. Equal positions skip the loop entirely.
float naechsterZulaessiger(const Stellgroesse& g, const Parametersatz& s, float wert) {
    if (g.zulaessig(s, wert)) {
        return wert;
    }
    const float jetzt = g.wert(s);
    const int ziel = stellung(g, wert);
    const int von = stellung(g, jetzt);
    const int richtung = ziel > von ? -1 : 1;
    // The bounds 0 and stellungen(g) keep the walk on the slider even when wertBei at the current
    // position falls outside it.
    for (int i = ziel + richtung; i != von + richtung && i >= 0 && i <= stellungen(g); i += richtung) {
        if (g.zulaessig(s, wertBei(g, i))) {
            return wertBei(g, i);
        }
    }
    // No accepted step on the way, so the value stays as it is and a refused drag does not move
    // the slider.
    return jetzt;
}

} // namespace signalwerk
