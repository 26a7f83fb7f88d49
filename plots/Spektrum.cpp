#include "plots/Spektrum.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "core/kennwerte.h"
#include "platform/dialogdienst.h"
#include "plots/Achse1.h"
#include "plots/Datenexport.h"

namespace signalwerk {

namespace {

constexpr int KNOPFBREITE = 60;
constexpr int KNOPFHOEHE = 25;

// Construction paths of the complex representation.
const Stift KONSTRUKTIONSSTIFT{QColor(63, 63, 63), 1, Linienart::Gepunktet};

// A line is drawn only while its position lies within this band around the
// frequency axis (-16000 .. 16000) once truncated to a logical unit.
constexpr double SICHTBAR_BIS = 16100;

bool imSichtbarenBereich(double x) { return x > -(SICHTBAR_BIS + 1) && x < SICHTBAR_BIS + 1; }

bool endlich(double v) { return std::isfinite(v); }

// Where the lines of one diagram stand and how tall they are drawn.
struct Diagramm {
    Frequenzskala frequenz;
    double nulllinie = 0; // y of the value 0
    double senkrecht = 0; // units per unit of the plotted quantity, upwards
    double schraeg = 0;   // the same along the oblique imaginary axis
    double grenze = 0;    // the vertical part stays within +-grenze of the zero line
};

// A diagram with a band of +-band units around `zentrum`: the single layout
// has band 8000 around 0, the stacked ones 4000 around +5000 and -5000. The
// vertical part is limited to 2.5 bands (20000 or 10000 units), beyond the
// visible area.
std::optional<Diagramm> diagramm(const Ausgabeoptionen& o, double band, double zentrum) {
    const Frequenzskala fx = frequenzskala(o);
    const Ordinatenskala oy = ordinatenskala(o);
    if (!fx.gueltig || !oy.gueltig || !endlich(fx.halbeSpanne) || fx.halbeSpanne == 0 || !endlich(fx.null) ||
        !endlich(oy.halbeSpanne) || oy.halbeSpanne == 0 || !endlich(oy.mitte)) {
        return std::nullopt;
    }
    Diagramm d;
    d.frequenz = fx;
    d.nulllinie = oy.position(0, band, zentrum);
    d.senkrecht = band / oy.halbeSpanne;
    d.schraeg = band / 2 / oy.halbeSpanne;
    d.grenze = 2.5 * band;
    if (!endlich(d.nulllinie) || !endlich(d.senkrecht) || !endlich(d.schraeg)) {
        return std::nullopt;
    }
    return d;
}

std::optional<Diagramm> einzeldiagramm(const Ausgabeoptionen& o) { return diagramm(o, 8000, 0); }
std::optional<Diagramm> oberesDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, 5000); }
std::optional<Diagramm> unteresDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, -5000); }

// One spectral line at its place on the frequency axis.
struct Stiel {
    double x = 0;
    double re = 0;
    double im = 0;
};

// The lines of one frequency (a line and its mirror, or the two low-pass
// halves), in the set's colour. In the complex representation the dotted
// construction paths of all of them come before the coloured lines.
void zeichneStiele(Zeichenflaeche& f, const Diagramm& d, int darstellung, std::span<const Stiel> stiele,
                   QColor farbe) {
    const double yz = d.nulllinie;
    auto senkrecht = [&](double wert) { return std::clamp(wert * d.senkrecht, -d.grenze, d.grenze); };
    if (darstellung == DARSTELLUNG_KOMPLEX) {
        f.waehleStift(KONSTRUKTIONSSTIFT);
        for (const Stiel& s : stiele) {
            const double schraeg = s.im * d.schraeg;
            f.bewegeZu(logisch(s.x), logisch(yz));
            f.linieZu(logisch(s.x - schraeg), logisch(yz - schraeg));
            f.linieZu(logisch(s.x - schraeg), logisch(yz - schraeg + senkrecht(s.re)));
        }
        f.waehleStift(Stift{farbe, 1, Linienart::Durchgezogen});
        for (const Stiel& s : stiele) {
            const double schraeg = s.im * d.schraeg;
            f.linie(QPoint(logisch(s.x), logisch(yz)),
                    QPoint(logisch(s.x - schraeg), logisch(yz - schraeg + senkrecht(s.re))));
        }
        return;
    }
    double (*wert)(const Stiel&) = nullptr;
    switch (darstellung) {
    case DARSTELLUNG_BETRAG: wert = [](const Stiel& s) { return std::hypot(s.re, s.im); }; break;
    case DARSTELLUNG_REALTEIL: wert = [](const Stiel& s) { return s.re; }; break;
    case DARSTELLUNG_IMAGINAERTEIL: wert = [](const Stiel& s) { return s.im; }; break;
    default: return; // no representation, no lines
    }
    f.waehleStift(Stift{farbe, 1, Linienart::Durchgezogen});
    for (const Stiel& s : stiele) {
        f.linie(QPoint(logisch(s.x), logisch(yz)), QPoint(logisch(s.x), logisch(yz + senkrecht(wert(s)))));
    }
}

