/*
 * Builds the pieces that the AM and FM/PM modulator dialogs share: a grid of label, field and unit
 * rows, a pair of radio buttons that stands for one 0/1 field, and the OK, Abbruch and Hilfe row.
 * Every control is made through mitId with its id, so that the dialogs, and knopf here, find it
 * again by that id turned into its object name. zeigeWahl and liesWahl rely on that lookup to move
 * a stored choice into the pair and back.
 */
#include "dialogs/basis/Modulatordialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace signalwerk {

namespace {

// Finds a radio button by its id as decimal text, the object name mitId gave it.
QRadioButton* knopf(const QWidget* dialog, int id) { return dialog->findChild<QRadioButton*>(QString::number(id)); }

} // namespace

Modulatordialog::Modulatordialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren,
                                   QWidget* eltern, Hilfe hilfe)
    : Satzdialog(saetze, std::move(alleFensterAktualisieren), eltern, std::move(hilfe)) {}

QPushButton* schaltknopf(QWidget* dialog, int id, const char* text) {
    auto* k = mitId<QPushButton>(dialog, id, QString::fromUtf8(text));
    k->setAutoDefault(false);
    return k;
}

QLayout* eintragsraster(QWidget* dialog, std::initializer_list<Eintrag> eintraege) {
    auto* raster = new QGridLayout;
    int zeile = 0;
    // Rows follow the list's order from 0; the third entry, for example, lands in row 2.
    for (const Eintrag& e : eintraege) {
        raster->addWidget(beschriftung(dialog, e.textId, e.text), zeile, 0);
        raster->addWidget(zahlenfeld(dialog, e.feldId), zeile, 1);
        raster->addWidget(beschriftung(dialog, e.einheitId, e.einheit), zeile, 2);
        ++zeile;
    }
    return raster;
}

QLayout* wahlpaar(QWidget* dialog, int erster, const char* text1, int zweiter, const char* text2) {
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(mitId<QRadioButton>(dialog, erster, QString::fromUtf8(text1)));
    zeile->addWidget(mitId<QRadioButton>(dialog, zweiter, QString::fromUtf8(text2)));
    return zeile;
}

void zeigeWahl(QWidget* dialog, int erster, int zweiter, std::int32_t wert) {
    QRadioButton* knoepfe[] = {knopf(dialog, erster), knopf(dialog, zweiter)};
    for (int i = 0; i < 2; ++i) {
        // Without exclusivity for a moment, so that neither may be checked.
        knoepfe[i]->setAutoExclusive(false);
        knoepfe[i]->setChecked(wert == i);
    }
    // Exclusivity returns only once both states are set, so a value such as 2 ends with neither
    // button checked and the pair still behaves as a group afterwards.
    for (QRadioButton* k : knoepfe) {
        k->setAutoExclusive(true);
    }
}

void liesWahl(const QWidget* dialog, int erster, int zweiter, std::int32_t& wert) {
    // The first button wins if both were checked; for example a checked second button gives `wert`
    // 1.
    if (knopf(dialog, erster)->isChecked()) {
        wert = 0;
    } else if (knopf(dialog, zweiter)->isChecked()) {
        wert = 1;
    }
}

QLayout* knopfzeile(QWidget* dialog, int hilfeId) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    // The fixed ids 1 and 2 are the ones the dialogs later pass to verbindeKnoepfe.
    zeile->addWidget(schaltknopf(dialog, Modulatordialog::OK_KNOPF, "OK"));
    zeile->addWidget(schaltknopf(dialog, Modulatordialog::ABBRUCH, "Abbruch"));
    zeile->addWidget(schaltknopf(dialog, hilfeId, "Hilfe"));
    return zeile;
}

} // namespace signalwerk
