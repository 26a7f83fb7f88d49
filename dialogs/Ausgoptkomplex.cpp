/*
 * Builds the options dialog of the phasor-diagram window on top of the shared complex-options
 * dialog. The base supplies the magnitude, speed, slider and trace controls and edits the first of
 * the two records. This file adds only the time-signal box, the button row and the help topics.
 */
#include "dialogs/Ausgoptkomplex.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "dialogs/basis/Anzeigebausteine.h"

namespace signalwerk {

namespace {
enum : int {
    OK = 1, ABBRUCH = 2, HILFE = 1004,
    BETRAG_TEXT = 1046, BETRAG = 585, TEMPO_TEXT = 65423, TEMPO = 587, REGLER = 1063, SPUR = 586, ZEITSIGNAL = 588,
};
} // namespace

CAusgoptkomplex::CAusgoptkomplex(std::array<Komplexoptionen, 2>& komplexoptionen,
                                 std::function<void(int)> fensterNeuZeichnen, QWidget* eltern)
    : Komplexoptionsdialog(eltern, "Optionen für Zeigerdiagramm", {BETRAG, TEMPO, REGLER, SPUR, ZEITSIGNAL},
                            komplexoptionen[0], std::move(fensterNeuZeichnen), Fensterart::Zeigerdiagramm) {
    QGridLayout* raster = gemeinsameElemente(BETRAG_TEXT, TEMPO_TEXT);
    // The time-signal box takes row 4 of the shared grid, across its first two columns.
    raster->addWidget(ankreuzfeld(this, ZEITSIGNAL, "Zeitsignal (ja/nein)", true), 4, 0, 1, 2);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addLayout(knopfzeile(this, OK, ABBRUCH, HILFE));

    verbindeKnoepfe(OK, ABBRUCH, HILFE);
    hilfekontext({BETRAG_TEXT, BETRAG}, 174);
    hilfekontext({TEMPO_TEXT, TEMPO, REGLER}, 175);
    hilfekontext({SPUR}, 176);
    hilfekontext({ZEITSIGNAL}, 177);
    hilfekontext({OK, ABBRUCH, HILFE}, -1);
}

} // namespace signalwerk
