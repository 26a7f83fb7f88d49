#include "plots/Cursor.h"

#include "core/zahlentext.h"
#include "plots/Achse1.h"

#include <QString>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

namespace signalwerk {

// --- Memories -----------------------------------------------------------------------

Cursorgedaechtnis& zeitCursorGedaechtnis() {
    static Cursorgedaechtnis g;
    return g;
}

Cursorgedaechtnis& besselCursorGedaechtnis() {
    static Cursorgedaechtnis g;
    return g;
}

Cursorgedaechtnis& spektrumCursorGedaechtnis() {
    static Cursorgedaechtnis g;
    return g;
}

Cursorgedaechtnis& tiefpassCursorGedaechtnis() {
    static Cursorgedaechtnis g;
    return g;
}

void cursorgedaechtnisseZuruecksetzen() {
    zeitCursorGedaechtnis() = {};
    besselCursorGedaechtnis() = {};
    spektrumCursorGedaechtnis() = {};
    tiefpassCursorGedaechtnis() = {};
}

namespace {

constexpr int LETZTE_ABTASTUNG = ZEITPUNKTE - 1; // 4100
constexpr int LETZTE_LINIE = SPEKTRALLINIEN - 1; // 240

// The frequency axis of the spectrum plots runs from -16000 to 16000.
constexpr int FREQUENZACHSE_ENDE = 16000;

const QColor CURSORGRAU(200, 200, 200);
const QColor BEZUGSGRAU(90, 90, 90);
const QColor SCHWARZ(0, 0, 0);
const QColor WEISS(255, 255, 255);

// A sample or line index from a real number, truncated toward zero; beyond
// the int range it saturates, NaN gives an index that is valid nowhere.
int index(double v) {
    if (std::isnan(v) || v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

enum class Bewegung { Maus, Links, Rechts, Keine };

Bewegung bewegung(const Cursoranfrage& a) {
    if (a.ereignis == Cursorereignis::Maus) {
        return Bewegung::Maus;
    }
    if (a.taste == Qt::Key_Left) {
        return Bewegung::Links;
    }
    if (a.taste == Qt::Key_Right) {
        return Bewegung::Rechts;
    }
    return Bewegung::Keine;
}

int logischesX(const Cursoranfrage& a) { return a.flaeche.zuLogisch(a.letzterMauspunkt).x(); }

// The cursor of the sampled plots (time windows: 0.5 us per sample, the
// abscissa in seconds, shown in ms; Bessel window: 0.005 per sample, eta
// read through the same ms scale, hence the factor 0.001). `zeige` shows the
// readout for sample i.
template <typename Anzeige>
int abtastcursor(const Cursoranfrage& a, Cursorgedaechtnis& g, double zeitProAbtastung, const float* abszisse,
                 double abszissenfaktor, Anzeige zeige) {
    Zeichenflaeche& f = a.flaeche;
    abbildungZeit(f, a.client, 18000, 10000);
    const double T = a.optionen.abszisseMax;
    const double k = einheitenProSekunde(T);
    const double s = k * zeitProAbtastung; // units per sample
    if (!std::isfinite(k) || !std::isfinite(s) || s == 0 || k == 0) {
        // No usable time scale (a settings file with 0, NaN or infinity):
        // the line stays where it is.
        g.x = a.xAlt;
        return a.xAlt;
    }

    double x = 0;
    bool neuerIndex = true;
    switch (bewegung(a)) {
    case Bewegung::Maus:
        x = logischesX(a);
        break;
    case Bewegung::Links:
        x = a.xAlt - s;
        break;
    case Bewegung::Rechts:
        x = a.xAlt + s;
        break;
    case Bewegung::Keine:
        neuerIndex = false;
        break;
    }
    if (neuerIndex) {
        g.index = index(x / s + 0.5); // the nearest sample
    }
    const int i = g.index;
    const bool gueltig = i >= 0 && i <= LETZTE_ABTASTUNG;
    if (gueltig) {
        g.x = logisch(k * abszisse[i] * abszissenfaktor);
    }
    const int c = g.x;
    if (c >= 0 && c <= ZEITACHSE_ENDE) {
        a.optionen.cursorSichtbar = zeichneCursorlinie(f, c, a.xAlt, a.optionen.cursorSichtbar);
        if (gueltig) {
            zeige(i);
        }
        return c;
    }
    g.x = a.xAlt;
    return a.xAlt;
}

// The spectrum cursor: index 0..240 reads the line from `plus`, -240..-1
// the mirrored line at the negative frequency from `minus`, conjugated. For
// an ordinary spectrum both are the same buffer; for the equivalent low-pass
// spectrum the minus half stores its imaginary parts negated, which the
// conjugation undoes.
int linienCursor(const Cursoranfrage& a, Cursorgedaechtnis& g, const Linienspektrum& plus1,
                 const Linienspektrum& plus2, const Linienspektrum& minus1, const Linienspektrum& minus2, bool aktiv1,
                 bool aktiv2) {
    Zeichenflaeche& f = a.flaeche;
    abbildungMitte(f, a.client, 18000, 11000);
    f.setzeFensterursprung(0, 0);
    const Frequenzskala skala = frequenzskala(a.optionen);
    if (!skala.gueltig) {
        // An empty or unreadable frequency range: the line stays where it is.
        g.x = a.xAlt;
        return a.xAlt;
    }
    const double hx = skala.halbeSpanne;
    const double x0 = skala.null;

    switch (bewegung(a)) {
    case Bewegung::Maus:
        // Twice the frequency under the pointer, truncated: lines are 0.5 kHz apart.
        g.index = index((logischesX(a) - x0) * 0.000125 * hx);
        break;
    case Bewegung::Links:
        g.index = g.index <= -LETZTE_LINIE ? -LETZTE_LINIE : g.index - 1;
        break;
    case Bewegung::Rechts:
        g.index = g.index >= LETZTE_LINIE ? LETZTE_LINIE : g.index + 1;
        break;
    case Bewegung::Keine:
        break;
    }
    const int i = g.index;
    if (i >= 0 && i <= LETZTE_LINIE) {
        g.x = logisch(plus1.f[i] / hx * 16000 + x0);
        g.frequenz = plus1.f[i];
        g.re1 = plus1.re[i];
        g.im1 = plus1.im[i];
        g.re2 = plus2.re[i];
        g.im2 = plus2.im[i];
    } else if (i >= -LETZTE_LINIE && i < 0) {
        const int j = -i;
        g.x = logisch(-minus1.f[j] / hx * 16000 + x0);
        g.frequenz = -minus1.f[j];
        // 0 - im rather than -im: a real line's mirror reads 0.000 and
        // phase 0.0, not -0.000 and -0.0.
        g.re1 = minus1.re[j];
        g.im1 = 0.0 - minus1.im[j];
        g.re2 = minus2.re[j];
        g.im2 = 0.0 - minus2.im[j];
    }
    const int c = g.x;
    if (c >= -FREQUENZACHSE_ENDE && c <= FREQUENZACHSE_ENDE) {
        a.optionen.cursorSichtbar = zeichneCursorlinie(f, c, a.xAlt, a.optionen.cursorSichtbar);
        zeigeSpektrumWerte(f, a.client, g.frequenz, g.re1, g.im1, g.re2, g.im2, aktiv1, aktiv2);
        return c;
    }
    g.x = a.xAlt;
    return a.xAlt;
}

// --- Readouts ---------------------------------------------------------------------

// The readout's drawing state: client pixels with the origin at the top
// left, font height 20, opaque white text background; the state before is
// back at the end.
class Anzeige {
public:
    explicit Anzeige(Zeichenflaeche& f) : f_(f), sicherung_(f) {
        f_.setzeClientpixel();
        f_.waehleSchrift(Schrift{20, 400, false, QString()});
        f_.setzeHintergrundmodus(Hintergrundmodus::Deckend);
        f_.setzeHintergrundfarbe(WEISS);
        const Textmetrik m = f_.textmetrik();
        h_ = m.hoehe;
        a_ = m.mittlereZeichenbreite;
        leerzeichenbreite_ = std::max(1, f_.textausdehnung(QStringLiteral(" ")).width());
    }

    int h() const { return h_; }
    int a() const { return a_; }

    void beschriftung(int x, int y, QColor farbe, const QString& text, HAusrichtung h = HAusrichtung::Links) {
        f_.setzeTextfarbe(farbe);
        f_.setzeTextausrichtung(h, VAusrichtung::Oben);
        f_.text(x, y, text);
    }

    // A value in a field `zeichen` average characters wide: the field is
    // blanked first, so that no digit of a longer earlier value remains.
    void wert(int x, int y, int zeichen, QColor farbe, const std::string& text, HAusrichtung h = HAusrichtung::Links) {
        const int leer = (zeichen * a_ + leerzeichenbreite_ - 1) / leerzeichenbreite_;
        beschriftung(x, y, farbe, QString(std::max(1, leer), QLatin1Char(' ')), h);
        beschriftung(x, y, farbe, QString::fromStdString(text), h);
    }

private:
    Zeichenflaeche& f_;
    Auswahlsicherung sicherung_;
    int h_ = 0;
    int a_ = 0;
    int leerzeichenbreite_ = 1;
};

} // namespace

// --- Cursor line ----------------------------------------------------------------------

int zeichneCursorlinie(Zeichenflaeche& f, int x, int xAlt, int cursorSichtbar) {
    Auswahlsicherung sicherung(f);
    f.waehleStift(Stift{CURSORGRAU, 20, Linienart::Durchgezogen});
    f.setzeRasteroperation(Rasteroperation::Xor);
    if (cursorSichtbar == 1) {
        f.linie(QPoint(xAlt, 8100), QPoint(xAlt, -8100)); // inverting again removes the old line
    }
    f.linie(QPoint(x, 8100), QPoint(x, -8100));
    return 1;
}

void zeichneBezugslinie(Zeichenflaeche& f, int x) {
    Auswahlsicherung sicherung(f);
    f.waehleStift(Stift{BEZUGSGRAU, 0, Linienart::Gestrichelt});
    f.linie(QPoint(x, 8100), QPoint(x, -8100));
}

// --- Cursor routines ----------------------------------------------------------------

int aktualisiereZeitCursor(const Cursoranfrage& a, const float* t, const float* wert1, const float* wert2,
                           bool aktiv1, bool aktiv2) {
    return abtastcursor(a, zeitCursorGedaechtnis(), 5e-7, t, 1.0, [&](int i) {
        zeigeZeitWerte(a.flaeche, t[i] * 1000.0, wert1[i], wert2[i], aktiv1, aktiv2);
    });
}

int aktualisiereBesselCursor(const Cursoranfrage& a, const float* eta, const std::array<const float*, 5>& J) {
    return abtastcursor(a, besselCursorGedaechtnis(), 5e-6, eta, 0.001, [&](int i) {
        zeigeBesselWerte(a.flaeche, eta[i], {J[0][i], J[1][i], J[2][i], J[3][i], J[4][i]});
    });
}

int aktualisiereSpektrumCursor(const Cursoranfrage& a, const Linienspektrum& satz1, const Linienspektrum& satz2,
                               bool aktiv1, bool aktiv2) {
    return linienCursor(a, spektrumCursorGedaechtnis(), satz1, satz2, satz1, satz2, aktiv1, aktiv2);
}

int aktualisiereTiefpassCursor(const Cursoranfrage& a, const Linienspektrum& plus1, const Linienspektrum& plus2,
                               const Linienspektrum& minus1, const Linienspektrum& minus2, bool aktiv1, bool aktiv2) {
    return linienCursor(a, tiefpassCursorGedaechtnis(), plus1, plus2, minus1, minus2, aktiv1, aktiv2);
}

// --- Readouts ---------------------------------------------------------------------------

void zeigeZeitWerte(Zeichenflaeche& f, double tMs, double w1, double w2, bool aktiv1, bool aktiv2) {
    Anzeige z(f);
    const int a = z.a();
    const int h = z.h();
    z.beschriftung(2 * a, 0, SCHWARZ, QStringLiteral("Abszisse ="));
    z.wert(13 * a, 0, 7, SCHWARZ, festkomma(tMs, 0, 4));
    if (aktiv1) {
        z.beschriftung(20 * a, 0, qfarbe(satzfarbe(Satz::Eins)), QStringLiteral("Ordinate1 ="));
        z.wert(31 * a, 0, 9, qfarbe(satzfarbe(Satz::Eins)), festkomma(w1, 6, 3));
    }
    if (aktiv2) {
        z.beschriftung(20 * a, h, qfarbe(satzfarbe(Satz::Zwei)), QStringLiteral("Ordinate2 ="));
        z.wert(31 * a, h, 9, qfarbe(satzfarbe(Satz::Zwei)), festkomma(w2, 6, 3));
    }
}

void zeigeSpektrumWerte(Zeichenflaeche& f, QSize client, double frequenz, double re1, double im1, double re2,
                        double im2, bool aktiv1, bool aktiv2) {
    Anzeige z(f);
    const int a = z.a();
    const int h = z.h();
    const int H = client.height();
    z.beschriftung(2 * a, H - h, SCHWARZ, QStringLiteral("f[kHz] ="));
    z.wert(11 * a, H - h, 9, SCHWARZ, festkomma(frequenz, 0, 1));

    auto block = [&](int satz, int y0, double re, double im) {
        const QColor farbe = qfarbe(satzfarbe(satzMitIndex(satz)));
        const QString n = QString::number(satz + 1);
        const double phase = re == 0 && im == 0 ? 0.0 : std::atan2(im, re) * 57.29577950560105;
        z.beschriftung(2 * a, y0, farbe, QStringLiteral("Re") + n + QStringLiteral(" ="));
        z.wert(8 * a, y0, 10, farbe, festkomma(re, 3, 3));
        z.beschriftung(2 * a, y0 + h, farbe, QStringLiteral("Im") + n + QStringLiteral(" ="));
        z.wert(8 * a, y0 + h, 10, farbe, festkomma(im, 3, 3));
        z.beschriftung(18 * a, y0, farbe, QStringLiteral("Betrag ="));
        z.wert(27 * a, y0, 9, farbe, festkomma(std::sqrt(re * re + im * im), 3, 3));
        z.beschriftung(18 * a, y0 + h, farbe, QStringLiteral("Phase ="));
        z.wert(27 * a, y0 + h, 9, farbe, festkomma(phase, 3, 1));
    };
    if (aktiv1) {
        block(0, 0, re1, im1);
    }
    if (aktiv2) {
        // With both sets the lower diagram is set 2's: its values go next to it.
        block(1, aktiv1 ? H / 2 : 0, re2, im2);
    }
}

void zeigeDifferenzen(Zeichenflaeche& f, QSize client, const Differenzanzeige& d, bool spektrum, bool aktiv1) {
    Anzeige z(f);
    const int a = z.a();
    const int h = z.h();
    const int H = client.height();
    z.wert(spektrum ? 22 * a : 2 * a, spektrum ? H - h : 2 * h, 36, SCHWARZ, d.kopf);
    for (int satz = 0; satz < 2; ++satz) {
        if (d.saetze[satz].empty()) {
            continue;
        }
        // Beside the set's own values (set 2's block is lower when both show).
        const int y = spektrum ? (satz == 1 && aktiv1 ? H / 2 : 0) : satz * h;
        z.wert(spektrum ? 38 * a : 42 * a, y, 18, qfarbe(satzfarbe(satzMitIndex(satz))), d.saetze[satz]);
    }
}

void zeigeBesselWerte(Zeichenflaeche& f, double eta, const std::array<double, 5>& j) {
    Anzeige z(f);
    const int a = z.a();
    const int h = z.h();
    z.beschriftung(10 * a, 0, SCHWARZ, QStringLiteral("Abszisse ="), HAusrichtung::Rechts);
    z.wert(17 * a, 0, 7, SCHWARZ, festkomma(eta, 0, 4), HAusrichtung::Rechts);
    for (int k = 0; k < 5; ++k) {
        const int y = k * h;
        z.beschriftung(30 * a, y, Besselfarben[k], QStringLiteral("J%1: ").arg(k), HAusrichtung::Rechts);
        z.wert(36 * a, y, 6, Besselfarben[k], festkomma(j[k], 6, 3), HAusrichtung::Rechts);
    }
}

} // namespace signalwerk
