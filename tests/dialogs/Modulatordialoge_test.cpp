// What the AM modulator dialog and the FM/PM modulator dialog check alike,
// as one table: each row names a dialog's message, its own conditions, the
// ways it is opened, its number fields and its help; every test runs over
// both rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "dialogs/AmpMod.h"
#include "dialogs/Pmmod.h"
#include "modulatordialog_test_hilfen.h"

namespace signalwerk {
namespace {

template <class D>
struct Zeile;

template <>
struct Zeile<CAmpMod> {
    using D = CAmpMod;
    static QString meldung() { return AM_MODULATORMELDUNG; }
    // The band from the start-up 50 .. 70 kHz, and any DC component.
    static std::vector<Bedingungsfall> eigeneBedingungen() {
        return {
            {D::VON, "0", true},
            {D::VON, "-0.01", false},
            {D::VON, "70", true},
            {D::VON, "70.01", false}, // above "bis"
            {D::BIS, "120", true},
            {D::BIS, "120.01", false},
            {D::BIS, "50", true},
            {D::BIS, "49.99", false}, // below "von"
            {D::GLEICHANTEIL, "-1e30", true},
            {D::GLEICHANTEIL, "1e30", true},
        };
    }
    // How the frame opens the dialog: one way.
    static std::vector<std::function<void(D&)>> vorbereitungen() {
        return {[](D&) {}};
    }
    static std::vector<Zahlenfeld> zahlenfelder() {
        return {{D::VON, &Modulatorsatz::bandpassVon},
                {D::BIS, &Modulatorsatz::bandpassBis},
                {D::FREQUENZ, &Modulatorsatz::traegerfrequenz},
                {D::PHASE, nullptr},
                {D::GLEICHANTEIL, &Modulatorsatz::konstante}};
    }
    static Modulatorsatz gespeichert(const Parametersaetze& s) { return s[0].amModulator; }
    // The carrier fields, one under another.
    static std::vector<int> traegerfelder() { return {D::FREQUENZ, D::PHASE, D::GLEICHANTEIL}; }

    static constexpr const char* hilfeSchluesselwort = "Amplitudenmodulator";
    // The band fields take the focus only with "ESB".
    static void vorDerHilfe(Dialogaufbau<D>& a) { a.klicke(D::ESB); }
    static std::vector<std::pair<int, int>> fokuskontexte() {
        return {{D::FREQUENZ, 634}, {D::PHASE, 179}, {D::GLEICHANTEIL, 636}, {D::VON, 180},
                {D::BIS, 180},      {D::OSB, 180},   {D::OK_KNOPF, -1}};
    }
    static std::vector<std::pair<int, int>> beschriftungskontexte() {
        return {{D::FREQUENZ_TEXT, 634},     {D::FREQUENZ_EINHEIT, 634}, {D::PHASE_TEXT, 179},
                {D::PHASE_EINHEIT, 179},     {D::GLEICHANTEIL_TEXT, 636}, {D::GLEICHANTEIL_EINHEIT, 636},
                {D::ZSB, 180},               {D::ESB, 180},               {D::USB, 180},
                {D::VON_TEXT, 180},          {D::BIS_TEXT, 180},          {D::BIS_EINHEIT, 180},
                {D::TRAEGERHINWEIS, -1},     {D::ABBRUCH, -1},            {D::HILFE, -1}};
    }
};

constexpr int FM = 1, PM = 0;

template <>
struct Zeile<CPmmod> {
    using D = CPmmod;
    static QString meldung() {
        return QStringLiteral("Trägerfrequenz nur zwischen 10kHz und 100kHz \n"
                              "Trägerphase nur zwischen -180 und 180 Grad\n"
                              "Modulatorkonstante > 0");
    }
    static std::vector<Bedingungsfall> eigeneBedingungen() {
        return {{D::KONSTANTE, "0", true}, {D::KONSTANTE, "-0.5", false}, {D::KONSTANTE, "1e30", true}};
    }
    // For FM and for PM.
    static std::vector<std::function<void(D&)>> vorbereitungen() {
        return {[](D& d) { d.artwahl = FM; }, [](D& d) { d.artwahl = PM; }};
    }
    static std::vector<Zahlenfeld> zahlenfelder() {
        return {{D::FREQUENZ, &Modulatorsatz::traegerfrequenz},
                {D::PHASE, nullptr},
                {D::KONSTANTE, &Modulatorsatz::konstante}};
    }
    // The bad texts are typed into the PM dialog.
    static Modulatorsatz gespeichert(const Parametersaetze& s) { return s[0].pmModulator; }
    static std::vector<int> traegerfelder() { return {D::FREQUENZ, D::PHASE, D::KONSTANTE}; }

