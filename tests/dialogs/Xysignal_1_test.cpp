// The coefficient dialog: shown and stored phase signs, the fill buttons,
// the range check field by field, Abbruch with the backup, help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "core/quelle.h"
#include "dialogs/Xysignal_1.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"

namespace signalwerk {
namespace {

using D = CXysignal;

// The range message is taken from the dialog's own constant, so every range failure below is
// compared against the exact text the dialog shows.
const QString BEREICH = QString::fromUtf8(D::BEREICHSMELDUNG);
// This is the text expected when a field's entry is not read as a finite number, as opposed to a
// number outside its range.
const QString KEINE_ZAHL = QStringLiteral("Bitte geben Sie eine Zahl ein.");

// Aufbau builds a dialog over two parameter sets and opens it at once. Message boxes and help
// requests are caught by `antworten` and `hilfen`, and `aktualisiert` counts the refresh
// callbacks.
struct Aufbau {
    explicit Aufbau(int satzwahl = 1) {
        // Set 0 holds the ramp and set 1 holds Mustersignal 1, so each choice of set shows
        // different known phases.
        saetze[0].koeffizienten = mustersignal(RAMPENSIGNAL);
        saetze[1].koeffizienten = mustersignal(MUSTERSIGNAL_1);
        // The set is chosen before the first opening, because opening fills the fields from the
        // chosen set.
        dialog.satzwahl = satzwahl;
        oeffnen();
    }
    // Reopening the dialog refills its fields and renews the backup that Abbruch writes back. The
    // event loop runs before checks are made, so focus and visibility have settled.
    void oeffnen() {
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    QLineEdit* feld(int id) const { return dialog.element<QLineEdit>(id); }
    QString text(int id) const { return feld(id)->text(); }
    void setze(int id, const char* text) { feld(id)->setText(QString::fromUtf8(text)); }
    void klicke(int id) { dialog.element<QPushButton>(id)->click(); }
    // Satzwahl 1 picks saetze[0] and any other value picks saetze[1]. This matches the title,
    // where 1 gives "Parametersatz 1" and 0 gives "Parametersatz 2".
    Koeffizientensatz& satz() { return saetze[dialog.satzwahl == 1 ? 0 : 1].koeffizienten; }

    // Members are built in declaration order, so the sets, the counter and the generator exist
    // before `dialog` takes them in its constructor.
    Parametersaetze saetze{};
    int aktualisiert = 0;
    Zufallsgenerator generator; // as fresh as after program start
    CXysignal dialog{saetze, [this] { ++aktualisiert; }, nullptr, generator};
    Antwortvorrat antworten;
    Hilfeprotokoll hilfen;
};

// Two sets of ~200 kB each: kept off the stack.
std::unique_ptr<Aufbau> aufbau(int satzwahl = 1) { return std::make_unique<Aufbau>(satzwahl); }

// Only the three arrays are compared. The `geaendert` flag is left out, so each case checks it
// separately.
bool gleich(const Koeffizientensatz& a, const Koeffizientensatz& b) {
    return a.amplitude == b.amplitude && a.frequenz == b.frequenz && a.phase == b.phase;
}

// Field id -> the stored value it stands for, in the shown sense.
float gespeichert(const Koeffizientensatz& k, int id) {
    // This assumes the three columns are consecutive blocks of KOEFFIZIENTEN ids, as the 30-field
    // loops require. For example, FREQUENZ_ID + 3 gives n = 3.
    const int n = (id - D::AMPLITUDE_ID) % KOEFFIZIENTEN;
    if (id < D::FREQUENZ_ID) {
        return k.amplitude[n];
    }
    // Phases are shown negated, so a stored -30 corresponds to a field showing 30. Negating here
    // lets shown values be compared directly.
    return id < D::PHASE_ID ? k.frequenz[n] : -k.phase[n];
}

TEST(Xysignal, TitelUndAnzeigeNachSatzMitUmgekehrterPhase) {
    // Both choices of set are checked: 1 selects set 0 (the ramp) and 0 selects set 1.
    for (int satzwahl : {1, 0}) {
        SCOPED_TRACE(satzwahl);
        auto a = aufbau(satzwahl);
        EXPECT_EQ(a->dialog.windowTitle(), satzwahl == 1 ? QStringLiteral("Parametersatz 1: Koeffizienteneingabe")
                                                         : QStringLiteral("Parametersatz 2: Koeffizienteneingabe"));
        const Koeffizientensatz k = a->satz();
        for (int id = D::AMPLITUDE_ID; id < D::PHASE_ID + KOEFFIZIENTEN; ++id) {
            // The text is parsed to a float so that every field can be checked against the stored
            // value. The exact formatting is checked separately below.
            EXPECT_EQ(a->feld(id)->text().toFloat(), gespeichert(k, id)) << id;
        }
        // On opening, the focus rests on the Zufall button rather than on a field.
        EXPECT_EQ(a->dialog.focusWidget(), a->dialog.element<QPushButton>(D::ZUFALL_ID));
    }
    // The ramp: stored 90, -90, ...; Mustersignal 1: 10, 180, 60, -20, 80, 0.
    auto a = aufbau(1);
    // The ramp stores 90 in phase 0, so its field shows -90.
    EXPECT_EQ(a->text(D::PHASE_ID), QStringLiteral("-90"));
    EXPECT_EQ(a->text(D::PHASE_ID + 1), QStringLiteral("90"));
    EXPECT_EQ(a->text(D::AMPLITUDE_ID + 2), QStringLiteral("0.2"));
    auto b = aufbau(0);
    EXPECT_EQ(b->text(D::PHASE_ID + 1), QStringLiteral("-180"));
    // A stored 0 negates to -0.0f, yet the field must read "0".
    EXPECT_EQ(b->text(D::PHASE_ID + 9), QStringLiteral("0")); // not "-0"
    EXPECT_EQ(b->text(D::AMPLITUDE_ID + 2), QStringLiteral("0.31"));
}

TEST(Xysignal, OkSpeichertPhaseNegiertUndZeigtSieWiederSo) {
    auto a = aufbau(0);
    const Koeffizientensatz satz1 = a->saetze[0].koeffizienten;
    a->setze(D::PHASE_ID + 1, "30");
    // A comma is accepted as the decimal separator, so "1,5" is stored as 1.5.
    a->setze(D::AMPLITUDE_ID + 9, "1,5");
    a->klicke(D::OK_ID);
    EXPECT_FALSE(a->dialog.isVisible());
    EXPECT_EQ(a->satz().phase[1], -30.0F);
    EXPECT_EQ(a->satz().amplitude[9], 1.5F);
    // OK raises the chosen set's flag and calls the refresh callback exactly once.
    EXPECT_EQ(a->satz().geaendert, 1);
    EXPECT_EQ(a->aktualisiert, 1);
    // The set that was not chosen keeps both its values and its flag.
    EXPECT_TRUE(gleich(a->saetze[0].koeffizienten, satz1));
    EXPECT_EQ(a->saetze[0].koeffizienten.geaendert, 0);
    EXPECT_TRUE(a->antworten.meldungen.empty());
    // On reopening, the stored -30 is shown negated again as 30, and the choice of set is kept.
    a->oeffnen();
    EXPECT_EQ(a->text(D::PHASE_ID + 1), QStringLiteral("30"));
    EXPECT_EQ(a->dialog.satzwahl, 0);
}

// After program start "Zufall" gives the same whole numbers every time:
// amplitudes, then frequencies, then shown phases. Only OK stores them.
TEST(Xysignal, ZufallNachDemStartImmerGleich) {
    // The first ten entries are amplitudes, the next ten are frequencies and the last ten are
    // phases as shown, matching the field order starting at AMPLITUDE_ID.
    const std::array<float, 30> erwartet = {5,  5, 4,    4,  5,    4,  0,  0,    4,   2,   7, 7, 5, 8, 6,
                                            7,  3, 7,    9,  2,    -82, 16, -112, 27, -112, 72, 87, -125, -44, 140};
    // Each run gets a fresh Aufbau with a fresh generator, so both runs must produce the same
    // sequence.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        auto a = aufbau();
        const Koeffizientensatz vorher = a->satz();
        a->klicke(D::ZUFALL_ID);
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(a->text(D::AMPLITUDE_ID + i), QString::number(erwartet[i])) << i;
        }
        // Zufall changes only the fields; the set itself stays untouched until OK.
        EXPECT_TRUE(gleich(a->satz(), vorher));
        a->klicke(D::OK_ID);
        for (int i = 0; i < 30; ++i) {
            // The stored values pass through `gespeichert`, so the phases are compared with their
            // sign turned back to the shown sense.
            EXPECT_EQ(gespeichert(a->satz(), D::AMPLITUDE_ID + i), erwartet[i]) << i;
        }
    }
    // The next press goes on in the sequence.
    auto a = aufbau();
    a->klicke(D::ZUFALL_ID);
    a->klicke(D::ZUFALL_ID);
    // The second press draws the next 30 values, which differ from the first batch. Here the
    // second amplitude becomes 0.
    EXPECT_EQ(a->text(D::AMPLITUDE_ID + 1), QStringLiteral("0"));
}

TEST(Xysignal, OhneEigenenGeneratorZiehtZufallAusDemDesProgramms) {
    Parametersaetze saetze{};
    Zufallsgenerator weiter = zufallsgenerator();
    {
        Antwortvorrat antworten;
        // With only the sets and the callback given, the dialog draws from the program's shared
        // generator. `antworten` is declared above `dialog` so that it catches any message box
        // while the dialog lives.
        CXysignal dialog(saetze, [] {});
        dialog.show();
        dialog.element<QPushButton>(D::ZUFALL_ID)->click();
        dialog.element<QPushButton>(D::OK_ID)->click();
    }
    // The copy is advanced by one draw per field, 30 in all.
    for (int i = 0; i < 30; ++i) {
        weiter.naechste();
    }
    // The shared generator is expected to have moved on by exactly the 30 draws of the single
    // press.
    EXPECT_EQ(zufallsgenerator().naechste(), weiter.naechste());
}

TEST(Xysignal, LoeschenUndOkSpeichertNullen) {
    auto a = aufbau();
    a->klicke(D::LOESCHEN_ID);
    for (int id = D::AMPLITUDE_ID; id < D::PHASE_ID + KOEFFIZIENTEN; ++id) {
        EXPECT_EQ(a->text(id), QStringLiteral("0")) << id;
    }
    a->klicke(D::OK_ID);
    // After OK, the set equals a value-initialized Koeffizientensatz in all three arrays.
    EXPECT_TRUE(gleich(a->satz(), Koeffizientensatz{}));
    EXPECT_EQ(a->satz().geaendert, 1);
    EXPECT_EQ(a->aktualisiert, 1);
}

// Reset and the fill buttons do not read the fields: typed text is lost.
TEST(Xysignal, ResetZeigtDenStandBeimOeffnen) {
    auto a = aufbau();
    const Koeffizientensatz vorher = a->satz();
    // "abc" would fail validation, but Reset raises no message because it never reads the fields.
    a->setze(D::FREQUENZ_ID, "abc");
    a->klicke(D::ZUFALL_ID);
    a->setze(D::AMPLITUDE_ID + 4, "3");
    a->klicke(D::RESET_ID);
    EXPECT_TRUE(a->antworten.meldungen.empty());
    for (int id = D::AMPLITUDE_ID; id < D::PHASE_ID + KOEFFIZIENTEN; ++id) {
        EXPECT_EQ(a->feld(id)->text().toFloat(), gespeichert(vorher, id)) << id;
    }
    EXPECT_TRUE(gleich(a->satz(), vorher));
    // Reset neither stores anything nor raises the flag, and the dialog stays open.
    EXPECT_EQ(a->satz().geaendert, 0);
    EXPECT_TRUE(a->dialog.isVisible());
}

// Abbruch, Escape and the close box write back what the set held at
// opening and raise its flag, without a refresh; the other set is left.
TEST(Xysignal, AbbruchSchreibtDieSicherungZurueck) {
    // All three ways of closing must restore the backup in the same way.
    enum Weg { Knopf, Escape, Schliessen };
    for (Weg weg : {Knopf, Escape, Schliessen}) {
        SCOPED_TRACE(weg);
        auto a = aufbau(0);
        const Koeffizientensatz vorher = a->satz();
        const Koeffizientensatz satz1 = a->saetze[0].koeffizienten;
        // Only the fields change here; without OK nothing reaches the set until the dialog is
        // closed.
        a->klicke(D::ZUFALL_ID);
        a->klicke(D::LOESCHEN_ID);
        if (weg == Knopf) {
            a->klicke(D::ABBRUCH_ID);
        } else if (weg == Escape) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // The Escape key is delivered straight to the dialog, so whichever child has focus
            // does not matter.
            QApplication::sendEvent(&a->dialog, &taste);
        } else {
            a->dialog.close();
        }
        EXPECT_FALSE(a->dialog.isVisible());
        EXPECT_EQ(a->dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(gleich(a->satz(), vorher));
        // The flag is raised even though the values equal those held at opening.
        EXPECT_EQ(a->satz().geaendert, 1);
        EXPECT_EQ(a->aktualisiert, 0);
        // Set 1 stores 180 in phase 1. The field shows -180 again, so the fields are refilled from
        // the backup rather than keeping the cleared zeros.
        EXPECT_EQ(a->text(D::PHASE_ID + 1), QStringLiteral("-180"));
        EXPECT_TRUE(gleich(a->saetze[0].koeffizienten, satz1));
        EXPECT_EQ(a->saetze[0].koeffizienten.geaendert, 0);
    }
}

// The backup is renewed at every opening: an OK in between counts.
TEST(Xysignal, JedesOeffnenNimmtEineNeueSicherung) {
    auto a = aufbau();
    a->setze(D::FREQUENZ_ID, "9");
    a->klicke(D::OK_ID);
    // This opening backs up the set with frequency 9 stored, so Abbruch restores 9 and not the
    // ramp's value.
    a->oeffnen();
    a->klicke(D::LOESCHEN_ID);
    a->klicke(D::ABBRUCH_ID);
    EXPECT_EQ(a->satz().frequenz[0], 9.0F);
}

// Only the first failing field is reported, with the one range message, the
// focus and its text selected; nothing is stored and the dialog stays.
TEST(Xysignal, ErstesFalschesFeldBekommtMeldungUndFokus) {
    auto a = aufbau();
    const Koeffizientensatz vorher = a->satz();
    // Both entries break their ranges: 12 exceeds the frequency limit of 10 and 7 exceeds the
    // amplitude limit of 5.
    a->setze(D::FREQUENZ_ID, "12");
    a->setze(D::AMPLITUDE_ID, "7");
    const struct {
        int gemeldet;
        const char* korrektur;
    } schritte[] = {{D::AMPLITUDE_ID, "5"}, {D::FREQUENZ_ID, "10"}};
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.gemeldet);
        a->antworten.meldungen.clear();
        a->klicke(D::OK_ID);
        ASSERT_EQ(a->antworten.meldungen.size(), 1U);
        // One range message with an exclamation icon and an OK button covers every field.
        EXPECT_EQ(a->antworten.meldungen[0], (Meldungsanfrage{BEREICH, QStringLiteral("QOR: Fehleingabe!"),
                                                              Symbol::Ausrufezeichen, Knoepfe::Ok}));
        EXPECT_TRUE(a->dialog.isVisible());
        EXPECT_EQ(a->dialog.focusWidget(), a->feld(s.gemeldet));
        // The whole entry is selected, so typing replaces it.
        EXPECT_EQ(a->feld(s.gemeldet)->selectedText(), a->text(s.gemeldet));
        EXPECT_TRUE(gleich(a->satz(), vorher));
        EXPECT_EQ(a->aktualisiert, 0);
        // A failed OK does not rewrite any field; the 12 stays through both rounds until it is
        // corrected.
        EXPECT_EQ(a->text(D::FREQUENZ_ID), QStringLiteral("12")); // entries stay as typed
        a->setze(s.gemeldet, s.korrektur);
    }
    EXPECT_EQ(a->text(D::FREQUENZ_ID), QStringLiteral("10"));
    a->klicke(D::OK_ID);
    EXPECT_FALSE(a->dialog.isVisible());
    EXPECT_EQ(a->satz().amplitude[0], 5.0F);
    EXPECT_EQ(a->satz().frequenz[0], 10.0F);
}

