// The phase-distortion dialog "Optionen für Phasenverzerrung".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <tuple>

#include "Dialogtreiber.h"
#include "dialogs/PhasenVer.h"

namespace signalwerk {
namespace {

using D = CPhasenVer;
using Aufbau = Dialogaufbau<D>;

// This is the single number field, the cut-off frequency of the set at index. The lambda reads the
// stored value by reference, so the checker sees what OK wrote, and the Aufbau must outlive the
// returned list.
std::vector<Zahlfeld> felder(Aufbau& a, int index) {
    Phasenverzerrungssatz& p = a.saetze[index].phasenverzerrung;
    return {{D::GRENZFREQUENZ, false, [&p] { return p.grenzfrequenz; }}};
}

// This is the message expected for rejected input: the text with the 10 to 400 range, a stop
// symbol, and retry and cancel buttons.
const Meldungsanfrage MELDUNG{QStringLiteral("Gültige Eingabewerte zwischen 10 und 400"),
                              QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop, Knoepfe::WiederholenAbbrechen};

TEST(PhasenVer, TitelUndFeldNachSatzwahl) {
    // satzwahl 1 edits index 0 and gets the title ending in 1; satzwahl 0 edits index 1 and gets
    // the title ending in 2.
    for (auto [satzwahl, index, titel] :
         {std::tuple{1, 0, "Optionen für Phasenverzerrung 1"}, std::tuple{0, 1, "Optionen für Phasenverzerrung 2"}}) {
        auto a = aufbau<D>(satzwahl);
        a->saetze[index].phasenverzerrung.grenzfrequenz = 123.5F;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(titel));
        EXPECT_EQ(t.text(D::GRENZFREQUENZ), QStringLiteral("123.5"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::GRENZFREQUENZ_TEXT)->text(), QStringLiteral("Grenzfrequenz:"));
        EXPECT_EQ(a->dialog.findChildren<QPushButton*>().size(), 2);
    }
}

TEST(PhasenVer, GrenzfrequenzZwischen10Und400) {
    auto a = aufbau<D>(1);
    // 10 and 400 are accepted; 9.9, 401 and 400.01 are rejected with MELDUNG. The Aufbau is reset
    // between cases.
    pruefeGrenzfaelle(
        a->dialog,
        {{{{D::GRENZFREQUENZ, "10"}}, true},
         {{{D::GRENZFREQUENZ, "400"}}, true},
         {{{D::GRENZFREQUENZ, "9.9"}}, false},
         {{{D::GRENZFREQUENZ, "401"}}, false},
         {{{D::GRENZFREQUENZ, "400.01"}}, false}},
        felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG);
}

TEST(PhasenVer, OkSchaltetDenKanalDesGewaehltenSatzes) {
    // satzwahl 0 selects set 2. OK must switch only that set's channel and mark only its record
    // changed, leaving set 1 ideal.
    auto a = aufbau<D>(0);
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::GRENZFREQUENZ, "250"}});
    t.ok();
    EXPECT_EQ(a->saetze[1].phasenverzerrung.grenzfrequenz, 250.0F);
    EXPECT_EQ(a->saetze[1].phasenverzerrung.geaendert, 1);
    EXPECT_EQ(a->saetze[1].kanalart, PHASENVERZERRUNGEN);
    EXPECT_EQ(a->saetze[0].kanalart, IDEALER_KANAL);
    EXPECT_EQ(a->saetze[0].phasenverzerrung.geaendert, 0);
    EXPECT_EQ(a->aktualisiert, 1);
}

// Cancelling leaves even the ideal channel of set 2 in place.
TEST(PhasenVer, AbbruchLaesstKanalUndWert) {
    auto a = aufbau<D>(0);
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::GRENZFREQUENZ, "250"}});
    t.abbruch();
    EXPECT_EQ(a->saetze[1].kanalart, IDEALER_KANAL);
    // The stored 10 stays, because the typed 250 is dropped on cancel and nothing is reported as
    // updated.
    EXPECT_EQ(a->saetze[1].phasenverzerrung.grenzfrequenz, 10.0F);
    EXPECT_EQ(a->aktualisiert, 0);
}

TEST(PhasenVer, HilfeOhneHilfeknopf) {
    auto a = aufbau<D>(1);
    // Label, field and unit all expect help context 165; OK and Abbruch expect -1. GRENZFREQUENZ
    // is passed as the last argument.
    pruefeHilfe(a->dialog, 0, "",
                {{D::GRENZFREQUENZ_TEXT, 165},
                 {D::GRENZFREQUENZ, 165},
                 {D::GRENZFREQUENZ_EINHEIT, 165},
                 {D::OK, -1},
                 {D::ABBRUCH, -1}},
                D::GRENZFREQUENZ);
}

TEST(PhasenVer, UnsinnigeEingaben) {
    auto a = aufbau<D>(1);
    pruefeEingabetabelle(
        a->dialog, felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG.text);
}

} // namespace
} // namespace signalwerk