    static constexpr const char* hilfeSchluesselwort = "Winkelmodulatoren";
    static void vorDerHilfe(Dialogaufbau<D>&) {}
    static std::vector<std::pair<int, int>> fokuskontexte() {
        return {{D::IDEAL, 101}, {D::REAL, 102},      {D::FREQUENZ, 557},
                {D::PHASE, 558}, {D::KONSTANTE, 105}, {D::ABBRUCH, -1}};
    }
    static std::vector<std::pair<int, int>> beschriftungskontexte() {
        return {{D::FREQUENZ_TEXT, 557},  {D::FREQUENZ_EINHEIT, 557},  {D::PHASE_TEXT, 558},
                {D::PHASE_EINHEIT, 558},  {D::KONSTANTE_TEXT, 105},    {D::KONSTANTE_EINHEIT, 105},
                {D::TRAEGERHINWEIS, -1},  {D::OK_KNOPF, -1},           {D::HILFE, -1}};
    }
};

template <class D>
class Modulatordialoge : public ::testing::Test {};

using Dialoge = ::testing::Types<CAmpMod, CPmmod>;
TYPED_TEST_SUITE(Modulatordialoge, Dialoge);

// One entry changed from the start-up values at a time: each bound is
// accepted and the value just beyond it refused, with the dialog's one
// message. Carrier and phase are bounded alike in both dialogs.
TYPED_TEST(Modulatordialoge, BedingungenMitIhrenGrenzen) {
    using D = TypeParam;
    using Z = Zeile<D>;
    std::vector<Bedingungsfall> faelle = {
        {D::FREQUENZ, "10", true},      {D::FREQUENZ, "9.99", false}, {D::FREQUENZ, "100", true},
        {D::FREQUENZ, "100.01", false}, {D::PHASE, "180", true},      {D::PHASE, "181", false},
        {D::PHASE, "-180", true},       {D::PHASE, "-181", false},
    };
    for (const Bedingungsfall& f : Z::eigeneBedingungen()) {
        faelle.push_back(f);
    }
    int weg = 0;
    for (const auto& vorbereiten : Z::vorbereitungen()) {
        SCOPED_TRACE(weg++);
        for (const Bedingungsfall& f : faelle) {
            bedingungPruefen<D>(f, vorbereiten, Z::meldung());
        }
    }
}

TYPED_TEST(Modulatordialoge, FalscheEingabenInJedemZahlenfeld) {
    using D = TypeParam;
    using Z = Zeile<D>;
    // The last way of opening (PM for the FM/PM dialog).
    falscheingabenPruefen<D>(Z::zahlenfelder(), Z::vorbereitungen().back(), Z::gespeichert);
}

TYPED_TEST(Modulatordialoge, Hilfe) {
    using D = TypeParam;
    using Z = Zeile<D>;
    Dialogaufbau<D> a;
    a.oeffnen();
    Z::vorDerHilfe(a);
    hilfePruefen(a, D::HILFE, Z::hilfeSchluesselwort, Z::fokuskontexte(), Z::beschriftungskontexte());
}

// The three carrier fields start at one x position, whatever the widths of
// their labels.
TYPED_TEST(Modulatordialoge, TraegerfelderUntereinander) {
    using D = TypeParam;
    Dialogaufbau<D> a;
    a.dialog.show();
    QApplication::processEvents();
    const std::vector<int> felder = Zeile<D>::traegerfelder();
    const auto x = [&a](int id) { return a.dialog.template element<QWidget>(id)->mapTo(&a.dialog, QPoint(0, 0)).x(); };
    for (int id : felder) {
        EXPECT_EQ(x(id), x(felder[0])) << id;
    }
    a.dialog.reject();
}

} // namespace
} // namespace signalwerk
