/*
 * Sets the program up for one experiment from three fixed tables: KETTEN gives set 1's signal
 * chain, ANZEIGEN what the six plot windows show, and FENSTER which windows open and where.
 * versuchEinstellen first writes the fields every experiment shares, then the experiment's chain
 * and the values its dialogs keep, activates set 1 and deactivates set 2, and then applies the
 * window table. An empty optional, named BLEIBT, leaves the field or window as it was.
 * versuchsfenster and versuchsplatz give the caller the windows to open and their quarter of an
 * area.
 */
#include "datei/versuche.h"

#include <cstdint>
#include <optional>

namespace signalwerk {

namespace {

// The windows by their place in the tables (windows 1 to 6).
constexpr int ZEIT1 = 0;
constexpr int ZEIT2 = 1;
constexpr int SPEKTRUM1 = 2;
constexpr int SPEKTRUM2 = 3;
constexpr int ZEIGER = 4;
constexpr int ORT = 5;

// BLEIBT marks a table entry that leaves the current value untouched; only the optional members
// can hold it.
constexpr std::nullopt_t BLEIBT = std::nullopt;

// Set 1's chain in one experiment. Modulator and demodulator share
// `konstante` and `traegerphase`: the demodulator works with copies of the
// modulator's.
struct Kette {
    float amplitude;   // V, the one cosine of 5 kHz (0: no source signal)
    float phase;       // degrees, stored sense
    std::int32_t art;  // modulation and demodulation kind alike
    // Empty only in F11, where the modulator keeps its current value.
    std::optional<std::int32_t> realerModulator;
    // Written into both the modulator and the demodulator: 90 in F8 (FM), 3 in F10.
    float konstante;
    std::int32_t traegerphase;
    // Empty in F7 to F9, which leaves the current value in place.
    std::optional<std::int32_t> esb;
    std::int32_t synchron;
    // Only F1 names a choice (2); every other experiment keeps the current one.
    std::optional<std::int32_t> demodulatorwahl;
    std::int32_t realerHuellkurvendemodulator;
    float zeitkonstante;
    float untereBandgrenze;
    float obereBandgrenze;
    // The choice the demodulator dialog keeps; FM and PM: 0.
    std::int32_t gespeicherteDemodulatorwahl;
    // Only the PM experiment with the larger constant puts the band into the
    // PM dialog's stored values.
    bool bandImPmDialog;
};

constexpr std::int32_t AM = AMPLITUDENMODULATION;
constexpr std::int32_t FM = FREQUENZMODULATION;
constexpr std::int32_t PM = PHASENMODULATION;

// clang-format off
constexpr std::array<Kette, VERSUCHSANZAHL> KETTEN{{
    //  A     phase  art  real   konst  tphase esb    sync wahl   rHKD zeitk  unten obere  dlgWahl band
    {0.0F,   0.0F, AM, -1,    1.0F,  0,    0,     1,   2,     -1,  0.15F, 0.5F,  30.0F, 2, false}, // F1
    {2.0F,   0.0F, AM, -1,    0.0F,  0,    0,     1,   BLEIBT, -1, 0.15F, 0.5F,  50.0F, 2, false}, // F2
    {1.0F,   0.0F, AM, -1,    0.0F,  60,   0,     1,   BLEIBT, -1, 0.15F, 0.5F,  50.0F, 2, false}, // F3
    {0.8F,   0.0F, AM, -1,    1.0F,  0,    0,     0,   BLEIBT, 0,  0.05F, 0.5F,  50.0F, 0, false}, // F4
    {0.8F,   0.0F, AM, -1,    1.0F,  0,    0,     0,   BLEIBT, 0,  0.15F, 0.0F, 120.0F, 0, false}, // F5
    {1.0F,   0.0F, AM, -1,    1.0F,  0,    1,     0,   BLEIBT, 0,  0.15F, 0.0F, 120.0F, 0, false}, // F6
    {0.8F,   0.0F, PM, 0,     1.0F,  0,    BLEIBT, 0,  BLEIBT, 0,  0.15F, 0.5F,  50.0F, 0, false}, // F7
    {0.8F, -60.0F, FM, 0,    90.0F,  0,    BLEIBT, 0,  BLEIBT, 0,  0.15F, 0.5F, 100.0F, 0, false}, // F8
    {1.0F,   0.0F, PM, 0,     1.0F,  0,    BLEIBT, 0,  BLEIBT, 0,  0.15F, 0.5F,  50.0F, 0, false}, // F9
    {1.0F,   0.0F, PM, 0,     3.0F,  0,    0,     0,   BLEIBT, 0,  0.15F, 0.5F,  50.0F, 0, true},  // F10
    {0.8F,   0.0F, AM, BLEIBT, 1.0F, 0,    0,     0,   BLEIBT, 0,  0.15F, 0.5F,  50.0F, 0, false}, // F11
}};
// clang-format on

// What a time window shows: the signal and the duration in ms.
struct Zeitanzeige {
    std::int32_t signal;
    float dauer;
};

// What a spectrum window shows: the signal, the abscissa from -X to X kHz
// and the ordinate from -Y to Y.
struct Spektrumanzeige {
    std::int32_t signal;
    float x;
    float y;
    // Only F11's first spectrum keeps its display mode; every other spectrum entry sets
    // darstellungII to 0.
    bool darstellungIIBleibt = false;
};

// What the phasor (window 5) and locus (window 6) windows show.
struct Komplexanzeige {
    std::int32_t zeitverlauf;
    // The defaults let Komplexanzeige{1} mean zeitverlauf 1 with spur and betragPhase 0.
    std::int32_t spur = 0;
    // Applied only to the locus window; komplexfenster ignores it for the phasor window.
    std::int32_t betragPhase = 0;
};

// One experiment's display settings; an empty window entry leaves that window's options unchanged.
struct Anzeigen {
    std::optional<Zeitanzeige> zeit1, zeit2;
    std::optional<Spektrumanzeige> spektrum1, spektrum2;
    std::optional<Komplexanzeige> zeiger, ort;
    // The locus window's trace panes start on their own axes again.
    bool ortsverlaufsachsen = false;
};

// Short names so that the ANZEIGEN rows fit one line each.
constexpr std::int32_t Q = QUELLENSIGNAL;
constexpr std::int32_t S = SENDESIGNAL;
constexpr std::int32_t R = EMPFANGSSIGNAL;
constexpr std::int32_t V = SINKENSIGNAL;

// clang-format off
const std::array<Anzeigen, VERSUCHSANZAHL> ANZEIGEN{{
    /* F1  */ {BLEIBT,            BLEIBT,            BLEIBT,                      BLEIBT,                 Komplexanzeige{0}, BLEIBT},
    /* F2  */ {Zeitanzeige{Q, 1}, Zeitanzeige{S, 1}, Spektrumanzeige{Q, 80, 1},   Spektrumanzeige{S, 80, 1},   BLEIBT, BLEIBT},
    /* F3  */ {Zeitanzeige{R, 1}, Zeitanzeige{V, 1}, Spektrumanzeige{R, 120, 0.5F}, Spektrumanzeige{V, 120, 0.5F}, BLEIBT, BLEIBT},
    /* F4  */ {Zeitanzeige{S, 1}, BLEIBT,            Spektrumanzeige{S, 120, 0.5F}, BLEIBT,               Komplexanzeige{1}, Komplexanzeige{1, 1, 0}, true},
    /* F5  */ {Zeitanzeige{Q, 0.5F}, Zeitanzeige{V, 0.5F}, Spektrumanzeige{V, 120, 0.5F}, BLEIBT,         BLEIBT,            Komplexanzeige{1, 0, 0}, true},
    /* F6  */ {Zeitanzeige{S, 0.2F}, BLEIBT,         Spektrumanzeige{S, 120, 0.5F}, BLEIBT,               Komplexanzeige{1}, Komplexanzeige{1, 1, 0}, true},
    /* F7  */ {Zeitanzeige{Q, 0.2F}, Zeitanzeige{S, 0.2F}, Spektrumanzeige{Q, 20, 0.5F}, Spektrumanzeige{S, 120, 0.5F}, Komplexanzeige{1}, Komplexanzeige{1, 1, 0}, true},
    /* F8  */ {Zeitanzeige{Q, 0.5F}, Zeitanzeige{S, 0.5F}, Spektrumanzeige{S, 80, 0.5F}, Spektrumanzeige{R, 80, 0.5F},   Komplexanzeige{1}, Komplexanzeige{1, 1, 1}, true},
    /* F9  */ {Zeitanzeige{Q, 0.5F}, Zeitanzeige{S, 0.5F}, Spektrumanzeige{Q, 20, 0.5F}, Spektrumanzeige{S, 120, 0.5F},  BLEIBT, BLEIBT},
    /* F10 */ {Zeitanzeige{Q, 0.5F}, Zeitanzeige{V, 0.5F}, Spektrumanzeige{S, 120, 0.5F}, Spektrumanzeige{R, 120, 0.5F}, BLEIBT, BLEIBT},
    /* F11 */ {Zeitanzeige{S, 0.5F}, Zeitanzeige{R, 0.5F}, Spektrumanzeige{R, 120, 0.5F, true}, BLEIBT,   BLEIBT,            Komplexanzeige{1, 1, 0}},
}};
// clang-format on

using P = Versuchsplatz;

// The first list holds the windows to open, as indices into the option tables; the second places
// some of them. F7 opens both complex windows without giving them a place.
const std::array<Versuchsfenster, VERSUCHSANZAHL> FENSTER{{
    /* F1  */ {{ZEIGER}, {{ZEIGER, P::Ganz}}},
    /* F2  */
    {{ZEIT1, ZEIT2, SPEKTRUM1, SPEKTRUM2},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::ObenRechts}, {SPEKTRUM2, P::UntenRechts}}},
    /* F3  */
    {{ZEIT1, ZEIT2, SPEKTRUM1, SPEKTRUM2},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::ObenRechts}, {SPEKTRUM2, P::UntenRechts}}},
    /* F4  */
    {{ZEIT1, SPEKTRUM1, ZEIGER, ORT},
     {{ZEIT1, P::ObenLinks}, {SPEKTRUM1, P::UntenLinks}, {ZEIGER, P::ObenRechts}, {ORT, P::UntenRechts}}},
    /* F5  */
    {{ZEIT1, ZEIT2, SPEKTRUM1, ORT},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {ORT, P::ObenRechts}, {SPEKTRUM1, P::UntenRechts}}},
    /* F6  */
    {{ZEIT1, SPEKTRUM1, ORT, ZEIGER},
     {{ZEIT1, P::ObenLinks}, {SPEKTRUM1, P::UntenLinks}, {ZEIGER, P::ObenRechts}, {ORT, P::UntenRechts}}},
    /* F7: the phasor and locus windows where new windows go, over the others */
    {{ZEIT1, ZEIT2, SPEKTRUM1, SPEKTRUM2, ZEIGER, ORT},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::ObenRechts}, {SPEKTRUM2, P::UntenRechts}}},
    /* F8  */
    {{ZEIT1, ZEIT2, ORT, ZEIGER},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {ZEIGER, P::ObenRechts}, {ORT, P::UntenRechts}}},
    /* F9  */
    {{ZEIT1, ZEIT2, SPEKTRUM1, SPEKTRUM2},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::ObenRechts}, {SPEKTRUM2, P::UntenRechts}}},
    /* F10: the spectra the other way round */
    {{ZEIT1, ZEIT2, SPEKTRUM1, SPEKTRUM2},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::UntenRechts}, {SPEKTRUM2, P::ObenRechts}}},
    /* F11 */
    {{ZEIT1, ZEIT2, SPEKTRUM1, ORT},
     {{ZEIT1, P::ObenLinks}, {ZEIT2, P::UntenLinks}, {SPEKTRUM1, P::UntenRechts}, {ORT, P::ObenRechts}}},
}};

