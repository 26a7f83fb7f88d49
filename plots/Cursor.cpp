/*
 * Draws the measurement cursor and its readouts for the time, Bessel and spectrum windows. Each
 * aktualisiere routine selects its window's mapping and turns the request into a Cursorschritt.
 * The cursor layout then picks the sample or line, using the frame's shared Cursorgedaechtnisse.
 * The routine draws the exclusive-or line and, when the layout asks for it, the readout. It
 * returns the line's logical x, which the caller keeps as the next xAlt. Readouts switch to client
 * pixels and the readout font under an Auswahlsicherung.
 */
#include "plots/Cursor.h"

#include "plots/Achse1.h"
#include "platform/bildschirmtext.h"

#include <QString>

#include <algorithm>
#include <array>

namespace signalwerk {

namespace {

// The cursor grey is drawn by exclusive-or, so the colour that shows depends on the picture
// beneath it.
const QColor CURSORGRAU(200, 200, 200);
const QColor BEZUGSGRAU(90, 90, 90);
const QColor SCHWARZ(0, 0, 0);
const QColor WEISS(255, 255, 255);
// anzeigemass and zeichneAnzeige select the same font record, so the measures anzeigemass returns
// match what zeichneAnzeige draws.
const Schrift ANZEIGESCHRIFT{20, 400, false, QString()};

// The event as the cursor layout takes it; the pointer's logical x in the
// mapping the routine has just set.
Cursorschritt schritt(const Cursoranfrage& a) {
    // Only a mouse event or the Left and Right keys give a movement; any other key gives Keine.
    Cursorbewegung b = Cursorbewegung::Keine;
    if (a.ereignis == Cursorereignis::Maus) {
        b = Cursorbewegung::Maus;
    } else if (a.taste == Qt::Key_Left) {
        b = Cursorbewegung::Links;
    } else if (a.taste == Qt::Key_Right) {
        b = Cursorbewegung::Rechts;
    }
    // zuLogisch uses the mapping selected now, so both callers set their mapping before calling
    // this; the pointer's x is converted for key events too.
    return {b, a.flaeche.zuLogisch(a.letzterMauspunkt).x(), a.xAlt};
}

// Draws the line where the layout put it; the readout is the caller's.
void zeichneLage(const Cursoranfrage& a, const Cursorlage& lage) {
    // The result is written back into the window's record, so the next call knows that a line at
    // xAlt is there to be erased.
    if (lage.zeichnen) {
        a.optionen.cursorSichtbar = zeichneCursorlinie(a.flaeche, lage.x, a.xAlt, a.optionen.cursorSichtbar);
    }
}

// The cursor of the sampled plots (time and Bessel windows); `zeige` shows
// the readout for sample i.
template <typename Anzeige>
int abtastcursorZeichnen(const Cursoranfrage& a, Cursorgedaechtnis& g, const Abtastachse& achse, Anzeige zeige) {
    // This is the same mapping the plot is drawn in, so lage.x falls on the drawn sample.
    abbildungZeit(a.flaeche, a.client, ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
    const Cursorlage lage = abtastcursor(g, schritt(a), achse);
    zeichneLage(a, lage);
    if (lage.anzeigen) {
        // g.index is the sample the layout has just stored in the shared memory.
        zeige(g.index);
    }
    return lage.x;
}

int linienCursorZeichnen(const Cursoranfrage& a, Cursorgedaechtnis& g, const Linienhaelften& linien, bool aktiv1,
                         bool aktiv2) {
    Zeichenflaeche& f = a.flaeche;
    abbildungMitte(f, a.client, SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    // abbildungMitte leaves the window origin as it is, so the origin is reset here. Without this,
    // an origin left by an earlier pass would shift both the line and the pointer's logical x.
    f.setzeFensterursprung(0, 0);
    const Cursorlage lage = linienCursor(g, schritt(a), a.optionen, linien);
    zeichneLage(a, lage);
    if (lage.anzeigen) {
        zeigeSpektrumWerte(f, a.client, g.frequenz, g.re1, g.im1, g.re2, g.im2, aktiv1, aktiv2);
    }
    return lage.x;
}

// --- Readouts ---------------------------------------------------------------------

QColor farbe(Anzeigefarbe f) {
    // Satz colours come from the parameter set with that number. Besselkurve takes Besselfarben at
    // that index. Schwarz and any unlisted kind fall through to black.
    switch (f.art) {
    case Anzeigefarbe::Art::Satz:
        return qfarbe(satzfarbe(satzMitIndex(f.nummer)));
    case Anzeigefarbe::Art::Besselkurve:
        return Besselfarben[f.nummer];
    case Anzeigefarbe::Art::Schwarz:
        break;
    }
    return SCHWARZ;
}

} // namespace

Anzeigemass anzeigemass(Zeichenflaeche& f) {
    Auswahlsicherung sicherung(f);
    f.setzeClientpixel();
    f.waehleSchrift(ANZEIGESCHRIFT);
    const Textmetrik m = f.textmetrik();
    return {static_cast<double>(m.mittlereZeichenbreite), static_cast<double>(m.hoehe)};
}

void zeichneAnzeige(Zeichenflaeche& f, const Cursoranzeige& anzeige) {
    Auswahlsicherung sicherung(f);
    f.setzeClientpixel();
    f.waehleSchrift(ANZEIGESCHRIFT);
    // With an opaque white background, each text blanks whatever lies under its cell, including an
    // earlier, longer readout.
    f.setzeHintergrundmodus(Hintergrundmodus::Deckend);
    f.setzeHintergrundfarbe(WEISS);
    const Textmetrik m = f.textmetrik();
    // The width is at least 1, so the space count below never divides by zero.
    const int leerzeichenbreite = std::max(1, f.textausdehnung(QStringLiteral(" ")).width());
    auto schreibe = [&f](int x, int y, HAusrichtung h, const QString& text) {
        f.setzeTextausrichtung(h, VAusrichtung::Oben);
        f.text(x, y, text);
    };
    for (const Anzeigefeld& feld : anzeige) {
        // Positions are given in average character widths and heights, and are resolved against
        // this font's metrics.
        const int x = static_cast<int>(feld.x.aufgeloest(m.mittlereZeichenbreite, m.hoehe));
        const int y = static_cast<int>(feld.y.aufgeloest(m.mittlereZeichenbreite, m.hoehe));
        const HAusrichtung h = feld.ausrichtung == Textausrichtung::Links    ? HAusrichtung::Links
                               : feld.ausrichtung == Textausrichtung::Rechts ? HAusrichtung::Rechts
                                                                             : HAusrichtung::Mitte;
        f.setzeTextfarbe(farbe(feld.farbe));
        if (feld.zeichen > 0) {
            // A field with a width first gets a run of spaces covering feld.zeichen average
            // characters, rounded up to whole spaces. Example: zeichen 10, mean width 8 and space
            // width 5 give (80 + 4) / 5 = 16 spaces, 80 pixels.
            const int leer = (feld.zeichen * m.mittlereZeichenbreite + leerzeichenbreite - 1) / leerzeichenbreite;
            schreibe(x, y, h, QString(std::max(1, leer), QLatin1Char(' ')));
        }
        // The text is written at the same point and alignment, so it lands on the blanked run.
        schreibe(x, y, h, bildschirmtext(feld.text));
    }
}

// --- Cursor line ----------------------------------------------------------------------

int zeichneCursorlinie(Zeichenflaeche& f, int x, int xAlt, int cursorSichtbar) {
    Auswahlsicherung sicherung(f);
    f.waehleStift(Stift{CURSORGRAU, 20, Linienart::Durchgezogen});
    f.setzeRasteroperation(Rasteroperation::Xor);
    if (cursorSichtbar == 1) {
        // Exclusive-or drawn twice restores the pixels, so the old line goes away when it is drawn
        // again. If x equals xAlt, the two passes leave the line showing.
        f.linie(QPoint(xAlt, CURSORLINIE_ENDE), QPoint(xAlt, -CURSORLINIE_ENDE)); // inverting again removes the old line
    }
    f.linie(QPoint(x, CURSORLINIE_ENDE), QPoint(x, -CURSORLINIE_ENDE));
    return 1;
}

void zeichneBezugslinie(Zeichenflaeche& f, int x) {
    Auswahlsicherung sicherung(f);
    f.waehleStift(Stift{BEZUGSGRAU, 0, Linienart::Gestrichelt});
    f.linie(QPoint(x, CURSORLINIE_ENDE), QPoint(x, -CURSORLINIE_ENDE));
}

// --- Cursor routines ----------------------------------------------------------------

int aktualisiereZeitCursor(const Cursoranfrage& a, const float* t, const float* wert1, const float* wert2,
                           bool aktiv1, bool aktiv2) {
    const Abtastachse achse{abtastabszisse(ZEITRASTER, a.optionen.abszisseMax), t};
    return abtastcursorZeichnen(a, a.gedaechtnisse.zeit, achse, [&](int i) {
        // The time axis is in seconds; the readout shows it in milliseconds.
        zeigeZeitWerte(a.flaeche, t[i] * MS_PRO_SEKUNDE, wert1[i], wert2[i], aktiv1, aktiv2);
    });
}

int aktualisiereBesselCursor(const Cursoranfrage& a, const float* eta, const std::array<const float*, 5>& J) {
    const Abtastachse achse{abtastabszisse(BESSELRASTER, a.optionen.abszisseMax), eta};
    return abtastcursorZeichnen(a, a.gedaechtnisse.bessel, achse, [&](int i) {
        zeigeBesselWerte(a.flaeche, eta[i], {J[0][i], J[1][i], J[2][i], J[3][i], J[4][i]});
    });
}

int aktualisiereSpektrumCursor(const Cursoranfrage& a, const Linienspektrum& satz1, const Linienspektrum& satz2,
                               bool aktiv1, bool aktiv2) {
    // A plain spectrum has no separate minus half, so each set's spectrum serves both halves. The
    // low-pass routine below passes its own minus halves.
    return linienCursorZeichnen(a, a.gedaechtnisse.spektrum, {satz1, satz2, satz1, satz2}, aktiv1, aktiv2);
}

int aktualisiereTiefpassCursor(const Cursoranfrage& a, const Linienspektrum& plus1, const Linienspektrum& plus2,
                               const Linienspektrum& minus1, const Linienspektrum& minus2, bool aktiv1, bool aktiv2) {
    return linienCursorZeichnen(a, a.gedaechtnisse.tiefpass, {plus1, plus2, minus1, minus2}, aktiv1, aktiv2);
}

// --- Readouts ---------------------------------------------------------------------------

void zeigeZeitWerte(Zeichenflaeche& f, double tMs, double w1, double w2, bool aktiv1, bool aktiv2) {
    zeichneAnzeige(f, zeitanzeige(tMs, w1, w2, aktiv1, aktiv2));
}

void zeigeSpektrumWerte(Zeichenflaeche& f, QSize client, double frequenz, double re1, double im1, double re2,
                        double im2, bool aktiv1, bool aktiv2) {
    // The spectrum readout is placed by the client height, unlike the time readout.
    zeichneAnzeige(f, spektrumanzeige(client.height(), frequenz, re1, im1, re2, im2, aktiv1, aktiv2));
}

void zeigeDifferenzen(Zeichenflaeche& f, QSize client, const Differenzanzeige& d, bool spektrum, bool aktiv1) {
    zeichneAnzeige(f, differenzenanzeige(client.height(), d, spektrum, aktiv1));
}

void zeigeBesselWerte(Zeichenflaeche& f, double eta, const std::array<double, 5>& j) {
    zeichneAnzeige(f, besselanzeige(eta, j));
}

} // namespace signalwerk
