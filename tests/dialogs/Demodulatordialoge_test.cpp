// What the AM demodulator dialog and the FM/PM demodulator dialog check
// alike, as one table: each row names how a dialog is set up, which record
// it shows, its message box, its own bounds and its help; every test runs
// over both rows.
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

template <class D>
struct Zeile;

template <>
struct Zeile<CAmpDemod> {
    using D = CAmpDemod;
    // The dialog has no kind selector: `artwahl` is ignored.
    static std::unique_ptr<Dialogaufbau<D>> aufbauFuer(int satzwahl, int) { return aufbau<D>(satzwahl); }
    static std::vector<Zahlfeld> felder(Parametersatz& s, int) {
        Demodulatorsatz& d = s.amDemodulator;
        std::vector<Zahlfeld> f = demodulatorfelder<D>(d);
        f.insert(f.begin(), {D::ZEITKONSTANTE, false, [&d] { return d.zeitkonstante; }});
        return f;
    }
    static std::int32_t gespeicherteWahl(const Parametersatz& s, int) { return s.amDemodulator.demodulatorwahl; }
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
    static std::vector<Zahlfeld> felder(Parametersatz& s, int artwahl) {
        return demodulatorfelder<D>(artwahl == 1 ? s.fmDemodulator : s.pmDemodulator);
    }
    static std::int32_t gespeicherteWahl(const Parametersatz& s, int artwahl) {
        return (artwahl == 1 ? s.fmDemodulator : s.pmDemodulator).demodulatorwahl;
    }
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
        a->dialog, faelle, Z::felder(a->saetze[Z::grenzIndex], Z::grenzArtwahl), [&a] { a->zuruecksetzen(); },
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
        a->dialog, Z::felder(a->saetze[Z::eingabeIndex], Z::eingabeArtwahl), [&a] { a->zuruecksetzen(); },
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
    const std::vector<Zahlfeld> felder = Z::felder(s, f.artwahl);
    const auto feld = std::find_if(felder.begin(), felder.end(), [&f](const Zahlfeld& z) { return z.id == f.feld; });
    ASSERT_NE(feld, felder.end());
    EXPECT_EQ(feld->gespeichert(), f.feldwert);
    EXPECT_EQ(Z::gespeicherteWahl(s, f.artwahl), f.wahl);
    EXPECT_EQ(a->aktualisiert, 0);
}

} // namespace
} // namespace signalwerk