// Writes only when the table gives a value, converting it to the 32-bit field.
template <typename T>
void wennGenannt(std::int32_t& feld, const std::optional<T>& wert) {
    if (wert) {
        feld = *wert;
    }
}

// What every experiment writes into set 1 alike.
void gemeinsameKette(Parametersatz& s) {
    // Zeroes all coefficients and leaves one cosine at 5 kHz, switches the source to coefficient
    // input and the channel to ideal, and gives both carriers 50 kHz with a band from 50 to 70
    // kHz. It raises the change flags so that the caller recomputes. It must run before kette,
    // which writes amplitude[0] and phase[0] over the zeroed arrays.
    Koeffizientensatz& k = s.koeffizienten;
    k.amplitude.fill(0.0F);
    k.frequenz.fill(0.0F);
    k.phase.fill(0.0F);
    k.frequenz[0] = 5.0F;
    k.geaendert = 1;
    s.quellenart = KOEFFIZIENTENEINGABE;
    s.modulator.geaendert = 1;
    s.modulator.traegerfrequenz = 50.0F;
    s.modulator.bandpassBis = 70.0F;
    s.modulator.bandpassVon = 50.0F;
    s.kanalart = IDEALER_KANAL;
    s.kanalIdealGeaendert = 1;
    s.demodulator.geaendert = 1;
    s.demodulator.traegerfrequenz = 50.0F;
    s.demodulator.verstaerkungsfaktor = 1.0F;
    s.demodulator.frequenzabweichung = 0.0F;
    s.demodulator.phasenabweichung = 0;
}

