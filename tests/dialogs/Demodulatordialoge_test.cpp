// What the AM demodulator dialog and the FM/PM demodulator dialog check
// alike, as one table: each row names how a dialog is set up, which record
// it shows, its message box, its own bounds, its help, and its cases of
// Cancel and OK; every test runs over both rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Demodulatorfelder.h"
#include "dialogs/AmpDemod.h"
#include "dialogs/PmDemod.h"

namespace signalwerk {
namespace {

// Another choice clicked and one field changed, then Cancel: the active
// demodulator keeps its kind and method, the stored record its choice and
// the field its value.
struct Abbruchfall {
    int satzwahl, artwahl, index;
    int knopf, feld;
    const char* text;
    std::int32_t art, synchron, wahl;
    double feldwert;
};

// A choice clicked and fields entered, then OK.
struct Okfall {
    int satzwahl, artwahl, index;
    int knopf;
    std::vector<std::pair<int, const char*>> eingaben;
    std::int32_t wahl, art;
};

template <class D>
struct Zeile;

template <>
struct Zeile<CAmpDemod> {
    using D = CAmpDemod;
    // The dialog has no kind selector: `artwahl` is ignored.
    static std::unique_ptr<Dialogaufbau<D>> aufbauFuer(int satzwahl, int) { return aufbau<D>(satzwahl); }
    static Demodulatorsatz& gespeichert(Parametersatz& s, int) { return s.amDemodulator; }
    static std::vector<Zahlfeld> felderVon(Demodulatorsatz& d) {
        std::vector<Zahlfeld> f = demodulatorfelder<D>(d);
        f.insert(f.begin(), {D::ZEITKONSTANTE, false, [&d] { return d.zeitkonstante; }});
        return f;
    }
    static constexpr const char* meldungstitel = "QOR: Fehleingabe!";
    static std::vector<Grenzfall> eigeneGrenzfaelle() {
        return {{{{D::ZEITKONSTANTE, "1e6"}, {D::VERSTAERKUNGSFAKTOR, "-250"}}, true}};
    }
    // Set 2, the stored AM record (synchronous at start).
    static constexpr int grenzSatzwahl = 0, grenzArtwahl = 0, grenzIndex = 1;
    static constexpr const char* hilfeSchluesselwort = "Amplitudendemodulator";
    static std::vector<std::pair<int, int>> eigeneKontexte() {
        return {{D::IDEALE_HUELLKURVE, 1002},
                {D::REALE_HUELLKURVE, 1003},
                {D::SYNCHRON, 1004},
                {D::ZEITKONSTANTE_TEXT, 618},
                {D::ZEITKONSTANTE, 618}};
    }
    static constexpr int hilfeSatzwahl = 1, hilfeArtwahl = 0, f1Feld = D::OBERE_BANDGRENZE;
    // Set 1.
    static constexpr int eingabeSatzwahl = 1, eingabeArtwahl = 0, eingabeIndex = 0;
    // Set 2 runs PM at start: another choice and a band edge, then Cancel.
    static Abbruchfall abbruchfall() {
        return {0, 0, 1, D::IDEALE_HUELLKURVE, D::OBERE_BANDGRENZE, "40", PM_DEMODULATION, 0, D::SYNCHRONDEMODULATION,
                50};
    }
    // Set 2 runs PM; OK makes it AM with the real envelope demodulator.
    static std::vector<Okfall> okfaelle() {
        return {{0,
                 0,
                 1,
                 D::REALE_HUELLKURVE,
                 {{D::ZEITKONSTANTE, "0.4"},
                  {D::FREQUENZABWEICHUNG, "1.5"},
                  {D::PHASENABWEICHUNG, "-30"},
                  {D::UNTERE_BANDGRENZE, "1"},
                  {D::OBERE_BANDGRENZE, "40"},
                  {D::VERSTAERKUNGSFAKTOR, "2"}},
                 D::REAL,
                 AM_DEMODULATION}};
    }
    static void vorOk(Parametersatz& s) { ASSERT_EQ(s.demodulator.demodulationsart, PM_DEMODULATION); }
    // The stored record's carrier copy, the FM record and the other set's AM record stay.
    static void nachOk(Parametersaetze& saetze, const Okfall& f) {
        const Parametersatz& s = saetze[f.index];
        EXPECT_EQ(s.amDemodulator.traegerfrequenz, 50.0F);
        EXPECT_EQ(s.fmDemodulator.zeitkonstante, 0.0F);
        EXPECT_EQ(saetze[1 - f.index].amDemodulator.zeitkonstante, 0.15F);
    }
};

template <>
struct Zeile<CPmDemod> {
    using D = CPmDemod;
    static std::unique_ptr<Dialogaufbau<D>> aufbauFuer(int satzwahl, int artwahl) {
        auto a = aufbau<D>(satzwahl);
        a->dialog.artwahl = artwahl;
        return a;
    }
    // artwahl 1: the FM record, 0: the PM record.
    static Demodulatorsatz& gespeichert(Parametersatz& s, int artwahl) {
        return artwahl == 1 ? s.fmDemodulator : s.pmDemodulator;
    }
    static std::vector<Zahlfeld> felderVon(Demodulatorsatz& d) { return demodulatorfelder<D>(d); }
    // This dialog's box has the short caption.
    static constexpr const char* meldungstitel = "Fehleingabe";
    static std::vector<Grenzfall> eigeneGrenzfaelle() { return {}; }
    // Set 1, FM, with the ideal demodulator (deviations disabled) as stored at start.
    static constexpr int grenzSatzwahl = 1, grenzArtwahl = 1, grenzIndex = 0;
    static constexpr const char* hilfeSchluesselwort = "Winkeldemodulatoren";
    static std::vector<std::pair<int, int>> eigeneKontexte() { return {{D::IDEAL_KNOPF, 1005}, {D::REAL_KNOPF, 1006}}; }
    static constexpr int hilfeSatzwahl = 0, hilfeArtwahl = 0, f1Feld = D::VERSTAERKUNGSFAKTOR;
    // Set 2, PM.
    static constexpr int eingabeSatzwahl = 0, eingabeArtwahl = 0, eingabeIndex = 1;
    // FM for set 1, which runs AM (synchronous) at start.
    static Abbruchfall abbruchfall() {
        return {1, 1, 0, D::REAL_KNOPF, D::UNTERE_BANDGRENZE, "3", AM_DEMODULATION, 1, D::IDEAL, 0.5};
    }
    // Set 1, each kind with each choice: the kind follows the selector,
    // synchron the choice.
    static std::vector<Okfall> okfaelle() {
        const std::vector<std::pair<int, const char*>> eingaben = {{D::FREQUENZABWEICHUNG, "-3"},
                                                                   {D::PHASENABWEICHUNG, "15"},
                                                                   {D::UNTERE_BANDGRENZE, "2"},
                                                                   {D::OBERE_BANDGRENZE, "25"},
                                                                   {D::VERSTAERKUNGSFAKTOR, "1,5"}};
        return {{1, 1, 0, D::REAL_KNOPF, eingaben, D::REAL, FM_DEMODULATION},
                {1, 1, 0, D::IDEAL_KNOPF, eingaben, D::IDEAL, FM_DEMODULATION},
                {1, 0, 0, D::REAL_KNOPF, eingaben, D::REAL, PM_DEMODULATION},
                {1, 0, 0, D::IDEAL_KNOPF, eingaben, D::IDEAL, PM_DEMODULATION}};
    }
    // The envelope fields of the active demodulator, as the AM dialog left them.
    static void vorOk(Parametersatz& s) {
        s.demodulator.realerHuellkurvendemodulator = -1;
        s.demodulator.zeitkonstante = 0.3F;
    }
    // They stay, as do the other kind's record and the AM record.
    static void nachOk(Parametersaetze& saetze, const Okfall& f) {
        Parametersatz& s = saetze[f.index];
        EXPECT_EQ(s.demodulator.synchron, f.wahl);
        EXPECT_EQ(s.demodulator.realerHuellkurvendemodulator, -1);
        EXPECT_EQ(s.demodulator.zeitkonstante, 0.3F);
        EXPECT_EQ(gespeichert(s, 1 - f.artwahl).obereBandgrenze, 50.0F);
        EXPECT_EQ(s.amDemodulator.obereBandgrenze, 50.0F);
    }
};

template <class D>
class Demodulatordialoge : public ::testing::Test {};

using Dialoge = ::testing::Types<CAmpDemod, CPmDemod>;
TYPED_TEST_SUITE(Demodulatordialoge, Dialoge);

// The deviations and band edges every demodulator dialog checks, at and
// just beyond their bounds (disabled fields included), then the dialog's
// own.
TYPED_TEST(Demodulatordialoge, AbweichungenUndBandgrenzen) {
    using D = TypeParam;
    using Z = Zeile<D>;
    std::vector<Grenzfall> faelle = {
        {{{D::FREQUENZABWEICHUNG, "-20"}, {D::PHASENABWEICHUNG, "-90"}}, true},
        {{{D::FREQUENZABWEICHUNG, "20"}, {D::PHASENABWEICHUNG, "90"}}, true},
        {{{D::FREQUENZABWEICHUNG, "-20"}, {D::PHASENABWEICHUNG, "90"}}, true},
        {{{D::FREQUENZABWEICHUNG, "20"}, {D::PHASENABWEICHUNG, "-90"}}, true},
        {{{D::FREQUENZABWEICHUNG, "20.01"}}, false},
        {{{D::FREQUENZABWEICHUNG, "-20.01"}}, false},
        {{{D::PHASENABWEICHUNG, "91"}}, false},
        {{{D::PHASENABWEICHUNG, "-91"}}, false},
        {{{D::PHASENABWEICHUNG, "-120"}}, false},
        {{{D::UNTERE_BANDGRENZE, "0"}, {D::OBERE_BANDGRENZE, "120"}}, true},
        {{{D::UNTERE_BANDGRENZE, "30"}, {D::OBERE_BANDGRENZE, "20"}}, false},
        {{{D::UNTERE_BANDGRENZE, "-0.1"}}, false},
        {{{D::UNTERE_BANDGRENZE, "-1"}}, false},
        {{{D::OBERE_BANDGRENZE, "120.5"}}, false},
        {{{D::OBERE_BANDGRENZE, "121"}}, false},
        {{{D::VERSTAERKUNGSFAKTOR, "-0.5"}}, true},
    };
    for (const Grenzfall& f : Z::eigeneGrenzfaelle()) {
        faelle.push_back(f);
    }
    auto a = Z::aufbauFuer(Z::grenzSatzwahl, Z::grenzArtwahl);
    const Meldungsanfrage meldung{DEMODULATORMELDUNG, QString::fromUtf8(Z::meldungstitel), Symbol::Stop,
                                  Knoepfe::WiederholenAbbrechen};
    pruefeGrenzfaelle(
        a->dialog, faelle, Z::felderVon(Z::gespeichert(a->saetze[Z::grenzIndex], Z::grenzArtwahl)), [&a] { a->zuruecksetzen(); },
        a->aktualisiert, meldung);
}

// Deviations, band edges, gain and the buttons alike; the choice buttons
// are the dialog's own.
TYPED_TEST(Demodulatordialoge, Hilfe) {
    using D = TypeParam;
    using Z = Zeile<D>;
    auto a = Z::aufbauFuer(Z::hilfeSatzwahl, Z::hilfeArtwahl);
    std::vector<std::pair<int, int>> kontexte = demodulatorkontexte<D>();
    for (const auto& k : Z::eigeneKontexte()) {
        kontexte.push_back(k);
    }
    pruefeHilfe(a->dialog, D::HILFE, Z::hilfeSchluesselwort, kontexte, Z::f1Feld);
}

TYPED_TEST(Demodulatordialoge, UnsinnigeEingaben) {
    using Z = Zeile<TypeParam>;
    auto a = Z::aufbauFuer(Z::eingabeSatzwahl, Z::eingabeArtwahl);
    pruefeEingabetabelle(
        a->dialog, Z::felderVon(Z::gespeichert(a->saetze[Z::eingabeIndex], Z::eingabeArtwahl)), [&a] { a->zuruecksetzen(); },
        a->aktualisiert, DEMODULATORMELDUNG);
}

// Cancel keeps even the kind.
TYPED_TEST(Demodulatordialoge, AbbruchLaesstAllesWieEsWar) {
    using Z = Zeile<TypeParam>;
    const Abbruchfall f = Z::abbruchfall();
    auto a = Z::aufbauFuer(f.satzwahl, f.artwahl);
    Dialogtreiber t(a->dialog);
    t.oeffnen();
    t.klicke(f.knopf);
    t.setze({{f.feld, f.text}});
    t.abbruch();
    Parametersatz& s = a->saetze[f.index];
    EXPECT_EQ(s.demodulator.demodulationsart, f.art);
    EXPECT_EQ(s.demodulator.synchron, f.synchron);
    EXPECT_EQ(s.demodulator.geaendert, 0);
    const std::vector<Zahlfeld> felder = Z::felderVon(Z::gespeichert(s, f.artwahl));
    const auto feld = std::find_if(felder.begin(), felder.end(), [&f](const Zahlfeld& z) { return z.id == f.feld; });
    ASSERT_NE(feld, felder.end());
    EXPECT_EQ(feld->gespeichert(), f.feldwert);
    EXPECT_EQ(Z::gespeichert(s, f.artwahl).demodulatorwahl, f.wahl);
    EXPECT_EQ(a->aktualisiert, 0);
}

// OK stores the entries into the stored record and the active demodulator
// of the chosen set, sets the kind, and leaves the carrier copies and the
// other set alone.
TYPED_TEST(Demodulatordialoge, OkSchreibtGespeichertenUndAktivenSatz) {
    using Z = Zeile<TypeParam>;
    for (const Okfall& f : Z::okfaelle()) {
        SCOPED_TRACE(testing::Message() << "Art " << f.art << ", Knopf " << f.knopf);
        auto a = Z::aufbauFuer(f.satzwahl, f.artwahl);
        Parametersatz& s = a->saetze[f.index];
        Z::vorOk(s);
        s.demodulator.traegerfrequenz = 33;
        s.demodulator.konstante = 4;
        s.demodulator.traegerphase = 12;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        t.klicke(f.knopf);
        for (const auto& [id, text] : f.eingaben) {
            t.setze({{id, text}});
        }
        t.ok();
        for (Demodulatorsatz* d : {&Z::gespeichert(s, f.artwahl), &s.demodulator}) {
            EXPECT_EQ(d->demodulatorwahl, f.wahl);
            for (const Zahlfeld& feld : Z::felderVon(*d)) {
                for (const auto& [id, text] : f.eingaben) {
                    if (id == feld.id) {
                        // The records hold floats.
                        EXPECT_EQ(static_cast<float>(feld.gespeichert()),
                                  static_cast<float>(*leseGleitzahl(QString::fromUtf8(text))))
                            << "Feld " << id;
                    }
                }
            }
        }
        EXPECT_EQ(s.demodulator.demodulationsart, f.art);
        EXPECT_EQ(s.demodulator.geaendert, 1);
        EXPECT_EQ(s.demodulator.traegerfrequenz, 33.0F);
        EXPECT_EQ(s.demodulator.konstante, 4.0F);
        EXPECT_EQ(s.demodulator.traegerphase, 12);
        EXPECT_EQ(a->saetze[1 - f.index].demodulator.geaendert, 0);
        EXPECT_EQ(a->aktualisiert, 1);
        Z::nachOk(a->saetze, f);
    }
}

} // namespace
} // namespace signalwerk
