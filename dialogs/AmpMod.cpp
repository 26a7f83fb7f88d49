#include "dialogs/AmpMod.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

namespace {

constexpr int BANDELEMENTE[] = {CAmpMod::VON_TEXT, CAmpMod::VON, CAmpMod::BIS_TEXT, CAmpMod::BIS, CAmpMod::BIS_EINHEIT};

// The band the filter passes is the sideband's: 20 kHz beside the carrier,
// within the spectrum's 0 to 120 kHz.
constexpr float SEITENBANDBREITE = 20.0F;

} // namespace

CAmpMod::CAmpMod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Modulatordialog(saetze, std::move(alleFensterAktualisieren), eltern,
                       {QStringLiteral("Amplitudenmodulator"), false}) {
    setWindowTitle(QStringLiteral("Amplitudenmodulation"));
    aufbauen();
    verbindeKnoepfe(OK_KNOPF, ABBRUCH, HILFE);
    hilfekontext({FREQUENZ_TEXT, FREQUENZ_EINHEIT, FREQUENZ}, 634);
    hilfekontext({PHASE_TEXT, PHASE_EINHEIT, PHASE}, 179);
    hilfekontext({GLEICHANTEIL_TEXT, GLEICHANTEIL_EINHEIT, GLEICHANTEIL}, 636);
    hilfekontext({ZSB, ESB, OSB, USB, VON, BIS, VON_TEXT, BIS_TEXT, BIS_EINHEIT}, 180);
    hilfekontext({TRAEGERHINWEIS, OK_KNOPF, ABBRUCH, HILFE}, -1);
}

void CAmpMod::aufbauen() {
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(wahlpaar(this, ZSB, "ZSB", ESB, "ESB"));
    auto* seitenbaender = new QHBoxLayout;
    seitenbaender->addWidget(schaltknopf(this, OSB, "OSB"));
    seitenbaender->addWidget(schaltknopf(this, USB, "USB"));
    spalte->addLayout(seitenbaender);
    auto* band = new QHBoxLayout;
    band->addWidget(beschriftung(this, VON_TEXT, "von:"));
    band->addWidget(zahlenfeld(this, VON));
    band->addWidget(beschriftung(this, BIS_TEXT, "kHz     bis:"));
    band->addWidget(zahlenfeld(this, BIS));
    band->addWidget(beschriftung(this, BIS_EINHEIT, "kHz"));
    spalte->addLayout(band);
    spalte->addWidget(beschriftung(this, TRAEGERHINWEIS, "Trägersignal: Amplitude = 1"));
    spalte->addLayout(eintragsraster(this, {{FREQUENZ_TEXT, "Frequenz:", FREQUENZ, FREQUENZ_EINHEIT, "kHz"},
                                            {PHASE_TEXT, " Phase:", PHASE, PHASE_EINHEIT, "Grad"},
                                            {GLEICHANTEIL_TEXT, "Gleichanteil:", GLEICHANTEIL,
                                             GLEICHANTEIL_EINHEIT, "V"}}));
    spalte->addLayout(knopfzeile(this, HILFE));

    connect(element<QRadioButton>(ZSB), &QRadioButton::clicked, this, [this] { bandFreigeben(false); });
    connect(element<QRadioButton>(ESB), &QRadioButton::clicked, this, [this] { bandFreigeben(true); });
    connect(element<QPushButton>(OSB), &QPushButton::clicked, this, [this] { seitenband(true); });
    connect(element<QPushButton>(USB), &QPushButton::clicked, this, [this] { seitenband(false); });
}

void CAmpMod::laden() {
    setWindowTitle(QStringLiteral("Optionen für AM-Modulator %1").arg(satzNummer()));
    arbeit_ = satz().amModulator;
    zeigeFelder();
}

void CAmpMod::zeigeFelder() {
    zeigeWahl(this, ZSB, ESB, arbeit_.esb);
    bandFreigeben(arbeit_.esb == 1);
    zeige(VON, arbeit_.bandpassVon);
    zeige(BIS, arbeit_.bandpassBis);
    zeige(FREQUENZ, arbeit_.traegerfrequenz);
    zeige(PHASE, arbeit_.traegerphase);
    zeige(GLEICHANTEIL, arbeit_.konstante);
}

void CAmpMod::bandFreigeben(bool frei) {
    for (int id : BANDELEMENTE) {
        element<QWidget>(id)->setEnabled(frei);
    }
}

// "OSB"/"USB": single sideband with the band from the carrier frequency as
// typed; a carrier out of range is left for OK to refuse.
void CAmpMod::seitenband(bool oberes) {
    if (!lesen()) {
        return;
    }
    const float f = arbeit_.traegerfrequenz;
    if (oberes) {
        arbeit_.bandpassVon = f;
        arbeit_.bandpassBis = std::min(f + SEITENBANDBREITE, SPEKTRUM.groesster);
    } else {
        arbeit_.bandpassBis = f;
        arbeit_.bandpassVon = std::max(f - SEITENBANDBREITE, SPEKTRUM.kleinster);
    }
    arbeit_.esb = 1;
    zeigeFelder();
}

bool CAmpMod::lesen() {
    liesWahl(this, ZSB, ESB, arbeit_.esb);
    return lies(VON, arbeit_.bandpassVon) && lies(BIS, arbeit_.bandpassBis) &&
           lies(FREQUENZ, arbeit_.traegerfrequenz) && lies(PHASE, arbeit_.traegerphase) &&
           lies(GLEICHANTEIL, arbeit_.konstante);
}

// The band is checked whether or not "ESB" is chosen. The Gleichanteil may
// be any number.
QString CAmpMod::pruefen() const {
    if (amModulatorGueltig(arbeit_)) {
        return {};
    }
    return QStringLiteral("Trägerfrequenz nur zwischen 10 kHz und 100 kHz \n"
                          "Trägerphase nur zwischen -180 und 180 Grad\n"
                          "Frequenzwerte für Bandpass nur zwischen 0 kHz und 120 kHz\n"
                          "untere Bandgrenze <= obere Bandgrenze");
}

// The set keeps these values as its AM settings and modulates with them
// from now on; the demodulators take the carrier (the AM demodulator's
// record not the Gleichanteil, which only the active one follows).
void CAmpMod::schreiben() {
    amModulatorUebernehmen(satz(), arbeit_);
    alleFensterAktualisieren();
}

} // namespace signalwerk