void kette(Parametersatz& s, const Kette& k) {
    s.koeffizienten.amplitude[0] = k.amplitude;
    s.koeffizienten.phase[0] = k.phase;

    Modulatorsatz& m = s.modulator;
    m.modulationsart = k.art;
    wennGenannt(m.realerModulator, k.realerModulator);
    m.konstante = k.konstante;
    m.traegerphase = k.traegerphase;
    wennGenannt(m.esb, k.esb);

    Demodulatorsatz& d = s.demodulator;
    // Demodulation always uses the same kind as modulation.
    d.demodulationsart = k.art;
    d.synchron = k.synchron;
    wennGenannt(d.demodulatorwahl, k.demodulatorwahl);
    d.realerHuellkurvendemodulator = k.realerHuellkurvendemodulator;
    d.zeitkonstante = k.zeitkonstante;
    // The demodulator takes the modulator's constant and carrier phase rather than values of its
    // own.
    d.konstante = k.konstante;
    d.traegerphase = k.traegerphase;
    d.untereBandgrenze = k.untereBandgrenze;
    d.obereBandgrenze = k.obereBandgrenze;
}

// The values the dialogs of the experiment's kind show next time.
void gespeicherteWerte(Parametersatz& s, const Kette& k) {
    const bool am = k.art == AM;
    // The stored dialog record of the experiment's kind: AM, FM, or PM otherwise; the same choice
    // is made for the demodulator below.
    Modulatorsatz& m = am ? s.amModulator : k.art == FM ? s.fmModulator : s.pmModulator;
    m.traegerfrequenz = 50.0F;
    m.konstante = k.konstante;
    m.traegerphase = k.traegerphase;
    if (am) {
        // An empty esb in the table keeps the dialog's current value.
        m.esb = k.esb.value_or(m.esb);
    } else {
        // The FM and PM dialogs always store realerModulator 0.
        m.realerModulator = 0;
    }
    // The band is written for AM and, among FM and PM, only for F10.
    if (am || k.bandImPmDialog) {
        m.bandpassBis = 70.0F;
        m.bandpassVon = 50.0F;
    }

    Demodulatorsatz& d = am ? s.amDemodulator : k.art == FM ? s.fmDemodulator : s.pmDemodulator;
    d.traegerfrequenz = 50.0F;
    d.traegerphase = k.traegerphase;
    d.verstaerkungsfaktor = 1.0F;
    d.frequenzabweichung = 0.0F;
    d.phasenabweichung = 0;
    d.demodulatorwahl = k.gespeicherteDemodulatorwahl;
    d.untereBandgrenze = k.untereBandgrenze;
    d.obereBandgrenze = k.obereBandgrenze;
    if (am) {
        // Only the AM dialog keeps a time constant.
        d.zeitkonstante = k.zeitkonstante;
    }
}

