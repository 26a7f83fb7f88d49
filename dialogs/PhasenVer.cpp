/*
 * Sets up the phase-distortion dialog of one set, whose only value is the cut-off frequency held
 * in grenzfrequenz_. laden takes it from the set, lesen parses the field, pruefen checks it with
 * phasenverzerrungGueltig, and schreiben stores it and refreshes every window.
 */
#include "dialogs/PhasenVer.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

CPhasenVer::CPhasenVer(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Satzdialog(saetze, std::move(alleFensterAktualisieren), eltern, QString()) {
    // laden replaces this title each time the dialog opens.
    setWindowTitle(QStringLiteral("DIALOG_1"));
    auto* layout = new QVBoxLayout(this);
    auto* gitter = new QGridLayout;
    eingabezeile(gitter, GRENZFREQUENZ_TEXT, "Grenzfrequenz:", GRENZFREQUENZ, GRENZFREQUENZ_EINHEIT, "kHz");
    layout->addLayout(gitter);
    knopfleiste(layout, {{OK, "OK"}, {ABBRUCH, "Abbruch"}});
    connect(element<QPushButton>(OK), &QPushButton::clicked, this, &QDialog::accept);
    connect(element<QPushButton>(ABBRUCH), &QPushButton::clicked, this, &QDialog::reject);
    // As the default button, OK is triggered by Enter.
    element<QPushButton>(OK)->setDefault(true);

    hilfekontext({GRENZFREQUENZ_TEXT, GRENZFREQUENZ_EINHEIT, GRENZFREQUENZ}, 165);
    hilfekontext({OK, ABBRUCH}, -1);
}

void CPhasenVer::laden() {
    setWindowTitle(satztitel("Optionen für Phasenverzerrung"));
    // Read from the set on each opening, so a dialog that was cancelled shows the stored value
    // again.
    grenzfrequenz_ = satz().phasenverzerrung.grenzfrequenz;
    zeige(GRENZFREQUENZ, grenzfrequenz_);
}

bool CPhasenVer::lesen() { return lies(GRENZFREQUENZ, grenzfrequenz_); }

QString CPhasenVer::pruefen() const {
    if (phasenverzerrungGueltig(grenzfrequenz_)) {
        return {};
    }
    return QStringLiteral("Gültige Eingabewerte zwischen 10 und 400");
}

void CPhasenVer::schreiben() {
    // The value is stored before the refresh, so the windows draw with it.
    phasenverzerrungUebernehmen(satz(), grenzfrequenz_);
    alleFensterAktualisieren();
}

} // namespace signalwerk
