#include "dialogs/AmpDemod.h"

#include "dialogs/layout/dialogregeln.h"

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

// The shared conditions first; then the time constant, which a capacitor
// has only when it is not negative (tested, like the deviations, also
// while its field is disabled).
QString CAmpDemod::pruefen() const {
    const QString gemeinsam = Demodulatordialog::pruefen();
    if (!gemeinsam.isEmpty() || zeitkonstanteGueltig(arbeit_.zeitkonstante)) {
        return gemeinsam;
    }
    return QStringLiteral("Zeitkonstante >= 0");
}

// The time constant belongs to the real envelope demodulator, the
// deviations of the local carrier to synchronous demodulation.
void CAmpDemod::freigabe(int wahl) {
    freigeben({ZEITKONSTANTE_TEXT, ZEITKONSTANTE}, wahl == REAL);
    abweichungenFreigeben(wahl == SYNCHRONDEMODULATION);
}

void CAmpDemod::uebernehmen(Parametersatz& s) const { amDemodulatorUebernehmen(s, arbeit_); }

} // namespace signalwerk
