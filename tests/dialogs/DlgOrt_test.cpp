// What only the locus options have: magnitude or phase in the trace pane,
// the phase correction, and the ordinate of the trace panes.
#include <gtest/gtest.h>

#include "anzeigedialoge.h"
#include "dialogs/Ausgoptkomplex.h"
#include "dialogs/DlgOrt.h"

namespace signalwerk {
namespace {

using namespace anzeigetest;

constexpr int BETRAG = 625, PHASENKORREKTUR = 1049, BETRAG_KNOPF = 1017, PHASE_KNOPF = 1018;

struct Ortsdialog : Anzeigestand {
    Ortsdialog() { zeigen(dialog); }
    CDlgOrt dialog{komplex, achsen, neuZeichnen()};
};

TEST(DlgOrt, ZeigtBetragPhaseUndPhasenkorrektur) {
    const struct {
        std::int32_t betragPhase, phasenkorrektur;
        int knopf;
    } faelle[] = {{0, 0, BETRAG_KNOPF}, {1, 1, PHASE_KNOPF}};
    for (const auto& f : faelle) {
        Ortsdialog o;
        o.dialog.reject();
        o.komplex[1].betragPhase = f.betragPhase;
        o.komplex[1].phasenkorrektur = f.phasenkorrektur;
        zeigen(o.dialog);
        EXPECT_TRUE(an(o.dialog, f.knopf));
        EXPECT_EQ(an(o.dialog, PHASENKORREKTUR), f.phasenkorrektur == 1);
        EXPECT_EQ(o.dialog.element<QWidget>(f.knopf)->layoutDirection(), Qt::RightToLeft);
    }
}

// OK: all six fields into window 6's record, and the trace panes show
// -maxBetrag to maxBetrag; the duration and the rest of the axes stay.
TEST(DlgOrt, OkSetztAuchDieOrdinateDerZeitverlaeufe) {
    Ortsdialog o;
    setze(o.dialog, BETRAG, "3.5");
    klicke(o.dialog, BETRAG_KNOPF);
    klicke(o.dialog, PHASENKORREKTUR);
    ok(o.dialog);
    EXPECT_EQ(o.komplex[1].betragPhase, 0);
    EXPECT_EQ(o.komplex[1].phasenkorrektur, 0);
    EXPECT_EQ(o.komplex[1].maxBetrag, 3.5F);
    EXPECT_EQ(o.achsen.ordinateMax, 3.5F);
    EXPECT_EQ(o.achsen.ordinateMin, -3.5F);
    const Ortsverlaufsachsen start = ortsverlaufsachsenStartwerte();
    EXPECT_EQ(o.achsen.abszisseMax, start.abszisseMax);
    EXPECT_EQ(o.achsen.abszisseMin, start.abszisseMin);
    EXPECT_EQ(o.komplex[0].betragPhase, komplexoptionenStartwerte()[0].betragPhase);
}

TEST(DlgOrt, AbbruchUndFehleingabeLassenDieAchsen) {
    for (const char* betrag : {"3.5", "0"}) {
        SCOPED_TRACE(betrag);
        Ortsdialog o;
        setze(o.dialog, BETRAG, betrag);
        klicke(o.dialog, BETRAG_KNOPF);
        if (std::string(betrag) == "0") {
            ok(o.dialog); // the box answers Cancel
        } else {
            abbruch(o.dialog);
        }
        EXPECT_EQ(o.achsen.ordinateMax, 2.0F);
        EXPECT_EQ(o.achsen.ordinateMin, -2.0F);
        EXPECT_EQ(o.komplex[1].betragPhase, 1);
    }
}

// The locus slider has no help topic of its own, the phasor slider shares
// that of the speed.
TEST(DlgOrt, HilfeDerEigenenElemente) {
    Ortsdialog o;
    frageHilfe(o.dialog, 1005, {PHASENKORREKTUR, BETRAG_KNOPF, PHASE_KNOPF, 1064, 1044, 1045});
    const std::vector<Hilfeanfrage> ort = {stichwort("Optionen für Ortskurve"), kontext(192), kontext(182),
                                           kontext(182), kontext(174), kontext(175)};
    EXPECT_EQ(o.hilfen.anfragen, ort);

    Anzeigestand s;
    CAusgoptkomplex zeiger(s.komplex, s.neuZeichnen());
    zeigen(zeiger);
    for (int id : {1063, 65423, 1046}) {
        f1(zeiger, id);
    }
    EXPECT_EQ(s.hilfen.anfragen, (std::vector<Hilfeanfrage>{kontext(175), kontext(175), kontext(174)}));
}

} // namespace
} // namespace signalwerk
