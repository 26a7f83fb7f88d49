// The Gaussian band-pass dialog "Optionen für Dämpfungsverzerrung".
#include <gtest/gtest.h>

#include <QLabel>

#include <tuple>

#include "Dialogtreiber.h"
#include "dialogs/GaussTp.h"

namespace signalwerk {
namespace {

using D = CGaussTp;
using Aufbau = Dialogaufbau<D>;

// Builds the two number fields of record `index` for the table checks. Each lambda holds a
// reference to that record's band-pass entry and reads it only when called, so it reports what OK
// stored, not the value at the time of building.
std::vector<Zahlfeld> felder(Aufbau& a, int index) {
    Bandpasssatz& b = a.saetze[index].gaussbandpass;
    return {{D::BANDBREITE, false, [&b] { return b.bandbreite; }},
            {D::MITTENFREQUENZ, false, [&b] { return b.mittenfrequenz; }}};
}

// The box expected whenever the bandwidth is out of range: message, title, stop symbol and
// Retry/Cancel buttons. pruefeGrenzfaelle compares it whole, pruefeEingabetabelle only its text.
const Meldungsanfrage MELDUNG{QStringLiteral("Werte für Bandbreite zwischen 1 kHz und 200 kHz"),
                              QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop, Knoepfe::WiederholenAbbrechen};

TEST(GaussTp, TitelUeberschriftUndFelderNachSatzwahl) {
    // Satzwahl 1 edits record 0 and gets the title ending in 1; satzwahl 0 edits record 1 and gets
    // the title ending in 2.
    for (auto [satzwahl, index, titel] : {std::tuple{1, 0, "Optionen für Dämpfungsverzerrung 1"},
                                          std::tuple{0, 1, "Optionen für Dämpfungsverzerrung 2"}}) {
        auto a = aufbau<D>(satzwahl);
        // Before opening, the title is the generic one; opening replaces it with the one for the
        // chosen record.
        EXPECT_EQ(a->dialog.windowTitle(), QStringLiteral("Gaussbandpass"));
        a->saetze[index].gaussbandpass = {0, 12.5F, 60};
        // The other record gets different values, so the fields can only show 12.5 and 60 if the
        // dialog loads the chosen record.
        a->saetze[1 - index].gaussbandpass = {0, 1, 2};
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(titel));
        EXPECT_EQ(t.text(D::BANDBREITE), QStringLiteral("12.5"));
        EXPECT_EQ(t.text(D::MITTENFREQUENZ), QStringLiteral("60"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::UEBERSCHRIFT)->text(), QStringLiteral("Gaußbandpaß"));
        EXPECT_EQ(a->dialog.element<QLabel>(D::UEBERSCHRIFT)->alignment(), Qt::AlignCenter);
    }
}

// 1 <= bandwidth <= 200, whatever the centre frequency.
TEST(GaussTp, BandbreiteZwischen1Und200) {
    auto a = aufbau<D>(1);
    // The bounds 1 and 200 pass and 0.9, 200.1 and -100 fail. The valid rows use centre
    // frequencies 0 and -40 to show the centre frequency is not checked. Each failing row is
    // answered Retry, then Cancel, and must leave the record as it was.
    pruefeGrenzfaelle(
        a->dialog,
        {{{{D::BANDBREITE, "1"}, {D::MITTENFREQUENZ, "0"}}, true},
         {{{D::BANDBREITE, "200"}, {D::MITTENFREQUENZ, "-40"}}, true},
         {{{D::BANDBREITE, "0.9"}, {D::MITTENFREQUENZ, "50"}}, false},
         {{{D::BANDBREITE, "200.1"}, {D::MITTENFREQUENZ, "50"}}, false},
         {{{D::BANDBREITE, "-100"}, {D::MITTENFREQUENZ, "50"}}, false}},
        felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG);
}

// With satzwahl 1, OK writes record 0. It switches that record's channel from PHASENVERZERRUNGEN
// to DAEMPFUNGSVERZERRUNGEN and raises only its band-pass flag. The band-limit entry keeps its
// start value 50 with its flag lowered, and record 1's flag stays lowered.
TEST(GaussTp, OkSchaltetDenKanalDesGewaehltenSatzes) {
    auto a = aufbau<D>(1);
    a->saetze[0].kanalart = PHASENVERZERRUNGEN;
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::BANDBREITE, "30"}, {D::MITTENFREQUENZ, "45"}});
    t.ok();
    const Parametersatz& s = a->saetze[0];
    EXPECT_EQ(s.gaussbandpass.bandbreite, 30.0F);
    EXPECT_EQ(s.gaussbandpass.mittenfrequenz, 45.0F);
    EXPECT_EQ(s.gaussbandpass.geaendert, 1);
    EXPECT_EQ(s.kanalart, DAEMPFUNGSVERZERRUNGEN);
    EXPECT_EQ(s.bandbegrenzung.bandbreite, 50.0F);
    EXPECT_EQ(s.bandbegrenzung.geaendert, 0);
    EXPECT_EQ(a->saetze[1].gaussbandpass.geaendert, 0);
    EXPECT_EQ(a->aktualisiert, 1);
}

// With satzwahl 0 the dialog edits record 1. Cancel after typing 20 leaves the start bandwidth 50,
// the channel BANDBEGRENZUNG, the flag at 0 and no refresh.
TEST(GaussTp, AbbruchLaesstKanalUndWerte) {
    auto a = aufbau<D>(0);
    a->saetze[1].kanalart = BANDBEGRENZUNG;
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::BANDBREITE, "20"}});
    t.abbruch();
    EXPECT_EQ(a->saetze[1].kanalart, BANDBEGRENZUNG);
    EXPECT_EQ(a->saetze[1].gaussbandpass.bandbreite, 50.0F);
    EXPECT_EQ(a->saetze[1].gaussbandpass.geaendert, 0);
    EXPECT_EQ(a->aktualisiert, 0);
}

TEST(GaussTp, Hilfe) {
    auto a = aufbau<D>(1);
    // Label, field and unit of a quantity share one context. The heading and the three buttons
    // carry -1, so asking help on them adds no request. F1 on the bandwidth field expects its
    // context 632.
    pruefeHilfe(a->dialog, D::HILFE, "KANALMODELL",
                {{D::BANDBREITE_TEXT, 632},
                 {D::BANDBREITE, 632},
                 {D::BANDBREITE_EINHEIT, 632},
                 {D::MITTENFREQUENZ_TEXT, 633},
                 {D::MITTENFREQUENZ, 633},
                 {D::MITTENFREQUENZ_EINHEIT, 633},
                 {D::UEBERSCHRIFT, -1},
                 {D::OK, -1},
                 {D::ABBRUCH, -1},
                 {D::HILFE, -1}},
                D::BANDBREITE);
}

TEST(GaussTp, UnsinnigeEingaben) {
    auto a = aufbau<D>(0);
    // Satzwahl 0 edits record 1, hence felder(*a, 1). Texts that read as numbers but lie below 1
    // fail the range check instead. For example, "0,5" reads as 0.5 and "1e-50" as 0, so both
    // bring MELDUNG's text, and the Cancel answer keeps the refresh count at 0.
    pruefeEingabetabelle(
        a->dialog, felder(*a, 1), [&a] { a->zuruecksetzen(); }, a->aktualisiert, MELDUNG.text);
}

} // namespace
} // namespace signalwerk