bool belegt(const Linienspektrum& s, int k) { return s.re[k] != 0 || s.im[k] != 0; }
bool darstellbar(const Linienspektrum& s, int k) { return endlich(s.re[k]) && endlich(s.im[k]); }

// Every non-zero line in ascending order; with darstellungI 0 also its
// conjugate at -f (the two-sided spectrum of a real signal). A line whose
// place is off the axis is skipped together with its mirror; the mirror's
// place is not checked.
void spektrumlinien(Zeichenflaeche& f, const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& s,
                    QColor farbe) {
    const bool spiegeln = o.darstellungI == DARSTELLUNG_NORMAL;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (!belegt(s, k) || !darstellbar(s, k)) {
            continue;
        }
        const double x = d.frequenz.position(s.f[k]);
        if (!imSichtbarenBereich(x)) {
            continue;
        }
        const std::array<Stiel, 2> stiele = {Stiel{x, s.re[k], s.im[k]},
                                             Stiel{d.frequenz.position(-s.f[k]), s.re[k], -s.im[k]}};
        zeichneStiele(f, d, o.darstellungII, std::span(stiele).first(spiegeln ? 2 : 1), farbe);
    }
}

// The equivalent low-pass lines: the plus half at +f, the minus half at -f
// with its stored (negated) imaginary part turned back.
void tiefpasslinien(Zeichenflaeche& f, const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& plus,
                    const Linienspektrum& minus, QColor farbe) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (!belegt(plus, k) && !belegt(minus, k)) {
            continue;
        }
        const double x = d.frequenz.position(plus.f[k]);
        if (!imSichtbarenBereich(x)) {
            continue;
        }
        std::array<Stiel, 2> stiele;
        std::size_t anzahl = 0;
        if (darstellbar(plus, k)) {
            stiele[anzahl++] = Stiel{x, plus.re[k], plus.im[k]};
        }
        if (darstellbar(minus, k)) {
            stiele[anzahl++] = Stiel{d.frequenz.position(-plus.f[k]), minus.re[k], -minus.im[k]};
        }
        zeichneStiele(f, d, o.darstellungII, std::span(stiele).first(anzahl), farbe);
    }
}

QColor einzelfarbe(bool aktiv2) { return satzfarbe(aktiv2 ? 1 : 0); }

} // namespace

// --- Titles and buffers ---------------------------------------------------------

