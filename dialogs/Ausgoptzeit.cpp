/*
 * Builds the display-options dialog of the two time-signal windows: one button group picks the
 * signal, a check box sets the cursor, and three fields give the abscissa's end and the ordinate's
 * range. laden copies the selected window's record into arbeit_ and fills the controls, lesen
 * reads them back, and pruefen bounds the time span. schreiben stores through the shared write and
 * redraws only that window.
 */
#include "dialogs/Ausgoptzeit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/basis/Anzeigebausteine.h"

namespace signalwerk {

namespace {
enum : int {
    OK = 1, ABBRUCH = 2, HILFE = 1003,
    AUSGABE = 1042, CURSOR = 540, SKALEN = 901,
    ABSZISSE_TEXT = 1037, ABSZISSE = 546, ABSZISSE_EINHEIT = 1038,
    ORDINATE_TEXT = 1039, VON_TEXT = 1040, VON = 547, BIS_TEXT = 1041, BIS = 548, BIS_EINHEIT = 193,
};
} // namespace

CAusgoptzeit::CAusgoptzeit(std::array<Ausgabeoptionen, 4>& optionen, std::function<void(int)> fensterNeuZeichnen,
                           QWidget* eltern)
    : Ausgabeoptionsdialog(eltern, "Optionen für Zeitsignal", optionen, std::move(fensterNeuZeichnen),
                            Fensterart::Zeitsignal1) {
    setWindowTitle(QStringLiteral("Ausgabeoptionen Zeitsignal"));
    auto* spalte = new QVBoxLayout(this);

    QGroupBox* ausgabe = gruppe(this, AUSGABE, "Ausgabe");
    auto* signale = new QVBoxLayout(ausgabe);
    signalwahl_ = knopfgruppe(ausgabe, signale,
                              {{541, "q(t)"}, {542, "s(t)"}, {543, "r(t)"}, {544, "v(t)"}, {545, "v(t) - q(t)"}});
    spalte->addWidget(ausgabe);
    spalte->addWidget(ankreuzfeld(this, CURSOR, "Cursor setzten"));

    QGroupBox* skalen = gruppe(this, SKALEN, "");
    auto* raster = new QGridLayout(skalen);
    // The label fixes the abscissa's start at 0; only its upper end has a field and is read back.
    raster->addWidget(beschriftung(skalen, ABSZISSE_TEXT, "Skalierung Abszisse von 0   bis:"), 0, 0, 1, 2);
    raster->addWidget(zahlenfeld(skalen, ABSZISSE), 0, 2);
    raster->addWidget(beschriftung(skalen, ABSZISSE_EINHEIT, "ms"), 0, 3);
    raster->addWidget(beschriftung(skalen, ORDINATE_TEXT, "Skalierung Ordinate"), 1, 0, 1, 4);
    // The ordinate's row in a layout of its own: its "bis:" stands with its
    // field, not in the column of the abscissa's.
    auto* ordinate = new QHBoxLayout;
    ordinate->addWidget(beschriftung(skalen, VON_TEXT, "linear von:"));
    ordinate->addWidget(zahlenfeld(skalen, VON));
    ordinate->addWidget(beschriftung(skalen, BIS_TEXT, "bis:"));
    ordinate->addWidget(zahlenfeld(skalen, BIS));
    ordinate->addWidget(beschriftung(skalen, BIS_EINHEIT, "Volt"));
    raster->addLayout(ordinate, 2, 0, 1, 4);
    spalte->addWidget(skalen);
    spalte->addLayout(knopfzeile(this, OK, ABBRUCH, HILFE));

    verbindeKnoepfe(OK, ABBRUCH, HILFE);
    hilfekontext({CURSOR}, 162);
    hilfekontext({ABSZISSE_TEXT, ABSZISSE, ABSZISSE_EINHEIT}, 171);
    hilfekontext({ORDINATE_TEXT, VON_TEXT, VON, BIS_TEXT, BIS, BIS_EINHEIT}, 172);
    hilfekontext({AUSGABE, 541, 542, 543, 544, 545}, 173);
    hilfekontext({SKALEN, OK, ABBRUCH, HILFE}, -1);
}

void CAusgoptzeit::laden() {
    setWindowTitle(fensterwahl == 1 ? QStringLiteral("Ausgabeoptionen für Signal 1")
                                    : QStringLiteral("Ausgabeoptionen für Signal 2"));
    arbeit_ = optionen_[fenster()];
    waehle(signalwahl_, arbeit_.signalwahl);
    element<QCheckBox>(CURSOR)->setChecked(arbeit_.cursorSetzen != 0);
    // abszisseMin is neither shown nor read here, so arbeit_ keeps the value loaded from the
    // record.
    zeige(ABSZISSE, arbeit_.abszisseMax);
    zeige(VON, arbeit_.ordinateMin);
    zeige(BIS, arbeit_.ordinateMax);
}

bool CAusgoptzeit::lesen() {
    liesWahl(signalwahl_, arbeit_.signalwahl);
    arbeit_.cursorSetzen = element<QCheckBox>(CURSOR)->isChecked() ? 1 : 0;
    // Stops at the first field that cannot be read, leaving the remaining values of arbeit_
    // unchanged and returning false.
    return lies(ABSZISSE, arbeit_.abszisseMax) && lies(VON, arbeit_.ordinateMin) && lies(BIS, arbeit_.ordinateMax);
}

QString CAusgoptzeit::pruefen() const {
    // The span runs from 0.1 to 2 ms inclusive: 0.05 fails, 2.0 passes. The ordinate has no
    // bounds, only ymin < ymax.
    const bool gut = arbeit_.abszisseMax >= 0.1F && arbeit_.abszisseMax <= 2.0F && arbeit_.ordinateMin < arbeit_.ordinateMax;
    return gut ? QString() : QStringLiteral("Abzissenwerte: 0.1 ms <= x <= 2 ms \nOrdinatewerte: ymin < ymax");
}

// Only the window whose record changed is redrawn.
void CAusgoptzeit::schreiben() {
    gemeinsameSchreiben();
    // fenster() indexes the four-entry options array, the same number the redraw callback takes.
    neuZeichnen(fenster());
}

} // namespace signalwerk
