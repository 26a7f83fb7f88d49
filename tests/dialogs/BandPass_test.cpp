// The band-limitation dialog "Optionen für Bandbegrenzung".
#include <gtest/gtest.h>

#include <QLabel>

#include <tuple>

#include "Dialogtreiber.h"
#include "dialogs/BandPass.h"

namespace signalwerk {
namespace {

using D = CBandPass;
using Aufbau = Dialogaufbau<D>;

// Builds the two number fields of the chosen set's band-limitation record. Each lambda reads
// through a reference into the set held by the Aufbau, so it yields the value stored at call time,
// after OK or Cancel, and must not outlive that Aufbau.
std::vector<Zahlfeld> felder(Aufbau& a, int index) {
    Bandpasssatz& b = a.saetze[index].bandbegrenzung;
    return {{D::BANDBREITE, false, [&b] { return b.bandbreite; }},
            {D::MITTENFREQUENZ, false, [&b] { return b.mittenfrequenz; }}};
}

// The box expected whenever a bandwidth above twice the centre frequency is rejected;
// UnsinnigeEingaben takes only its text.
const Meldungsanfrage MELDUNG{QStringLiteral("Bandbreite darf nicht größer als die \nDoppelte Mittenfrequenz sein"),
                              QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop, Knoepfe::WiederholenAbbrechen};

TEST(BandPass, TitelUndFelderNachSatzwahl) {
    // Selector 1 edits index 0 and titles the dialog with 1; selector 0 edits index 1 and titles
    // it with 2.
    for (auto [satzwahl, index, titel] :
         {std::tuple{1, 0, "Optionen für Bandbegrenzung 1"}, std::tuple{0, 1, "Optionen für Bandbegrenzung 2"}}) {
        auto a = aufbau<D>(satzwahl);
        // Before opening, the title is the template's; the numbered title appears once the dialog
        // opens.
        EXPECT_EQ(a->dialog.windowTitle(), QStringLiteral("Bandpass"));
        a->saetze[index].bandbegrenzung = {0, 30.5F, 40.25F};
        // The other set holds different values, so 30.5 and 40.25 in the fields prove the dialog
        // reads the chosen set.
        a->saetze[1 - index].bandbegrenzung = {0, 1, 2};
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(titel));
        EXPECT_EQ(t.text(D::BANDBREITE), QStringLiteral("30.5"));
        EXPECT_EQ(t.text(D::MITTENFREQUENZ), QStringLiteral("40.25"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::BANDBREITE_TEXT)->text(), QStringLiteral("Bandbreite:"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::MITTENFREQUENZ_TEXT)->text(), QStringLiteral("Mittenfrequenz:"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::MITTENFREQUENZ_EINHEIT)->text(), QStringLiteral("kHz"));
    }
}

// Only bandwidth <= 2 x centre counts, whatever the sign.
TEST(BandPass, BandbreiteHoechstensDoppelteMittenfrequenz) {
    auto a = aufbau<D>(1);
    // Selector 1 edits index 0, which felder(*a, 0) reads. Worked rows: 100 against 50 is exactly
    // twice and passes, while 100.5 fails. -7 against -3,5 meets -7 <= -7 and passes, while -5
    // against -3 fails because -5 > -6. 0.1 against 0 fails.
    pruefeGrenzfaelle(
        a->dialog,
        {{{{D::BANDBREITE, "100"}, {D::MITTENFREQUENZ, "50"}}, true},
         {{{D::BANDBREITE, "100.5"}, {D::MITTENFREQUENZ, "50"}}, false},
         {{{D::BANDBREITE, "0"}, {D::MITTENFREQUENZ, "0"}}, true},
         {{{D::BANDBREITE, "-7"}, {D::MITTENFREQUENZ, "-3,5"}}, true},
         {{{D::BANDBREITE, "-5"}, {D::MITTENFREQUENZ, "-3"}}, false},
         {{{D::BANDBREITE, "0.1"}, {D::MITTENFREQUENZ, "0"}}, false}},
        felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG);
}

// OK makes band limitation the channel of the chosen set only.
TEST(BandPass, OkSchaltetDenKanalDesGewaehltenSatzes) {
    // Selector 0 edits set 2, index 1, so index 0 must come out as it started.
    auto a = aufbau<D>(0);
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::BANDBREITE, "20"}, {D::MITTENFREQUENZ, "35"}});
    t.ok();
    const Parametersatz& s = a->saetze[1];
    EXPECT_EQ(s.bandbegrenzung.bandbreite, 20.0F);
    EXPECT_EQ(s.bandbegrenzung.mittenfrequenz, 35.0F);
    EXPECT_EQ(s.bandbegrenzung.geaendert, 1);
    EXPECT_EQ(s.kanalart, BANDBEGRENZUNG);
    // Only the chosen channel's record is marked changed; the Gauss band-pass record of the same
    // set keeps geaendert 0.
    EXPECT_EQ(s.gaussbandpass.geaendert, 0);
    EXPECT_EQ(a->saetze[0].kanalart, IDEALER_KANAL);
    EXPECT_EQ(a->saetze[0].bandbegrenzung.bandbreite, 50.0F);
    EXPECT_EQ(a->saetze[0].bandbegrenzung.geaendert, 0);
    // aktualisiert reads 1 after OK, while Cancel below leaves it at 0.
    EXPECT_EQ(a->aktualisiert, 1);
}

TEST(BandPass, AbbruchLaesstKanalUndWerte) {
    auto a = aufbau<D>(0);
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::BANDBREITE, "20"}});
    t.abbruch();
    EXPECT_FALSE(t.offen());
    EXPECT_EQ(a->saetze[1].kanalart, IDEALER_KANAL);
    EXPECT_EQ(a->saetze[1].bandbegrenzung.bandbreite, 50.0F);
    EXPECT_EQ(a->saetze[1].bandbegrenzung.geaendert, 0);
    EXPECT_EQ(a->aktualisiert, 0);
}

TEST(BandPass, Hilfe) {
    auto a = aufbau<D>(1);
    // The three bandwidth controls share one context and the three centre-frequency controls
    // another; the F1 check runs on the centre-frequency field.
    pruefeHilfe(a->dialog, D::HILFE, "KANALMODELL",
                {{D::BANDBREITE_TEXT, 178},
                 {D::BANDBREITE, 178},
                 {D::BANDBREITE_EINHEIT, 178},
                 {D::MITTENFREQUENZ_TEXT, 167},
                 {D::MITTENFREQUENZ, 167},
                 {D::MITTENFREQUENZ_EINHEIT, 167},
                 {D::OK, -1},
                 {D::ABBRUCH, -1},
                 {D::HILFE, -1}},
                D::MITTENFREQUENZ);
}

TEST(BandPass, UnsinnigeEingaben) {
    auto a = aufbau<D>(1);
    pruefeEingabetabelle(
        a->dialog, felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG.text);
}

} // namespace
} // namespace signalwerk
