// Building blocks of the option dialogs: controls that carry their id as
// object name, radio groups whose button ids are the field values, and the
// row of OK, Abbruch and Hilfe of the display-option dialogs.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cstdint>
#include <initializer_list>
#include <utility>

class QBoxLayout;

namespace signalwerk {

// A control of type T with the given id and (where T shows one) text; a
// label without an id of its own gets none (`id` 0).
template <class T, class... Args>
T* mitId(QWidget* eltern, int id, Args&&... args) {
    T* w = new T(std::forward<Args>(args)..., eltern);
    if (id != 0) {
        w->setObjectName(QString::number(id));
    }
    return w;
}

QLabel* beschriftung(QWidget* eltern, int id, const char* text);
QLineEdit* zahlenfeld(QWidget* eltern, int id);
// `textLinks`: the text stands left of the box.
QCheckBox* ankreuzfeld(QWidget* eltern, int id, const char* text, bool textLinks = false);
QGroupBox* gruppe(QWidget* eltern, int id, const char* text);

// Radio buttons one below the other in `layout`; the n-th button stands for
// the field value n.
QButtonGroup* knopfgruppe(QWidget* eltern, QBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> knoepfe,
                          bool textLinks = false);
// Checks the button of `wert` (no button for a value outside the group).
void waehle(QButtonGroup* gruppe, int wert);
// The value of the checked button into `feld`; with none checked the field
// keeps its value.
void liesWahl(const QButtonGroup* gruppe, std::int32_t& feld);

// The slider of the animation speed, 1 to 20, without tick marks.
QSlider* geschwindigkeitsregler(QWidget* eltern, int id);

// OK, Abbruch, Hilfe side by side at the right.
QBoxLayout* knopfzeile(QWidget* eltern, int ok, int abbruch, int hilfe);

// The first field of a dialog in tab order: enabled, not a push button, of
// a radio group the checked button; nullptr if there is none.
QWidget* erstesFeld(const QWidget& dialog);
// On opening: the focus to `feld`, and "OK" (id 1) the default button again.
// A dialog keeps its focus between openings, and a push button that had it
// (say "Abbruch") would otherwise take Return for itself.
void oeffnungsfokus(QWidget& dialog, QWidget* feld);

} // namespace signalwerk