void zeitfenster(Ausgabeoptionen& o, const std::optional<Zeitanzeige>& a) {
    if (!a) {
        return;
    }
    o.cursorSetzen = 1;
    o.signalwahl = a->signal;
    // Only the upper end of the time axis is set to the duration in ms; abszisseMin stays as it
    // was, while the ordinate is fixed from -2 to 2.
    o.abszisseMax = a->dauer;
    o.ordinateMax = 2.0F;
    o.ordinateMin = -2.0F;
}

void spektralfenster(Ausgabeoptionen& o, const std::optional<Spektrumanzeige>& a) {
    if (!a) {
        return;
    }
    o.cursorSetzen = 1;
    o.signalwahl = a->signal;
    if (!a->darstellungIIBleibt) {
        o.darstellungII = 0; // komplex
    }
    o.abszisseMax = a->x;
    // Both axes are symmetric: Spektrumanzeige{S, 120, 0.5F} spans -120 to 120 kHz and -0.5 to
    // 0.5.
    o.abszisseMin = -a->x;
    o.ordinateMax = a->y;
    o.ordinateMin = -a->y;
}

void komplexfenster(Komplexoptionen& o, const std::optional<Komplexanzeige>& a, bool ortskurve) {
    if (!a) {
        return;
    }
    // Both complex windows get a maximum magnitude of 2 and speed 20 whatever the experiment.
    o.maxBetrag = 2.0F;
    o.geschwindigkeit = 20;
    o.zeitverlauf = a->zeitverlauf;
    o.spur = a->spur;
    if (ortskurve) {
        o.betragPhase = a->betragPhase;
    }
}

} // namespace

