/*
 * Moves the measurement cursor and builds its readouts as positioned text fields. abtastcursor and
 * linienCursor update a Cursorgedaechtnis that persists between calls: it holds the index chosen
 * by mouse or key and the x, frequency and values last read from it, so a Keine step re-reads the
 * stored index. Each returns the new x, or keeps xAlt when the scale is unusable or the result
 * leaves the axis. The anzeige functions place labels and values as Textmass offsets in characters
 * and text heights, and freihalten then moves any field whose pixel cell overlaps a given label to
 * below it.
 */
#include "plots/layout/messcursor.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/zahlentext.h"
#include "plots/layout/skalen.h"

namespace signalwerk {

namespace {

// Line indices run from -240 to 240, and the sign selects the negative-frequency half.
constexpr int LETZTE_LINIE = SPEKTRALLINIEN - 1; // 240

// A sample or line index from a real number, truncated toward zero; beyond
// the int range it saturates, NaN gives an index that is valid nowhere.
int index(double v) {
    // Comparing as double before the cast keeps static_cast<int> away from values it cannot
    // represent, which would be undefined behaviour.
    if (std::isnan(v) || v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

// The line stays where it is, and is remembered there.
Cursorlage bleibt(Cursorgedaechtnis& g, int xAlt) {
    // Writing xAlt back keeps the remembered x equal to the shown one for the next step.
    g.x = xAlt;
    return {xAlt, false, false};
}

} // namespace

Cursorlage abtastcursor(Cursorgedaechtnis& g, const Cursorschritt& s, const Abtastachse& achse) {
    const double k = achse.abszisse.einheitenProWert;
    const double schritt = achse.abszisse.schritt;
    if (!std::isfinite(k) || !std::isfinite(schritt) || schritt == 0 || k == 0) {
        // No usable time scale (a settings file with 0, NaN or infinity).
        return bleibt(g, s.xAlt);
    }
    double x = 0;
    bool neuerIndex = true;
    switch (s.bewegung) {
    case Cursorbewegung::Maus:
        x = s.mausX;
        break;
    case Cursorbewegung::Links:
        x = s.xAlt - schritt;
        break;
    case Cursorbewegung::Rechts:
        x = s.xAlt + schritt;
        break;
    case Cursorbewegung::Keine:
        neuerIndex = false;
        break;
    }
    if (neuerIndex) {
        // Adding 0.5 before truncating rounds to the nearest sample for positive x. For example,
        // with schritt 40, x = 110 gives 3.25 and so index 3.
        g.index = index(x / schritt + 0.5); // the nearest sample
    }
    const bool gueltig = g.index >= 0 && g.index < achse.abszisse.punkte;
    if (gueltig) {
        // The x comes from the buffer's own abscissa value for the index, so it lands on the drawn
        // sample.
        g.x = achse.abszisse.x(achse.werte[g.index]);
    }
    // When the index is outside the buffer the remembered x is used unchanged, and the third flag
    // records that no sample was read.
    if (g.x >= 0 && g.x <= ZEITACHSE_ENDE) {
        return {g.x, true, gueltig};
    }
    return bleibt(g, s.xAlt);
}

Cursorlage linienCursor(Cursorgedaechtnis& g, const Cursorschritt& s, const Ausgabeoptionen& o,
                        const Linienhaelften& linien) {
    const Frequenzskala skala = frequenzskala(o);
    if (!skala.gueltig) {
        // An empty or unreadable frequency range.
        return bleibt(g, s.xAlt);
    }
    const double hx = skala.halbeSpanne;
    const double x0 = skala.null;

    switch (s.bewegung) {
    // For example, hx = 60 and a pointer 8000 units right of x0 give 8000 × 0.000125 × 60 = 60,
    // which is index 60, the line at 30 kHz. Left of x0 the index turns negative into the mirrored
    // half.
    case Cursorbewegung::Maus:
        // Twice the frequency under the pointer, truncated: lines are 0.5 kHz apart.
        g.index = index((s.mausX - x0) * 0.000125 * hx);
        break;
    case Cursorbewegung::Links:
        // Arrow keys move one line and clamp at ±LETZTE_LINIE rather than wrapping.
        g.index = g.index <= -LETZTE_LINIE ? -LETZTE_LINIE : g.index - 1;
        break;
    case Cursorbewegung::Rechts:
        g.index = g.index >= LETZTE_LINIE ? LETZTE_LINIE : g.index + 1;
        break;
    case Cursorbewegung::Keine:
        break;
    }
    const int i = g.index;
    // For an index beyond ±240, such as a pointer past the last line, nothing is re-read and the
    // memory keeps its earlier x and values.
    if (i >= 0 && i <= LETZTE_LINIE) {
        g.x = logisch(linien.plus1.f[i] / hx * 16000 + x0);
        g.frequenz = linien.plus1.f[i];
        g.re1 = linien.plus1.re[i];
        g.im1 = linien.plus1.im[i];
        g.re2 = linien.plus2.re[i];
        g.im2 = linien.plus2.im[i];
    } else if (i >= -LETZTE_LINIE && i < 0) {
        // A negative index reads the mirrored half at j = -i and flips the frequency and both
        // imaginary parts, which gives the conjugate line.
        const int j = -i;
        g.x = logisch(-linien.minus1.f[j] / hx * 16000 + x0);
        g.frequenz = -linien.minus1.f[j];
        // 0 - im rather than -im: a real line's mirror reads 0.000 and
        // phase 0.0, not -0.000 and -0.0.
        g.re1 = linien.minus1.re[j];
        g.im1 = 0.0 - linien.minus1.im[j];
        g.re2 = linien.minus2.re[j];
        g.im2 = 0.0 - linien.minus2.im[j];
    }
    if (g.x >= -FREQUENZACHSE_ENDE && g.x <= FREQUENZACHSE_ENDE) {
        return {g.x, true, true};
    }
    return bleibt(g, s.xAlt);
}

// --- Readouts ----------------------------------------------------------------------

namespace {

constexpr Anzeigefarbe SCHWARZ{};

// Set numbers start at 0, so satz(0) is set 1.
Anzeigefarbe satz(int nummer) { return {Anzeigefarbe::Art::Satz, nummer}; }

// A place a characters and h text heights from `basis`.
Textmass mass(double basis, double a, double h = 0) { return {basis, a, h}; }

constexpr const char* KONTEXT = "Messcursor";
constexpr Quelltext ABSZISSE{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Abszisse =")};
constexpr Quelltext ORDINATE1{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Ordinate1 =")};
constexpr Quelltext ORDINATE2{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Ordinate2 =")};
constexpr Quelltext FREQUENZ{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "f[kHz] =")};
// %1 the set.
constexpr Quelltext REALTEIL{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Re%1 =")};
constexpr Quelltext IMAGINAERTEIL{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Im%1 =")};
constexpr Quelltext BETRAG{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Betrag =")};
constexpr Quelltext PHASE{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "Phase =")};
// %1 the order of the Bessel function.
constexpr Quelltext BESSELKURVE{KONTEXT, QT_TRANSLATE_NOOP("Messcursor", "J%1: ")};

Anzeigefeld beschriftung(Bildschirmtext text, Textmass x, Textmass y, Anzeigefarbe farbe,
                         Textausrichtung ausrichtung = Textausrichtung::Links) {
    // A zeichen of 0 sizes the field by its text alone in anzeigefeld.
    return {std::move(text), x, y, farbe, 0, ausrichtung};
}

// A label with the set's or curve's number in it.
Bildschirmtext nummeriert(Quelltext q, int nummer) {
    Bildschirmtext t;
    t.anhaengen(q, {std::to_string(nummer)});
    return t;
}

Anzeigefeld wert(Bildschirmtext text, Textmass x, Textmass y, int zeichen, Anzeigefarbe farbe,
                 Textausrichtung ausrichtung = Textausrichtung::Links) {
    return {std::move(text), x, y, farbe, zeichen, ausrichtung};
}

// Numbers are not translated: they go to the screen as formatted.
Anzeigefeld wert(std::string text, Textmass x, Textmass y, int zeichen, Anzeigefarbe farbe,
                 Textausrichtung ausrichtung = Textausrichtung::Links) {
    return wert(unuebersetzt(std::move(text)), x, y, zeichen, farbe, ausrichtung);
}

// atan2 gives radians, which are scaled to degrees. The zero test makes a zero value read 0, where
// atan2 with a negative-zero real part would give ±180.
double phaseInGrad(double re, double im) { return re == 0 && im == 0 ? 0.0 : std::atan2(im, re) * 57.29577950560105; }

} // namespace

// Each row uses fixed character columns. Set 2 always sits one text height lower in set 1's
// columns, even when set 1 is inactive.
Cursoranzeige zeitanzeige(double tMs, double w1, double w2, bool aktiv1, bool aktiv2) {
    Cursoranzeige z;
    z.push_back(beschriftung(ABSZISSE, mass(0, 2), mass(0, 0), SCHWARZ));
    z.push_back(wert(festkomma(tMs, 0, 4), mass(0, 13), mass(0, 0), 7, SCHWARZ));
    if (aktiv1) {
        z.push_back(beschriftung(ORDINATE1, mass(0, 20), mass(0, 0), satz(0)));
        z.push_back(wert(festkomma(w1, 6, 3), mass(0, 31), mass(0, 0), 9, satz(0)));
    }
    if (aktiv2) {
        z.push_back(beschriftung(ORDINATE2, mass(0, 20), mass(0, 0, 1), satz(1)));
        z.push_back(wert(festkomma(w2, 6, 3), mass(0, 31), mass(0, 0, 1), 9, satz(1)));
    }
    return z;
}

Cursoranzeige spektrumanzeige(int hoehe, double frequenz, double re1, double im1, double re2, double im2, bool aktiv1,
                              bool aktiv2) {
    Cursoranzeige z;
    // The frequency sits on the bottom line, one text height above hoehe.
    const Textmass unten = mass(hoehe, 0, -1);
    z.push_back(beschriftung(FREQUENZ, mass(0, 2), unten, SCHWARZ));
    z.push_back(wert(festkomma(frequenz, 0, 1), mass(0, 11), unten, 9, SCHWARZ));

    // block lays out one set in two rows from y0: Re and magnitude on the first row, Im and phase
    // on the second.
    auto block = [&](int s, int y0, double re, double im) {
        const Anzeigefarbe farbe = satz(s);
        const Textmass oben = mass(y0, 0);
        const Textmass darunter = mass(y0, 0, 1);
        z.push_back(beschriftung(nummeriert(REALTEIL, s + 1), mass(0, 2), oben, farbe));
        z.push_back(wert(festkomma(re, 3, 3), mass(0, 8), oben, 10, farbe));
        z.push_back(beschriftung(nummeriert(IMAGINAERTEIL, s + 1), mass(0, 2), darunter, farbe));
        z.push_back(wert(festkomma(im, 3, 3), mass(0, 8), darunter, 10, farbe));
        z.push_back(beschriftung(BETRAG, mass(0, 18), oben, farbe));
        z.push_back(wert(festkomma(std::sqrt(re * re + im * im), 3, 3), mass(0, 27), oben, 9, farbe));
        z.push_back(beschriftung(PHASE, mass(0, 18), darunter, farbe));
        z.push_back(wert(festkomma(phaseInGrad(re, im), 3, 1), mass(0, 27), darunter, 9, farbe));
    };
    if (aktiv1) {
        block(0, 0, re1, im1);
    }
    if (aktiv2) {
        // With both sets the lower diagram is set 2's: its values go next to it.
        block(1, aktiv1 ? hoehe / 2 : 0, re2, im2);
    }
    return z;
}

Cursoranzeige besselanzeige(double eta, const std::array<double, 5>& j) {
    constexpr Textausrichtung RECHTS = Textausrichtung::Rechts;
    Cursoranzeige z;
    // Every Bessel field is right-aligned, so each column is given by its right edge, and the
    // curves J0 to J4 take one row each.
    z.push_back(beschriftung(ABSZISSE, mass(0, 10), mass(0, 0), SCHWARZ, RECHTS));
    z.push_back(wert(festkomma(eta, 0, 4), mass(0, 17), mass(0, 0), 7, SCHWARZ, RECHTS));
    for (int k = 0; k < 5; ++k) {
        const Anzeigefarbe farbe{Anzeigefarbe::Art::Besselkurve, k};
        const Textmass y = mass(0, 0, k);
        z.push_back(beschriftung(nummeriert(BESSELKURVE, k), mass(0, 30), y, farbe, RECHTS));
        z.push_back(wert(festkomma(j[k], 6, 3), mass(0, 36), y, 6, farbe, RECHTS));
    }
    return z;
}

Cursoranzeige differenzenanzeige(int hoehe, const Differenzanzeige& d, bool spektrum, bool aktiv1) {
    Cursoranzeige z;
    // In a spectrum window the head goes right of the frequency on the bottom line. In a time
    // window it goes two rows down, below the two ordinate rows.
    z.push_back(wert(d.kopf, mass(0, spektrum ? 22 : 2), spektrum ? mass(hoehe, 0, -1) : mass(0, 0, 2), 36, SCHWARZ));
    for (int s = 0; s < 2; ++s) {
        // Inactive sets have empty lines and are skipped, so they claim no cell.
        if (d.saetze[s].leer()) {
            continue;
        }
        // Beside the set's own values (set 2's block is lower when both show).
        const Textmass y = spektrum ? mass(s == 1 && aktiv1 ? hoehe / 2 : 0, 0) : mass(0, 0, s);
        z.push_back(wert(d.saetze[s], mass(0, spektrum ? 38 : 42), y, 18, satz(s)));
    }
    return z;
}

// --- Keeping the axes' labels free ---------------------------------------------------

namespace {

// Characters, not bytes: "Δ" is one character of the readout. Measured on
// the German text.
double zeichenzahl(const Bildschirmtext& bildschirmtext) {
    const std::string text = deutsch(bildschirmtext);
    return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the pattern 10xxxxxx, so counting every other byte counts
        // code points.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

Pixelfeld anzeigefeld(const Anzeigefeld& feld, const Anzeigemass& m) {
    // A field is at least zeichen characters wide, so a value's cell covers its reserved width
    // even when the number is shorter. For example, "0.25" with zeichen 7 is seven widths wide.
    const double breite = std::max(zeichenzahl(feld.text), static_cast<double>(feld.zeichen)) * m.zeichenbreite;
    const double x = feld.x.aufgeloest(m.zeichenbreite, m.texthoehe);
    const double oben = feld.y.aufgeloest(m.zeichenbreite, m.texthoehe);
    double links = x;
    // Rechts anchors the right edge and Mitte the centre, the same anchors as Beschriftung.
    if (feld.ausrichtung == Textausrichtung::Rechts) {
        links = x - breite;
    } else if (feld.ausrichtung == Textausrichtung::Mitte) {
        links = x - breite / 2;
    }
    return {links, oben, links + breite, oben + m.texthoehe};
}

void freihalten(Cursoranzeige& anzeige, const Anzeigemass& m, std::span<const Pixelfeld> frei) {
    for (Anzeigefeld& feld : anzeige) {
        // Each step moves below one more label, so as many steps as labels
        // find a free place.
        for (std::size_t schritt = 0; schritt < frei.size(); ++schritt) {
            // The cell is recomputed on each step because the previous step may have moved the
            // field.
            const Pixelfeld zelle = anzeigefeld(feld, m);
            const auto getroffen =
                std::find_if(frei.begin(), frei.end(), [&](const Pixelfeld& f) { return zelle.schneidet(f); });
            if (getroffen == frei.end()) {
                break;
            }
            // Only the pixel basis is set, to the bottom of the hit label, and x stays as it was.
            // A field that still overlaps after frei.size() steps stays where the last step put
            // it.
            feld.y = Textmass{getroffen->unten};
        }
    }
}

} // namespace signalwerk
