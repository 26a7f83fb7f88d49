/*
 * Holds the OK conditions and write-back rules that the dialogs and the Regler dock share. Each
 * condition tests inclusive ranges from the header, plus the order of band edges where a band has
 * two. Each write-back copies the confirmed working record into the stored record of its kind and
 * into the active modulator or demodulator, sets the active kind and marks the record with
 * geaendert = 1. The fm flag picks the stored FM or PM record, so the two kinds keep separate
 * values.
 */
#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

namespace {

void amFelderKopieren(const Modulatorsatz& von, Modulatorsatz& nach) {
    // AM owns the sideband choice and band; realerModulator is left to the FM/PM records.
    nach.esb = von.esb;
    nach.traegerfrequenz = von.traegerfrequenz;
    nach.traegerphase = von.traegerphase;
    nach.konstante = von.konstante;
    nach.bandpassVon = von.bandpassVon;
    nach.bandpassBis = von.bandpassBis;
}

void winkelFelderKopieren(const Modulatorsatz& von, Modulatorsatz& nach) {
    // Angle modulation copies the real/ideal flag but leaves the sideband fields alone.
    nach.realerModulator = von.realerModulator;
    nach.traegerfrequenz = von.traegerfrequenz;
    nach.traegerphase = von.traegerphase;
    nach.konstante = von.konstante;
}

// The demodulator mixes with its own copy of the carrier.
void traegerKopieren(const Modulatorsatz& m, Demodulatorsatz& d) {
    d.traegerfrequenz = m.traegerfrequenz;
    d.traegerphase = m.traegerphase;
}

// What both demodulator dialogs store, in both records.
void demodulatorFelderKopieren(const Demodulatorsatz& von, Demodulatorsatz& nach) {
    nach.demodulatorwahl = von.demodulatorwahl;
    nach.untereBandgrenze = von.untereBandgrenze;
    nach.obereBandgrenze = von.obereBandgrenze;
    nach.verstaerkungsfaktor = von.verstaerkungsfaktor;
    nach.frequenzabweichung = von.frequenzabweichung;
    nach.phasenabweichung = von.phasenabweichung;
}

bool phaseGueltig(std::int32_t phase) {
    // The integer phase is compared with the float bounds, both inclusive: 180 passes, 181 fails.
    return phase >= TRAEGERPHASE.kleinster && phase <= TRAEGERPHASE.groesster;
}

} // namespace

bool traegerGueltig(const Modulatorsatz& m) {
    return TRAEGERFREQUENZ.enthaelt(m.traegerfrequenz) && phaseGueltig(m.traegerphase);
}

bool amModulatorGueltig(const Modulatorsatz& m) {
    // For example, a band from 40 to 60 kHz passes; from 60 to 40 fails on order, and 130 fails on
    // range.
    return traegerGueltig(m) && SPEKTRUM.enthaelt(m.bandpassVon) && SPEKTRUM.enthaelt(m.bandpassBis) &&
           m.bandpassVon <= m.bandpassBis;
}

bool winkelmodulatorGueltig(const Modulatorsatz& m) {
    // A constant of 0 passes; negative values and NaN fail, since NaN >= 0 is false.
    return traegerGueltig(m) && m.konstante >= WINKELKONSTANTE_MIN;
}

// Bandwidth 30 with centre 20 passes (30 <= 40); bandwidth 50 fails. Zero or negative bandwidths
// pass this test.
bool bandbegrenzungGueltig(const Bandpasssatz& b) { return b.bandbreite <= 2 * b.mittenfrequenz; }

bool gaussbandpassGueltig(const Bandpasssatz& b) { return GAUSS_BANDBREITE.enthaelt(b.bandbreite); }

bool phasenverzerrungGueltig(float grenzfrequenz) { return GRENZFREQUENZ.enthaelt(grenzfrequenz); }

bool demodulatorGueltig(const Demodulatorsatz& d) {
    // A lower edge above 120 with an upper edge within range still fails, through the order
    // condition.
    return FREQUENZABWEICHUNG.enthaelt(d.frequenzabweichung) &&
           PHASENABWEICHUNG.enthaelt(static_cast<float>(d.phasenabweichung)) &&
           d.untereBandgrenze >= SPEKTRUM.kleinster && d.obereBandgrenze <= SPEKTRUM.groesster &&
           d.untereBandgrenze <= d.obereBandgrenze;
}

// Zero passes; NaN fails.
bool zeitkonstanteGueltig(float zeitkonstante) { return zeitkonstante >= 0; }

bool amDemodulatorGueltig(const Demodulatorsatz& d) {
    return demodulatorGueltig(d) && zeitkonstanteGueltig(d.zeitkonstante);
}

