/*
 * Sets up the isotropic mappings the plots draw in, draws curve polylines, and turns an axis
 * layout into strokes and labels on a Zeichenflaeche. An Achsenmaler is visited over the layout's
 * elements in order. Each font choice sets the metrics that later labels resolve their offsets
 * with, so a label uses the font chosen last before it. The same walker either draws (strokes,
 * labels or both, by Achsenteil) or, given a list, only records each label's cell in client
 * pixels. Both entry points bracket the walk with an Auswahlsicherung, so the caller's pen, font
 * and text state come back.
 */
#include "plots/Achse1.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <variant>

namespace signalwerk {

// --- Mapping --------------------------------------------------------------------

namespace {

void bildeAb(Zeichenflaeche& f, QSize client, int ex, int ey, double anteilX, double anteilY,
             bool fensterursprungSetzen) {
    // Mode first, then window extent, then viewport extent: in isotropic mode the viewport extent
    // is corrected when it is set, and a later window extent would correct it again.
    const int w = client.width();
    const int h = client.height();
    f.setzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    f.setzeFensterausdehnung(ex, ey);
    // Half the client size, with a negative y extent so that logical y grows upwards; for example
    // a 400 x 300 client gives (200, -150).
    f.setzeViewportausdehnung(w / 2, -h / 2);
    // The origin is a truncated fraction of the client size; abbildungZeit on 400 x 300 puts it at
    // (40, 150).
    f.setzeViewportursprung(static_cast<int>(anteilX * w), static_cast<int>(anteilY * h));
    // When not set, the window origin keeps whatever value the caller gave it earlier.
    if (fensterursprungSetzen) {
        f.setzeFensterursprung(0, 0);
    }
}

} // namespace

// The four variants differ only in the origin's fractions and in whether the window origin is
// reset to 0.
void abbildungZeit(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.10, 0.50, true); }
void abbildungMitte(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.50, 0.55, false); }
void abbildungOben(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.50, 0.05, true); }
void abbildungLinks(Zeichenflaeche& f, QSize client, int ex, int ey) { bildeAb(f, client, ex, ey, 0.15, 0.55, true); }

// --- Curves -------------------------------------------------------------------------

int zeichneKurvenzug(Zeichenflaeche& f, std::span<const Kurvenpunkt> zug, QColor farbe) {
    // An empty run returns 0 without touching the pen.
    if (zug.empty()) {
        return 0;
    }
    std::vector<QPoint> punkte(zug.size());
    std::transform(zug.begin(), zug.end(), punkte.begin(), [](Kurvenpunkt p) { return QPoint(p.x, p.y); });
    // A one-pixel solid pen in the given colour; the previous pen is put back afterwards, so the
    // caller's selection survives.
    const Stift vorher = f.waehleStift(Stift{farbe, 1, Linienart::Durchgezogen});
    f.linienzug(punkte);
    f.waehleStift(vorher);
    return static_cast<int>(punkte.size());
}

// --- Drawing a layout ----------------------------------------------------------------

namespace {

// Text height ht and average character width a of the selected font.
struct Schriftmass {
    double ht = 0;
    double a = 0;
};

// Mitte, and any value not listed, centres the text.
HAusrichtung ausrichtung(Textausrichtung t) {
    switch (t) {
    case Textausrichtung::Links:
        return HAusrichtung::Links;
    case Textausrichtung::Rechts:
        return HAusrichtung::Rechts;
    case Textausrichtung::Mitte:
        break;
    }
    return HAusrichtung::Mitte;
}

// Walks a layout with the metrics of the font it selected last. Given
// `felder`, it draws nothing and notes where each label would stand.
class Achsenmaler {
public:
    // Strokes are drawn only when the part is not labels-only and no list is given; labels are
    // handled unless the part is strokes-only. As a result the measuring pass never draws lines.
    Achsenmaler(Zeichenflaeche& f, Achsenteil teil, std::vector<Pixelfeld>* felder = nullptr)
        : f_(f), striche_(teil != Achsenteil::Beschriftungen && !felder), beschriftungen_(teil != Achsenteil::Striche),
          felder_(felder) {}