// Every one of the 30 fields takes both bounds and refuses the next values.
TEST(Xysignal, GrenzenJedesFeldes) {
    // The bounds are given in the shown sense. For phase, -180 and 180 are shown values, which
    // `gespeichert` compares after negating the stored value.
    const struct {
        int ersteId;
        float kleinster, groesster;
        const char* darunter;
        const char* darueber;
    } spalten[] = {{D::AMPLITUDE_ID, 0, 5, "-0.01", "5.01"},
                   {D::FREQUENZ_ID, 0, 10, "-0.5", "10.5"},
                   {D::PHASE_ID, -180, 180, "-181", "181"}};
    auto a = aufbau();
    for (const auto& s : spalten) {
        for (int id = s.ersteId; id < s.ersteId + KOEFFIZIENTEN; ++id) {
            SCOPED_TRACE(id);
            for (float grenze : {s.kleinster, s.groesster}) {
                // Each OK closes the dialog, so it is reopened before every entry.
                a->oeffnen();
                // A bound is turned into its text form, for example 0.5 or -180, before it is
                // typed.
                a->setze(id, QString::number(grenze).toUtf8().constData());
                a->klicke(D::OK_ID);
                EXPECT_FALSE(a->dialog.isVisible());
                EXPECT_EQ(gespeichert(a->satz(), id), grenze);
            }
            for (const char* falsch : {s.darunter, s.darueber}) {
                a->oeffnen();
                a->antworten.meldungen.clear();
                a->setze(id, falsch);
                a->klicke(D::OK_ID);
                ASSERT_EQ(a->antworten.meldungen.size(), 1U) << falsch;
                EXPECT_EQ(a->antworten.meldungen[0].text, BEREICH);
                EXPECT_EQ(a->dialog.focusWidget(), a->feld(id));
                EXPECT_TRUE(a->dialog.isVisible());
                // After a refused value the dialog stays open, so it is hidden directly to let the
                // next pass reopen it.
                a->dialog.hide();
            }
        }
    }
}

