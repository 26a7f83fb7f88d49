/*
 * Gives the demodulator dialogs a common body: a grid that the subclass fills with its method
 * buttons before baueRest appends the shared rows, and a button group whose ids are the method
 * values. Each opening copies the subclass's stored record into `arbeit_`, checks its method,
 * applies the subclass's enabling rules and shows the five numbers. OK reads them back and checks
 * them with demodulatorGueltig. The subclass then writes them into the set, and all windows are
 * refreshed.
 */
#include "dialogs/basis/Demodulatordialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

Demodulatordialog::Demodulatordialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren,
                                       QWidget* eltern, const char* vorlagentitel, const char* hilfeSchluesselwort,
                                       const Beschriftung& beschriftung)
    : Satzdialog(saetze, std::move(alleFensterAktualisieren), eltern, QString::fromUtf8(hilfeSchluesselwort)),
      beschriftung_(beschriftung), gitter_(new QGridLayout), wahl_(new QButtonGroup(this)) {
    setWindowTitle(QString::fromUtf8(vorlagentitel));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gitter_);
    // A click reruns the subclass's enabling rules at once with the clicked method's value,
    // without waiting for OK.
    connect(wahl_, &QButtonGroup::idClicked, this, [this](int wahl) { freigabe(wahl); });
}

void Demodulatordialog::auswahlzeile(int id, const char* text, int wert, int kontext) {
    // rowCount() is the next free row, so each call adds a line below the earlier ones, spanning
    // the three columns of label, field and unit.
    gitter_->addWidget(auswahlknopf(wahl_, id, text, wert), gitter_->rowCount(), 0, 1, 3);
    hilfekontext({id}, kontext);
}

void Demodulatordialog::baueRest() {
    const Beschriftung& b = beschriftung_;
    eingabezeile(gitter_, b.frequenzText, "Frequenzabweichung:", FREQUENZABWEICHUNG, b.frequenzEinheit, "kHz");
    eingabezeile(gitter_, b.phaseText, "Phasenabweichnung:", PHASENABWEICHUNG, b.phaseEinheit, "Grad");
    eingabezeile(gitter_, b.untereText, "untere Bandgrenze", UNTERE_BANDGRENZE, b.untereEinheit, "kHz");
    eingabezeile(gitter_, b.obereText, "obere Bandgrenze", OBERE_BANDGRENZE, b.obereEinheit, "kHz");
    eingabezeile(gitter_, b.verstaerkungText, "Verstärkungsfaktor:", VERSTAERKUNGSFAKTOR);
    // The dialog's layout is the QVBoxLayout made in the constructor, hence the cast.
    knopfleiste(static_cast<QBoxLayout*>(layout()), {{OK, "OK"}, {ABBRUCH, "Abbruch"}, {b.hilfeknopf, "Hilfe"}});
    verbindeKnoepfe(OK, ABBRUCH, b.hilfeknopf);

    hilfekontext({b.frequenzText, FREQUENZABWEICHUNG, b.frequenzEinheit}, 616);
    hilfekontext({b.phaseText, PHASENABWEICHUNG, b.phaseEinheit}, 617);
    hilfekontext({b.untereText, b.untereEinheit, b.obereText, b.obereEinheit, UNTERE_BANDGRENZE, OBERE_BANDGRENZE},
                 614);
    hilfekontext({b.verstaerkungText, VERSTAERKUNGSFAKTOR}, 619);
    hilfekontext({OK, ABBRUCH, b.hilfeknopf}, -1);
}

void Demodulatordialog::abweichungenFreigeben(bool frei) {
    const Beschriftung& b = beschriftung_;
    freigeben({FREQUENZABWEICHUNG, PHASENABWEICHUNG, b.frequenzText, b.frequenzEinheit, b.phaseText, b.phaseEinheit},
              frei);
}

void Demodulatordialog::laden() {
    setWindowTitle(titel());
    arbeit_ = gespeicherterSatz();
    // The button is checked first and the enabling rules follow with the stored value, so the
    // fields match the stored method even when no button stands for it.
    waehle(wahl_, arbeit_.demodulatorwahl);
    freigabe(arbeit_.demodulatorwahl);
    zeige(FREQUENZABWEICHUNG, arbeit_.frequenzabweichung);
    zeige(PHASENABWEICHUNG, arbeit_.phasenabweichung);
    zeige(UNTERE_BANDGRENZE, arbeit_.untereBandgrenze);
    zeige(OBERE_BANDGRENZE, arbeit_.obereBandgrenze);
    zeige(VERSTAERKUNGSFAKTOR, arbeit_.verstaerkungsfaktor);
}

// A stored choice that no button stands for stays as it was.
bool Demodulatordialog::lesen() {
    if (wahl_->checkedId() >= 0) {
        arbeit_.demodulatorwahl = wahl_->checkedId();
    }
    return lies(FREQUENZABWEICHUNG, arbeit_.frequenzabweichung) && lies(PHASENABWEICHUNG, arbeit_.phasenabweichung) &&
           lies(UNTERE_BANDGRENZE, arbeit_.untereBandgrenze) && lies(OBERE_BANDGRENZE, arbeit_.obereBandgrenze) &&
           lies(VERSTAERKUNGSFAKTOR, arbeit_.verstaerkungsfaktor);
}

// The deviations count even while their fields are disabled; the bounds
// themselves are allowed, whatever the message writes.
QString Demodulatordialog::pruefen() const {
    if (demodulatorGueltig(arbeit_)) {
        return {};
    }
    return QStringLiteral("Frequenzwerte für Bandpass zwischen 0 kHz und 120 kHz\n"
                          "und untere Bandgrenze <= obere Bandgrenze\n"
                          "-20 kHz < Frequenzabweichung < 20 kHz\n"
                          "-90 Grad < Phasenabweichung < 90 Grad");
}

void Demodulatordialog::schreiben() {
    // The subclass gets the whole set because it writes both its stored record and the active
    // demodulator.
    uebernehmen(satz());
    alleFensterAktualisieren();
}

} // namespace signalwerk
