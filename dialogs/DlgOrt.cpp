/*
 * Builds the options dialog of the locus window on top of the shared complex-options base. The
 * base gets the ids of the magnitude, speed, slider, trace and time-course controls and edits
 * `komplexoptionen[1]`. This class adds a phase-correction box and a magnitude/phase button pair.
 * Its three hooks load, read and write only those extras, and on writing also set the trace panes'
 * ordinate.
 */
#include "dialogs/DlgOrt.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "dialogs/basis/Anzeigebausteine.h"

namespace signalwerk {

namespace {
enum : int {
    OK = 1, ABBRUCH = 2, HILFE = 1005,
    BETRAG_TEXT = 1044, BETRAG = 625, TEMPO_TEXT = 1045, TEMPO = 624, REGLER = 1064,
    SPUR = 623, PHASENKORREKTUR = 1049, ZEITVERLAUF = 622, BETRAG_KNOPF = 1017, PHASE_KNOPF = 1018,
};
} // namespace

CDlgOrt::CDlgOrt(std::array<Komplexoptionen, 2>& komplexoptionen, Ortsverlaufsachsen& achsen,
                 std::function<void(int)> fensterNeuZeichnen, QWidget* eltern)
    : Komplexoptionsdialog(eltern, "Optionen für Ortskurve", {BETRAG, TEMPO, REGLER, SPUR, ZEITVERLAUF},
                            komplexoptionen[1], std::move(fensterNeuZeichnen), Fensterart::Ortskurve),
      achsen_(achsen) {
    // This class's own rows go into rows 4, 5 and 6 of the grid that the base returns.
    QGridLayout* raster = gemeinsameElemente(BETRAG_TEXT, TEMPO_TEXT);
    raster->addWidget(ankreuzfeld(this, PHASENKORREKTUR, "mit Phasenkorrektur (ja/nein)", true), 4, 0, 1, 2);
    // ZEITVERLAUF is built here, but it is also in the base's id list, so the base loads and reads
    // it by that id.
    raster->addWidget(ankreuzfeld(this, ZEITVERLAUF, "Zeitverlauf (ja/nein)", true), 5, 0, 1, 2);
    auto* knoepfe = new QVBoxLayout;
    // betragPhase_ must be set here before any loading, because `waehle` and `liesWahl` use it.
    betragPhase_ = knopfgruppe(this, knoepfe, {{BETRAG_KNOPF, "Betrag"}, {PHASE_KNOPF, "Phasenverlauf"}}, true);
    raster->addLayout(knoepfe, 6, 0, 1, 2);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addLayout(knopfzeile(this, OK, ABBRUCH, HILFE));

    verbindeKnoepfe(OK, ABBRUCH, HILFE);
    hilfekontext({BETRAG_TEXT, BETRAG}, 174);
    hilfekontext({TEMPO_TEXT, TEMPO}, 175);
    hilfekontext({PHASENKORREKTUR}, 192);
    hilfekontext({SPUR}, 176);
    hilfekontext({ZEITVERLAUF}, 177);
    hilfekontext({BETRAG_KNOPF, PHASE_KNOPF}, 182);
    // Each call gives one help number to a group of ids; OK, Abbruch and Hilfe get -1.
    hilfekontext({OK, ABBRUCH, HILFE}, -1);
}

void CDlgOrt::zusatzLaden() {
    element<QCheckBox>(PHASENKORREKTUR)->setChecked(arbeit_.phasenkorrektur != 0);
    waehle(betragPhase_, arbeit_.betragPhase);
}

void CDlgOrt::zusatzLesen() {
    // Stored as 1 or 0, to match the `!= 0` test in zusatzLaden.
    arbeit_.phasenkorrektur = element<QCheckBox>(PHASENKORREKTUR)->isChecked() ? 1 : 0;
    liesWahl(betragPhase_, arbeit_.betragPhase);
}

// The trace panes show the magnitude range the locus shows.
void CDlgOrt::zusatzSchreiben() {
    satz_.betragPhase = arbeit_.betragPhase;
    satz_.phasenkorrektur = arbeit_.phasenkorrektur;
    // The ordinate is symmetric about zero: a maxBetrag of 2.5 gives the range -2.5 to 2.5.
    achsen_.ordinateMax = arbeit_.maxBetrag;
    achsen_.ordinateMin = -arbeit_.maxBetrag;
}

} // namespace signalwerk
