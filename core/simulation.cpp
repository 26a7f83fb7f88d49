/*
 * Builds the starting parameter sets. startwerte fills a Parametersatz stage by stage for a given
 * set number, two helpers give the FM and PM records their shared stored defaults, and
 * alleFlagsSetzen marks the finished set as changed.
 */
#include "core/simulation.h"

namespace signalwerk {

namespace {

// Sets only these four fields; the rest keep what Modulatorsatz's own initialisation gives. The FM
// and PM modulators both take this record, so they start out equal.
Modulatorsatz gespeicherterWinkelmodulator() {
    Modulatorsatz m;
    m.realerModulator = 0;
    m.traegerfrequenz = 50.0F;
    m.konstante = 1.0F;
    m.traegerphase = 0;
    return m;
}

Demodulatorsatz gespeicherterWinkeldemodulator() {
    Demodulatorsatz d;
    d.demodulatorwahl = 0;
    d.untereBandgrenze = 0.5F;
    d.obereBandgrenze = 50.0F;
    d.verstaerkungsfaktor = 1.0F;
    return d;
}

} // namespace

// Writes 1 through each pointer that aenderungsflags yields for the set.
void alleFlagsSetzen(Parametersatz& satz) {
    for (std::int32_t* flag : aenderungsflags(satz)) {
        *flag = 1;
    }
}

// Set number 1 gives an active AM chain with a 0° source tone. Any other number, such as 2 or 0,
// gives an inactive PM chain whose tone is shifted by 90°. Only coefficient index 0 is filled.
Parametersatz startwerte(int satzNummer) {
    const bool ersterSatz = satzNummer == 1;
    Parametersatz p;
    p.aktiv = ersterSatz ? 1 : 0;
    p.quellenart = KOEFFIZIENTENEINGABE;
    p.koeffizienten.amplitude[0] = 0.8F;
    p.koeffizienten.frequenz[0] = 5.0F;
    p.koeffizienten.phase[0] = ersterSatz ? 0.0F : 90.0F;

    Modulatorsatz& m = p.modulator;
    m.modulationsart = ersterSatz ? AMPLITUDENMODULATION : PHASENMODULATION;
    m.realerModulator = ersterSatz ? -1 : 0;
    m.traegerfrequenz = 50.0F;
    m.konstante = 1.0F;
    m.traegeramplitude = 1.0F;
    m.traegerphase = 0;
    m.esb = 0;
    m.bandpassBis = 70.0F;
    m.bandpassVon = 50.0F;

    p.amModulator.traegerfrequenz = 50.0F;
    p.amModulator.konstante = 1.0F;
    p.amModulator.traegerphase = 0;
    p.amModulator.esb = 0;
    p.amModulator.bandpassBis = 70.0F;
    p.amModulator.bandpassVon = 50.0F;
    p.fmModulator = gespeicherterWinkelmodulator();
    p.pmModulator = gespeicherterWinkelmodulator();

    p.kanalart = IDEALER_KANAL;
    p.bandbegrenzung.bandbreite = 50.0F;
    p.bandbegrenzung.mittenfrequenz = 50.0F;
    p.gaussbandpass.bandbreite = 50.0F;
    p.gaussbandpass.mittenfrequenz = 50.0F;
    p.phasenverzerrung.grenzfrequenz = 10.0F;

    Demodulatorsatz& d = p.demodulator;
    d.synchron = ersterSatz ? 1 : 0;
    d.demodulationsart = ersterSatz ? AM_DEMODULATION : PM_DEMODULATION;
    d.demodulatorwahl = ersterSatz ? 2 : 0;
    d.realerHuellkurvendemodulator = -1;
    d.zeitkonstante = 0.15F;
    d.traegerfrequenz = 50.0F;
    d.konstante = 1.0F;
    d.reserve = 1.0F;
    d.traegerphase = 0;
    d.untereBandgrenze = 0.5F;
    d.obereBandgrenze = 50.0F;
    d.verstaerkungsfaktor = 1.0F;
    d.frequenzabweichung = 0.0F;
    d.phasenabweichung = 0;

    Demodulatorsatz& am = p.amDemodulator;
    am.demodulatorwahl = 2;
    am.zeitkonstante = 0.15F;
    am.traegerfrequenz = 50.0F;
    am.reserve = 1.0F;
    am.untereBandgrenze = 0.5F;
    am.obereBandgrenze = 50.0F;
    am.verstaerkungsfaktor = 1.0F;
    p.fmDemodulator = gespeicherterWinkeldemodulator();
    p.pmDemodulator = gespeicherterWinkeldemodulator();

    // Raised after every field is set, so each stage of the new set counts as changed.
    alleFlagsSetzen(p);
    return p;
}

// The first set is the active AM one and the second the inactive PM one.
Parametersaetze startwerteBeiderSaetze() { return {startwerte(1), startwerte(2)}; }

} // namespace signalwerk
