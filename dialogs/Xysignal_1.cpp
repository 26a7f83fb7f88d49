#include "dialogs/Xysignal_1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

#include "dialogs/layout/dialogregeln.h"
#include "platform/dialogdienst.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {
namespace {

// One column of the grid: heading, unit, the id of row 1, the values of the
// working copy it shows and their range (inclusive, in the shown sense).
struct Spalte {
    const char* ueberschrift;
    const char* einheit;
    int ersteId;
    std::array<float, KOEFFIZIENTEN> Koeffizientenwerte::*werte;
    Bereich bereich;
};

// In the order the fields are read.
const std::array<Spalte, 3> SPALTEN = {{
    {"Amplitude", "Volt", CXysignal::AMPLITUDE_ID, &Koeffizientenwerte::amplitude, KOEFFIZIENT_AMPLITUDE},
    {"Frequenz", "kHz", CXysignal::FREQUENZ_ID, &Koeffizientenwerte::frequenz, KOEFFIZIENT_FREQUENZ},
    {"Phase", "Grad", CXysignal::PHASE_ID, &Koeffizientenwerte::phase, KOEFFIZIENT_PHASE},
}};

template <class T>
T* mitId(T* element, int id) {
    element->setObjectName(QString::number(id));
    return element;
}

QLabel* zentriert(const char* text, QWidget* eltern) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

CXysignal::CXysignal(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                     Zufallsgenerator& generator)
    : Optionsdialog(eltern, {QStringLiteral("nach Koeffizienteneingabe"), false}), saetze_(saetze),
      alleFensterAktualisieren_(std::move(alleFensterAktualisieren)), generator_(generator) {
    baueAuf();
    verbindeKnoepfe(OK_ID, ABBRUCH_ID, HILFE_ID);
    const std::pair<int, void (Koeffizienteneingabe::*)()> fuellen[] = {
        {LOESCHEN_ID, &Koeffizienteneingabe::loeschen}, {RESET_ID, &Koeffizienteneingabe::reset}};
    for (auto [id, operation] : fuellen) {
        connect(element<QPushButton>(id), &QPushButton::clicked, this, [this, operation = operation] {
            (eingabe_.*operation)();
            zeigeArbeitskopie();
        });
    }
    connect(element<QPushButton>(ZUFALL_ID), &QPushButton::clicked, this, [this] {
        eingabe_.zufall(generator_);
        zeigeArbeitskopie();
    });
}

// Created in the order of the focus chain: the three fill buttons first, so
// that "Zufall" is the first control, then the fields column by column.
void CXysignal::baueAuf() {
    auto* gitter = new QGridLayout;
    const std::pair<int, const char*> fuellknoepfe[] = {
        {ZUFALL_ID, "Zufall"}, {LOESCHEN_ID, "Löschen"}, {RESET_ID, "Reset"}};
    int zeile = 3;
    for (auto [id, text] : fuellknoepfe) {
        auto* knopf = mitId(new QPushButton(QString::fromUtf8(text), this), id);
        knopf->setAutoDefault(false);
        gitter->addWidget(knopf, zeile++, 0);
    }
    for (int n = 1; n <= KOEFFIZIENTEN; ++n) {
        gitter->addWidget(zentriert(("Schwingung " + std::to_string(n)).c_str(), this), n, 1);
    }
    const int feldbreite = fontMetrics().horizontalAdvance(QStringLiteral("-0.0000"));
    int spalte = 2;
    for (const Spalte& s : SPALTEN) {
        gitter->addWidget(zentriert(s.ueberschrift, this), 0, spalte, 1, 2);
        for (int n = 1; n <= KOEFFIZIENTEN; ++n) {
            auto* feld = mitId(new QLineEdit(this), s.ersteId + n - 1);
            feld->setAlignment(Qt::AlignCenter);
            feld->setFixedWidth(feldbreite);
            gitter->addWidget(feld, n, spalte);
            gitter->addWidget(zentriert(s.einheit, this), n, spalte + 1);
        }
        spalte += 2;
    }

    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    const std::pair<int, const char*> knoepfe[] = {{OK_ID, "OK"}, {ABBRUCH_ID, "Abbruch"}, {HILFE_ID, "Hilfe"}};
    for (auto [id, text] : knoepfe) {
        knopfzeile->addWidget(mitId(new QPushButton(QString::fromUtf8(text), this), id));
    }
    knopfzeile->addStretch();
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(gitter);
    ganz->addLayout(knopfzeile);
}

Koeffizientensatz& CXysignal::koeffizienten() { return saetze_[index(satzAusWahl(satzwahl))].koeffizienten; }

void CXysignal::laden() {
    setWindowTitle(satzAusWahl(satzwahl) == Satz::Eins ? QStringLiteral("Parametersatz 1: Koeffizienteneingabe")
                                 : QStringLiteral("Parametersatz 2: Koeffizienteneingabe"));
    eingabe_.oeffnen(koeffizienten());
    zeigeArbeitskopie();
}

QWidget* CXysignal::fokusBeimOeffnen() const { return element<QPushButton>(ZUFALL_ID); }

void CXysignal::zeigeArbeitskopie() {
    const Koeffizientenwerte& werte = eingabe_.arbeitskopie();
    for (const Spalte& s : SPALTEN) {
        for (int n = 0; n < KOEFFIZIENTEN; ++n) {
            // + 0 turns the -0 of a negated zero phase into 0, so no "-0" shows.
            zeige(s.ersteId + n, (werte.*s.werte)[n] + 0.0F);
        }
    }
}

bool CXysignal::lesen() {
    Koeffizientenwerte& werte = eingabe_.arbeitskopie();
    for (const Spalte& s : SPALTEN) {
        for (int n = 0; n < KOEFFIZIENTEN; ++n) {
            if (!liesImBereich(s.ersteId + n, (werte.*s.werte)[n], s.bereich)) {
                return false;
            }
        }
    }
    return true;
}

// A number outside its range is reported at once, so that only the first
// failing field is named; the user corrects it and the next OK goes on.
bool CXysignal::liesImBereich(int id, float& feld, const Bereich& bereich) {
    float wert = 0.0F;
    if (!lies(id, wert)) {
        return false;
    }
    if (!bereich.enthaelt(wert)) {
        meldung(this, QString::fromUtf8(BEREICHSMELDUNG), QString::fromUtf8(FEHLEINGABE_TITEL),
                Symbol::Ausrufezeichen, Knoepfe::Ok);
        auto* e = element<QLineEdit>(id);
        e->setFocus();
        e->selectAll();
        return false;
    }
    feld = wert;
    return true;
}

void CXysignal::schreiben() {
    eingabe_.ok(koeffizienten());
    alleFensterAktualisieren_();
}

// "Abbruch", Escape and the close box: the set gets back what it held at
// opening, with the flag raised so that the next paint recomputes the
// source; the windows are not refreshed now.
void CXysignal::reject() {
    if (isVisible()) {
        eingabe_.abbruch(koeffizienten());
        zeigeArbeitskopie();
    }
    Optionsdialog::reject();
}

} // namespace signalwerk
