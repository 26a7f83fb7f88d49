#include "plots/Achse1.h"

#include "core/zahlentext.h"

#include <QString>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <span>

namespace signalwerk {

int punkteImBild(float ende, float proEinheit, int hoechstens) {
    const float produkt = ende * -proEinheit;
    if (std::isnan(produkt)) {
        return 0;
    }
    const float begrenzt = std::clamp(produkt, -float(hoechstens), 1.0F);
    return std::clamp(1 - static_cast<int>(begrenzt), 0, hoechstens);
}

// --- Scales ---------------------------------------------------------------------

int logisch(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    constexpr double GRENZE = 1e9;
    return static_cast<int>(std::clamp(x, -GRENZE, GRENZE)); // truncates toward zero
}

Ordinatenskala ordinatenskala(const Ausgabeoptionen& o) {
    Ordinatenskala s;
    const double ymax = o.ordinateMax;
    const double ymin = o.ordinateMin;
    if (!std::isfinite(ymax) || !std::isfinite(ymin) || ymax == ymin) {
        return s;
    }
    // In double precision neither the half range of two floats nor the
    // quotients below can overflow, so finite ends give a finite scale.
    s.halbeSpanne = (ymax - ymin) / 2;
    s.mitte = (ymax + ymin) / 2;
    s.null = -(ymax + ymin) * 4000 / s.halbeSpanne;
    s.gueltig = std::isfinite(s.null);
    return s;
}

Frequenzskala frequenzskala(const Ausgabeoptionen& o) {
    Frequenzskala s;
    const double fmax = o.abszisseMax;
    const double fmin = o.abszisseMin;
    if (!std::isfinite(fmax) || !std::isfinite(fmin) || fmax == fmin) {
        return s;
    }
    s.halbeSpanne = (fmax - fmin) / 2;
    s.null = -(fmin + fmax) * 8000 / s.halbeSpanne;
    s.gueltig = std::isfinite(s.null);
    return s;
}

// --- Mapping --------------------------------------------------------------------

namespace {

void bildeAb(Zeichenflaeche& f, QSize client, int ex, int ey, double anteilX, double anteilY,
             bool fensterursprungSetzen) {
    const int w = client.width();
    const int h = client.height();
    f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    f.setzeFensterausdehnung(ex, ey);
    f.setzeViewportausdehnung(w / 2, -h / 2);
    f.setzeViewportursprung(static_cast<int>(anteilX * w), static_cast<int>(anteilY * h));
    if (fensterursprungSetzen) {
        f.setzeFensterursprung(0, 0);
    }
}

} // namespace

void abbildungZeit(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.10, 0.50, true); }
void abbildungMitte(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.50, 0.55, false); }
void abbildungOben(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.50, 0.05, true); }
void abbildungLinks(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.15, 0.55, true); }

// --- Drawing helpers ------------------------------------------------------------------

