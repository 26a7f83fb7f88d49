// Drives a parameter dialog as a person would, for the tests of the channel
// and demodulator dialogs: opens it, types into fields by id, presses
// buttons, and keeps every message box and help request instead of showing
// them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/simulation.h"
#include "dialogs/basis/Optionsdialog.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {

struct Dialogtreiber {
    explicit Dialogtreiber(Optionsdialog& d) : dialog(d) {}

    void oeffnen() {
        dialog.show();
        QApplication::processEvents();
    }
    QLineEdit* feld(int id) const { return dialog.element<QLineEdit>(id); }
    QString text(int id) const { return feld(id)->text(); }
    void setze(std::initializer_list<std::pair<int, const char*>> eingaben) {
        for (const auto& [id, text] : eingaben) {
            feld(id)->setText(QString::fromUtf8(text));
        }
    }
    void klicke(int id) { dialog.element<QAbstractButton>(id)->click(); }
    void ok() { klicke(1); }
    void abbruch() { klicke(2); }
    bool offen() const { return dialog.isVisible(); }
    bool frei(int id) const { return dialog.element<QWidget>(id)->isEnabled(); }

    Optionsdialog& dialog;
    Antwortvorrat antworten;
    Hilfeprotokoll hilfen;
};

// One number field of a dialog and where OK stores it.
struct Zahlfeld {
    int id;
    bool ganzzahl;
    std::function<double()> gespeichert;
};

// Texts that are no number, and numbers in odd spellings: each is either
// refused with a German message or stored as the number it reads as, never
// as NaN or infinity. `zuruecksetzen` puts the records back to a valid
// state and clears the refresh count `aktualisiert`.
inline void pruefeEingabetabelle(Optionsdialog& dialog, const std::vector<Zahlfeld>& felder,
                                 const std::function<void()>& zuruecksetzen, const int& aktualisiert,
                                 const QString& pruefmeldung) {
    const struct {
        const char* text;
        double gleitzahl; // NaN: no number
    } eingaben[] = {{"", NAN},      {"abc", NAN}, {"nan", NAN},   {"inf", NAN},  {"-inf", NAN},
                    {"1e999", NAN}, {"0,5", 0.5}, {" 2.5 ", 2.5}, {"2.5x", NAN}, {"1e-50", 0.0}};
    for (const Zahlfeld& f : felder) {
        for (const auto& e : eingaben) {
            SCOPED_TRACE(testing::Message() << "Feld " << f.id << ", Text \"" << e.text << '"');
            zuruecksetzen();
            Dialogtreiber t(dialog);
            t.antworten.meldungBeantworten(Antwort::Abbrechen);
            t.oeffnen();
            t.setze({{f.id, e.text}});
            t.ok();
            const bool zahl = !std::isnan(e.gleitzahl) && !f.ganzzahl;
            if (!zahl) {
                ASSERT_EQ(t.antworten.meldungen.size(), 1U);
                EXPECT_EQ(t.antworten.meldungen[0].text,
                          QString::fromUtf8(f.ganzzahl ? GANZZAHL_ERWARTET : ZAHL_ERWARTET));
                EXPECT_TRUE(t.offen());
                EXPECT_EQ(aktualisiert, 0);
                dialog.reject();
                continue;
            }
            EXPECT_FALSE(t.offen());
            if (t.antworten.meldungen.empty()) {
                EXPECT_EQ(aktualisiert, 1);
                EXPECT_EQ(f.gespeichert(), static_cast<double>(static_cast<float>(e.gleitzahl)));
            } else {
                EXPECT_EQ(t.antworten.meldungen[0].text, pruefmeldung);
                EXPECT_EQ(aktualisiert, 0);
            }
            EXPECT_TRUE(std::isfinite(f.gespeichert()));
        }
    }
}

// The records a dialog edits, the refresh it asks for, and the dialog.
// The flags the dialogs raise start lowered, so that a test sees them rise.
template <class Dialog>
struct Dialogaufbau {
    Dialogaufbau() { zuruecksetzen(); }
    void zuruecksetzen() {
        saetze = startwerteBeiderSaetze();
        for (Parametersatz& s : saetze) {
            s.bandbegrenzung.geaendert = s.gaussbandpass.geaendert = s.phasenverzerrung.geaendert = 0;
            s.demodulator.geaendert = s.modulator.geaendert = s.kanalIdealGeaendert = 0;
        }
        aktualisiert = 0;
    }
    Parametersaetze saetze;
    int aktualisiert = 0;
    Dialog dialog{saetze, [this] { ++aktualisiert; }};
};

