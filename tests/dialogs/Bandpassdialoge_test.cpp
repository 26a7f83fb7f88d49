// The two band-pass dialogs of the channel, "Optionen für Bandbegrenzung" and
// "Optionen für Dämpfungsverzerrung", as one table: each row names a
// dialog's part of the set, its channel, its texts, its bounds and its help,
// and every test runs over both rows.
#include <gtest/gtest.h>

#include <QLabel>

#include <vector>

#include "Dialogtreiber.h"
#include "dialogs/BandPass.h"
#include "dialogs/GaussTp.h"

namespace signalwerk {
namespace {

// One expected label: the control id and the text it must show.
struct Beschriftung {
    int id;
    const char* text;
};

// Declared only: each dialog needs its own specialisation, and a type without one fails to
// compile.
template <class D>
struct Zeile;

template <>
struct Zeile<CBandPass> {
    using D = CBandPass;
    // Member pointers pick which Bandpasssatz of a Parametersatz this dialog edits and which one
    // it must leave alone. The tests reach both through .* so one test body serves both dialogs.
    static constexpr Bandpasssatz Parametersatz::*satzteil = &Parametersatz::bandbegrenzung;
    static constexpr Bandpasssatz Parametersatz::*andererTeil = &Parametersatz::gaussbandpass;
    static constexpr Kanalart kanal = BANDBEGRENZUNG;
    static constexpr const char* vorlagentitel = "Bandpass";
    // Ends in a space because the test appends the set number, giving "Optionen für Bandbegrenzung
    // 2" for index 1.
    static constexpr const char* titel = "Optionen für Bandbegrenzung ";
    // Shown values and their texts.
    static constexpr float bandbreite = 30.5F, mittenfrequenz = 40.25F;
    static constexpr const char *bandbreiteText = "30.5", *mittenfrequenzText = "40.25";
    static std::vector<Beschriftung> beschriftungen() {
        return {{D::BANDBREITE_TEXT, "Bandbreite:"}, {D::MITTENFREQUENZ_TEXT, "Mittenfrequenz:"},
                {D::MITTENFREQUENZ_EINHEIT, "kHz"}};
    }
    static constexpr int zentriert = 0; // a centred heading: none
    static Meldungsanfrage meldung() {
        return {QStringLiteral("Bandbreite darf nicht größer als die \nDoppelte Mittenfrequenz sein"),
                QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop, Knoepfe::WiederholenAbbrechen};
    }
    // Only bandwidth <= 2 x centre counts, whatever the sign.
    static std::vector<Grenzfall> grenzfaelle() {
        // Equal edges: 100 is exactly twice 50 and -7 is exactly twice -3,5, so both pass. -5
        // fails because it exceeds -6, and 0.1 fails against a centre of 0.
        return {{{{D::BANDBREITE, "100"}, {D::MITTENFREQUENZ, "50"}}, true},
                {{{D::BANDBREITE, "100.5"}, {D::MITTENFREQUENZ, "50"}}, false},
                {{{D::BANDBREITE, "0"}, {D::MITTENFREQUENZ, "0"}}, true},
                {{{D::BANDBREITE, "-7"}, {D::MITTENFREQUENZ, "-3,5"}}, true},
                {{{D::BANDBREITE, "-5"}, {D::MITTENFREQUENZ, "-3"}}, false},
                {{{D::BANDBREITE, "0.1"}, {D::MITTENFREQUENZ, "0"}}, false}};
    }
    static std::vector<std::pair<int, int>> hilfekontexte() {
        return {{D::BANDBREITE_TEXT, 178},    {D::BANDBREITE, 178},     {D::BANDBREITE_EINHEIT, 178},
                {D::MITTENFREQUENZ_TEXT, 167}, {D::MITTENFREQUENZ, 167}, {D::MITTENFREQUENZ_EINHEIT, 167},
                {D::OK, -1},                   {D::ABBRUCH, -1},         {D::HILFE, -1}};
    }
    // The field the F1 check runs on: the centre frequency here, the bandwidth for the Gauss
    // dialog.
    static constexpr int f1Feld = D::MITTENFREQUENZ;
};

template <>
struct Zeile<CGaussTp> {
    using D = CGaussTp;
    static constexpr Bandpasssatz Parametersatz::*satzteil = &Parametersatz::gaussbandpass;
    static constexpr Bandpasssatz Parametersatz::*andererTeil = &Parametersatz::bandbegrenzung;
    static constexpr Kanalart kanal = DAEMPFUNGSVERZERRUNGEN;
    static constexpr const char* vorlagentitel = "Gaussbandpass";
    static constexpr const char* titel = "Optionen für Dämpfungsverzerrung ";
    static constexpr float bandbreite = 12.5F, mittenfrequenz = 60;
    static constexpr const char *bandbreiteText = "12.5", *mittenfrequenzText = "60";
    static std::vector<Beschriftung> beschriftungen() { return {{D::UEBERSCHRIFT, "Gaußbandpaß"}}; }
    // Nonzero, so the test also expects this heading centred.
    static constexpr int zentriert = D::UEBERSCHRIFT;
    static Meldungsanfrage meldung() {
        return {QStringLiteral("Werte für Bandbreite zwischen 1 kHz und 200 kHz"), QStringLiteral("QOR: Fehleingabe!"),
                Symbol::Stop, Knoepfe::WiederholenAbbrechen};
    }
    // 1 <= bandwidth <= 200, whatever the centre frequency.
    static std::vector<Grenzfall> grenzfaelle() {
        // Only the bandwidth bounds decide: a centre of 0 or -40 still passes, while 0.9, 200.1
        // and -100 fall outside 1 to 200.
        return {{{{D::BANDBREITE, "1"}, {D::MITTENFREQUENZ, "0"}}, true},
                {{{D::BANDBREITE, "200"}, {D::MITTENFREQUENZ, "-40"}}, true},
                {{{D::BANDBREITE, "0.9"}, {D::MITTENFREQUENZ, "50"}}, false},
                {{{D::BANDBREITE, "200.1"}, {D::MITTENFREQUENZ, "50"}}, false},
                {{{D::BANDBREITE, "-100"}, {D::MITTENFREQUENZ, "50"}}, false}};
    }
    static std::vector<std::pair<int, int>> hilfekontexte() {
        return {{D::BANDBREITE_TEXT, 632},    {D::BANDBREITE, 632},     {D::BANDBREITE_EINHEIT, 632},
                {D::MITTENFREQUENZ_TEXT, 633}, {D::MITTENFREQUENZ, 633}, {D::MITTENFREQUENZ_EINHEIT, 633},
                {D::UEBERSCHRIFT, -1},         {D::OK, -1},              {D::ABBRUCH, -1},
                {D::HILFE, -1}};
    }
    static constexpr int f1Feld = D::BANDBREITE;
};

// The fixture adds only felder, which builds the two number fields from the set part this row
// names.
template <class D>
class Bandpassdialoge : public ::testing::Test {
protected:
    using Z = Zeile<D>;

