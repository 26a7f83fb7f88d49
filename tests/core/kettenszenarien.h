// A table of parameter states that together reach every stage of the chain
// (each modulator and demodulator kind, ideal and real, every channel, tones
// off the line grid, carriers with phase and off the grid), and the buffers
// of a set in a fixed order. The chain reference (kettenreferenz_schreiben)
// stores what one build computes for them; kettenreferenz_test holds every
// later build to it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/berechnung.h"
#include "core/quelle.h"
#include "core/simulation.h"

namespace signalwerk::kettenszenarien {

// A named adjustment of one parameter set. szenario resets the set to the start-up values of set 1
// before calling `einstellen`, so a lambda only states what differs from those values, and an
// empty lambda leaves them as they are.
struct Satzvariante {
    const char* name;
    std::function<void(Parametersatz&)> einstellen;
};

// Tunes the demodulator to the modulator by copying carrier frequency, constant and phase into it.
// Variants therefore call this before `demodulator`, which changes only the demodulator's kind,
// synchronous flag and band and leaves these copies in place. The phase defaults to 0.
inline void modulator(Parametersatz& p, int art, int real, float fT, float K, int phase = 0) {
    p.modulator.modulationsart = art;
    p.modulator.realerModulator = real;
    p.modulator.traegerfrequenz = fT;
    p.modulator.konstante = K;
    p.modulator.traegerphase = phase;
    p.demodulator.traegerfrequenz = fT;
    p.demodulator.konstante = K;
    p.demodulator.traegerphase = phase;
}

// Sets only the demodulator's kind, synchronous flag and pass band. Carrier, constant and phase
// come from `modulator`, and fields such as deviations or time constants are set by the variant
// afterwards.
inline void demodulator(Parametersatz& p, int art, int synchron, float unten, float oben) {
    p.demodulator.demodulationsart = art;
    p.demodulator.synchron = synchron;
    p.demodulator.untereBandgrenze = unten;
    p.demodulator.obereBandgrenze = oben;
}

// Built once on first call and read in pairs: entry 2n is set 1 and entry 2n+1 is set 2 of
// scenario n. With 16 entries this gives 8 scenarios. The reference file stores results in this
// order, so inserting, removing or reordering an entry, or changing any value in it, needs a new
// reference from kettenreferenz_schreiben.
inline const std::vector<Satzvariante>& varianten() {
    static const std::vector<Satzvariante> v = {
        {"Startwerte Satz 1", [](Parametersatz&) {}},
        {"Startwerte Satz 2", [](Parametersatz& p) { p = startwerte(2); }},
        {"schwerer Fall: Muster 2, ideale FM K 90, Phasenverzerrung 10, FM 0..120",
         [](Parametersatz& p) {
             waehleMustersignal(p, MUSTERSIGNAL_2);
             modulator(p, FREQUENZMODULATION, 0, 50, 90);
             p.kanalart = PHASENVERZERRUNGEN;
             p.phasenverzerrung.grenzfrequenz = 10;
             demodulator(p, FM_DEMODULATION, 0, 0, 120);
         }},
        {"Dreieck, ESB, Bandbegrenzung, Synchron mit Abweichungen",
         [](Parametersatz& p) {
             waehleMustersignal(p, DREIECKSIGNAL);
             modulator(p, AMPLITUDENMODULATION, 0, 50, 1);
             // The single-sideband band 50..70 lies above the 50 kHz carrier, so the upper
             // sideband is kept. The variant further down takes 30..50 for the lower one.
             p.modulator.esb = 1;
             p.modulator.bandpassVon = 50;
             p.modulator.bandpassBis = 70;
             p.kanalart = BANDBEGRENZUNG;
             p.bandbegrenzung.mittenfrequenz = 55;
             p.bandbegrenzung.bandbreite = 20;
             demodulator(p, AM_DEMODULATION, 1, 0, 120);
             // A synchronous demodulator deliberately mistuned in both frequency and phase, so
             // that these correction paths enter the reference.
             p.demodulator.frequenzabweichung = 1;
             p.demodulator.phasenabweichung = 60;
         }},
        {"Rampe, reale FM, Gaußbandpass, realer FM-Demodulator",
         [](Parametersatz& p) {
             waehleMustersignal(p, RAMPENSIGNAL);
             modulator(p, FREQUENZMODULATION, 1, 60, 3);
             p.kanalart = DAEMPFUNGSVERZERRUNGEN;
             p.gaussbandpass.mittenfrequenz = 60;
             p.gaussbandpass.bandbreite = 30;
             // A lower band edge of 0.5 rather than 0 keeps the lowest line out of the demodulated
             // band.
             demodulator(p, FM_DEMODULATION, 1, 0.5, 40);
         }},
        {"Trapez, reale PM, realer PM-Demodulator",
         [](Parametersatz& p) {
             waehleMustersignal(p, TRAPEZSIGNAL);
             modulator(p, PHASENMODULATION, 1, 40, 2);
             demodulator(p, PM_DEMODULATION, 1, 0, 60);
             p.demodulator.verstaerkungsfaktor = 2;
         }},
        {"Muster 1, übermoduliert, idealer Hüllkurvendemodulator",
         [](Parametersatz& p) {
             waehleMustersignal(p, MUSTERSIGNAL_1);
             modulator(p, AMPLITUDENMODULATION, 0, 50, 0.5);
             demodulator(p, AM_DEMODULATION, 0, 0.5, 50);
             p.demodulator.realerHuellkurvendemodulator = 0;
         }},
        {"Muster 1, realer Hüllkurvendemodulator 0,15 ms",
         [](Parametersatz& p) {
             waehleMustersignal(p, MUSTERSIGNAL_1);
             modulator(p, AMPLITUDENMODULATION, 0, 50, 1.5);
             demodulator(p, AM_DEMODULATION, 0, 0.5, 50);
             p.demodulator.realerHuellkurvendemodulator = 1;
             p.demodulator.zeitkonstante = 0.15F;
         }},
        {"realer Hüllkurvendemodulator mit Zeitkonstante 0",
         [](Parametersatz& p) {
             // No waehleMustersignal here, so the source keeps the coefficients of startwerte(1).
             // A time constant of 0 reaches the edge case of the real envelope demodulator.
             modulator(p, AMPLITUDENMODULATION, 0, 30, 1);
             demodulator(p, AM_DEMODULATION, 0, 0, 120);
             p.demodulator.realerHuellkurvendemodulator = 1;
             p.demodulator.zeitkonstante = 0;
         }},
        {"keine Modulation, keine Demodulation",
         [](Parametersatz& p) {
             waehleMustersignal(p, MUSTERSIGNAL_2);
             // Both stages off: the chain passes the source straight through, which the reference
             // pins as the baseline path.
             modulator(p, KEINE_MODULATION, 0, 50, 1);
             demodulator(p, KEINE_DEMODULATION, 0, 0, 120);
         }},
        {"Töne neben dem Linienraster, AM, Gaußbandpass",
         [](Parametersatz& p) {
             p.koeffizienten.amplitude = {0.5F, 0.3F, 0.2F};
             p.koeffizienten.frequenz = {10.7F, 3.3F, 0.2F};
             p.koeffizienten.phase = {17, -33, 90};
             // Marks the coefficients as changed, as waehleMustersignal does for pattern signals.
             p.koeffizienten.geaendert = 1;
             modulator(p, AMPLITUDENMODULATION, 0, 45, 1.2F, 30);
             p.kanalart = DAEMPFUNGSVERZERRUNGEN;
             demodulator(p, AM_DEMODULATION, 1, 0, 100);
         }},
        {"ideale FM mit Träger 50,5 kHz",
         [](Parametersatz& p) {
             modulator(p, FREQUENZMODULATION, 0, 50.5F, 5);
             demodulator(p, FM_DEMODULATION, 0, 0, 120);
         }},
        {"ideale PM K 5 (Phasensprünge), Trägerphase 30",
         [](Parametersatz& p) {
             modulator(p, PHASENMODULATION, 0, 50, 5, 30);
             demodulator(p, PM_DEMODULATION, 0, 0, 120);
         }},
        {"zehn Zufallstöne, ideale FM K 20, Bandbegrenzung",
         [](Parametersatz& p) {
             // A default-constructed generator draws the same sequence on every run, which the
             // reference depends on. Three draws per coefficient in a fixed order give amplitudes
             // 0..0.99, frequencies 0..19.9 and phases 0..359. Changing the order of the draws
             // changes every value.
             Zufallsgenerator g;
             for (int n = 0; n < KOEFFIZIENTEN; ++n) {
                 p.koeffizienten.amplitude[n] = static_cast<float>(g.naechste() % 100) / 100.0F;
                 p.koeffizienten.frequenz[n] = static_cast<float>(g.naechste() % 200) / 10.0F;
                 p.koeffizienten.phase[n] = static_cast<float>(g.naechste() % 360);
             }
             p.koeffizienten.geaendert = 1;
             modulator(p, FREQUENZMODULATION, 0, 60, 20);
             p.kanalart = BANDBEGRENZUNG;
             p.bandbegrenzung.mittenfrequenz = 60;
             p.bandbegrenzung.bandbreite = 60;
             demodulator(p, FM_DEMODULATION, 0, 0, 60);
         }},
        {"ESB unteres Band, Trägerphase 45, realer Hüllkurvendemodulator 1 ms",
         [](Parametersatz& p) {
             // Same triangle and carrier as the synchronous variant above, but the band 30..50
             // keeps the lower sideband, with a carrier phase of 45.
             waehleMustersignal(p, DREIECKSIGNAL);
             modulator(p, AMPLITUDENMODULATION, 0, 50, 2, 45);
             p.modulator.esb = 1;
             p.modulator.bandpassVon = 30;
             p.modulator.bandpassBis = 50;
             demodulator(p, AM_DEMODULATION, 0, 0.5, 50);
             p.demodulator.realerHuellkurvendemodulator = 1;
             p.demodulator.zeitkonstante = 1;
         }},
        {"reale PM, Phasenverzerrung 400, idealer Hüllkurvendemodulator",
         [](Parametersatz& p) {
             waehleMustersignal(p, MUSTERSIGNAL_2);
             // The AM demodulator follows the envelope of a phase-modulated signal that has passed
             // a phase-distorting channel.
             modulator(p, PHASENMODULATION, 1, 70, 0.5F);
             p.kanalart = PHASENVERZERRUNGEN;
             p.phasenverzerrung.grenzfrequenz = 400;
             demodulator(p, AM_DEMODULATION, 0, 0, 120);
         }},
    };
    return v;
}

// Scenario n: set 1 in variant 2n, set 2 in variant 2n+1, both active and
// computed from scratch.
inline int anzahlSzenarien() { return static_cast<int>(varianten().size()) / 2; }

// Both sets are overwritten with startwerte(1) before their variant, so set 2 starts from set-1
// values unless its variant replaces the whole set. Setting `aktiv` and every flag after the
// variant makes each computation start from scratch, whatever the variant itself flagged. n must
// lie in 0..anzahlSzenarien()-1, because the table index is not checked.
inline std::unique_ptr<Parametersaetze> szenario(int n) {
    auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    for (int satz = 0; satz < 2; ++satz) {
        Parametersatz& p = (*saetze)[satz];
        p = startwerte(1);
        varianten()[2 * n + satz].einstellen(p);
        p.aktiv = 1;
        alleFlagsSetzen(p);
    }
    return saetze;
}

// Both variant names joined by " | ". kettenreferenz_test uses this in its trace, so a failure
// names the scenario.
inline std::string szenarioname(int n) {
    return std::string(varianten()[2 * n].name) + " | " + varianten()[2 * n + 1].name;
}

// The buffers of a set in the order of the reference file: for a time signal
// its values, for a spectrum its real and imaginary parts. (The time and
// frequency columns are the grids and are checked as such.)
struct Puffer {
    // Only used in trace messages.
    const char* name;
    // Pointers into the Signalsatz passed to `puffer`. They stay valid only while that set lives
    // and are read in this order: `zeit`, then `linien`.
    std::vector<const std::array<float, ZEITPUNKTE>*> zeit;
    std::vector<const std::array<float, SPEKTRALLINIEN>*> linien;
    // A difference of two nearly equal buffers (v - q, V - Q): the indices of
    // its operands, whose scale its rounding follows.
    std::vector<int> operanden = {};
};

// The list order is the file order, and `operanden` holds positions in this list: {0, 3} are q and
// v, {5, 8} are Q and V. Moving an entry therefore means updating those indices and rewriting the
// reference. The time and frequency columns are left out, because the test compares them with the
// grids directly.
inline std::vector<Puffer> puffer(const Signalsatz& b) {
    auto signal = [](const char* name, const Abtastsignal& x) { return Puffer{name, {&x.wert}, {}}; };
    auto spektrum = [](const char* name, const Linienspektrum& X) { return Puffer{name, {}, {&X.re, &X.im}}; };
    return {signal("q", b.q),
            signal("s", b.s),
            signal("r", b.r),
            signal("v", b.v),
            {"vMinusQ", {&b.vMinusQ.wert}, {}, {0, 3}},
            spektrum("Q", b.Q),
            spektrum("S", b.S),
            spektrum("R", b.R),
            spektrum("V", b.V),
            {"VMinusQ", {}, {&b.VMinusQ.re, &b.VMinusQ.im}, {5, 8}},
            spektrum("SAnalytisch", b.SAnalytisch),
            spektrum("RAnalytisch", b.RAnalytisch),
            spektrum("STiefpassPlus", b.STiefpassPlus),
            spektrum("STiefpassMinus", b.STiefpassMinus),
            spektrum("RTiefpassPlus", b.RTiefpassPlus),
            spektrum("RTiefpassMinus", b.RTiefpassMinus)};
}

} // namespace signalwerk::kettenszenarien