// Whatever is typed into any field ends in a German message or in a correct
// value, never in a stored NaN or infinity.
TEST(Xysignal, FalscheEingabenInAllenFeldern) {
    const struct {
        const char* text;
        std::optional<float> wert; // none: the message that a number is expected
    } faelle[] = {{"", {}},        {"abc", {}},       {"nan", {}},       {"inf", {}},      {"-inf", {}},
                  {"1e999", {}},   {"0,5", 0.5F},     {" 2.5 ", 2.5F},   {"2.5x", {}},     {"1e-50", 0.0F}};
    auto a = aufbau();
    for (int id = D::AMPLITUDE_ID; id < D::PHASE_ID + KOEFFIZIENTEN; ++id) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << id << " '" << f.text << "'");
            a->oeffnen();
            a->antworten.meldungen.clear();
            // The old value is kept to confirm that a refused entry stores nothing.
            const float vorher = gespeichert(a->satz(), id);
            a->setze(id, f.text);
            a->klicke(D::OK_ID);
            if (f.wert) {
                EXPECT_TRUE(a->antworten.meldungen.empty());
                EXPECT_EQ(gespeichert(a->satz(), id), *f.wert);
            } else {
                ASSERT_EQ(a->antworten.meldungen.size(), 1U);
                EXPECT_EQ(a->antworten.meldungen[0].text, KEINE_ZAHL);
                EXPECT_EQ(a->dialog.focusWidget(), a->feld(id));
                EXPECT_EQ(gespeichert(a->satz(), id), vorher);
                a->dialog.hide();
            }
            // Whatever the outcome, the stored value must stay finite.
            EXPECT_TRUE(std::isfinite(gespeichert(a->satz(), id)));
        }
    }
}

