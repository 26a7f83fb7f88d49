#include "dialogs/AmpDemod.h"

namespace signalwerk {

CAmpDemod::CAmpDemod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Demodulatordialog(saetze, std::move(alleFensterAktualisieren), eltern, "Amplitudendenod",
                         "Amplitudendemodulator",
                         {FREQUENZABWEICHUNG_TEXT, FREQUENZABWEICHUNG_EINHEIT, PHASENABWEICHUNG_TEXT,
                          PHASENABWEICHUNG_EINHEIT, UNTERE_BANDGRENZE_TEXT, UNTERE_BANDGRENZE_EINHEIT,
                          OBERE_BANDGRENZE_TEXT, OBERE_BANDGRENZE_EINHEIT, VERSTAERKUNGSFAKTOR_TEXT, HILFE}) {
    auswahlzeile(IDEALE_HUELLKURVE, "&idealer Hüllkurvendemodulator", IDEAL, IDEALE_HUELLKURVE);
    auswahlzeile(REALE_HUELLKURVE, "realer Hüllkurvendemodulator", REAL, REALE_HUELLKURVE);
    eingabezeile(gitter(), ZEITKONSTANTE_TEXT, "Zeitkonstante:", ZEITKONSTANTE);
    hilfekontext({ZEITKONSTANTE_TEXT, ZEITKONSTANTE}, 618);
    auswahlzeile(SYNCHRON, "&Synchrondemodulation", SYNCHRONDEMODULATION, SYNCHRON);
    baueRest();
}

QString CAmpDemod::titel() const { return satztitel("Optionen für AM-Demodulator"); }

Demodulatorsatz& CAmpDemod::gespeicherterSatz() { return satz().amDemodulator; }

void CAmpDemod::laden() {
    Demodulatordialog::laden();
    zeige(ZEITKONSTANTE, arbeit_.zeitkonstante);
}

// The time constant stands above the deviations, so it is read first.
bool CAmpDemod::lesen() { return lies(ZEITKONSTANTE, arbeit_.zeitkonstante) && Demodulatordialog::lesen(); }

// The time constant belongs to the real envelope demodulator, the
// deviations of the local carrier to synchronous demodulation.
void CAmpDemod::freigabe(int wahl) {
    freigeben({ZEITKONSTANTE_TEXT, ZEITKONSTANTE}, wahl == REAL);
    abweichungenFreigeben(wahl == SYNCHRONDEMODULATION);
}

void CAmpDemod::uebernimm(Demodulatorsatz& ziel) const {
    Demodulatordialog::uebernimm(ziel);
    ziel.zeitkonstante = arbeit_.zeitkonstante;
}

// Synchronous demodulation keeps the envelope method that was last chosen.
void CAmpDemod::setzeArt(Demodulatorsatz& aktiv) const {
    aktiv.demodulationsart = AM_DEMODULATION;
    switch (arbeit_.demodulatorwahl) {
    case IDEAL:
        aktiv.synchron = 0;
        aktiv.realerHuellkurvendemodulator = 0;
        break;
    case REAL:
        aktiv.synchron = 0;
        aktiv.realerHuellkurvendemodulator = 1;
        break;
    case SYNCHRONDEMODULATION:
        aktiv.synchron = 1;
        break;
    default:
        break;
    }
}

} // namespace signalwerk
