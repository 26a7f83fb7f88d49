// The FM/PM demodulator dialog "Optionen für FM-Demodulator" and
// "Optionen für PM-Demodulator".
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include <tuple>

#include "Demodulatorfelder.h"
#include "dialogs/PmDemod.h"

namespace signalwerk {
namespace {

using D = CPmDemod;
using Aufbau = Dialogaufbau<D>;

// This builds the dialog for a set and sets artwahl before it is opened. As gespeichert shows,
// artwahl 1 is FM and 0 is PM.
std::unique_ptr<Aufbau> aufbauFuer(int satzwahl, int artwahl) {
    auto a = aufbau<D>(satzwahl);
    a->dialog.artwahl = artwahl;
    return a;
}

Demodulatorsatz& gespeichert(Aufbau& a, int index, int artwahl) {
    // This returns the record the dialog edits: fmDemodulator for artwahl 1, pmDemodulator
    // otherwise.
    return artwahl == 1 ? a.saetze[index].fmDemodulator : a.saetze[index].pmDemodulator;
}

// The title and the record shown follow both selectors.
TEST(PmDemod, TitelUndFelderNachSatzUndArt) {
    const struct {
        int satzwahl, artwahl, index;
        const char* titel;
    } faelle[] = {{1, 1, 0, "Optionen für FM-Demodulator 1"},
                  {0, 1, 1, "Optionen für FM-Demodulator 2"},
                  {1, 0, 0, "Optionen für PM-Demodulator 1"},
                  {0, 0, 1, "Optionen für PM-Demodulator 2"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        auto a = aufbauFuer(f.satzwahl, f.artwahl);
        // Until opened, the title is the generic "PM-Demodulation"; opening replaces it with one
        // naming the kind and set.
        EXPECT_EQ(a->dialog.windowTitle(), QStringLiteral("PM-Demodulation"));
        Demodulatorsatz& d = gespeichert(*a, f.index, f.artwahl);
        d.demodulatorwahl = D::REAL;
        d.frequenzabweichung = 2.5F;
        d.phasenabweichung = -10;
        d.obereBandgrenze = 60;
        // The other kind's record gets an upper band edge of 7, so a dialog showing the wrong
        // record would show 7 instead of 60.
        gespeichert(*a, f.index, 1 - f.artwahl).obereBandgrenze = 7;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(a->dialog.element<QRadioButton>(D::REAL_KNOPF)->isChecked());
        EXPECT_EQ(t.text(D::FREQUENZABWEICHUNG), QStringLiteral("2.5"));
        EXPECT_EQ(t.text(D::PHASENABWEICHUNG), QStringLiteral("-10"));
        // The lower band edge and gain are not set here, so 0.5 and 1 come from the record as
        // built.
        EXPECT_EQ(t.text(D::UNTERE_BANDGRENZE), QStringLiteral("0.5"));
        EXPECT_EQ(t.text(D::OBERE_BANDGRENZE), QStringLiteral("60"));
        EXPECT_EQ(t.text(D::VERSTAERKUNGSFAKTOR), QStringLiteral("1"));
    }
}

TEST(PmDemod, AbweichungenNurBeimRealenDemodulator) {
    for (auto [wahl, knopf, frei] :
         {std::tuple{D::IDEAL, D::IDEAL_KNOPF, false}, std::tuple{D::REAL, D::REAL_KNOPF, true}}) {
        for (bool geklickt : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Wahl " << wahl << (geklickt ? " geklickt" : " gespeichert"));
            auto a = aufbauFuer(1, 0);
            // In the clicked case the stored choice is the opposite one, so only the click can
            // bring the enabling to the expected state.
            a->saetze[0].pmDemodulator.demodulatorwahl = geklickt ? 1 - wahl : wahl;
            Dialogtreiber t(a->dialog);
            t.oeffnen();
            if (geklickt) {
                t.klicke(knopf);
            }
            for (int id : std::initializer_list<int>{D::FREQUENZABWEICHUNG_TEXT, D::FREQUENZABWEICHUNG,
                                                     D::FREQUENZABWEICHUNG_EINHEIT, D::PHASENABWEICHUNG_TEXT,
                                                     D::PHASENABWEICHUNG, D::PHASENABWEICHUNG_EINHEIT}) {
                // The deviation label, field and unit are enabled only for the real demodulator.
                // The band edges and gain are checked as enabled in every case.
                EXPECT_EQ(t.frei(id), frei) << id;
            }
            for (int id :
                 std::initializer_list<int>{D::UNTERE_BANDGRENZE, D::OBERE_BANDGRENZE, D::VERSTAERKUNGSFAKTOR}) {
                EXPECT_TRUE(t.frei(id)) << id;
            }
        }
    }
}

} // namespace
} // namespace signalwerk
