/*
 * Draws spectrum windows 3 and 4. Each paint brings the sets' buffers up to date through the frame
 * and sets the window title. It then draws the axis ticks, the stems of the chosen spectrum and
 * the axis labels, in one diagram for a single active set or in an upper and a lower diagram when
 * both sets are active. The equivalent low-pass representation draws a plus and a minus half, and
 * the others draw one spectrum. The cursor and reference-cursor methods read the same spectra
 * through linienhaelften, and two buttons at the bottom right open the Bessel window and a message
 * with the signal's characteristic values.
 */
#include "plots/Spektrum.h"

#include <QPushButton>

#include <array>
#include <optional>

#include "core/kennwerte.h"
#include "platform/bildschirmtext.h"
#include "platform/dialogdienst.h"
#include "plots/Achse1.h"
#include "plots/Datenexport.h"

namespace signalwerk {

namespace {

// Size of each of the two buttons, which are stacked in the bottom right corner of the area.
constexpr int KNOPFBREITE = 60;
constexpr int KNOPFHOEHE = 25;

// Construction paths of the complex representation.
const Stift KONSTRUKTIONSSTIFT{QColor(63, 63, 63), 1, Linienart::Gepunktet};

// Draws what the layout worked out: per frequency the dotted construction
// paths of the complex representation, then the lines in the set's colour.
void zeichneStiele(Zeichenflaeche& f, const Stiellayout& layout, QColor farbe) {
    auto qpunkt = [](Logischpunkt p) { return QPoint(p.x, p.y); };
    for (const Stielgruppe& g : layout.gruppen) {
        // Construction paths exist only in the complex representation; they are drawn before the
        // stems, so the coloured lines lie on top of them.
        if (layout.komplex) {
            f.waehleStift(KONSTRUKTIONSSTIFT);
            for (const Linienzug& pfad : g.pfade) {
                // Each path must hold at least one point, since front() is read before the loop.
                f.bewegeZu(pfad.front().x, pfad.front().y);
                for (std::size_t i = 1; i < pfad.size(); ++i) {
                    f.linieZu(pfad[i].x, pfad[i].y);
                }
            }
        }
        // The stem pen is chosen again for every group, because the construction pen may have
        // replaced it.
        f.waehleStift(Stift{farbe, 1, Linienart::Durchgezogen});
        for (const auto& linie : g.linien) {
            f.linie(qpunkt(linie[0]), qpunkt(linie[1]));
        }
    }
}

void spektrumlinien(Zeichenflaeche& f, const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& s,
                    QColor farbe) {
    zeichneStiele(f, spektrumstiele(o, d, s), farbe);
}

void tiefpasslinien(Zeichenflaeche& f, const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& plus,
                    const Linienspektrum& minus, QColor farbe) {
    zeichneStiele(f, tiefpassstiele(o, d, plus, minus), farbe);
}

// When only one set is active, aktiv2 picks its colour: set 2's colour when set 2 is the active
// one, otherwise set 1's.
QColor einzelfarbe(bool aktiv2) { return qfarbe(satzfarbe(aktiv2 ? Satz::Zwei : Satz::Eins)); }

} // namespace

// --- Titles and buffers ---------------------------------------------------------

QString spektrumtitel(int fensternummer, const Ausgabeoptionen& o) {
    // Indexed by signalwahl; a value outside these five gives an empty title, and zeichnePlot then
    // keeps the window's old title.
    static const std::array<const char*, 5> signale = {"Spektrum Q(f)", "Spektrum S(f)", "Spektrum R(f)",
                                                       "Spektrum V(f)", "Differenzspektrum V(f)-Q(f)"};
    static const std::array<const char*, 4> darstellungen = {"komplex", "Betrag", "Realteil", "Imaginärteil"};
    if (o.signalwahl < 0 || o.signalwahl >= static_cast<int>(signale.size())) {
        return {};
    }
    const auto titel = [&](const char* zusatz) {
        return QStringLiteral("Fenster %1: %2 (%3)")
            .arg(fensternummer)
            .arg(QString::fromUtf8(signale[o.signalwahl]), QString::fromUtf8(zusatz));
    };
    QString ergebnis;
    // The darstellungII suffix is the default; a darstellungII out of range leaves the title empty
    // unless the Tiefpass or analytic override below applies.
    if (o.darstellungII >= 0 && o.darstellungII < static_cast<int>(darstellungen.size())) {
        ergebnis = titel(darstellungen[o.darstellungII]);
    }
    // For the transmitted and received signal, darstellungI replaces the suffix: the equivalent
    // low-pass or analytic representation is named instead of komplex, Betrag and so on.
    if (o.signalwahl == SENDESIGNAL || o.signalwahl == EMPFANGSSIGNAL) {
        if (o.darstellungI == DARSTELLUNG_TIEFPASS) {
            ergebnis = titel("äquivalenter TP");
        } else if (o.darstellungI == DARSTELLUNG_ANALYTISCH) {
            ergebnis = titel("analytisches Signal");
        }
    }
    return ergebnis;
}

bool tiefpassdarstellung(const Ausgabeoptionen& o) {
    return (o.signalwahl == SENDESIGNAL || o.signalwahl == EMPFANGSSIGNAL) && o.darstellungI == DARSTELLUNG_TIEFPASS;
}

// Only S and R have an analytic spectrum; every other signal ignores darstellungI. An unknown
// signalwahl yields nullptr.
const Linienspektrum* gewaehltesSpektrum(const Signalsatz& s, int signalwahl, int darstellungI) {
    const bool analytisch = darstellungI == DARSTELLUNG_ANALYTISCH;
    switch (signalwahl) {
    case QUELLENSIGNAL: return &s.Q;
    case SENDESIGNAL: return analytisch ? &s.SAnalytisch : &s.S;
    case EMPFANGSSIGNAL: return analytisch ? &s.RAnalytisch : &s.R;
    case SINKENSIGNAL: return &s.V;
    case DIFFERENZSIGNAL: return &s.VMinusQ;
    default: return nullptr;
    }
}

// Every signalwahl other than SENDESIGNAL yields R's halves, so callers must first check
// tiefpassdarstellung, which limits it to S or R.
std::pair<const Linienspektrum*, const Linienspektrum*> tiefpasshaelften(const Signalsatz& s, int signalwahl) {
    if (signalwahl == SENDESIGNAL) {
        return {&s.STiefpassPlus, &s.STiefpassMinus};
    }
    return {&s.RTiefpassPlus, &s.RTiefpassMinus};
}

// --- Line drawing -----------------------------------------------------------------

void zeichneSpektrum(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& spektrum, bool aktiv2) {
    // The options are taken by value; without a diagram for them nothing is drawn.
    const auto d = einzeldiagramm(o);
    if (!d) {
        return;
    }
    Auswahlsicherung sicherung(f);
    spektrumlinien(f, o, *d, spektrum, einzelfarbe(aktiv2));
}

void zeichneSpektrenDoppelt(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& satz1,
                            const Linienspektrum& satz2) {
    // Both diagrams are needed; if either is missing, neither set is drawn.
    const auto oben = oberesDiagramm(o);
    const auto unten = unteresDiagramm(o);
    if (!oben || !unten) {
        return;
    }
    Auswahlsicherung sicherung(f);
    // Set 1 always goes in the upper diagram and set 2 in the lower one, each in its fixed set
    // colour.
    spektrumlinien(f, o, *oben, satz1, qfarbe(satzfarbe(Satz::Eins)));
    spektrumlinien(f, o, *unten, satz2, qfarbe(satzfarbe(Satz::Zwei)));
}

void zeichneTiefpass(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& plus, const Linienspektrum& minus,
                     bool aktiv2) {
    const auto d = einzeldiagramm(o);
    if (!d) {
        return;
    }
    Auswahlsicherung sicherung(f);
    tiefpasslinien(f, o, *d, plus, minus, einzelfarbe(aktiv2));
}

void zeichneTiefpassDoppelt(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& plus1,
                            const Linienspektrum& minus1, const Linienspektrum& plus2, const Linienspektrum& minus2) {
    const auto oben = oberesDiagramm(o);
    const auto unten = unteresDiagramm(o);
    if (!oben || !unten) {
        return;
    }
    Auswahlsicherung sicherung(f);
    tiefpasslinien(f, o, *oben, plus1, minus1, qfarbe(satzfarbe(Satz::Eins)));
    tiefpasslinien(f, o, *unten, plus2, minus2, qfarbe(satzfarbe(Satz::Zwei)));
}

// --- The window -------------------------------------------------------------------

Spektrumanzeige::Spektrumanzeige(Rahmenzugriff& rahmen, Fensterart fenster, QWidget* eltern)
    : Plotanzeige(rahmen, eltern), fenster_(fenster) {
    besselknopf_ = new QPushButton(QStringLiteral("Bessel"), this);
    besselknopf_->setObjectName(QString::number(KNOPF_BESSEL));
    werteknopf_ = new QPushButton(QStringLiteral("Werte"), this);
    werteknopf_->setObjectName(QString::number(KNOPF_WERTE));
    connect(besselknopf_, &QPushButton::clicked, this, &Spektrumanzeige::besselZeigen);
    connect(werteknopf_, &QPushButton::clicked, this, &Spektrumanzeige::werteZeigen);
    // The buttons are placed before they are shown, so they never appear at the origin.
    knoepfeSetzen();
    besselknopf_->show();
    werteknopf_->show();
}

Ausgabeoptionen& Spektrumanzeige::optionen() {
    return rahmen().ausgabeoptionenVon(fenster_);
}

Datentabelle Spektrumanzeige::daten() {
    // The buffers are brought up to date first, so the exported table matches what a fresh paint
    // would show.
    rahmen().berechneAlles();
    return spektrumDaten(optionen(), rahmen().saetze());
}

void Spektrumanzeige::knoepfeSetzen() {
    const int w = width();
    const int h = height();
    // For a 560 × 360 area the Bessel button spans (500, 310) to (560, 335), and the Werte button
    // lies directly below it from y 335 to 360.
    besselknopf_->setGeometry(w - KNOPFBREITE, h - 2 * KNOPFHOEHE, KNOPFBREITE, KNOPFHOEHE);
    werteknopf_->setGeometry(w - KNOPFBREITE, h - KNOPFHOEHE, KNOPFBREITE, KNOPFHOEHE);
}

// The Bessel window leaves both buttons in reach.
void Spektrumanzeige::besselZeigen() {
    // The rectangle of both buttons is mapped to global screen coordinates, as besselfensterZeigen
    // expects, so the new window keeps both buttons reachable.
    const QRect knoepfe = besselknopf_->geometry().united(werteknopf_->geometry());
    rahmen().besselfensterZeigen(QRect(mapToGlobal(knoepfe.topLeft()), knoepfe.size()));
}

void Spektrumanzeige::werteZeigen() {
    // The message appears only when the characteristic values say they are to be shown for the
    // chosen signal.
    const Kennwerte werte = kennwerte(optionen().signalwahl, rahmen().saetze());
    if (werte.zeigen) {
        meldung(rahmen().hauptfenster(), bildschirmtext(werte.text), bildschirmtext(werte.titel),
                Symbol::Information, Knoepfe::Ok);
    }
}

void Spektrumanzeige::resizeEvent(QResizeEvent* ereignis) {
    Plotanzeige::resizeEvent(ereignis);
    // The base class renews the picture; the buttons then follow the new bottom right corner.
    knoepfeSetzen();
}

void Spektrumanzeige::zeichnePlot(Zeichenflaeche& f) {
    // The buttons are also placed on every paint, so their position follows the current size even
    // without a resize event.
    knoepfeSetzen();
    abbildungMitte(f, f.clientgroesse(), SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    rahmen().berechneAlles();

    const Ausgabeoptionen o = optionen();
    // An empty title leaves the window's current title in place.
    if (const QString titel = spektrumtitel(fensternummer(fenster_), o); !titel.isEmpty()) {
        setzeTitel(titel);
    }
    if (o.signalwahl < QUELLENSIGNAL || o.signalwahl > DIFFERENZSIGNAL) {
        return; // no signal named: the coordinates only
    }
    const Parametersaetze& saetze = rahmen().saetze();
    const bool aktiv1 = istAktiv(saetze[0]);
    const bool aktiv2 = istAktiv(saetze[1]);
    const bool komplex = o.darstellungII == DARSTELLUNG_KOMPLEX;
    const bool tiefpass = tiefpassdarstellung(o);
    const Signalsatz& s1 = saetze[0].signale;
    const Signalsatz& s2 = saetze[1].signale;

    // With no active set, only the mapping and the title are done; not even the axes are drawn.
    if (!aktiv1 && !aktiv2) {
        return;
    }
    const Spektrumart art = komplex ? Spektrumart::Komplex : Spektrumart::Einfach;
    // Two active sets get the double layout with an upper and a lower diagram, one active set gets
    // a single diagram; komplex changes the layout for both.
    const Achsenlayout achsen = aktiv1 && aktiv2 ? achsenlayoutSpektrumDoppelt(o, art) : achsenlayoutSpektrum(o, art);
    // Ticks come first, then the stems, and the labels last, so the stems never cover the labels.
    zeichneAchsen(f, achsen, Achsenteil::Striche);
    if (aktiv1 && aktiv2) {
        if (tiefpass) {
            const auto [plus1, minus1] = tiefpasshaelften(s1, o.signalwahl);
            const auto [plus2, minus2] = tiefpasshaelften(s2, o.signalwahl);
            zeichneTiefpassDoppelt(f, o, *plus1, *minus1, *plus2, *minus2);
        } else {
            zeichneSpektrenDoppelt(f, o, *gewaehltesSpektrum(s1, o.signalwahl, o.darstellungI),
                                   *gewaehltesSpektrum(s2, o.signalwahl, o.darstellungI));
        }
    } else {
        // Exactly one set is active here; aktiv2 tells the drawing which set colour to use.
        const Signalsatz& s = aktiv1 ? s1 : s2;
        if (tiefpass) {
            const auto [plus, minus] = tiefpasshaelften(s, o.signalwahl);
            zeichneTiefpass(f, o, *plus, *minus, aktiv2);
        } else {
            zeichneSpektrum(f, o, *gewaehltesSpektrum(s, o.signalwahl, o.darstellungI), aktiv2);
        }
    }
    zeichneAchsen(f, achsen, Achsenteil::Beschriftungen);
}

// Returns both sets' spectra whether or not they are active. Outside the low-pass case the one
// spectrum fills the plus and the minus half alike, so the cursor routines get the same shape in
// every representation.
std::optional<Linienhaelften> Spektrumanzeige::linienhaelften() {
    const Ausgabeoptionen& o = optionen();
    const Parametersaetze& saetze = rahmen().saetze();
    const Signalsatz& s1 = saetze[0].signale;
    const Signalsatz& s2 = saetze[1].signale;
    if (tiefpassdarstellung(o)) {
        const auto [plus1, minus1] = tiefpasshaelften(s1, o.signalwahl);
        const auto [plus2, minus2] = tiefpasshaelften(s2, o.signalwahl);
        return Linienhaelften{*plus1, *plus2, *minus1, *minus2};
    }
    const Linienspektrum* b1 = gewaehltesSpektrum(s1, o.signalwahl, o.darstellungI);
    const Linienspektrum* b2 = gewaehltesSpektrum(s2, o.signalwahl, o.darstellungI);
    // Either pointer is null only for a signalwahl that names no signal; there is then nothing to
    // read.
    if (!b1 || !b2) {
        return std::nullopt;
    }
    return Linienhaelften{*b1, *b2, *b1, *b2};
}

int Spektrumanzeige::bewegeCursor(Cursorereignis ereignis, int taste) {
    const std::optional<Linienhaelften> l = linienhaelften();
    if (!l) {
        return letzteCursorposition(); // nothing shown, nothing to read off
    }
    const Parametersaetze& saetze = rahmen().saetze();
    const bool aktiv1 = istAktiv(saetze[0]);
    const bool aktiv2 = istAktiv(saetze[1]);
    const Cursoranfrage a = cursoranfrage(ereignis, taste);
    // Only the low-pass cursor reads the minus halves; the spectrum cursor gets the plus halves,
    // which are the spectrum itself.
    if (tiefpassdarstellung(optionen())) {
        return aktualisiereTiefpassCursor(a, l->plus1, l->plus2, l->minus1, l->minus2, aktiv1, aktiv2);
    }
    return aktualisiereSpektrumCursor(a, l->plus1, l->plus2, aktiv1, aktiv2);
}

// The line the spectrum cursor stands on, as its readout shows it. Only a
// line the cursor stands on: beyond the shown range it stayed behind.
std::optional<Cursorablesung> Spektrumanzeige::ablesung() {
    const Cursorgedaechtnisse& alle = rahmen().cursorgedaechtnisse();
    // The low-pass cursor and the spectrum cursor keep separate memories; the one matching the
    // current representation is read.
    const Cursorgedaechtnis& g = tiefpassdarstellung(optionen()) ? alle.tiefpass : alle.spektrum;
    std::optional<Cursorablesung> a = ablesungBei(g.index);
    // When the remembered x differs from where that line lies now, the cursor stayed behind at the
    // range edge and stands on no line.
    if (a && a->x != g.x) {
        a.reset();
    }
    return a;
}

// The line read as the cursor reads it, from a memory of its own.
std::optional<Cursorablesung> Spektrumanzeige::ablesungBei(int i) {
    const std::optional<Linienhaelften> l = linienhaelften();
    // Indices run from -(SPEKTRALLINIEN - 1) to SPEKTRALLINIEN - 1; the negative ones are the
    // lines at -f.
    if (!l || i < -(SPEKTRALLINIEN - 1) || i > SPEKTRALLINIEN - 1) {
        return std::nullopt;
    }
    const Ausgabeoptionen& o = optionen();
    // A fresh memory, so the reading leaves the real cursor's memory untouched; the step without
    // movement only places it on line i.
    Cursorgedaechtnis g;
    g.index = i;
    if (!linienCursor(g, Cursorschritt{Cursorbewegung::Keine, 0, 0}, o, *l).zeichnen) {
        return std::nullopt; // off the frequency axis
    }
    // Both sets are read, each turned into the value the chosen darstellungII shows.
    return Cursorablesung{i, g.x, g.frequenz, gezeigterSpektralwert(o.darstellungII, g.re1, g.im1),
                          gezeigterSpektralwert(o.darstellungII, g.re2, g.im2)};
}

// Lines are 0.5 kHz apart, over the pixels of the frequency axis.
double Spektrumanzeige::indizesProPixel() {
    const Ausgabeoptionen& o = optionen();
    const double breite = achsenpixel(width(), 2 * FREQUENZACHSE_ENDE, SPEKTRUM_AUSDEHNUNG_X);
    // The factor 2 turns the shown span into lines, two per kHz. For example, a span from 0 to 100
    // over 400 pixels gives 200 / 400 = 0.5 lines per pixel; a width of zero or less gives 0.
    return breite > 0 ? 2.0 * (double(o.abszisseMax) - double(o.abszisseMin)) / breite : 0;
}

void Spektrumanzeige::zeichneBezug(Zeichenflaeche& f, const Cursorablesung& bezug) {
    // The same mapping as in zeichnePlot is set again and the window origin is reset, so the line
    // lands at the x the reading reports.
    abbildungMitte(f, f.clientgroesse(), SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    f.setzeFensterursprung(0, 0);
    zeichneBezugslinie(f, bezug.x);
}

void Spektrumanzeige::zeigeDifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug) {
    const Parametersaetze& saetze = rahmen().saetze();
    const bool aktiv1 = istAktiv(saetze[0]);
    // The differences are written straight onto the area, for whichever sets are active.
    signalwerk::zeigeDifferenzen(
        direkteFlaeche(), size(),
        spektrumdifferenzen(mess, bezug, optionen().darstellungII, aktiv1, istAktiv(saetze[1])), true, aktiv1);
}

// --- Windows 3 and 4 ------------------------------------------------------------

CSpektrum1::CSpektrum1(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Spektrum1, QStringLiteral("Spektrum1"), new Spektrumanzeige(r, Fensterart::Spektrum1)) {}

// Yields null if the window's widget is not a Spektrumanzeige.
Spektrumanzeige* CSpektrum1::anzeige() const { return qobject_cast<Spektrumanzeige*>(widget()); }

CSpektrum2::CSpektrum2(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Spektrum2, QStringLiteral("Spektrum2"), new Spektrumanzeige(r, Fensterart::Spektrum2)) {}

Spektrumanzeige* CSpektrum2::anzeige() const { return qobject_cast<Spektrumanzeige*>(widget()); }

} // namespace signalwerk
