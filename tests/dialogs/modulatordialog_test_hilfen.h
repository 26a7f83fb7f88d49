// A modulator dialog over the start-up sets, opened as the frame opens it,
// with message boxes and help requests caught.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/simulation.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {

template <class Dialog> struct Dialogaufbau {
    void oeffnen() {
        dialog.show();
        QApplication::processEvents();
    }
    QLineEdit* feld(int id) const { return dialog.template element<QLineEdit>(id); }
    QString text(int id) const { return feld(id)->text(); }
    void setze(int id, const char* text) { feld(id)->setText(QString::fromUtf8(text)); }
    void klicke(int id) { dialog.template element<QAbstractButton>(id)->click(); }
    void ok() { klicke(1); }
    // One entry typed, then OK; a validation box is answered with Cancel.
    void eingebenUndOk(int id, const char* text) {
        setze(id, text);
        antworten.meldungBeantworten(Antwort::Abbrechen);
        ok();
    }
    void f1(int id) {
        dialog.template element<QWidget>(id)->setFocus();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &taste);
    }

    Parametersaetze saetze = startwerteBeiderSaetze();
    int aktualisiert = 0;
    Dialog dialog{saetze, [this] { ++aktualisiert; }};
    Antwortvorrat antworten;
    Hilfeprotokoll hilfen;
};

// The AM modulator dialog's message for entries beyond its conditions.
inline const QString AM_MODULATORMELDUNG = QStringLiteral("Trägerfrequenz nur zwischen 10 kHz und 100 kHz \n"
                                                          "Trägerphase nur zwischen -180 und 180 Grad\n"
                                                          "Frequenzwerte für Bandpass nur zwischen 0 kHz und 120 kHz\n"
                                                          "untere Bandgrenze <= obere Bandgrenze");

