/*
 * Sets up the FM/PM demodulator dialog on the demodulator base. artwahl (1 = FM) selects the
 * title, the stored record and how the values are applied. The ideal and real rows fill the wahl
 * choice, and the deviation fields are enabled only for the real demodulator.
 */
#include "dialogs/PmDemod.h"

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

CPmDemod::CPmDemod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Demodulatordialog(saetze, std::move(alleFensterAktualisieren), eltern, "PM-Demodulation", "Winkeldemodulatoren",
                         {FREQUENZABWEICHUNG_TEXT, FREQUENZABWEICHUNG_EINHEIT, PHASENABWEICHUNG_TEXT,
                          PHASENABWEICHUNG_EINHEIT, UNTERE_BANDGRENZE_TEXT, UNTERE_BANDGRENZE_EINHEIT,
                          OBERE_BANDGRENZE_TEXT, OBERE_BANDGRENZE_EINHEIT, VERSTAERKUNGSFAKTOR_TEXT, HILFE}) {
    // The ideal and real rows must exist before baueRest builds the rest of the dialog.
    auswahlzeile(IDEAL_KNOPF, "&idealer Demodulator", IDEAL, IDEAL_KNOPF);
    auswahlzeile(REAL_KNOPF, "&realer Demodulator", REAL, REAL_KNOPF);
    baueRest();
}

// This dialog's validation box has its own, shorter caption.
QString CPmDemod::pruefTitel() const { return QStringLiteral("Fehleingabe"); }

QString CPmDemod::titel() const {
    // With artwahl 0, the title is the PM one, followed by the set's number.
    return satztitel(artwahl == 1 ? "Optionen für FM-Demodulator" : "Optionen für PM-Demodulator");
}

// artwahl chooses whether the set's stored FM or PM demodulator record is edited.
Demodulatorsatz& CPmDemod::gespeicherterSatz() { return gespeicherterWinkeldemodulator(satz(), artwahl == 1); }

// The local carrier, and with it its deviations, exists only in the real
// demodulator.
void CPmDemod::freigabe(int wahl) { abweichungenFreigeben(wahl == REAL); }

// The working values go into the FM or PM part of `s`, chosen by artwahl.
void CPmDemod::uebernehmen(Parametersatz& s) const { winkeldemodulatorUebernehmen(s, arbeit_, artwahl == 1); }

} // namespace signalwerk