    static std::vector<Zahlfeld> felder(Dialogaufbau<D>& a, int index) {
        // .* with the row's member pointer picks bandbegrenzung or gaussbandpass. The lambdas hold
        // a reference into the Aufbau's set, so they see what OK stored and must not outlive it.
        Bandpasssatz& b = a.saetze[index].*Z::satzteil;
        return {{D::BANDBREITE, false, [&b] { return b.bandbreite; }},
                {D::MITTENFREQUENZ, false, [&b] { return b.mittenfrequenz; }}};
    }
};

using Dialoge = ::testing::Types<CBandPass, CGaussTp>;
// Every TYPED_TEST below runs once for CBandPass and once for CGaussTp.
TYPED_TEST_SUITE(Bandpassdialoge, Dialoge);

// The selector "1 = set 1, 0 = set 2" picks the set the dialog edits.
struct Satzwahl {
    int satzwahl;
    int index;
};
// Selector 1 edits index 0; selector 0 edits index 1.
constexpr Satzwahl SATZWAHLEN[] = {{1, 0}, {0, 1}};

TYPED_TEST(Bandpassdialoge, TitelUndFelderNachSatzwahl) {
    using D = TypeParam;
    using Z = Zeile<D>;
    for (const Satzwahl w : SATZWAHLEN) {
        // Tags failures with the selector, since both rounds run the same checks.
        SCOPED_TRACE(w.satzwahl);
        auto a = aufbau<D>(w.satzwahl);
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(Z::vorlagentitel));
        a->saetze[w.index].*Z::satzteil = {0, Z::bandbreite, Z::mittenfrequenz};
        // The unchosen set gets other values, so the shown texts prove which set the dialog reads.
        a->saetze[1 - w.index].*Z::satzteil = {0, 1, 2};
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        // Index 1 gives the suffix 2, for example "Optionen für Dämpfungsverzerrung 2".
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(Z::titel) + QString::number(w.index + 1));
        EXPECT_EQ(t.text(D::BANDBREITE), QString::fromUtf8(Z::bandbreiteText));
        EXPECT_EQ(t.text(D::MITTENFREQUENZ), QString::fromUtf8(Z::mittenfrequenzText));
        for (const Beschriftung& b : Z::beschriftungen()) {
            // The template keyword is required because D is a dependent type here.
            EXPECT_EQ(a->dialog.template element<QLabel>(b.id)->text(), QString::fromUtf8(b.text));
        }
        // 0 marks a row without a centred heading, which skips the alignment check.
        if (Z::zentriert != 0) {
            EXPECT_EQ(a->dialog.template element<QLabel>(Z::zentriert)->alignment(), Qt::AlignCenter);
        }
    }
}