// Records of plain 32-bit fields, compared bit for bit.
template <class T> bool bitgleich(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

inline bool endlich(const Modulatorsatz& m) {
    return std::isfinite(m.traegerfrequenz) && std::isfinite(m.konstante) && std::isfinite(m.bandpassVon) &&
           std::isfinite(m.bandpassBis);
}

inline bool endlich(const Demodulatorsatz& d) { return std::isfinite(d.traegerfrequenz) && std::isfinite(d.konstante); }

// Every record a modulator dialog writes holds only finite numbers.
inline bool modulatorenEndlich(const Parametersaetze& saetze) {
    for (const Parametersatz& s : saetze) {
        for (const Modulatorsatz* m : {&s.modulator, &s.amModulator, &s.fmModulator, &s.pmModulator}) {
            if (!endlich(*m)) {
                return false;
            }
        }
        for (const Demodulatorsatz* d : {&s.demodulator, &s.amDemodulator, &s.fmDemodulator, &s.pmDemodulator}) {
            if (!endlich(*d)) {
                return false;
            }
        }
    }
    return true;
}

// Texts typed into a number field: whether a real field reads them as a
// number, and which; the whole-number phase field reads none of them.
struct Falscheingabe {
    const char* text;
    bool zahl;
    float wert;
};
inline constexpr Falscheingabe FALSCHEINGABEN[] = {
    {"", false, 0},      {"abc", false, 0},   {"nan", false, 0},     {"inf", false, 0},  {"-inf", false, 0},
    {"1e999", false, 0}, {"0,5", true, 0.5F}, {" 2.5 ", true, 2.5F}, {"2.5x", false, 0}, {"1e-50", true, 0.0F},
};

// A number field of a modulator dialog and the field of the stored record it
// edits (nullptr: the whole-number phase).
struct Zahlenfeld {
    int id;
    float Modulatorsatz::*feld;
};

// Every bad text in every field: either the German message with the dialog
// left open and nothing stored, or a number that is stored as read (or
// refused by the dialog's conditions). Never a NaN or an infinity.
template <class Dialog, class Vorbereitung, class Gespeichert>
void falscheingabenPruefen(const std::vector<Zahlenfeld>& felder, Vorbereitung vorbereiten,
                           Gespeichert gespeichert) {
    for (const Zahlenfeld& f : felder) {
        for (const Falscheingabe& e : FALSCHEINGABEN) {
            SCOPED_TRACE(testing::Message() << f.id << " '" << e.text << "'");
            Dialogaufbau<Dialog> a;
            vorbereiten(a.dialog);
            a.oeffnen();
            const Parametersaetze vorher = a.saetze;
            a.eingebenUndOk(f.id, e.text);
            EXPECT_TRUE(modulatorenEndlich(a.saetze));
            ASSERT_LE(a.antworten.meldungen.size(), 1U);
            const bool gelesen = e.zahl && f.feld != nullptr;
            if (!gelesen) {
                ASSERT_EQ(a.antworten.meldungen.size(), 1U);
                EXPECT_EQ(a.antworten.meldungen[0].text,
                          QString::fromUtf8(f.feld != nullptr ? ZAHL_ERWARTET : GANZZAHL_ERWARTET));
                EXPECT_TRUE(a.dialog.isVisible());
                EXPECT_TRUE(bitgleich(a.saetze, vorher));
            } else if (a.antworten.meldungen.empty()) {
                EXPECT_EQ(gespeichert(a.saetze).*(f.feld), e.wert);
            } else {
                EXPECT_EQ(a.antworten.meldungen[0].knoepfe, Knoepfe::WiederholenAbbrechen);
                EXPECT_TRUE(bitgleich(a.saetze, vorher));
            }
        }
    }
}

// One entry changed from the values the dialog opens with, then OK: a
// valid entry closes the dialog with the write-back and one refresh; an
// invalid one gives the dialog's message in the validation box, whose
// Cancel closes the dialog with nothing stored.
struct Bedingungsfall {
    int feld;
    const char* text;
    bool gueltig;
};

template <class Dialog, class Vorbereitung>
void bedingungPruefen(const Bedingungsfall& f, Vorbereitung vorbereiten, const QString& meldung) {
    SCOPED_TRACE(testing::Message() << f.feld << " " << f.text);
    Dialogaufbau<Dialog> a;
    vorbereiten(a.dialog);
    a.oeffnen();
    const Parametersaetze vorher = a.saetze;
    a.eingebenUndOk(f.feld, f.text);
    EXPECT_FALSE(a.dialog.isVisible());
    EXPECT_EQ(a.dialog.result() == QDialog::Accepted, f.gueltig);
    EXPECT_EQ(a.aktualisiert, f.gueltig ? 1 : 0);
    if (f.gueltig) {
        EXPECT_TRUE(a.antworten.meldungen.empty());
    } else {
        ASSERT_EQ(a.antworten.meldungen.size(), 1U);
        EXPECT_EQ(a.antworten.meldungen[0], (Meldungsanfrage{meldung, QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                                                             Knoepfe::WiederholenAbbrechen}));
        EXPECT_TRUE(bitgleich(a.saetze, vorher));
    }
}

// The text every listed control (static text or button) shows.
inline void texteDerElemente(const QWidget& dialog, std::initializer_list<std::pair<int, const char*>> texte) {
    for (auto [id, text] : texte) {
        const QObject* element = dialog.findChild<QObject*>(QString::number(id));
        ASSERT_NE(element, nullptr) << id;
        const auto* beschriftung = qobject_cast<const QLabel*>(element);
        const auto* knopf = qobject_cast<const QAbstractButton*>(element);
        EXPECT_EQ(beschriftung != nullptr ? beschriftung->text() : knopf->text(), QString::fromUtf8(text)) << id;
    }
}

// Help of an open modulator dialog: no context-help button in the caption;
// the "Hilfe" button asks for the keyword search of "Qor.HLP"; F1 on each of
// `fokus` and the context help of each of `beschriftungen` ask for the
// context given (-1: no request at all).
using Kontexte = std::vector<std::pair<int, int>>;
template <class Dialog>
void hilfePruefen(Dialogaufbau<Dialog>& a, int hilfeknopf, const char* schluesselwort, const Kontexte& fokus,
                  const Kontexte& beschriftungen) {
    EXPECT_FALSE(a.dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    a.klicke(hilfeknopf);
    const std::vector<Hilfeanfrage> stichwort = {
        {QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QString::fromUtf8(schluesselwort), -1}};
    EXPECT_EQ(a.hilfen.anfragen, stichwort);
    const auto erfragt = [&a](int id, int kontext) {
        if (kontext < 0) {
            EXPECT_TRUE(a.hilfen.anfragen.empty()) << id;
        } else {
            const std::vector<Hilfeanfrage> erwartet = {
                {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), kontext}};
            EXPECT_EQ(a.hilfen.anfragen, erwartet) << id;
        }
        a.hilfen.anfragen.clear();
    };
    a.hilfen.anfragen.clear();
    for (auto [id, kontext] : fokus) {
        a.f1(id);
        erfragt(id, kontext);
    }
    for (auto [id, kontext] : beschriftungen) {
        a.dialog.kontexthilfe(id);
        erfragt(id, kontext);
    }
}

} // namespace signalwerk
