// The parameter dialogs that edit one parameter set: modulator, channel and
// demodulator dialogs. The opening command sets `satzwahl` (1 = Parametersatz
// 1, 0 = Parametersatz 2) right before it runs the dialog; the value stays
// afterwards. A valid OK ends with the refresh of all windows.
//
// Also the few pieces their forms are built from: a row "label, field,
// unit", radio buttons and the button row, each control named by its id.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/simulation.h"
#include "dialogs/basis/Anzeigebausteine.h"
#include "dialogs/basis/Optionsdialog.h"

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace signalwerk {

class Satzdialog : public Optionsdialog {
    Q_OBJECT
public:
    // The channel and demodulator dialogs carry the context-help button in
    // their caption.
    Satzdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                const QString& hilfeSchluesselwort);
    Satzdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                Hilfe hilfe);

    int satzwahl = 1;

protected:
    Satz gewaehlterSatz() const { return satzAusWahl(satzwahl); }
    Parametersatz& satz() { return saetze_[index(gewaehlterSatz())]; }
    int satzNummer() const { return nummer(gewaehlterSatz()); }
    // "<stamm> 1" or "<stamm> 2" by the set selector.
    QString satztitel(const char* stamm) const;
    void alleFensterAktualisieren() const;

    // A row of `gitter`: label (id, text), line edit (id), and a unit label
    // when `einheitId` is not 0.
    void eingabezeile(QGridLayout* gitter, int textId, const char* text, int feldId, int einheitId = 0,
                      const char* einheit = "");
    QRadioButton* auswahlknopf(QButtonGroup* gruppe, int id, const char* text, int wert);
    // The row of push buttons at the bottom, in the given order.
    void knopfleiste(QBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> knoepfe);
    void freigeben(std::initializer_list<int> ids, bool frei);

private:
    Parametersaetze& saetze_;
    std::function<void()> alleFensterAktualisieren_;
};

} // namespace signalwerk
