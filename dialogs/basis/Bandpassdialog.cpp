/*
 * Builds a band-pass dialog from a Kanal description, so subclasses differ only in the ids, texts
 * and set member they pass. Each opening copies the selected set's Bandpasssatz into `arbeit_` and
 * shows it. OK reads both fields into that copy and hands it, with the channel kind, to
 * bandpassUebernehmen, then refreshes all windows.
 */
#include "dialogs/basis/Bandpassdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

Bandpassdialog::Bandpassdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren,
                                 QWidget* eltern, const Kanal& kanal)
    : Satzdialog(saetze, std::move(alleFensterAktualisieren), eltern, QString::fromUtf8(kanal.hilfeSchluesselwort)),
      kanal_(kanal) {
    setWindowTitle(QString::fromUtf8(kanal_.vorlagentitel));
    baueFormular();
}

void Bandpassdialog::baueFormular() {
    auto* layout = new QVBoxLayout(this);
    if (kanal_.ueberschriftId != 0) {
        auto* ueberschrift = new QLabel(QString::fromUtf8(kanal_.ueberschrift), this);
        ueberschrift->setObjectName(QString::number(kanal_.ueberschriftId));
        ueberschrift->setFrameStyle(QFrame::Box | QFrame::Plain);
        ueberschrift->setAlignment(Qt::AlignCenter);
        layout->addWidget(ueberschrift);
        hilfekontext({kanal_.ueberschriftId}, -1);
    }
    auto* gitter = new QGridLayout;
    for (auto [zeile, text] :
         {std::pair{kanal_.bandbreite, "Bandbreite:"}, {kanal_.mittenfrequenz, "Mittenfrequenz:"}}) {
        // Bandwidth is the first pair, so it forms the upper row; each row is label, field and a
        // "kHz" unit under the row's ids.
        eingabezeile(gitter, zeile.textId, text, zeile.feldId, zeile.einheitId, "kHz");
        hilfekontext({zeile.textId, zeile.feldId, zeile.einheitId}, zeile.kontext);
    }
    layout->addLayout(gitter);
    knopfleiste(layout, {{1, "OK"}, {2, "Abbruch"}, {kanal_.hilfeknopfId, "Hilfe"}});
    verbindeKnoepfe(1, 2, kanal_.hilfeknopfId);
    hilfekontext({1, 2, kanal_.hilfeknopfId}, -1);
}

void Bandpassdialog::laden() {
    setWindowTitle(satztitel(kanal_.titel));
    // `satzteil` is a member pointer, so this one line copies whichever Bandpasssatz of the set
    // the channel names.
    arbeit_ = satz().*kanal_.satzteil;
    zeige(kanal_.bandbreite.feldId, arbeit_.bandbreite);
    zeige(kanal_.mittenfrequenz.feldId, arbeit_.mittenfrequenz);
}

bool Bandpassdialog::lesen() {
    // && stops at the first field that lies() rejects: if the bandwidth fails, the centre
    // frequency is not read and `arbeit_` keeps its earlier value for it.
    return lies(kanal_.bandbreite.feldId, arbeit_.bandbreite) &&
           lies(kanal_.mittenfrequenz.feldId, arbeit_.mittenfrequenz);
}

void Bandpassdialog::schreiben() {
    bandpassUebernehmen(satz(), kanal_.satzteil, kanal_.kanalart, arbeit_);
    alleFensterAktualisieren();
}

} // namespace signalwerk
