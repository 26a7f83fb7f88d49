// What the tests of the display-option dialogs share: the frame's option
// records, the redraw requests a dialog makes, the message boxes and help
// requests it asks for, and driving its controls by id.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/optionen.h"
#include "dialogs/basis/Optionsdialog.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"

namespace signalwerk::anzeigetest {

struct Anzeigestand {
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    Ortsverlaufsachsen achsen = ortsverlaufsachsenStartwerte();
    std::vector<int> neuGezeichnet; // window indices 0..5, in the order asked
    Antwortvorrat antworten;
    Hilfeprotokoll hilfen;

    std::function<void(int)> neuZeichnen() {
        return [this](int fenster) { neuGezeichnet.push_back(fenster); };
    }
};

inline void zeigen(QDialog& d) {
    d.show();
    QApplication::processEvents();
}

inline QString text(const Optionsdialog& d, int id) { return d.element<QLineEdit>(id)->text(); }
inline void setze(Optionsdialog& d, int id, const char* t) { d.element<QLineEdit>(id)->setText(QString::fromUtf8(t)); }
inline void klicke(Optionsdialog& d, int id) { d.element<QAbstractButton>(id)->click(); }
inline bool an(const Optionsdialog& d, int id) { return d.element<QAbstractButton>(id)->isChecked(); }
inline void ok(Optionsdialog& d) { klicke(d, 1); }
inline void abbruch(Optionsdialog& d) { klicke(d, 2); }

inline void f1(Optionsdialog& d, int id) {
    d.element<QWidget>(id)->setFocus();
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&d, &taste);
}

// The "Hilfe" button, then F1 on each control of `ids`.
inline void frageHilfe(Optionsdialog& d, int hilfeknopf, std::initializer_list<int> ids) {
    klicke(d, hilfeknopf);
    for (int id : ids) {
        f1(d, id);
    }
}

inline Hilfeanfrage kontext(int k) { return {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), k}; }
inline Hilfeanfrage stichwort(const char* wort) {
    return {QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QString::fromUtf8(wort), -1};
}

// Texts that are no number, or numbers at the edge of what a float holds.
inline constexpr const char* SCHLECHTE_EINGABEN[] = {"",       "abc",    "nan",  "inf",  "-inf",
                                                     "1e999",  "0,5",    " 2.5 ", "2.5x", "1e-50"};

inline bool endlich(const Ausgabeoptionen& o) {
    return std::isfinite(o.abszisseMax) && std::isfinite(o.abszisseMin) && std::isfinite(o.ordinateMax) &&
           std::isfinite(o.ordinateMin);
}

// Every text of SCHLECHTE_EINGABEN in every field of `ids`, each in a
// freshly opened `Aufbau`, then OK: either a message and nothing stored, or
// stored and redrawn; `gespeichert(aufbau)` checks what the record holds.
template <class Aufbau, class Pruefung>
void schlechteEingaben(std::initializer_list<int> ids, Pruefung gespeichert) {
    for (int id : ids) {
        for (const char* eingabe : SCHLECHTE_EINGABEN) {
            SCOPED_TRACE(std::to_string(id) + " '" + eingabe + "'");
            Aufbau a;
            setze(a.dialog, id, eingabe);
            ok(a.dialog);
            EXPECT_NE(a.antworten.meldungen.empty(), a.neuGezeichnet.empty());
            gespeichert(a);
        }
    }
}

} // namespace signalwerk::anzeigetest