template <class Dialog>
std::unique_ptr<Dialogaufbau<Dialog>> aufbau(int satzwahl) {
    auto a = std::make_unique<Dialogaufbau<Dialog>>();
    a->dialog.satzwahl = satzwahl;
    return a;
}

// Entries at and just beyond the bounds of a dialog's conditions.
struct Grenzfall {
    std::vector<std::pair<int, const char*>> eingaben;
    bool gueltig;
};

// Valid entries are stored as typed and refresh the windows once. Invalid
// ones bring the dialog's message in a box with Retry and Cancel; Retry
// keeps the dialog with the entries, Cancel closes it and stores nothing.
inline void pruefeGrenzfaelle(Optionsdialog& dialog, const std::vector<Grenzfall>& faelle,
                              const std::vector<Zahlfeld>& felder, const std::function<void()>& zuruecksetzen,
                              const int& aktualisiert, const Meldungsanfrage& meldung) {
    for (const Grenzfall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Eingaben ab Feld " << fall.eingaben[0].first << " = \""
                                        << fall.eingaben[0].second << '"');
        zuruecksetzen();
        std::vector<double> vorher;
        for (const Zahlfeld& f : felder) {
            vorher.push_back(f.gespeichert());
        }
        Dialogtreiber t(dialog);
        t.antworten.meldungBeantworten(Antwort::Wiederholen).meldungBeantworten(Antwort::Abbrechen);
        t.oeffnen();
        for (const auto& [id, text] : fall.eingaben) {
            t.setze({{id, text}});
        }
        t.ok();
        if (fall.gueltig) {
            EXPECT_TRUE(t.antworten.meldungen.empty());
            EXPECT_FALSE(t.offen());
            EXPECT_EQ(aktualisiert, 1);
            for (const auto& [id, text] : fall.eingaben) {
                const auto f =
                    std::find_if(felder.begin(), felder.end(), [id](const Zahlfeld& z) { return z.id == id; });
                EXPECT_EQ(f->gespeichert(), *leseGleitzahl(QString::fromUtf8(text))) << "Feld " << id;
            }
            continue;
        }
        ASSERT_EQ(t.antworten.meldungen.size(), 1U);
        EXPECT_EQ(t.antworten.meldungen[0], meldung);
        EXPECT_TRUE(t.offen());
        EXPECT_EQ(t.text(fall.eingaben[0].first), QString::fromUtf8(fall.eingaben[0].second));
        t.ok();
        EXPECT_FALSE(t.offen());
        EXPECT_EQ(aktualisiert, 0);
        for (std::size_t i = 0; i < felder.size(); ++i) {
            EXPECT_EQ(felder[i].gespeichert(), vorher[i]) << "Feld " << felder[i].id;
        }
    }
}

// The context-help button in the caption, the "Hilfe" button (0: none)
// with its keyword, and the help context of each control id (-1: none),
// as F1 asks for it; F1 itself is pressed on `f1Feld`.
inline void pruefeHilfe(Optionsdialog& dialog, int hilfeknopf, const char* schluesselwort,
                        const std::vector<std::pair<int, int>>& kontexte, int f1Feld) {
    Dialogtreiber t(dialog);
    t.oeffnen();
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    std::vector<Hilfeanfrage> erwartet;
    if (hilfeknopf != 0) {
        t.klicke(hilfeknopf);
        erwartet.push_back(
            {QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QString::fromUtf8(schluesselwort), -1});
    }
    for (const auto& [id, kontext] : kontexte) {
        dialog.kontexthilfe(id);
        if (kontext >= 0) {
            erwartet.push_back({QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), kontext});
        }
    }
    dialog.activateWindow();
    t.feld(f1Feld)->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &f1);
    const auto f1Kontext =
        std::find_if(kontexte.begin(), kontexte.end(), [f1Feld](auto k) { return k.first == f1Feld; });
    erwartet.push_back({QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), f1Kontext->second});
    EXPECT_EQ(t.hilfen.anfragen, erwartet);
    dialog.reject();
}

} // namespace signalwerk
