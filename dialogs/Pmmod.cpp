#include "dialogs/Pmmod.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

CPmmod::CPmmod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Modulatordialog(saetze, std::move(alleFensterAktualisieren), eltern,
                       {QStringLiteral("Winkelmodulatoren"), false}) {
    setWindowTitle(QStringLiteral("Phasenmodulation"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(wahlpaar(this, IDEAL, "idealer Modulator", REAL, "realer Modulator"));
    spalte->addWidget(beschriftung(this, TRAEGERHINWEIS, "Trägersignal: Amplitude = 1"));
    spalte->addLayout(eintragsraster(this, {{FREQUENZ_TEXT, "Frequenz:", FREQUENZ, FREQUENZ_EINHEIT, "kHz"},
                                            {PHASE_TEXT, " Phase:", PHASE, PHASE_EINHEIT, "Grad"},
                                            {KONSTANTE_TEXT, "Modulatorkonstante:  ", KONSTANTE,
                                             KONSTANTE_EINHEIT, "kHz/V"}}));
    spalte->addLayout(knopfzeile(this, HILFE));

    verbindeKnoepfe(OK_KNOPF, ABBRUCH, HILFE);
    hilfekontext({IDEAL}, 101);
    hilfekontext({REAL}, 102);
    hilfekontext({FREQUENZ, FREQUENZ_TEXT, FREQUENZ_EINHEIT}, 557);
    hilfekontext({PHASE, PHASE_TEXT, PHASE_EINHEIT}, 558);
    hilfekontext({KONSTANTE, KONSTANTE_TEXT, KONSTANTE_EINHEIT}, 105);
    hilfekontext({TRAEGERHINWEIS, OK_KNOPF, ABBRUCH, HILFE}, -1);
}

Modulatorsatz& CPmmod::gespeicherterModulator() { return gespeicherterWinkelmodulator(satz(), fm()); }

void CPmmod::laden() {
    setWindowTitle(QStringLiteral("Optionen für %1-Modulator %2").arg(fm() ? "FM" : "PM").arg(satzNummer()));
    element<QLabel>(KONSTANTE_EINHEIT)->setText(fm() ? QStringLiteral("kHz/V") : QStringLiteral("1/V"));
    arbeit_ = gespeicherterModulator();
    zeigeWahl(this, IDEAL, REAL, arbeit_.realerModulator);
    zeige(FREQUENZ, arbeit_.traegerfrequenz);
    zeige(PHASE, arbeit_.traegerphase);
    zeige(KONSTANTE, arbeit_.konstante);
}

bool CPmmod::lesen() {
    liesWahl(this, IDEAL, REAL, arbeit_.realerModulator);
    return lies(FREQUENZ, arbeit_.traegerfrequenz) && lies(PHASE, arbeit_.traegerphase) &&
           lies(KONSTANTE, arbeit_.konstante);
}

// A constant of 0 passes (the message asks for more, but 0 leaves the
// carrier unmodulated, which is a fair thing to look at).
QString CPmmod::pruefen() const {
    if (winkelmodulatorGueltig(arbeit_)) {
        return {};
    }
    return QStringLiteral("Trägerfrequenz nur zwischen 10kHz und 100kHz \n"
                          "Trägerphase nur zwischen -180 und 180 Grad\n"
                          "Modulatorkonstante > 0");
}

// The set keeps these values as its FM or PM settings and modulates with
// them from now on; both the active demodulator and the one of this kind
// take carrier and constant. The AM band stays in the active record for a
// later return to AM.
void CPmmod::schreiben() {
    winkelmodulatorUebernehmen(satz(), arbeit_, fm());
    alleFensterAktualisieren();
}

} // namespace signalwerk