// Only the keyword help: no context button, F1 and right click on a field
// ask for nothing.
TEST(Xysignal, HilfeNurUeberDenKnopf) {
    auto a = aufbau();
    // There is no context-help button in the title bar.
    EXPECT_FALSE(a->dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    a->feld(D::PHASE_ID)->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // F1 on a focused field must produce no help request.
    QApplication::sendEvent(&a->dialog, &f1);
    a->dialog.kontexthilfe(D::AMPLITUDE_ID);
    a->klicke(D::HILFE_ID);
    const std::vector<Hilfeanfrage> erwartet = {
        {QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QStringLiteral("nach Koeffizienteneingabe"), -1}};
    EXPECT_EQ(a->hilfen.anfragen, erwartet);
    // Asking for help leaves the dialog open.
    EXPECT_TRUE(a->dialog.isVisible());
}

TEST(Xysignal, TexteUndKnoepfe) {
    auto a = aufbau();
    const std::pair<int, const char*> knoepfe[] = {{D::ZUFALL_ID, "Zufall"}, {D::LOESCHEN_ID, "Löschen"},
                                                   {D::RESET_ID, "Reset"},   {D::OK_ID, "OK"},
                                                   {D::ABBRUCH_ID, "Abbruch"}, {D::HILFE_ID, "Hilfe"}};
    for (auto [id, text] : knoepfe) {
        EXPECT_EQ(a->dialog.element<QPushButton>(id)->text(), QString::fromUtf8(text));
    }
    // As the default button, OK is the one that Enter presses.
    EXPECT_TRUE(a->dialog.element<QPushButton>(D::OK_ID)->isDefault());
    QStringList beschriftungen;
    for (const QLabel* l : a->dialog.findChildren<QLabel*>()) {
        beschriftungen << l->text();
    }
    for (const char* text : {"Amplitude", "Frequenz", "Phase", "Schwingung 1", "Schwingung 10", "Volt", "kHz", "Grad"}) {
        EXPECT_TRUE(beschriftungen.contains(QString::fromUtf8(text))) << text;
    }
    // One "Volt" label per row gives exactly KOEFFIZIENTEN of them.
    EXPECT_EQ(beschriftungen.count(QStringLiteral("Volt")), KOEFFIZIENTEN);
}

} // namespace
} // namespace signalwerk
