#include "plots/layout/achsenlayout.h"

#include "core/zahlentext.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <span>
#include <utility>

namespace signalwerk {

namespace {

// A unit of the plotted quantity is marked by a tick. A legitimate range puts
// at most a few hundred of them on an axis; a damaged settings file can ask
// for billions (ordinate -1e30 .. 1e30: a tick every 8e-27 units), or for a
// step so small against the running single-precision position that adding it
// no longer changes the position, and the walk to the end of the axis would
// never finish. Ticks closer than 4 logical units are finer than a pixel at
// any window size and would only blacken the axis, so a walk that needs more
// than this many ticks has none, and no walk takes more steps than this.
constexpr int MAX_TEILSTRICHE = 4000;

constexpr Farbe ACHSE_SCHWARZ{0, 0, 0};
constexpr Farbe ACHSE_DUNKELGRAU{63, 63, 63};

std::string zahl2(double v) { return festkomma(v, 0, 2); } // "%.2f"

// A real number as an int the way a cast truncates it, but held to the int
// range (NaN gives 0): end labels of a frequency range from a settings file.
int ganzzahlig(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

// The running tick positions are single precision; a double beyond the float
// range becomes the largest float (the walk then ends after one step).
float alsFloat(double v) {
    if (std::isnan(v)) {
        return NAN;
    }
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// Collects the elements of one layout in drawing order.
class Achsenbau {
public:
    explicit Achsenbau(Farbe stift) { layout_.stift = stift; }

    void schrift(int hoehe, bool weisserHintergrund = false) { dazu(Schriftwahl{hoehe, weisserHintergrund}); }
    // A font of windows 5 and 6, on white, `pixel` client pixels high (this
    // many logical units where a mapping has no usable scale).
    void komplexschrift(int hoehe, int pixel) { dazu(Schriftwahl{hoehe, true, pixel}); }
    void strecke(double x1, double y1, double x2, double y2) { dazu(Strecke{{x1, y1}, {x2, y2}}); }
    void pfeil(Punkt spitze, Punkt ecke1, Punkt ecke2) { dazu(Pfeilspitze{spitze, ecke1, ecke2}); }

    // Arrowhead with its tip at (x, y), pointing along (dx, dy) (a unit step
    // along one coordinate): 500 units back along the axis and 200 to either
    // side, first the side to the left of the direction.
    void pfeil(double x, double y, int dx, int dy) {
        const double bx = x - 500.0 * dx;
        const double by = y - 500.0 * dy;
        const double nx = -dy; // the direction turned to the left
        const double ny = dx;
        pfeil({x, y}, {bx + 200 * nx, by + 200 * ny}, {bx - 200 * nx, by - 200 * ny});
    }

    // Ticks centred on a vertical axis (horizontal strokes) or on a
    // horizontal axis (vertical strokes).
    void strichAnSenkrechter(double xAchse, double y) { teilstrich({xAchse, y}, {200, 0}); }
    void strichAnSenkrechter(double xAchse, double y, Beschriftung b) {
        teilstrich({xAchse, y}, {200, 0}).beschriftung = std::move(b);
    }
    void strichAnWaagerechter(double x, double yAchse, Beschriftung b) {
        teilstrich({x, yAchse}, {0, 200}).beschriftung = std::move(b);
    }
    Teilstrich& teilstrich(Punkt lage, Punkt halbeLaenge) {
        return std::get<Teilstrich>(
            layout_.elemente.emplace_back(std::in_place_type<Teilstrich>, Teilstrich{lage, halbeLaenge, std::nullopt}));
    }

    void text(std::string text, Textmass x, Textmass y, Textausrichtung h) {
        dazu(Beschriftung{std::move(text), x, y, h});
    }

    Achsenlayout fertig() { return std::move(layout_); }

private:
    // Built in place in the list: a variant moved in whole makes GCC 12 warn
    // of uninitialised members of the optional label.
    template <class Element>
    void dazu(Element&& e) {
        layout_.elemente.emplace_back(std::in_place_type<std::decay_t<Element>>, std::forward<Element>(e));
    }

    Achsenlayout layout_;
};

// --- Axis lines -------------------------------------------------------------------

// A vertical axis from unten up to its arrowhead at oben.
void senkrechteMitPfeil(Achsenbau& bau, double x, double unten, double oben) {
    bau.strecke(x, unten, x, oben);
    bau.pfeil(x, oben, 0, 1);
}

// A horizontal axis from links to its arrowhead at rechts.
void waagerechteMitPfeil(Achsenbau& bau, double links, double rechts, double y) {
    bau.strecke(links, y, rechts, y);
    bau.pfeil(rechts, y, 1, 0);
}

// --- Ordinate ---------------------------------------------------------------------

// Ordinate ticks on the axis at xAchse from `start` towards `grenze`
// (exclusive), one every |schritt| units, upwards for richtung > 0.
void ordinatenstriche(Achsenbau& bau, double xAchse, double start, double schritt, double grenze, int richtung) {
    const double d = richtung > 0 ? std::abs(schritt) : -std::abs(schritt);
    const double anzahl = (grenze - start) / d;
    if (!(anzahl <= MAX_TEILSTRICHE)) {
        return; // NaN or far too many
    }
    float y = alsFloat(start);
    const float schrittF = alsFloat(d);
    for (int n = 0; n <= MAX_TEILSTRICHE && (richtung > 0 ? y < grenze : y > grenze); ++n) {
        bau.strichAnSenkrechter(xAchse, y);
        y += schrittF;
    }
}

// A labelled tick on a vertical axis, the number right-aligned left of it.
void endstrichOrdinate(Achsenbau& bau, double xAchse, double y, double wert) {
    bau.strichAnSenkrechter(xAchse, y,
                            Beschriftung{zahl2(wert), {xAchse, -2}, {y, 0, 0.5}, Textausrichtung::Rechts});
}

// A labelled tick on a horizontal axis, the number ending one character right of it.
void endstrichAbszisse(Achsenbau& bau, double x, double wert) {
    bau.strichAnWaagerechter(x, 0, Beschriftung{zahl2(wert), {x, 1}, {0, 0, -0.5}, Textausrichtung::Rechts});
}

// Ordinate ticks and end numbers of a single diagram (ymax at +8000, ymin at -8000).
void ordinatenteilung(Achsenbau& bau, const Ausgabeoptionen& o, const Ordinatenskala& s, double xAchse) {
    if (s.gueltig) {
        ordinatenstriche(bau, xAchse, s.null, 8000 / s.halbeSpanne, 8000, +1);
    }
    endstrichOrdinate(bau, xAchse, 8000, o.ordinateMax);
    if (s.gueltig) {
        ordinatenstriche(bau, xAchse, s.null, 8000 / s.halbeSpanne, -8000, -1);
    }
    endstrichOrdinate(bau, xAchse, -8000, o.ordinateMin);
}

// --- Time abscissa ----------------------------------------------------------------

// Ticks every `abstand` units up to `grenze` on the zero line y0, each
// labelled with its time T * x / skalenende to `stellen` decimals.
void zeitteilung(Achsenbau& bau, double T, double y0, int abstand, int grenze, int skalenende, int stellen) {
    for (int x = abstand; x <= grenze; x += abstand) {
        bau.strichAnWaagerechter(x, y0,
                                 Beschriftung{festkomma(T * x / skalenende, 0, stellen),
                                              {static_cast<double>(x), 1},
                                              {y0, 0, -0.5},
                                              Textausrichtung::Mitte});
    }
}

// --- Frequency axis ---------------------------------------------------------------

struct Frequenzachse {
    Frequenzskala skala;
    double x0 = 0;                 // position of 0 kHz (0 without a usable scale)
    double schritt = 0;            // units between the 20 kHz ticks, > 0
    int beschriftungsschritt = 20; // -20 where the frequency falls to the right
    bool striche = false;          // whether the ticks between the ends are drawn
};

Frequenzachse frequenzachse(const Ausgabeoptionen& o) {
    Frequenzachse a;
    a.skala = frequenzskala(o);
    if (!a.skala.gueltig) {
        return a;
    }
    a.x0 = a.skala.null;
    // 20 kHz in logical units. (16000 - x0) / fmax is 16000 / hx for every
    // fmax but 0, where it is 0 / 0.
    const double fmax = o.abszisseMax;
    double s = fmax != 0 ? (16000 - a.x0) / fmax * 20 : 0.0;
    if (!std::isfinite(s) || s == 0) {
        s = 20 * 16000 / a.skala.halbeSpanne;
    }
    // A reversed range (abszisseMin above abszisseMax) puts the positive
    // frequencies left of x0: the ticks keep their spacing, the labels fall.
    a.beschriftungsschritt = s > 0 ? 20 : -20;
    a.schritt = std::abs(s);
    a.striche = std::isfinite(a.schritt) && a.schritt > 0;
    return a;
}

// One frequency tick with its label on each of the given zero lines.
void frequenzstrich(Achsenbau& bau, double x, Textmass labelX, std::span<const double> nullinien,
                    const std::string& text) {
    for (double y0 : nullinien) {
        bau.strichAnWaagerechter(x, y0, Beschriftung{text, labelX, {y0, 0, -0.5}, Textausrichtung::Mitte});
    }
}

// The labelled ticks every 20 kHz from x0 towards one end of the axis
// (`grenze`, exclusive), rightwards for richtung > 0.
void frequenzgang(Achsenbau& bau, const Frequenzachse& a, std::span<const double> nullinien, int richtung,
                  double grenze) {
    if (!a.striche) {
        return;
    }
    const double d = richtung * a.schritt;
    const double anzahl = (grenze - a.x0) / d;
    if (!(anzahl <= MAX_TEILSTRICHE)) {
        return;
    }
    // A tick that reaches the end of the axis only but for rounding (x0 plus
    // six times 16000/6) is the end tick itself and is not drawn twice.
    constexpr double RUNDUNGSSPIEL = 1e-6;
    const double ende = grenze - richtung * RUNDUNGSSPIEL;
    double x = a.x0;
    int beschriftung = 0;
    for (int n = 0; n <= MAX_TEILSTRICHE && (richtung > 0 ? x < ende : x > ende); ++n) {
        frequenzstrich(bau, x, {x, -0.5}, nullinien, ganzzahl(beschriftung));
        x += d;
        beschriftung += richtung * a.beschriftungsschritt;
    }
}

// Frequency ticks every 20 kHz from x0 to both ends, end ticks labelled with
// the range ends. `rechtesEndeX` is where the fmax label is centred.
void frequenzteilung(Achsenbau& bau, const Ausgabeoptionen& o, const Frequenzachse& a,
                     std::span<const double> nullinien, Textmass rechtesEndeX) {
    frequenzgang(bau, a, nullinien, +1, 16000);
    frequenzstrich(bau, 16000, rechtesEndeX, nullinien, ganzzahl(ganzzahlig(o.abszisseMax)));
    frequenzgang(bau, a, nullinien, -1, -16000);
    frequenzstrich(bau, -16000, {-16000, -0.5}, nullinien, ganzzahl(ganzzahlig(o.abszisseMin)));
}

void frequenzeinheit(Achsenbau& bau, double y0) {
    bau.text("[f in kHz]", {17000, -1}, {y0, 0, -2}, Textausrichtung::Mitte);
}

// --- Oblique imaginary axis -------------------------------------------------------

// The oblique imaginary axis of the complex layouts through the zero line yd:
// full size in the single diagram, half size in each of the stacked ones.
void schraegeAchse(Achsenbau& bau, double x0, double yd, bool halb) {
    if (!halb) {
        bau.strecke(x0 + 4400, yd + 4400, x0 - 5200, yd - 5200);
        bau.pfeil({x0 - 5200, yd - 5200}, {x0 - 5120, yd - 4800}, {x0 - 4600, yd - 4900});
    } else {
        bau.strecke(x0 + 2200, yd + 2200, x0 - 2600, yd - 2600);
        bau.pfeil({x0 - 2600, yd - 2600}, {x0 - 2520, yd - 2200}, {x0 - 2000, yd - 2300});
    }
}

// The two short horizontal ticks of the oblique axis; the one at
// (x0 - d, yd - d) marks an imaginary part of ordinateMax.
void schraegeStriche(Achsenbau& bau, double x0, double yd, double d) {
    bau.teilstrich({x0 + d, yd + d}, {200, 0});
    bau.teilstrich({x0 - d, yd - d}, {-200, 0});
}

} // namespace

// --- Layouts ----------------------------------------------------------------------

Achsenlayout achsenlayoutZeit(const Ausgabeoptionen& o, int einheit) {
    Achsenbau bau(ACHSE_SCHWARZ);
    bau.schrift(700);
    const Ordinatenskala s = ordinatenskala(o);
    const double y0 = s.gueltig ? s.null : 0.0;

    senkrechteMitPfeil(bau, 0, -9000, 9000);
    waagerechteMitPfeil(bau, -1000, 31000, y0);
    ordinatenteilung(bau, o, s, 0);
    zeitteilung(bau, o.abszisseMax, y0, 6000, 31000, ZEITACHSE_ENDE, 3);
    bau.text(einheit == EINHEIT_ETA ? "[eta]" : "[t in ms]", {31000, -1}, {y0, 0, -2}, Textausrichtung::Mitte);
    return bau.fertig();
}

Achsenlayout achsenlayoutSpektrum(const Ausgabeoptionen& o, Spektrumart art) {
    Achsenbau bau(ACHSE_DUNKELGRAU);
    bau.schrift(700);
    const Ordinatenskala s = ordinatenskala(o);
    const Frequenzachse fa = frequenzachse(o);
    const double x0 = fa.x0;
    const double y0 = s.gueltig ? s.null : 0.0;
    const bool komplex = art == Spektrumart::Komplex;

    senkrechteMitPfeil(bau, x0, -9000, 10000);
    waagerechteMitPfeil(bau, -17000, 18000, y0);
    if (komplex) {
        schraegeAchse(bau, x0, y0, false);
    }

    ordinatenteilung(bau, o, s, x0);
    const double nullinie[] = {y0};
    frequenzteilung(bau, o, fa, nullinie, komplex ? Textmass{16000, 1} : Textmass{16000, -0.5});
    frequenzeinheit(bau, y0);

    if (komplex) {
        schraegeStriche(bau, x0, y0, 4000);
        bau.text("Re", {x0, 3.5}, {9500, 0, 0.5}, Textausrichtung::Mitte);
        bau.text("Im", {x0 - 4000, -3.5}, {y0 - 4000, 0, -1.75}, Textausrichtung::Rechts);
        bau.text(zahl2(o.ordinateMax), {x0 - 4000, -1.5}, {y0 - 4000, 0, 0.5}, Textausrichtung::Rechts);
    }
    return bau.fertig();
}

Achsenlayout achsenlayoutSpektrumDoppelt(const Ausgabeoptionen& o, Spektrumart art) {
    Achsenbau bau(ACHSE_DUNKELGRAU);
    bau.schrift(700);
    const Ordinatenskala s = ordinatenskala(o);
    const Frequenzachse fa = frequenzachse(o);
    const double x0 = fa.x0;
    // Each diagram has half the height of the single one: e is half of y0.
    const double e = s.gueltig ? (static_cast<double>(o.ordinateMax) + o.ordinateMin) * 2000 / s.halbeSpanne : 0.0;
    const double y0u = 5000 - e;
    const double y0l = -5000 - e;
    const bool komplex = art == Spektrumart::Komplex;
    const double unteresEnde = komplex ? 300 : 500; // top of the lower ordinate

    senkrechteMitPfeil(bau, x0, 500, 10500);
    waagerechteMitPfeil(bau, -17000, 18000, y0u);
    if (komplex) {
        schraegeAchse(bau, x0, y0u, true);
    }
    bau.strecke(x0, unteresEnde, x0, -9500);
    bau.pfeil(x0, unteresEnde, 0, 1);
    waagerechteMitPfeil(bau, -17000, 18000, y0l);
    if (komplex) {
        schraegeAchse(bau, x0, y0l, true);
    }

    // Each diagram's ticks run from its zero line out to its own end number
    // and to the one it shares the gap between the diagrams with.
    const double schritt = s.gueltig ? 4000 / s.halbeSpanne : 0.0;
    struct Gang {
        double start, grenze;
        int richtung;
        double endeY, endwert;
    };
    const Gang gaenge[] = {
        {y0u, 10000, +1, 9000, o.ordinateMax},
        {y0l, -10000, -1, -9000, o.ordinateMin},
        {y0l, 0, +1, -1000, o.ordinateMax},
        {y0u, 0, -1, 1000, o.ordinateMin},
    };
    for (const Gang& g : gaenge) {
        if (s.gueltig) {
            ordinatenstriche(bau, x0, g.start, schritt, g.grenze, g.richtung);
        }
        endstrichOrdinate(bau, x0, g.endeY, g.endwert);
    }

    const double nullinien[] = {y0u, y0l};
    frequenzteilung(bau, o, fa, nullinien, {16000, -0.5});
    frequenzeinheit(bau, y0u);
    frequenzeinheit(bau, y0l);

    if (komplex) {
        schraegeStriche(bau, x0, y0u, 2000);
        schraegeStriche(bau, x0, y0l, 2000);
        bau.text("Re", {x0, 3}, {10000, 0, 0.5}, Textausrichtung::Mitte);
        bau.text("Re", {x0, 3}, {-200, 0, 0.5}, Textausrichtung::Mitte);
        for (double yd : nullinien) {
            bau.text("Im", {x0 - 2000, -2}, {yd - 2000, 0, -1}, Textausrichtung::Rechts);
            bau.text(zahl2(o.ordinateMax), {x0 - 2000, -1.5}, {yd - 2000, 0, 0.75}, Textausrichtung::Rechts);
        }
    }
    return bau.fertig();
}

Achsenlayout achsenlayoutKomplexeEbene(const Komplexoptionen& o) {
    Achsenbau bau(ACHSE_SCHWARZ);
    const double M = o.maxBetrag;
    senkrechteMitPfeil(bau, 0, -8500, 10000);
    waagerechteMitPfeil(bau, -8500, 10000, 0);

    bau.komplexschrift(1000, KOMPLEX_WERTSCHRIFT);
    endstrichOrdinate(bau, 0, 8000, M);
    endstrichOrdinate(bau, 0, -8000, -M);
    endstrichAbszisse(bau, 8000, M);
    endstrichAbszisse(bau, -8000, -M);

    bau.komplexschrift(1200, KOMPLEX_NAMENSCHRIFT);
    bau.text("Im", {0, 2}, {10000}, Textausrichtung::Links);
    bau.text("Re", {8500}, {0, 0, 2}, Textausrichtung::Links);
    return bau.fertig();
}

Achsenlayout achsenlayoutZeigerZeit(const Komplexoptionen& o) {
    Achsenbau bau(ACHSE_SCHWARZ);
    const double M = o.maxBetrag;
    bau.strecke(0, 500, 0, -18500);
    bau.pfeil(0, -18500, 0, -1);
    waagerechteMitPfeil(bau, -8500, 10000, 0);

    bau.komplexschrift(1000, KOMPLEX_WERTSCHRIFT);
    // The time scale of the trace is fixed: 17000 units are 0.2 ms.
    bau.strichAnSenkrechter(0, -17000,
                            Beschriftung{zahl2(0.2), {0, -3}, {-17000, 0, 0.5}, Textausrichtung::Rechts});
    endstrichAbszisse(bau, 8000, M);
    endstrichAbszisse(bau, -8000, -M);

    bau.komplexschrift(1200, KOMPLEX_NAMENSCHRIFT);
    bau.text("r(t)", {12000}, {0, 0, 0.7}, Textausrichtung::Rechts);
    bau.text("[t in ms]", {400}, {-18000, 0, 0.5}, Textausrichtung::Links);
    return bau.fertig();
}

Achsenlayout achsenlayoutOrtZeit(const Ausgabeoptionen& o) {
    Achsenbau bau(ACHSE_SCHWARZ);
    const Ordinatenskala s = ordinatenskala(o);
    const double y0 = s.gueltig ? s.null : 0.0;

    bau.strecke(0, -9000, 0, 10000);
    waagerechteMitPfeil(bau, -1000, 17000, y0);
    bau.pfeil(0, 10000, 0, 1);

    bau.komplexschrift(1000, KOMPLEX_WERTSCHRIFT);
    ordinatenteilung(bau, o, s, 0);
    zeitteilung(bau, o.abszisseMax, y0, 3200, 17000, 16000, 1);
    bau.text("[t in ms]", {16000, -1}, {y0, 0, -2}, Textausrichtung::Mitte);
    return bau.fertig();
}

} // namespace signalwerk