namespace {

// A unit of the plotted quantity is marked by a tick. A legitimate range puts
// at most a few hundred of them on an axis; a damaged settings file can ask
// for billions (ordinate -1e30 .. 1e30: a tick every 8e-27 units), or for a
// step so small against the running single-precision position that adding it
// no longer changes the position, and the walk to the end of the axis would
// never finish. Ticks closer than 4 logical units are finer than a pixel at
// any window size and would only blacken the axis, so a walk that needs more
// than this many ticks draws none, and no walk takes more steps than this.
constexpr int MAX_TEILSTRICHE = 4000;

const QColor ACHSE_SCHWARZ(0, 0, 0);
const QColor ACHSE_DUNKELGRAU(63, 63, 63);

Stift achsenstift(QColor farbe) { return Stift{farbe, 1, Linienart::Durchgezogen}; }

void strich(Zeichenflaeche& f, double x1, double y1, double x2, double y2) {
    f.linie(QPoint(logisch(x1), logisch(y1)), QPoint(logisch(x2), logisch(y2)));
}

// Closed arrowhead with its tip at (x, y), pointing along (dx, dy) (a unit
// step along one coordinate): 500 units back along the axis and 200 to
// either side, first the side to the left of the direction.
void pfeilspitze(Zeichenflaeche& f, double x, double y, int dx, int dy) {
    const double bx = x - 500.0 * dx;
    const double by = y - 500.0 * dy;
    const double nx = -dy; // the direction turned to the left
    const double ny = dx;
    const double lx = bx + 200 * nx, ly = by + 200 * ny;
    const double rx = bx - 200 * nx, ry = by - 200 * ny;
    strich(f, x, y, lx, ly);
    strich(f, x, y, rx, ry);
    strich(f, lx, ly, rx, ry);
}

// Ticks centred on a vertical axis (horizontal strokes) or on a horizontal
// axis (vertical strokes).
void strichAnSenkrechter(Zeichenflaeche& f, double xAchse, double y) { strich(f, xAchse - 200, y, xAchse + 200, y); }
void strichAnWaagerechter(Zeichenflaeche& f, double x, double yAchse) { strich(f, x, yAchse - 200, x, yAchse + 200); }

// Text height ht and average character width a of the selected font.
struct Schriftmass {
    double ht = 0;
    double a = 0;
};

Schriftmass waehleSchrift(Zeichenflaeche& f, int hoehe) {
    f.waehleSchrift(Schrift{hoehe, 400, false, QString()});
    const Textmetrik m = f.textmetrik();
    return {static_cast<double>(m.hoehe), static_cast<double>(m.mittlereZeichenbreite)};
}

void schreibe(Zeichenflaeche& f, double x, double y, HAusrichtung h, const QString& text) {
    f.setzeTextausrichtung(h, VAusrichtung::Oben);
    f.text(logisch(x), logisch(y), text);
}

QString zahl2(double v) { return QString::fromStdString(festkomma(v, 0, 2)); } // "%.2f"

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

// Ordinate ticks on the axis at xAchse from `start` towards `grenze`
// (exclusive), one every |schritt| units, upwards for richtung > 0.
void ordinatenstriche(Zeichenflaeche& f, double xAchse, double start, double schritt, double grenze, int richtung) {
    const double d = richtung > 0 ? std::abs(schritt) : -std::abs(schritt);
    const double anzahl = (grenze - start) / d;
    if (!(anzahl <= MAX_TEILSTRICHE)) {
        return; // NaN or far too many
    }
    float y = alsFloat(start);
    const float schrittF = alsFloat(d);
    for (int n = 0; n <= MAX_TEILSTRICHE && (richtung > 0 ? y < grenze : y > grenze); ++n) {
        strichAnSenkrechter(f, xAchse, y);
        y += schrittF;
    }
}

// The final tick at y, labelled with `wert`, number right-aligned left of the axis.
void endstrichOrdinate(Zeichenflaeche& f, const Schriftmass& m, double xAchse, double y, double wert) {
    strichAnSenkrechter(f, xAchse, y);
    schreibe(f, xAchse - 2 * m.a, y + m.ht / 2, HAusrichtung::Rechts, zahl2(wert));
}

// Ordinate ticks and end numbers of a single diagram (ymax at +8000, ymin at -8000).
void ordinatenteilung(Zeichenflaeche& f, const Schriftmass& m, const Ausgabeoptionen& o, const Ordinatenskala& s,
                      double xAchse) {
    if (s.gueltig) {
        ordinatenstriche(f, xAchse, s.null, 8000 / s.halbeSpanne, 8000, +1);
    }
    endstrichOrdinate(f, m, xAchse, 8000, o.ordinateMax);
    if (s.gueltig) {
        ordinatenstriche(f, xAchse, s.null, 8000 / s.halbeSpanne, -8000, -1);
    }
    endstrichOrdinate(f, m, xAchse, -8000, o.ordinateMin);
}

// The frequency axis of the spectrum layouts.
struct Frequenzachse {
    Frequenzskala skala;
    double x0 = 0;       // position of 0 kHz (0 without a usable scale)
    double schritt = 0;  // units between the 20 kHz ticks, > 0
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
void frequenzstrich(Zeichenflaeche& f, const Schriftmass& m, double x, double labelX, std::span<const double> nullinien,
                    const QString& text) {
    for (double y0 : nullinien) {
        strichAnWaagerechter(f, x, y0);
        schreibe(f, labelX, y0 - m.ht / 2, HAusrichtung::Mitte, text);
    }
}

// Frequency ticks every 20 kHz from x0 to both ends, end ticks labelled with
// the range ends. `rechtesEndeX` is where the fmax label is centred.
void frequenzteilung(Zeichenflaeche& f, const Schriftmass& m, const Ausgabeoptionen& o, const Frequenzachse& a,
                     std::span<const double> nullinien, double rechtesEndeX) {
    auto walk = [&](int richtung, double grenze) {
        if (!a.striche) {
            return;
        }
        const double d = richtung * a.schritt;
        const double anzahl = (grenze - a.x0) / d;
        if (!(anzahl <= MAX_TEILSTRICHE)) {
            return;
        }
        // A tick that reaches the end of the axis only but for rounding (x0
        // plus six times 16000/6) is the end tick itself and is not drawn
        // twice.
        constexpr double RUNDUNGSSPIEL = 1e-6;
        const double ende = grenze - richtung * RUNDUNGSSPIEL;
        double x = a.x0;
        int beschriftung = 0;
        for (int n = 0; n <= MAX_TEILSTRICHE && (richtung > 0 ? x < ende : x > ende); ++n) {
            frequenzstrich(f, m, x, x - m.a / 2, nullinien, QString::fromStdString(ganzzahl(beschriftung)));
            x += d;
            beschriftung += richtung * a.beschriftungsschritt;
        }
    };
    walk(+1, 16000);
    frequenzstrich(f, m, 16000, rechtesEndeX, nullinien, QString::fromStdString(ganzzahl(ganzzahlig(o.abszisseMax))));
    walk(-1, -16000);
    frequenzstrich(f, m, -16000, -16000 - m.a / 2, nullinien,
                   QString::fromStdString(ganzzahl(ganzzahlig(o.abszisseMin))));
}

// The oblique imaginary axis of the complex layouts through the zero line yd:
// full size in the single diagram, half size in each of the stacked ones.
void schraegeAchse(Zeichenflaeche& f, double x0, double yd, bool halb) {
    if (!halb) {
        strich(f, x0 + 4400, yd + 4400, x0 - 5200, yd - 5200);
        const double sx = x0 - 5200, sy = yd - 5200;
        strich(f, sx, sy, x0 - 5120, yd - 4800);
        strich(f, sx, sy, x0 - 4600, yd - 4900);
        strich(f, x0 - 5120, yd - 4800, x0 - 4600, yd - 4900);
    } else {
        strich(f, x0 + 2200, yd + 2200, x0 - 2600, yd - 2600);
        const double sx = x0 - 2600, sy = yd - 2600;
        strich(f, sx, sy, x0 - 2520, yd - 2200);
        strich(f, sx, sy, x0 - 2000, yd - 2300);
        strich(f, x0 - 2520, yd - 2200, x0 - 2000, yd - 2300);
    }
}

// The two short horizontal ticks of the oblique axis; the one at
// (x0 - d, yd - d) marks an imaginary part of ordinateMax.
void schraegeStriche(Zeichenflaeche& f, double x0, double yd, double d) {
    strich(f, x0 + d - 200, yd + d, x0 + d + 200, yd + d);
    strich(f, x0 - d + 200, yd - d, x0 - d - 200, yd - d);
}

// The pen, font, alignment and colours of the axis routines, with what was
// selected before put back at the end.
class Achsenzeichnung {
public:
    Achsenzeichnung(Zeichenflaeche& f, QColor farbe) : sicherung_(f) { f.waehleStift(achsenstift(farbe)); }

private:
    Auswahlsicherung sicherung_;
};

// The ordinate of the time and eta axes, with its arrowhead at the top.
void einfacheOrdinate(Zeichenflaeche& f, double unten, double oben) {
    strich(f, 0, unten, 0, oben);
    pfeilspitze(f, 0, oben, 0, 1);
}

void weisserHintergrund(Zeichenflaeche& f) {
    f.setzeHintergrundmodus(Hintergrundmodus::Deckend);
    f.setzeHintergrundfarbe(QColor(255, 255, 255));
    f.setzeTextfarbe(QColor(0, 0, 0));
}

// --- Spectrum layouts -------------------------------------------------------------

enum class Spektrumart { Einfach, Komplex };

void spektrumEinfach(Zeichenflaeche& f, const Ausgabeoptionen& o, Spektrumart art) {
    Achsenzeichnung z(f, ACHSE_DUNKELGRAU);
    const Schriftmass m = waehleSchrift(f, 700);
    const Ordinatenskala s = ordinatenskala(o);
    const Frequenzachse fa = frequenzachse(o);
    const double x0 = fa.x0;
    const double y0 = s.gueltig ? s.null : 0.0;

    strich(f, x0, -9000, x0, 10000);
    pfeilspitze(f, x0, 10000, 0, 1);
    strich(f, -17000, y0, 18000, y0);
    pfeilspitze(f, 18000, y0, 1, 0);
    const bool komplex = art == Spektrumart::Komplex;
    if (komplex) {
        schraegeAchse(f, x0, y0, false);
    }

    ordinatenteilung(f, m, o, s, x0);
    const double nullinie[] = {y0};
    frequenzteilung(f, m, o, fa, nullinie, komplex ? 16000 + m.a : 16000 - m.a / 2);
    schreibe(f, 17000 - m.a, y0 - 2 * m.ht, HAusrichtung::Mitte, QStringLiteral("[f in kHz]"));

    if (komplex) {
        schraegeStriche(f, x0, y0, 4000);
        schreibe(f, x0 + 3.5 * m.a, 9500 + m.ht / 2, HAusrichtung::Mitte, QStringLiteral("Re"));
        schreibe(f, x0 - 4000 - 3.5 * m.a, y0 - 4000 - 1.75 * m.ht, HAusrichtung::Rechts, QStringLiteral("Im"));
        schreibe(f, x0 - 4000 - 1.5 * m.a, y0 - 4000 + m.ht / 2, HAusrichtung::Rechts, zahl2(o.ordinateMax));
    }
}

void spektrumDoppelt(Zeichenflaeche& f, const Ausgabeoptionen& o, Spektrumart art) {
    Achsenzeichnung z(f, ACHSE_DUNKELGRAU);
    const Schriftmass m = waehleSchrift(f, 700);
    const Ordinatenskala s = ordinatenskala(o);
    const Frequenzachse fa = frequenzachse(o);
    const double x0 = fa.x0;
    // Each diagram has half the height of the single one: e is half of y0.
    const double e = s.gueltig ? (static_cast<double>(o.ordinateMax) + o.ordinateMin) * 2000 / s.halbeSpanne : 0.0;
    const double y0u = 5000 - e;
    const double y0l = -5000 - e;
    const bool komplex = art == Spektrumart::Komplex;
    const double unteresEnde = komplex ? 300 : 500; // top of the lower ordinate

    strich(f, x0, 500, x0, 10500);
    pfeilspitze(f, x0, 10500, 0, 1);
    strich(f, -17000, y0u, 18000, y0u);
    pfeilspitze(f, 18000, y0u, 1, 0);
    if (komplex) {
        schraegeAchse(f, x0, y0u, true);
    }
    strich(f, x0, unteresEnde, x0, -9500);
    pfeilspitze(f, x0, unteresEnde, 0, 1);
    strich(f, -17000, y0l, 18000, y0l);
    pfeilspitze(f, 18000, y0l, 1, 0);
    if (komplex) {
        schraegeAchse(f, x0, y0l, true);
    }

    const double schritt = s.gueltig ? 4000 / s.halbeSpanne : 0.0;
    if (s.gueltig) {
        ordinatenstriche(f, x0, y0u, schritt, 10000, +1);
    }
    endstrichOrdinate(f, m, x0, 9000, o.ordinateMax);
    if (s.gueltig) {
        ordinatenstriche(f, x0, y0l, schritt, -10000, -1);
    }
    endstrichOrdinate(f, m, x0, -9000, o.ordinateMin);
    if (s.gueltig) {
        ordinatenstriche(f, x0, y0l, schritt, 0, +1);
    }
    endstrichOrdinate(f, m, x0, -1000, o.ordinateMax);
    if (s.gueltig) {
        ordinatenstriche(f, x0, y0u, schritt, 0, -1);
    }
    endstrichOrdinate(f, m, x0, 1000, o.ordinateMin);

    const double nullinien[] = {y0u, y0l};
    frequenzteilung(f, m, o, fa, nullinien, 16000 - m.a / 2);
    schreibe(f, 17000 - m.a, y0u - 2 * m.ht, HAusrichtung::Mitte, QStringLiteral("[f in kHz]"));
    schreibe(f, 17000 - m.a, y0l - 2 * m.ht, HAusrichtung::Mitte, QStringLiteral("[f in kHz]"));

    if (komplex) {
        schraegeStriche(f, x0, y0u, 2000);
        schraegeStriche(f, x0, y0l, 2000);
        schreibe(f, x0 + 3 * m.a, 10000 + m.ht / 2, HAusrichtung::Mitte, QStringLiteral("Re"));
        schreibe(f, x0 + 3 * m.a, -200 + m.ht / 2, HAusrichtung::Mitte, QStringLiteral("Re"));
        for (double yd : nullinien) {
            schreibe(f, x0 - 2000 - 2 * m.a, yd - 2000 - m.ht, HAusrichtung::Rechts, QStringLiteral("Im"));
            schreibe(f, x0 - 2000 - 1.5 * m.a, yd - 2000 + 0.75 * m.ht, HAusrichtung::Rechts, zahl2(o.ordinateMax));
        }
    }
}

} // namespace

// --- Axes -------------------------------------------------------------------------

void achsenZeit(Zeichenflaeche& f, Ausgabeoptionen o, int einheit) {
    Achsenzeichnung z(f, ACHSE_SCHWARZ);
    const Schriftmass m = waehleSchrift(f, 700);
    const Ordinatenskala s = ordinatenskala(o);
    const double y0 = s.gueltig ? s.null : 0.0;
    const double T = o.abszisseMax;

    einfacheOrdinate(f, -9000, 9000);
    strich(f, -1000, y0, 31000, y0);
    pfeilspitze(f, 31000, y0, 1, 0);
    ordinatenteilung(f, m, o, s, 0);
    for (int x = 6000; x <= 31000; x += 6000) {
        strichAnWaagerechter(f, x, y0);
        schreibe(f, x + m.a, y0 - m.ht / 2, HAusrichtung::Mitte, QString::fromStdString(festkomma(T * x / 30000, 0, 3)));
    }
    schreibe(f, 31000 - m.a, y0 - 2 * m.ht, HAusrichtung::Mitte,
             einheit == EINHEIT_ETA ? QStringLiteral("[eta]") : QStringLiteral("[t in ms]"));
}

void achsenSpektrum(Zeichenflaeche& f, Ausgabeoptionen o) { spektrumEinfach(f, o, Spektrumart::Einfach); }
void achsenSpektrumKomplex(Zeichenflaeche& f, Ausgabeoptionen o) { spektrumEinfach(f, o, Spektrumart::Komplex); }
void achsenSpektrumDoppelt(Zeichenflaeche& f, Ausgabeoptionen o) { spektrumDoppelt(f, o, Spektrumart::Einfach); }
void achsenSpektrumDoppeltKomplex(Zeichenflaeche& f, Ausgabeoptionen o) {
    spektrumDoppelt(f, o, Spektrumart::Komplex);
}

void achsenKomplexeEbene(Zeichenflaeche& f, Komplexoptionen o) {
    Achsenzeichnung z(f, ACHSE_SCHWARZ);
    const double M = o.maxBetrag;
    strich(f, 0, -8500, 0, 10000);
    pfeilspitze(f, 0, 10000, 0, 1);
    strich(f, -8500, 0, 10000, 0);
    pfeilspitze(f, 10000, 0, 1, 0);

    Schriftmass m = waehleSchrift(f, 1000);
    weisserHintergrund(f);
    strichAnSenkrechter(f, 0, 8000);
    schreibe(f, -2 * m.a, 8000 + m.ht / 2, HAusrichtung::Rechts, zahl2(M));
    strichAnSenkrechter(f, 0, -8000);
    schreibe(f, -2 * m.a, -8000 + m.ht / 2, HAusrichtung::Rechts, zahl2(-M));
    strichAnWaagerechter(f, 8000, 0);
    schreibe(f, 8000 + m.a, -m.ht / 2, HAusrichtung::Rechts, zahl2(M));
    strichAnWaagerechter(f, -8000, 0);
    schreibe(f, -8000 + m.a, -m.ht / 2, HAusrichtung::Rechts, zahl2(-M));

    m = waehleSchrift(f, 1200);
    schreibe(f, 2 * m.a, 10000, HAusrichtung::Links, QStringLiteral("Im"));
    schreibe(f, 8500, 2 * m.ht, HAusrichtung::Links, QStringLiteral("Re"));
}

void achsenZeigerZeit(Zeichenflaeche& f, Komplexoptionen o) {
    Achsenzeichnung z(f, ACHSE_SCHWARZ);
    const double M = o.maxBetrag;
    strich(f, 0, 500, 0, -18500);
    pfeilspitze(f, 0, -18500, 0, -1);
    strich(f, -8500, 0, 10000, 0);
    pfeilspitze(f, 10000, 0, 1, 0);

    Schriftmass m = waehleSchrift(f, 1000);
    weisserHintergrund(f);
    // The time scale of the trace is fixed: 17000 units are 0.2 ms.
    strichAnSenkrechter(f, 0, -17000);
    schreibe(f, -3 * m.a, -17000 + m.ht / 2, HAusrichtung::Rechts, zahl2(0.2));
    strichAnWaagerechter(f, 8000, 0);
    schreibe(f, 8000 + m.a, -m.ht / 2, HAusrichtung::Rechts, zahl2(M));
    strichAnWaagerechter(f, -8000, 0);
    schreibe(f, -8000 + m.a, -m.ht / 2, HAusrichtung::Rechts, zahl2(-M));

    m = waehleSchrift(f, 1200);
    schreibe(f, 12000, 0.7 * m.ht, HAusrichtung::Rechts, QStringLiteral("r(t)"));
    schreibe(f, 400, -18000 + m.ht / 2, HAusrichtung::Links, QStringLiteral("[t in ms]"));
}

void achsenOrtZeit(Zeichenflaeche& f, Ausgabeoptionen o) {
    Achsenzeichnung z(f, ACHSE_SCHWARZ);
    const Ordinatenskala s = ordinatenskala(o);
    const double y0 = s.gueltig ? s.null : 0.0;
    const double T = o.abszisseMax;

    strich(f, 0, -9000, 0, 10000);
    strich(f, -1000, y0, 17000, y0);
    pfeilspitze(f, 17000, y0, 1, 0);
    pfeilspitze(f, 0, 10000, 0, 1);

    const Schriftmass m = waehleSchrift(f, 1000);
    weisserHintergrund(f);
    ordinatenteilung(f, m, o, s, 0);
    for (int x = 3200; x <= 17000; x += 3200) {
        strichAnWaagerechter(f, x, y0);
        schreibe(f, x + m.a, y0 - m.ht / 2, HAusrichtung::Mitte, QString::fromStdString(festkomma(T * x / 16000, 0, 1)));
    }
    schreibe(f, 16000 - m.a, y0 - 2 * m.ht, HAusrichtung::Mitte, QStringLiteral("[t in ms]"));
}

} // namespace signalwerk