QString spektrumtitel(int fensternummer, const Ausgabeoptionen& o) {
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
    if (o.darstellungII >= 0 && o.darstellungII < static_cast<int>(darstellungen.size())) {
        ergebnis = titel(darstellungen[o.darstellungII]);
    }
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

std::pair<const Linienspektrum*, const Linienspektrum*> tiefpasshaelften(const Signalsatz& s, int signalwahl) {
    if (signalwahl == SENDESIGNAL) {
        return {&s.STiefpassPlus, &s.STiefpassMinus};
    }
    return {&s.RTiefpassPlus, &s.RTiefpassMinus};
}

// --- Line drawing -----------------------------------------------------------------

void zeichneSpektrum(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& spektrum, bool aktiv2) {
    const auto d = einzeldiagramm(o);
    if (!d) {
        return;
    }
    Auswahlsicherung sicherung(f);
    spektrumlinien(f, o, *d, spektrum, einzelfarbe(aktiv2));
}

void zeichneSpektrenDoppelt(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& satz1,
                            const Linienspektrum& satz2) {
    const auto oben = oberesDiagramm(o);
    const auto unten = unteresDiagramm(o);
    if (!oben || !unten) {
        return;
    }
    Auswahlsicherung sicherung(f);
    spektrumlinien(f, o, *oben, satz1, satzfarbe(0));
    spektrumlinien(f, o, *unten, satz2, satzfarbe(1));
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
    tiefpasslinien(f, o, *oben, plus1, minus1, satzfarbe(0));
    tiefpasslinien(f, o, *unten, plus2, minus2, satzfarbe(1));
}

// --- The window -------------------------------------------------------------------

Spektrumanzeige::Spektrumanzeige(Rahmenzugriff& rahmen, int fensternummer, QWidget* eltern)
    : Plotanzeige(rahmen, eltern), fensternummer_(fensternummer) {
    besselknopf_ = new QPushButton(QStringLiteral("Bessel"), this);
    besselknopf_->setObjectName(QString::number(KNOPF_BESSEL));
    werteknopf_ = new QPushButton(QStringLiteral("Werte"), this);
    werteknopf_->setObjectName(QString::number(KNOPF_WERTE));
    connect(besselknopf_, &QPushButton::clicked, this, &Spektrumanzeige::besselZeigen);
    connect(werteknopf_, &QPushButton::clicked, this, &Spektrumanzeige::werteZeigen);
    knoepfeSetzen();
    besselknopf_->show();
    werteknopf_->show();
}

Ausgabeoptionen& Spektrumanzeige::optionen() {
    return rahmen().ausgabeoptionenVon(fensternummer_ == 3 ? SPEKTRALFENSTER_1 : SPEKTRALFENSTER_2);
}

std::string Spektrumanzeige::csvDaten() {
    rahmen().berechneAlles();
    return spektrumCsv(optionen(), rahmen().saetze());
}

void Spektrumanzeige::knoepfeSetzen() {
    const int w = width();
    const int h = height();
    besselknopf_->setGeometry(w - KNOPFBREITE, h - 2 * KNOPFHOEHE, KNOPFBREITE, KNOPFHOEHE);
    werteknopf_->setGeometry(w - KNOPFBREITE, h - KNOPFHOEHE, KNOPFBREITE, KNOPFHOEHE);
}

// The Bessel window leaves both buttons in reach.
void Spektrumanzeige::besselZeigen() {
    const QRect knoepfe = besselknopf_->geometry().united(werteknopf_->geometry());
    rahmen().besselfensterZeigen(QRect(mapToGlobal(knoepfe.topLeft()), knoepfe.size()));
}

void Spektrumanzeige::werteZeigen() {
    const Kennwerte werte = kennwerte(optionen().signalwahl, rahmen().saetze());
    if (werte.zeigen) {
        meldung(rahmen().hauptfenster(), QString::fromStdString(werte.text), QString::fromStdString(werte.titel),
                Symbol::Information, Knoepfe::Ok);
    }
}

void Spektrumanzeige::resizeEvent(QResizeEvent* ereignis) {
    Plotanzeige::resizeEvent(ereignis);
    knoepfeSetzen();
}

void Spektrumanzeige::zeichnePlot(Zeichenflaeche& f) {
    knoepfeSetzen();
    abbildungMitte(f, f.clientgroesse(), SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    rahmen().berechneAlles();

    const Ausgabeoptionen o = optionen();
    if (const QString titel = spektrumtitel(fensternummer_, o); !titel.isEmpty()) {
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

    if (aktiv1 && aktiv2) {
        if (komplex) {
            achsenSpektrumDoppeltKomplex(f, o);
        } else {
            achsenSpektrumDoppelt(f, o);
        }
        if (tiefpass) {
            const auto [plus1, minus1] = tiefpasshaelften(s1, o.signalwahl);
            const auto [plus2, minus2] = tiefpasshaelften(s2, o.signalwahl);
            zeichneTiefpassDoppelt(f, o, *plus1, *minus1, *plus2, *minus2);
        } else {
            zeichneSpektrenDoppelt(f, o, *gewaehltesSpektrum(s1, o.signalwahl, o.darstellungI),
                                   *gewaehltesSpektrum(s2, o.signalwahl, o.darstellungI));
        }
    } else if (aktiv1 || aktiv2) {
        if (komplex) {
            achsenSpektrumKomplex(f, o);
        } else {
            achsenSpektrum(f, o);
        }
        const Signalsatz& s = aktiv1 ? s1 : s2;
        if (tiefpass) {
            const auto [plus, minus] = tiefpasshaelften(s, o.signalwahl);
            zeichneTiefpass(f, o, *plus, *minus, aktiv2);
        } else {
            zeichneSpektrum(f, o, *gewaehltesSpektrum(s, o.signalwahl, o.darstellungI), aktiv2);
        }
    }
}

int Spektrumanzeige::bewegeCursor(Cursorereignis ereignis, int taste) {
    const Ausgabeoptionen& o = optionen();
    const Parametersaetze& saetze = rahmen().saetze();
    const bool aktiv1 = istAktiv(saetze[0]);
    const bool aktiv2 = istAktiv(saetze[1]);
    const Signalsatz& s1 = saetze[0].signale;
    const Signalsatz& s2 = saetze[1].signale;
    if (tiefpassdarstellung(o)) {
        const auto [plus1, minus1] = tiefpasshaelften(s1, o.signalwahl);
        const auto [plus2, minus2] = tiefpasshaelften(s2, o.signalwahl);
        return aktualisiereTiefpassCursor(cursoranfrage(ereignis, taste), *plus1, *plus2, *minus1, *minus2, aktiv1,
                                          aktiv2);
    }
    const Linienspektrum* b1 = gewaehltesSpektrum(s1, o.signalwahl, o.darstellungI);
    const Linienspektrum* b2 = gewaehltesSpektrum(s2, o.signalwahl, o.darstellungI);
    if (!b1 || !b2) {
        return letzteCursorposition(); // nothing shown, nothing to read off
    }
    return aktualisiereSpektrumCursor(cursoranfrage(ereignis, taste), *b1, *b2, aktiv1, aktiv2);
}

// --- Windows 3 and 4 ------------------------------------------------------------

CSpektrum1::CSpektrum1(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, 2, QStringLiteral("Spektrum1"), new Spektrumanzeige(r, 3)) {}

Spektrumanzeige* CSpektrum1::anzeige() const { return qobject_cast<Spektrumanzeige*>(widget()); }

CSpektrum2::CSpektrum2(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, 3, QStringLiteral("Spektrum2"), new Spektrumanzeige(r, 4)) {}

Spektrumanzeige* CSpektrum2::anzeige() const { return qobject_cast<Spektrumanzeige*>(widget()); }

} // namespace signalwerk
