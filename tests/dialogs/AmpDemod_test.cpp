// The AM demodulator dialog "Optionen für AM-Demodulator".
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include <tuple>

#include "Demodulatorfelder.h"
#include "dialogs/AmpDemod.h"

namespace signalwerk {
namespace {

using D = CAmpDemod;
using Aufbau = Dialogaufbau<D>;

// Builds the numeric-field list that pruefeGrenzfaelle checks for the AM demodulator record at
// index. It takes the shared demodulator fields and puts the time constant in front of them. The
// lambda holds a reference into a.saetze, so it reads the record's value at the moment it is
// called, and the returned list is only usable while the Aufbau lives.
std::vector<Zahlfeld> felder(Aufbau& a, int index) {
    Demodulatorsatz& d = a.saetze[index].amDemodulator;
    std::vector<Zahlfeld> f = demodulatorfelder<D>(d);
    f.insert(f.begin(), {D::ZEITKONSTANTE, false, [&d] { return d.zeitkonstante; }});
    return f;
}

// The full message request that OK must raise when a demodulator value is refused. It is compared
// as a whole, so text, title, symbol and buttons must all match.
const Meldungsanfrage MELDUNG{DEMODULATORMELDUNG, QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                              Knoepfe::WiederholenAbbrechen};

// The stored AM record is shown, not the active demodulator.
TEST(AmpDemod, TitelUndFelderAusDemGespeichertenSatz) {
    // satzwahl and the record index run opposite ways. satzwahl 1 shows record 0 as
    // "AM-Demodulator 1", and satzwahl 0 shows record 1 as "AM-Demodulator 2".
    for (auto [satzwahl, index, titel] :
         {std::tuple{1, 0, "Optionen für AM-Demodulator 1"}, std::tuple{0, 1, "Optionen für AM-Demodulator 2"}}) {
        auto a = aufbau<D>(satzwahl);
        // Before opening, the dialog carries its template title. Opening replaces it with the
        // numbered title checked after oeffnen.
        EXPECT_EQ(a->dialog.windowTitle(), QStringLiteral("Amplitudendenod"));
        Demodulatorsatz& d = a->saetze[index].amDemodulator;
        // Every field gets a distinct value so that each expected text below can only come from
        // its own field.
        d.demodulatorwahl = D::REAL;
        d.zeitkonstante = 0.25F;
        d.frequenzabweichung = -1.5F;
        d.phasenabweichung = 45;
        d.untereBandgrenze = 2;
        d.obereBandgrenze = 30.5F;
        d.verstaerkungsfaktor = 3;
        // The active demodulator gets a different time constant, 9 against 0.25. If the dialog
        // read the active record, the time-constant field would show "9".
        a->saetze[index].demodulator.zeitkonstante = 9;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(titel));
        EXPECT_TRUE(a->dialog.element<QRadioButton>(D::REALE_HUELLKURVE)->isChecked());
        EXPECT_FALSE(a->dialog.element<QRadioButton>(D::SYNCHRON)->isChecked());
        // Expected texts use the shortest form of each value: 0.25F shows as "0.25" and 3 shows as
        // "3", with no trailing decimal point.
        const std::pair<int, const char*> erwartet[] = {{D::ZEITKONSTANTE, "0.25"},    {D::FREQUENZABWEICHUNG, "-1.5"},
                                                        {D::PHASENABWEICHUNG, "45"},   {D::UNTERE_BANDGRENZE, "2"},
                                                        {D::OBERE_BANDGRENZE, "30.5"}, {D::VERSTAERKUNGSFAKTOR, "3"}};
        for (auto [id, text] : erwartet) {
            // Streaming id into the expectation names the failing control in the test output.
            EXPECT_EQ(t.text(id), QString::fromUtf8(text)) << id;
        }
    }
}

// Which controls a choice enables, at opening from the stored choice and
// when a button is clicked.
TEST(AmpDemod, FreigabeNachWahl) {
    // Each case gives a stored choice, the radio button that selects it, and whether the
    // time-constant controls and the deviation controls must be enabled.
    const struct {
        int wahl, knopf;
        bool zeitkonstante, abweichungen;
    } faelle[] = {{D::IDEAL, D::IDEALE_HUELLKURVE, false, false},
                  {D::REAL, D::REALE_HUELLKURVE, true, false},
                  {D::SYNCHRONDEMODULATION, D::SYNCHRON, false, true}};
    for (const auto& f : faelle) {
        for (bool geklickt : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Wahl " << f.wahl << (geklickt ? " geklickt" : " gespeichert"));
            auto a = aufbau<D>(1);
            // (f.wahl + 1) % 3 never equals f.wahl. In the clicked variant a different choice is
            // therefore stored, and only the click can produce the expected enable state.
            a->saetze[0].amDemodulator.demodulatorwahl = geklickt ? (f.wahl + 1) % 3 : f.wahl;
            Dialogtreiber t(a->dialog);
            t.oeffnen();
            if (geklickt) {
                t.klicke(f.knopf);
            }
            // The time-constant label and its field must switch together.
            for (int id : std::initializer_list<int>{D::ZEITKONSTANTE_TEXT, D::ZEITKONSTANTE}) {
                EXPECT_EQ(t.frei(id), f.zeitkonstante) << id;
            }
            for (int id : std::initializer_list<int>{D::FREQUENZABWEICHUNG_TEXT, D::FREQUENZABWEICHUNG,
                                                     D::FREQUENZABWEICHUNG_EINHEIT, D::PHASENABWEICHUNG_TEXT,
                                                     D::PHASENABWEICHUNG, D::PHASENABWEICHUNG_EINHEIT}) {
                EXPECT_EQ(t.frei(id), f.abweichungen) << id;
            }
            // The band limits and the gain stay enabled for every choice.
            for (int id :
                 std::initializer_list<int>{D::UNTERE_BANDGRENZE, D::OBERE_BANDGRENZE, D::VERSTAERKUNGSFAKTOR}) {
                EXPECT_TRUE(t.frei(id)) << id;
            }
        }
    }
}

// A negative time constant describes no capacitor: refused with its own
// message; 0 (and "-0", which is 0) is allowed.
TEST(AmpDemod, ZeitkonstanteNichtNegativ) {
    // Cases 0, "-0" and 1e6 must be accepted. Cases -0.001 and -1e6 must be refused with the
    // message "Zeitkonstante >= 0". The reset lambda and the update counter are handed to
    // pruefeGrenzfaelle along with the field list.
    auto a = aufbau<D>(1);
    pruefeGrenzfaelle(a->dialog,
                      {{{{D::ZEITKONSTANTE, "0"}}, true},
                       {{{D::ZEITKONSTANTE, "-0"}}, true},
                       {{{D::ZEITKONSTANTE, "1e6"}}, true},
                       {{{D::ZEITKONSTANTE, "-0.001"}}, false},
                       {{{D::ZEITKONSTANTE, "-1e6"}}, false}},
                      felder(*a, 0), [&a] { a->zuruecksetzen(); }, a->aktualisiert,
                      {QStringLiteral("Zeitkonstante >= 0"), QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                       Knoepfe::WiederholenAbbrechen});
    // "-0" is stored as 0 without its sign.
    a->zuruecksetzen();
    // This runs after the reset, on a freshly opened dialog, so the following OK stores only the
    // "-0" typed here.
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.setze({{D::ZEITKONSTANTE, "-0"}});
    t.ok();
    // -0.0F compares equal to 0, so only std::signbit can show whether the sign was dropped when
    // the value was stored.
    EXPECT_FALSE(std::signbit(a->saetze[0].amDemodulator.zeitkonstante));
    t.oeffnen();
    // Reopening reads the stored value back, and a signless zero shows as "0".
    EXPECT_EQ(t.text(D::ZEITKONSTANTE), QStringLiteral("0"));
    // Closes the reopened dialog without storing anything.
    a->dialog.reject();
}

// A disabled deviation is checked all the same.
TEST(AmpDemod, GesperrteAbweichungWirdGeprueft) {
    // With IDEAL chosen the phase-deviation field is disabled, and its stored value 120 is refused
    // by OK here. The check runs on disabled fields as well.
    auto a = aufbau<D>(1);
    a->saetze[0].amDemodulator.demodulatorwahl = D::IDEAL;
    a->saetze[0].amDemodulator.phasenabweichung = 120;
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    ASSERT_FALSE(t.frei(D::PHASENABWEICHUNG));
    t.ok();
    ASSERT_EQ(t.antworten.meldungen.size(), 1U);
    EXPECT_EQ(t.antworten.meldungen[0], MELDUNG);
    // Since the input was refused, the active demodulator must not be marked as changed.
    EXPECT_EQ(a->saetze[0].demodulator.geaendert, 0);
}

// The choice decides the method flags of the active demodulator; the
// synchronous one keeps the envelope method chosen before.
TEST(AmpDemod, WahlBestimmtVerfahren) {
    // The steps share one Aufbau, so each step starts from what the step before stored. That is
    // how step 2 keeps realerHuellkurvendemodulator 1 from step 1, and step 4 keeps 0 from step 3.
    const struct {
        int knopf, wahl, synchron, realerHuellkurvendemodulator;
    } folge[] = {{D::REALE_HUELLKURVE, D::REAL, 0, 1},
                 {D::SYNCHRON, D::SYNCHRONDEMODULATION, 1, 1},
                 {D::IDEALE_HUELLKURVE, D::IDEAL, 0, 0},
                 {D::SYNCHRON, D::SYNCHRONDEMODULATION, 1, 0}};
    auto a = aufbau<D>(1);
    for (const auto& f : folge) {
        SCOPED_TRACE(f.wahl);
        // A new driver is made for each step, but it works on the same dialog and the same
        // records.
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        t.klicke(f.knopf);
        t.ok();
        const Demodulatorsatz& d = a->saetze[0].demodulator;
        EXPECT_EQ(d.synchron, f.synchron);
        EXPECT_EQ(d.realerHuellkurvendemodulator, f.realerHuellkurvendemodulator);
        EXPECT_EQ(d.demodulatorwahl, f.wahl);
        // The choice goes into the AM record as well as into the active demodulator.
        EXPECT_EQ(a->saetze[0].amDemodulator.demodulatorwahl, f.wahl);
    }
}

TEST(AmpDemod, Beschriftungen) {
    auto a = aufbau<D>(1);
    // Labels are compared exactly, including the trailing colons.
    const std::pair<int, const char*> texte[] = {
        {D::ZEITKONSTANTE_TEXT, "Zeitkonstante:"},           {D::FREQUENZABWEICHUNG_TEXT, "Frequenzabweichung:"},
        {D::PHASENABWEICHUNG_TEXT, "Phasenabweichnung:"},    {D::PHASENABWEICHUNG_EINHEIT, "Grad"},
        {D::UNTERE_BANDGRENZE_TEXT, "untere Bandgrenze"},    {D::OBERE_BANDGRENZE_EINHEIT, "kHz"},
        {D::VERSTAERKUNGSFAKTOR_TEXT, "Verstärkungsfaktor:"}};
    for (auto [id, text] : texte) {
        EXPECT_EQ(a->dialog.element<QLabel>(id)->text(), QString::fromUtf8(text)) << id;
    }
    // In Qt button text the '&' marks the keyboard mnemonic, so it is part of the expected string.
    EXPECT_EQ(a->dialog.element<QRadioButton>(D::IDEALE_HUELLKURVE)->text(),
              QStringLiteral("&idealer Hüllkurvendemodulator"));
    EXPECT_EQ(a->dialog.element<QRadioButton>(D::SYNCHRON)->text(), QStringLiteral("&Synchrondemodulation"));
}

} // namespace
} // namespace signalwerk