// Returns false for a number outside 1 to VERSUCHSANZAHL, and changes nothing then.
bool versuchEinstellen(int nummer, Versuchszustand& z) {
    if (nummer < 1 || nummer > VERSUCHSANZAHL) {
        return false;
    }
    // Experiment numbers start at 1 and the tables at 0, so F1 is index 0.
    const auto i = static_cast<std::size_t>(nummer - 1);
    Parametersatz& satz1 = z.saetze[0];
    gemeinsameKette(satz1);
    kette(satz1, KETTEN[i]);
    gespeicherteWerte(satz1, KETTEN[i]);
    satz1.aktiv = 1;
    // Only set 1 takes part in an experiment.
    z.saetze[1].aktiv = 0;

    const Anzeigen& a = ANZEIGEN[i];
    zeitfenster(z.ausgabe[ZEIT1], a.zeit1);
    zeitfenster(z.ausgabe[ZEIT2], a.zeit2);
    spektralfenster(z.ausgabe[SPEKTRUM1], a.spektrum1);
    spektralfenster(z.ausgabe[SPEKTRUM2], a.spektrum2);
    // komplex[0] is window 5 (phasor) and komplex[1] is window 6 (locus), which alone takes
    // betragPhase.
    komplexfenster(z.komplex[0], a.zeiger, false);
    komplexfenster(z.komplex[1], a.ort, true);

    // Set by F4 to F8: abscissa from -1 to 2, ordinate from -2 to 2.
    if (a.ortsverlaufsachsen) {
        z.ortsverlaufsachsen.abszisseMax = 2.0F;
        z.ortsverlaufsachsen.abszisseMin = -1.0F;
        z.ortsverlaufsachsen.ordinateMax = 2.0F;
        z.ortsverlaufsachsen.ordinateMin = -2.0F;
    }
    return true;
}

// An invalid number gives an empty Versuchsfenster, so nothing opens.
Versuchsfenster versuchsfenster(int nummer) {
    if (nummer < 1 || nummer > VERSUCHSANZAHL) {
        return {};
    }
    return FENSTER[static_cast<std::size_t>(nummer - 1)];
}

// Splits at the integer halves: for 800 by 601, ObenLinks is {0, 0, 400, 300} and UntenRechts is
// {400, 300, 800, 601}, so the odd pixel goes to the lower quarters.
Rechteck versuchsplatz(Versuchsplatz platz, int breite, int hoehe) {
    const int mitteX = breite / 2;
    const int mitteY = hoehe / 2;
    switch (platz) {
    case Versuchsplatz::Ganz: return {0, 0, breite, hoehe};
    case Versuchsplatz::ObenLinks: return {0, 0, mitteX, mitteY};
    case Versuchsplatz::UntenLinks: return {0, mitteY, mitteX, hoehe};
    case Versuchsplatz::ObenRechts: return {mitteX, 0, breite, mitteY};
    case Versuchsplatz::UntenRechts: return {mitteX, mitteY, breite, hoehe};
    }
    // Reached only for a value outside the listed enumerators, which gives an empty rectangle.
    return {};
}

} // namespace signalwerk