void amModulatorUebernehmen(Parametersatz& s, const Modulatorsatz& arbeit) {
    // The stored AM record and the active modulator get the same AM fields. The active one is then
    // switched to AM and marked as changed.
    amFelderKopieren(arbeit, s.amModulator);
    amFelderKopieren(arbeit, s.modulator);
    s.modulator.modulationsart = AMPLITUDENMODULATION;
    s.modulator.geaendert = 1;
    traegerKopieren(arbeit, s.demodulator);
    // Only the active demodulator takes the Gleichanteil; the stored AM demodulator gets the
    // carrier alone.
    s.demodulator.konstante = arbeit.konstante;
    traegerKopieren(arbeit, s.amDemodulator);
}

// The AM band stays in the active record for a later return to AM.
void winkelmodulatorUebernehmen(Parametersatz& s, const Modulatorsatz& arbeit, bool fm) {
    winkelFelderKopieren(arbeit, gespeicherterWinkelmodulator(s, fm));
    winkelFelderKopieren(arbeit, s.modulator);
    s.modulator.modulationsart = fm ? FREQUENZMODULATION : PHASENMODULATION;
    s.modulator.geaendert = 1;
    // Both the active demodulator and the stored one of this kind get the carrier and the
    // constant.
    for (Demodulatorsatz* d : {&s.demodulator, &gespeicherterWinkeldemodulator(s, fm)}) {
        traegerKopieren(arbeit, *d);
        d->konstante = arbeit.konstante;
    }
}

void bandpassUebernehmen(Parametersatz& s, Bandpasssatz Parametersatz::*kanal, Kanalart art,
                         const Bandpasssatz& arbeit) {
    // `kanal` selects the band limitation or the Gaussian record. Only bandwidth and centre come
    // from the working record, and `art` makes it the active channel.
    Bandpasssatz& band = s.*kanal;
    band.bandbreite = arbeit.bandbreite;
    band.mittenfrequenz = arbeit.mittenfrequenz;
    band.geaendert = 1;
    s.kanalart = art;
}

void phasenverzerrungUebernehmen(Parametersatz& s, float grenzfrequenz) {
    s.phasenverzerrung.grenzfrequenz = grenzfrequenz;
    s.phasenverzerrung.geaendert = 1;
    s.kanalart = PHASENVERZERRUNGEN;
}

// Synchronous demodulation keeps the envelope method that was last chosen.
void amDemodulatorUebernehmen(Parametersatz& s, const Demodulatorsatz& arbeit) {
    Demodulatorsatz& aktiv = s.demodulator;
    // The stored AM demodulator and the active one get the same shared fields and time constant.
    for (Demodulatorsatz* d : {&s.amDemodulator, &aktiv}) {
        demodulatorFelderKopieren(arbeit, *d);
        d->zeitkonstante = arbeit.zeitkonstante;
    }
    aktiv.demodulationsart = AM_DEMODULATION;
    // For example, REALE_HUELLKURVE gives synchron 0 and real envelope 1. Values outside the three
    // choices leave both flags as they were.
    switch (arbeit.demodulatorwahl) {
    case IDEALE_HUELLKURVE:
        aktiv.synchron = 0;
        aktiv.realerHuellkurvendemodulator = 0;
        break;
    case REALE_HUELLKURVE:
        aktiv.synchron = 0;
        aktiv.realerHuellkurvendemodulator = 1;
        break;
    case SYNCHRONDEMODULATION: aktiv.synchron = 1; break;
    default: break;
    }
    aktiv.geaendert = 1;
}

// The real demodulator is the one that mixes with the local carrier.
void winkeldemodulatorUebernehmen(Parametersatz& s, const Demodulatorsatz& arbeit, bool fm) {
    Demodulatorsatz& aktiv = s.demodulator;
    demodulatorFelderKopieren(arbeit, gespeicherterWinkeldemodulator(s, fm));
    demodulatorFelderKopieren(arbeit, aktiv);
    aktiv.demodulationsart = fm ? FM_DEMODULATION : PM_DEMODULATION;
    // The choice value goes straight into synchron; the overview reads 0 as ideal and 1 as real.
    aktiv.synchron = arbeit.demodulatorwahl;
    aktiv.geaendert = 1;
}

Modulatorsatz& gespeicherterWinkelmodulator(Parametersatz& s, bool fm) { return fm ? s.fmModulator : s.pmModulator; }

Demodulatorsatz& gespeicherterWinkeldemodulator(Parametersatz& s, bool fm) {
    return fm ? s.fmDemodulator : s.pmDemodulator;
}

} // namespace signalwerk
