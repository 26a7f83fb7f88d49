// What the two modulator dialogs (AM and FM/PM) have in common: the set
// they edit and its selector, their rows of label, field and unit, the
// radio pair of two choices and the button row. What they accept and
// write lives in dialogs/layout/dialogregeln.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/simulation.h"
#include "dialogs/basis/Anzeigebausteine.h"
#include "dialogs/basis/Satzdialog.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace signalwerk {

// A modulator dialog of one parameter set: edits a working record of its
// own and, after a valid OK, writes it into the selected set and refreshes
// all windows.
class Modulatordialog : public Satzdialog {
    Q_OBJECT
public:
    // Ids of the buttons both dialogs have.
    enum : int { OK_KNOPF = 1, ABBRUCH = 2 };

protected:
    // `saetze` belongs to the main frame; `alleFensterAktualisieren` is
    // called after a confirmed change. No context-help button.
    Modulatordialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                     Hilfe hilfe);

    Modulatorsatz arbeit_;
};

// A push button with its id as object name that is never the default (Enter
// stays with "OK"). Static texts and number fields: beschriftung() and
// zahlenfeld() of Anzeigebausteine.
QPushButton* schaltknopf(QWidget* dialog, int id, const char* text);

// One entry: label, field and unit, each with its id.
struct Eintrag {
    int textId;
    const char* text;
    int feldId;
    int einheitId;
    const char* einheit;
};
// The entries one below the other, label, field and unit each in a column
// of their own, so that the fields start at one x position whatever their
// labels' widths.
QLayout* eintragsraster(QWidget* dialog, std::initializer_list<Eintrag> eintraege);

// Two radio buttons (ids `erster`, `zweiter`) for a field 0/1, side by side.
QLayout* wahlpaar(QWidget* dialog, int erster, const char* text1, int zweiter, const char* text2);
// Checks the button of `wert` (0 the first, 1 the second); any other value
// checks neither, as a stored value outside the choices means neither.
void zeigeWahl(QWidget* dialog, int erster, int zweiter, std::int32_t wert);
// The choice shown; `wert` stays as it is while neither button is checked.
void liesWahl(const QWidget* dialog, int erster, int zweiter, std::int32_t& wert);

// "OK" (1), "Abbruch" (2) and "Hilfe" (`hilfeId`) in one row.
QLayout* knopfzeile(QWidget* dialog, int hilfeId);

} // namespace signalwerk