    void operator()(const Schriftwahl& s) {
        if (!beschriftungen_) {
            return; // the strokes pass draws no text and measures none
        }
        // Height from schrifthoehe, weight 400, not italic, empty family; the metrics read next
        // feed m_ for the labels that follow.
        f_.waehleSchrift(Schrift{schrifthoehe(f_, s), 400, false, QString()});
        const Textmetrik m = f_.textmetrik();
        m_ = {static_cast<double>(m.hoehe), static_cast<double>(m.mittlereZeichenbreite)};
        // The opaque white background and black text stay selected for the rest of the walk, until
        // the Auswahlsicherung restores them.
        if (s.weisserHintergrund) {
            f_.setzeHintergrundmodus(Hintergrundmodus::Deckend);
            f_.setzeHintergrundfarbe(QColor(255, 255, 255));
            f_.setzeTextfarbe(QColor(0, 0, 0));
        }
    }
    void operator()(const Strecke& s) {
        if (striche_) {
            f_.linie(QPoint(logisch(s.von.x), logisch(s.von.y)), QPoint(logisch(s.bis.x), logisch(s.bis.y)));
        }
    }
    void operator()(const Pfeilspitze& p) {
        for (const Strecke& s : p.striche()) {
            (*this)(s);
        }
    }
    // The stroke and its label go through the same operators, so each obeys this pass's flags.
    void operator()(const Teilstrich& t) {
        (*this)(t.strich());
        if (t.beschriftung) {
            (*this)(*t.beschriftung);
        }
    }
    void operator()(const Beschriftung& b) {
        if (!beschriftungen_) {
            return;
        }
        // Offsets are resolved with the average character width and height of the last chosen
        // font; before any font choice both are 0.
        const QPoint anker(logisch(b.x.aufgeloest(m_.a, m_.ht)), logisch(b.y.aufgeloest(m_.a, m_.ht)));
        const QString text = QString::fromStdString(b.text);
        if (felder_) {
            felder_->push_back(feld(anker, b.ausrichtung, text));
            return;
        }
        f_.setzeTextausrichtung(ausrichtung(b.ausrichtung), VAusrichtung::Oben);
        f_.text(anker.x(), anker.y(), text);
    }

private:
    // The text's cell in client pixels: the anchor is its left edge, right
    // edge or centre, and its top.
    Pixelfeld feld(QPoint anker, Textausrichtung a, const QString& text) const {
        const QPointF oben = f_.zuGeraetF(anker);
        const QSize groesse = f_.textausdehnung(text);
        // The logical extent is scaled by each axis scale's magnitude into client pixels; for
        // example width 40 at scale 0.5 is 20 pixels, so a centred anchor at x 100 gives a cell
        // from 90 to 110.
        const double breite = groesse.width() * std::abs(f_.massstabX());
        const double hoehe = groesse.height() * std::abs(f_.massstabY());
        double links = oben.x();
        if (a == Textausrichtung::Rechts) {
            links -= breite;
        } else if (a == Textausrichtung::Mitte) {
            links -= breite / 2;
        }
        return {links, oben.y(), links + breite, oben.y() + hoehe};
    }

    Zeichenflaeche& f_;
    bool striche_;
    bool beschriftungen_;
    std::vector<Pixelfeld>* felder_;
    Schriftmass m_;
};

} // namespace

int schrifthoehe(const Zeichenflaeche& f, const Schriftwahl& s) {
    const double proEinheit = std::abs(f.massstabY()); // client pixels per logical unit
    // Without a pixel size, or when the scale is zero or not finite, the logical height is used as
    // given.
    if (s.pixel <= 0 || !std::isfinite(proEinheit) || proEinheit == 0) {
        return s.hoehe;
    }
    // Example: 12 pixels at y scale -0.5 gives 24 logical units; the result is clamped to 1
    // through 1e6.
    return static_cast<int>(std::clamp(std::round(s.pixel / proEinheit), 1.0, 1e6));
}

void zeichneAchsen(Zeichenflaeche& f, const Achsenlayout& layout, Achsenteil teil) {
    Auswahlsicherung sicherung(f); // the pen, font and text state selected before
    // Strokes use a one-pixel solid pen in the layout's colour.
    f.waehleStift(Stift{qfarbe(layout.stift), 1, Linienart::Durchgezogen});
    if (teil == Achsenteil::Beschriftungen) {
        f.setzeHintergrundmodus(Hintergrundmodus::Deckend); // over the curves
    }
    Achsenmaler maler(f, teil);
    for (const Achsenelement& e : layout.elemente) {
        std::visit(maler, e);
    }
}

std::vector<Pixelfeld> beschriftungsfelder(Zeichenflaeche& f, const Achsenlayout& layout) {
    // Measuring selects fonts and may switch the background mode and colours, so the state is
    // saved here and restored on return.
    Auswahlsicherung sicherung(f);
    std::vector<Pixelfeld> felder;
    Achsenmaler messer(f, Achsenteil::Beschriftungen, &felder);
    for (const Achsenelement& e : layout.elemente) {
        std::visit(messer, e);
    }
    return felder;
}

// --- Axes -------------------------------------------------------------------------

void achsenZeit(Zeichenflaeche& f, Ausgabeoptionen o, int einheit) { zeichneAchsen(f, achsenlayoutZeit(o, einheit)); }
void achsenSpektrum(Zeichenflaeche& f, Ausgabeoptionen o) {
    zeichneAchsen(f, achsenlayoutSpektrum(o, Spektrumart::Einfach));
}
void achsenSpektrumKomplex(Zeichenflaeche& f, Ausgabeoptionen o) {
    zeichneAchsen(f, achsenlayoutSpektrum(o, Spektrumart::Komplex));
}
void achsenSpektrumDoppelt(Zeichenflaeche& f, Ausgabeoptionen o) {
    zeichneAchsen(f, achsenlayoutSpektrumDoppelt(o, Spektrumart::Einfach));
}
void achsenSpektrumDoppeltKomplex(Zeichenflaeche& f, Ausgabeoptionen o) {
    zeichneAchsen(f, achsenlayoutSpektrumDoppelt(o, Spektrumart::Komplex));
}
void achsenKomplexeEbene(Zeichenflaeche& f, Komplexoptionen o) { zeichneAchsen(f, achsenlayoutKomplexeEbene(o)); }
void achsenZeigerZeit(Zeichenflaeche& f, Komplexoptionen o) { zeichneAchsen(f, achsenlayoutZeigerZeit(o)); }
void achsenOrtZeit(Zeichenflaeche& f, Ausgabeoptionen o) { zeichneAchsen(f, achsenlayoutOrtZeit(o)); }

} // namespace signalwerk
