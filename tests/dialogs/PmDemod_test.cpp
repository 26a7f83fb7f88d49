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

std::unique_ptr<Aufbau> aufbauFuer(int satzwahl, int artwahl) {
    auto a = aufbau<D>(satzwahl);
    a->dialog.artwahl = artwahl;
    return a;
}

Demodulatorsatz& gespeichert(Aufbau& a, int index, int artwahl) {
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
        EXPECT_EQ(a->dialog.windowTitle(), QStringLiteral("PM-Demodulation"));
        Demodulatorsatz& d = gespeichert(*a, f.index, f.artwahl);
        d.demodulatorwahl = D::REAL;
        d.frequenzabweichung = 2.5F;
        d.phasenabweichung = -10;
        d.obereBandgrenze = 60;
        gespeichert(*a, f.index, 1 - f.artwahl).obereBandgrenze = 7;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        EXPECT_EQ(a->dialog.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(a->dialog.element<QRadioButton>(D::REAL_KNOPF)->isChecked());
        EXPECT_EQ(t.text(D::FREQUENZABWEICHUNG), QStringLiteral("2.5"));
        EXPECT_EQ(t.text(D::PHASENABWEICHUNG), QStringLiteral("-10"));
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
            a->saetze[0].pmDemodulator.demodulatorwahl = geklickt ? 1 - wahl : wahl;
            Dialogtreiber t(a->dialog);
            t.oeffnen();
            if (geklickt) {
                t.klicke(knopf);
            }
            for (int id : std::initializer_list<int>{D::FREQUENZABWEICHUNG_TEXT, D::FREQUENZABWEICHUNG,
                                                     D::FREQUENZABWEICHUNG_EINHEIT, D::PHASENABWEICHUNG_TEXT,
                                                     D::PHASENABWEICHUNG, D::PHASENABWEICHUNG_EINHEIT}) {
                EXPECT_EQ(t.frei(id), frei) << id;
            }
            for (int id :
                 std::initializer_list<int>{D::UNTERE_BANDGRENZE, D::OBERE_BANDGRENZE, D::VERSTAERKUNGSFAKTOR}) {
                EXPECT_TRUE(t.frei(id)) << id;
            }
        }
    }
}

// OK stores into the kind's record and the active demodulator; the kind
// follows the selector, synchron the choice; the envelope fields and the
// carrier copies stay.
TEST(PmDemod, OkSchreibtGespeichertenUndAktivenSatz) {
    const struct {
        int artwahl, knopf, art, synchron;
    } faelle[] = {{1, D::REAL_KNOPF, FM_DEMODULATION, 1},
                  {1, D::IDEAL_KNOPF, FM_DEMODULATION, 0},
                  {0, D::REAL_KNOPF, PM_DEMODULATION, 1},
                  {0, D::IDEAL_KNOPF, PM_DEMODULATION, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Art " << f.art << ", Knopf " << f.knopf);
        auto a = aufbauFuer(1, f.artwahl);
        Parametersatz& s = a->saetze[0];
        s.demodulator.realerHuellkurvendemodulator = -1;
        s.demodulator.zeitkonstante = 0.3F;
        s.demodulator.traegerfrequenz = 33;
        s.demodulator.traegerphase = 12;
        s.demodulator.konstante = 4;
        Dialogtreiber t(a->dialog);
        t.oeffnen();
        t.klicke(f.knopf);
        t.setze({{D::FREQUENZABWEICHUNG, "-3"},
                 {D::PHASENABWEICHUNG, "15"},
                 {D::UNTERE_BANDGRENZE, "2"},
                 {D::OBERE_BANDGRENZE, "25"},
                 {D::VERSTAERKUNGSFAKTOR, "1,5"}});
        t.ok();
        for (const Demodulatorsatz* d : {&gespeichert(*a, 0, f.artwahl), &s.demodulator}) {
            EXPECT_EQ(d->demodulatorwahl, f.synchron);
            EXPECT_EQ(d->frequenzabweichung, -3.0F);
            EXPECT_EQ(d->phasenabweichung, 15);
            EXPECT_EQ(d->untereBandgrenze, 2.0F);
            EXPECT_EQ(d->obereBandgrenze, 25.0F);
            EXPECT_EQ(d->verstaerkungsfaktor, 1.5F);
        }
        EXPECT_EQ(gespeichert(*a, 0, 1 - f.artwahl).obereBandgrenze, 50.0F);
        EXPECT_EQ(s.amDemodulator.obereBandgrenze, 50.0F);
        EXPECT_EQ(s.demodulator.demodulationsart, f.art);
        EXPECT_EQ(s.demodulator.synchron, f.synchron);
        EXPECT_EQ(s.demodulator.geaendert, 1);
        EXPECT_EQ(s.demodulator.realerHuellkurvendemodulator, -1);
        EXPECT_EQ(s.demodulator.zeitkonstante, 0.3F);
        EXPECT_EQ(s.demodulator.traegerfrequenz, 33.0F);
        EXPECT_EQ(s.demodulator.traegerphase, 12);
        EXPECT_EQ(s.demodulator.konstante, 4.0F);
        EXPECT_EQ(a->saetze[1].demodulator.geaendert, 0);
        EXPECT_EQ(a->aktualisiert, 1);
    }
}

} // namespace
} // namespace signalwerk
