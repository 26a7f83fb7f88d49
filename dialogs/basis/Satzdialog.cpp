/*
 * Implements the base of the set dialogs: constructors forwarding to Optionsdialog, the
 * set-dependent title, the refresh of all windows, and the form helpers that create controls named
 * by their ids. eingabezeile appends a row after the grid's current rows. auswahlknopf ties a
 * radio button to a QButtonGroup id, so that the group reports the chosen value.
 */
#include "dialogs/basis/Satzdialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace signalwerk {

Satzdialog::Satzdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                         const QString& hilfeSchluesselwort)
    : Satzdialog(saetze, std::move(alleFensterAktualisieren), eltern, Hilfe{hilfeSchluesselwort, true}) {}

Satzdialog::Satzdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                         Hilfe hilfe)
    : Optionsdialog(eltern, std::move(hilfe)), saetze_(saetze),
      alleFensterAktualisieren_(std::move(alleFensterAktualisieren)) {}

QString Satzdialog::satztitel(const char* stamm) const {
    // A stem "X" with set 2 selected gives "X 2".
    return QString::fromUtf8(stamm) + QStringLiteral(" %1").arg(satzNummer());
}

void Satzdialog::alleFensterAktualisieren() const {
    // Without a refresh function, a confirmed change refreshes nothing.
    if (alleFensterAktualisieren_) {
        alleFensterAktualisieren_();
    }
}

void Satzdialog::eingabezeile(QGridLayout* gitter, int textId, const char* text, int feldId, int einheitId,
                               const char* einheit) {
    // Rows are counted at each call, so successive calls stack their rows in call order.
    const int zeile = gitter->rowCount();
    gitter->addWidget(beschriftung(this, textId, text), zeile, 0);
    gitter->addWidget(zahlenfeld(this, feldId), zeile, 1);
    // With einheitId 0 there is no unit label, and column 2 of that row stays empty.
    if (einheitId != 0) {
        gitter->addWidget(beschriftung(this, einheitId, einheit), zeile, 2);
    }
}

QRadioButton* Satzdialog::auswahlknopf(QButtonGroup* gruppe, int id, const char* text, int wert) {
    auto* knopf = mitId<QRadioButton>(this, id, QString::fromUtf8(text));
    // `wert` becomes the button's id in the group, so checkedId() gives the stored value back.
    gruppe->addButton(knopf, wert);
    return knopf;
}

void Satzdialog::knopfleiste(QBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> knoepfe) {
    auto* leiste = new QHBoxLayout;
    for (const auto& [id, text] : knoepfe) {
        leiste->addWidget(mitId<QPushButton>(this, id, QString::fromUtf8(text)));
    }
    layout->addLayout(leiste);
}

void Satzdialog::freigeben(std::initializer_list<int> ids, bool frei) {
    for (int id : ids) {
        // Applies one enabled state to every listed control in turn.
        element<QWidget>(id)->setEnabled(frei);
    }
}

} // namespace signalwerk
