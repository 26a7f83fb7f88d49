/*
 * Draws time windows 1 and 2: each paint lays out fixed axes, computes the chain, draws the chosen
 * signal of every active parameter set as a polyline and titles the window. The cursor routines
 * read the chosen buffer of both sets at one sample index, using set 1's sample times for the
 * pixel column through the record's curve scale. The difference readout sets up the time mapping
 * only to find the axis labels its box must avoid, then draws on the direct surface.
 */
#include "plots/Zeitsignal.h"

#include "plots/Achse1.h"
#include "plots/Datenexport.h"

namespace signalwerk {

// The five names follow signalwahl 0..4, the same order as gewaehltesZeitsignal; window 2 with
// choice 3 gives "Fenster 2: Sinkensignal v(t)".
QString zeitsignaltitel(int fensternummer, int signalwahl) {
    static const char* const signalnamen[] = {
        "Quellensignal q(t)", "Sendesignal s(t)", "Empfangssignal r(t)", "Sinkensignal v(t)",
        "Differenzsignal v(t)-q(t)",
    };
    // Outside 0..4 the empty string tells the caller to leave the title and draw no curve.
    if (signalwahl < 0 || signalwahl > 4) {
        return {};
    }
    return QStringLiteral("Fenster %1: %2").arg(fensternummer).arg(QLatin1String(signalnamen[signalwahl]));
}

const Abtastsignal* gewaehltesZeitsignal(const Signalsatz& signale, int signalwahl) {
    switch (signalwahl) {
    case 0: return &signale.q;
    case 1: return &signale.s;
    case 2: return &signale.r;
    case 3: return &signale.v;
    case 4: return &signale.vMinusQ;
    default: return nullptr;
    }
}

int zeichneZeitverlauf(Zeichenflaeche& f, const Ausgabeoptionen& o, std::span<const float, ZEITPUNKTE> t,
                       std::span<const float, ZEITPUNKTE> wert, Satz satz) {
    return zeichneKurvenzug(f, kurvenzug(o, ZEITRASTER, t, wert), qfarbe(satzfarbe(satz)));
}

Cursoranzeige zeitdifferenzenanzeige(Zeichenflaeche& f, const Ausgabeoptionen& o, const Differenzanzeige& d,
                                     bool aktiv1) {
    const QSize client = f.clientgroesse();
    std::vector<Pixelfeld> beschriftungen;
    {
        // The mapping and label fields are taken while sicherung lives, so the direct surface
        // keeps the state it had before this block.
        Auswahlsicherung sicherung(f);
        abbildungZeit(f, client, ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
        beschriftungen = beschriftungsfelder(f, achsenlayoutZeit(o, EINHEIT_ZEIT));
    }
    Cursoranzeige anzeige = differenzenanzeige(client.height(), d, false, aktiv1);
    freihalten(anzeige, anzeigemass(f), beschriftungen);
    return anzeige;
}

// --- Zeitsignalanzeige -------------------------------------------------------

Zeitsignalanzeige::Zeitsignalanzeige(Rahmenzugriff& rahmen, Fensterart fenster, QWidget* eltern)
    : Plotanzeige(rahmen, eltern), fenster_(fenster) {}

Ausgabeoptionen& Zeitsignalanzeige::optionen() {
    return rahmen().ausgabeoptionenVon(fenster_);
}

Datentabelle Zeitsignalanzeige::daten() {
    rahmen().berechneAlles();
    return zeitsignalDaten(optionen(), rahmen().saetze());
}

void Zeitsignalanzeige::zeichnePlot(Zeichenflaeche& f) {
    const Ausgabeoptionen o = optionen();
    abbildungZeit(f, f.clientgroesse(), ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
    // The axes first: they stand while the chain is computed.
    const Achsenlayout achsen = achsenlayoutZeit(o, EINHEIT_ZEIT);
    zeichneAchsen(f, achsen, Achsenteil::Striche);
    rahmen().berechneAlles();

    // A non-empty title means signalwahl is 0..4, so the dereference below gets a buffer for every
    // set.
    const QString titel = zeitsignaltitel(fensternummer(fenster_), o.signalwahl);
    if (!titel.isEmpty()) {
        setzeTitel(titel);
        // Set 2 is drawn over set 1.
        const Parametersaetze& saetze = rahmen().saetze();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            if (istAktiv(saetze[index(satz)])) {
                const Abtastsignal& signal = *gewaehltesZeitsignal(saetze[index(satz)].signale, o.signalwahl);
                zeichneZeitverlauf(f, o, signal.t, signal.wert, satz);
            }
        }
    }
    // The labels come after the curves so that no curve covers them.
    zeichneAchsen(f, achsen, Achsenteil::Beschriftungen);
}

int Zeitsignalanzeige::bewegeCursor(Cursorereignis ereignis, int taste) {
    const Parametersaetze& saetze = rahmen().saetze();
    const int wahl = optionen().signalwahl;
    const Abtastsignal* signal1 = gewaehltesZeitsignal(saetze[0].signale, wahl);
    const Abtastsignal* signal2 = gewaehltesZeitsignal(saetze[1].signale, wahl);
    // Both pointers come from the same choice, so they are null together; the cursor then stays
    // where it was.
    if (!signal1 || !signal2) {
        // No curve, nothing to read off.
        return letzteCursorposition();
    }
    // All buffers share the sample times; set 1's stand for both sets.
    return aktualisiereZeitCursor(cursoranfrage(ereignis, taste), signal1->t.data(), signal1->wert.data(),
                                  signal2->wert.data(), istAktiv(saetze[0]), istAktiv(saetze[1]));
}

// The sample the time cursor stands on, with the values of both sets. Only
// a sample the line stands on: beyond the shown time the line stayed
// behind and the readout shows nothing.
std::optional<Cursorablesung> Zeitsignalanzeige::ablesung() {
    const Cursorgedaechtnis& g = rahmen().cursorgedaechtnisse().zeit;
    std::optional<Cursorablesung> a = ablesungBei(g.index);
    // g.x is the column stored with the index; a change of the record's scale that moves this
    // sample to another column drops the readout.
    if (a && a->x != g.x) {
        a.reset();
    }
    return a;
}

std::optional<Cursorablesung> Zeitsignalanzeige::ablesungBei(int i) {
    const Parametersaetze& saetze = rahmen().saetze();
    const int wahl = optionen().signalwahl;
    const Abtastsignal* signal1 = gewaehltesZeitsignal(saetze[0].signale, wahl);
    const Abtastsignal* signal2 = gewaehltesZeitsignal(saetze[1].signale, wahl);
    const Kurvenskala s = kurvenskala(optionen(), ZEITRASTER);
    // Valid indices are 0 to ZEITPUNKTE - 1; without a usable scale no column can be computed.
    if (!signal1 || !signal2 || i < 0 || i >= ZEITPUNKTE || !s.gueltig) {
        return std::nullopt;
    }
    const int x = s.x(signal1->t[i]);
    // A sample mapped left of 0 or past ZEITACHSE_ENDE lies outside the drawn time axis.
    if (x < 0 || x > ZEITACHSE_ENDE) {
        return std::nullopt;
    }
    // The time is shown in ms; both sets' values are taken at the same index whether or not a set
    // is active.
    return Cursorablesung{i, x, signal1->t[i] * MS_PRO_SEKUNDE, signal1->wert[i], signal2->wert[i]};
}

// The shown samples over the pixels of the time axis.
double Zeitsignalanzeige::indizesProPixel() {
    // With 600 samples in the picture over an axis of 300 pixels the cursor moves 2 indices per
    // pixel; an axis of no pixels gives 0 instead of a division by zero.
    const double breite = achsenpixel(width(), ZEITACHSE_ENDE, ZEIT_AUSDEHNUNG_X);
    return breite > 0 ? zeitpunkteImBild(optionen().abszisseMax) / breite : 0;
}

void Zeitsignalanzeige::zeichneBezug(Zeichenflaeche& f, const Cursorablesung& bezug) {
    // The mapping is set here so that bezug.x, a logical column, lands on the same pixel as in
    // zeichnePlot.
    abbildungZeit(f, f.clientgroesse(), ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
    zeichneBezugslinie(f, bezug.x);
}

void Zeitsignalanzeige::zeigeDifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug) {
    const Parametersaetze& saetze = rahmen().saetze();
    // The readout is drawn straight onto the widget, outside a plot repaint.
    Zeichenflaeche& f = direkteFlaeche();
    zeichneAnzeige(f, zeitdifferenzenanzeige(f, optionen(),
                                             zeitdifferenzen(mess, bezug, istAktiv(saetze[0]), istAktiv(saetze[1])),
                                             istAktiv(saetze[0])));
}

// --- The windows ---------------------------------------------------------------

CZeitsignal1::CZeitsignal1(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Zeitsignal1, QStringLiteral("Zeitsignal1"), new Zeitsignalanzeige(r, Fensterart::Zeitsignal1)) {}

// qobject_cast yields nullptr if widget() is not a Zeitsignalanzeige.
Zeitsignalanzeige* CZeitsignal1::anzeige() const { return qobject_cast<Zeitsignalanzeige*>(widget()); }

CZeitsignal2::CZeitsignal2(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Zeitsignal2, QStringLiteral("Zeitsignal2"), new Zeitsignalanzeige(r, Fensterart::Zeitsignal2)) {}

Zeitsignalanzeige* CZeitsignal2::anzeige() const { return qobject_cast<Zeitsignalanzeige*>(widget()); }

} // namespace signalwerk