TYPED_TEST(Bandpassdialoge, Grenzfaelle) {
    using Z = Zeile<TypeParam>;
    auto a = aufbau<TypeParam>(1);
    // Selector 1 edits index 0, matching felder(*a, 0).
    pruefeGrenzfaelle(
        a->dialog, Z::grenzfaelle(), TestFixture::felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert,
        Z::meldung());
}

// OK makes the dialog's channel the chosen set's, whatever it was; the
// other channel's values and the other set stay.
TYPED_TEST(Bandpassdialoge, OkSchaltetDenKanalDesGewaehltenSatzes) {
    using D = TypeParam;
    using Z = Zeile<D>;
    struct Fall {
        Satzwahl wahl;
        Kanalart vorher;
        const char *bandbreite, *mittenfrequenz;
        // The floats OK must store from the texts above.
        float gespeichertB, gespeichertM;
    };
    // The second case starts from PHASENVERZERRUNGEN, a kind neither row sets, to show OK
    // overwrites any prior kind.
    const Fall faelle[] = {
        {{0, 1}, IDEALER_KANAL, "20", "35", 20, 35},
        {{1, 0}, PHASENVERZERRUNGEN, "30", "45", 30, 45},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wahl.satzwahl);
        auto a = aufbau<D>(f.wahl.satzwahl);
        a->saetze[f.wahl.index].kanalart = f.vorher;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        t.setze({{D::BANDBREITE, f.bandbreite}, {D::MITTENFREQUENZ, f.mittenfrequenz}});
        t.ok();
        const Parametersatz& s = a->saetze[f.wahl.index];
        EXPECT_EQ((s.*Z::satzteil).bandbreite, f.gespeichertB);
        EXPECT_EQ((s.*Z::satzteil).mittenfrequenz, f.gespeichertM);
        EXPECT_EQ((s.*Z::satzteil).geaendert, 1);
        EXPECT_EQ(s.kanalart, Z::kanal);
        // The set's other band-pass record keeps bandwidth 50 and geaendert 0, so OK writes only
        // its own record.
        EXPECT_EQ((s.*Z::andererTeil).bandbreite, 50.0F);
        EXPECT_EQ((s.*Z::andererTeil).geaendert, 0);
        const Parametersatz& anderer = a->saetze[1 - f.wahl.index];
        // The unchosen set keeps IDEALER_KANAL and its record unchanged.
        EXPECT_EQ(anderer.kanalart, IDEALER_KANAL);
        EXPECT_EQ((anderer.*Z::satzteil).bandbreite, 50.0F);
        EXPECT_EQ((anderer.*Z::satzteil).geaendert, 0);
        EXPECT_EQ(a->aktualisiert, 1);
    }
}

TYPED_TEST(Bandpassdialoge, AbbruchLaesstKanalUndWerte) {
    using D = TypeParam;
    using Z = Zeile<D>;
    // BANDBEGRENZUNG is the band-limitation dialog's own channel, so Cancel must keep the kind
    // even when it already matches.
    for (const Kanalart vorher : {IDEALER_KANAL, BANDBEGRENZUNG}) {
        SCOPED_TRACE(vorher);
        // Selector 0 edits index 1, which every check below reads.
        auto a = aufbau<D>(0);
        a->saetze[1].kanalart = vorher;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        // A changed field must not reach the record once Cancel is pressed.
        t.setze({{D::BANDBREITE, "20"}});
        t.abbruch();
        EXPECT_FALSE(t.offen());
        EXPECT_EQ(a->saetze[1].kanalart, vorher);
        EXPECT_EQ((a->saetze[1].*Z::satzteil).bandbreite, 50.0F);
        EXPECT_EQ((a->saetze[1].*Z::satzteil).geaendert, 0);
        EXPECT_EQ(a->aktualisiert, 0);
    }
}

TYPED_TEST(Bandpassdialoge, Hilfe) {
    using D = TypeParam;
    using Z = Zeile<D>;
    auto a = aufbau<D>(1);
    // Each row supplies its own contexts and F1 field under the shared keyword "KANALMODELL".
    pruefeHilfe(a->dialog, D::HILFE, "KANALMODELL", Z::hilfekontexte(), Z::f1Feld);
}

TYPED_TEST(Bandpassdialoge, UnsinnigeEingaben) {
    using Z = Zeile<TypeParam>;
    // Runs for both sets, with felder reading the index each selector edits.
    for (const Satzwahl w : SATZWAHLEN) {
        SCOPED_TRACE(w.satzwahl);
        auto a = aufbau<TypeParam>(w.satzwahl);
        pruefeEingabetabelle(
            a->dialog, TestFixture::felder(*a, w.index), [&a] { a->zuruecksetzen(); }, a->aktualisiert,
            Z::meldung().text);
    }
}

} // namespace
} // namespace signalwerk
