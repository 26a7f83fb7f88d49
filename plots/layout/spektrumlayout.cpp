/*
 * Builds the strokes of a spectrum window from its option record. diagramm derives one band's
 * scale and edges. spektrumstiele and tiefpassstiele choose which lines to show and turn each
 * frequency into one or two Stiel values. stielgruppe lays these out for the chosen
 * representation. Every stroke passes through imBereich, which clips it to the band's vertical
 * range and truncates its ends to logical units.
 */
#include "plots/layout/spektrumlayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace signalwerk {

namespace {

// A line is drawn only while its position lies within this band around the
// frequency axis (-16000 .. 16000) once truncated to a logical unit.
constexpr double SICHTBAR_BIS = 16100;

// The open bound SICHTBAR_BIS + 1 keeps every x that truncates to -16100 .. 16100: 16100.9 stays,
// 16101 does not.
bool imSichtbarenBereich(double x) { return x > -(SICHTBAR_BIS + 1) && x < SICHTBAR_BIS + 1; }

bool endlich(double v) { return std::isfinite(v); }

// A diagram with a band of +-band units around `zentrum`, the ordinate range.
std::optional<Diagramm> diagramm(const Ausgabeoptionen& o, double band, double zentrum) {
    const Frequenzskala fx = frequenzskala(o);
    const Ordinatenskala oy = ordinatenskala(o);
    if (!fx.gueltig || !oy.gueltig || !endlich(fx.halbeSpanne) || fx.halbeSpanne == 0 || !endlich(fx.null) ||
        !endlich(oy.halbeSpanne) || oy.halbeSpanne == 0 || !endlich(oy.mitte)) {
        return std::nullopt;
    }
    Diagramm d;
    d.frequenz = fx;
    // Example: ordinate -1 .. 3 in the single diagram (band 8000, zentrum 0) gives nulllinie
    // -4000, senkrecht 4000, schraeg 2000 and edges -8000 .. 8000.
    d.nulllinie = oy.position(0, band, zentrum);
    d.senkrecht = band / oy.halbeSpanne;
    d.schraeg = band / 2 / oy.halbeSpanne;
    d.unten = zentrum - band;
    d.oben = zentrum + band;
    if (!endlich(d.nulllinie) || !endlich(d.senkrecht) || !endlich(d.schraeg)) {
        return std::nullopt;
    }
    return d;
}

// One spectral line at its place on the frequency axis.
struct Stiel {
    double x = 0;
    double re = 0;
    double im = 0;
};

Logischpunkt punkt(double x, double y) { return {logisch(x), logisch(y)}; }

struct Reellpunkt {
    double x = 0;
    double y = 0;
};

// The visible part of a stroke and which of its ends the edge cut off.
struct Schnitt {
    Logischpunkt von, bis;
    bool vonGeschnitten = false;
    bool bisGeschnitten = false;
};

// The part of the stroke von -> bis within unten <= y <= oben, or none. An
// end within the range stays as it is; a cut end lies on the edge exactly.
std::optional<Schnitt> imBereich(Reellpunkt von, Reellpunkt bis, double unten, double oben) {
    const double dy = bis.y - von.y;
    double t0 = 0;
    double t1 = 1;
    if (dy == 0) {
        if (von.y < unten || von.y > oben) {
            return std::nullopt;
        }
    } else {
        // tu and to are the stroke's parameters where it meets the lower and upper edge, and the
        // visible part is their overlap with 0 .. 1. Example: von.y 0 and bis.y 12000 against
        // -8000 .. 8000 give t0 0 and t1 2/3, so only bis is cut.
        const double tu = (unten - von.y) / dy;
        const double to = (oben - von.y) / dy;
        t0 = std::max(t0, std::min(tu, to));
        t1 = std::min(t1, std::max(tu, to));
        if (!(t0 < t1)) {
            return std::nullopt; // beyond the range, or touching it in one point
        }
    }
    auto aufKante = [&](double t, Reellpunkt ende) {
        // x is interpolated at t, but y is the crossed edge itself, clamped from the end beyond
        // it, so a cut end lies exactly on the edge despite rounding.
        return punkt(von.x + t * (bis.x - von.x), std::clamp(ende.y, unten, oben));
    };
    Schnitt s;
    s.vonGeschnitten = t0 > 0;
    s.bisGeschnitten = t1 < 1;
    s.von = s.vonGeschnitten ? aufKante(t0, von) : punkt(von.x, von.y);
    s.bis = s.bisGeschnitten ? aufKante(t1, bis) : punkt(bis.x, bis.y);
    return s;
}

// The visible runs of the polyline through `punkte`.
std::vector<Linienzug> imBereich(std::span<const Reellpunkt> punkte, double unten, double oben) {
    std::vector<Linienzug> zuege;
    bool zusammenhaengend = false;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const auto s = imBereich(punkte[i - 1], punkte[i], unten, oben);
        if (!s) {
            zusammenhaengend = false;
            continue;
        }
        // A run starts at the first visible stroke, after a stroke that was dropped, or where this
        // stroke's start was cut, since then it does not join the previous end. A cut end stops
        // the run, so a path that leaves the band and comes back forms two runs.
        if (!zusammenhaengend || s->vonGeschnitten) {
            zuege.push_back({s->von});
        }
        zuege.back().push_back(s->bis);
        zusammenhaengend = !s->bisGeschnitten;
    }
    return zuege;
}

Stielgruppe stielgruppe(const Diagramm& d, int darstellung, std::span<const Stiel> stiele) {
    const double yz = d.nulllinie;
    Stielgruppe g;
    auto linie = [&](Reellpunkt von, Reellpunkt bis) {
        if (const auto s = imBereich(von, bis, d.unten, d.oben)) {
            g.linien.push_back({s->von, s->bis});
        }
    };
    if (darstellung == DARSTELLUNG_KOMPLEX) {
        // from the zero line along the oblique axis by the imaginary part,
        // then up by the real part
        auto pfad = [&](const Stiel& s) {
            // Example with the diagram above: re 2 and im 1 give a knick at (x - 2000, -6000) and
            // a tip at (x - 2000, -6000 + 8000 = 2000).
            const double schraeg = s.im * d.schraeg;
            const Reellpunkt knick{s.x - schraeg, yz - schraeg};
            return std::array<Reellpunkt, 3>{{{s.x, yz}, knick, {knick.x, knick.y + s.re * d.senkrecht}}};
        };
        for (const Stiel& s : stiele) {
            for (Linienzug& z : imBereich(pfad(s), d.unten, d.oben)) {
                g.pfade.push_back(std::move(z));
            }
        }
        for (const Stiel& s : stiele) {
            const auto p = pfad(s);
            // The line joins the zero point straight to the tip and is clipped like the path.
            linie(p[0], p[2]);
        }
        return g;
    }
    // Each captureless lambda converts to a plain function pointer, and each stroke rises from the
    // zero line by that value times senkrecht.
    double (*wert)(const Stiel&) = nullptr;
    switch (darstellung) {
    case DARSTELLUNG_BETRAG: wert = [](const Stiel& s) { return std::hypot(s.re, s.im); }; break;
    case DARSTELLUNG_REALTEIL: wert = [](const Stiel& s) { return s.re; }; break;
    case DARSTELLUNG_IMAGINAERTEIL: wert = [](const Stiel& s) { return s.im; }; break;
    default: return g;
    }
    for (const Stiel& s : stiele) {
        linie({s.x, yz}, {s.x, yz + wert(s) * d.senkrecht});
    }
    return g;
}

bool darstellungGueltig(int darstellung) {
    return darstellung >= DARSTELLUNG_KOMPLEX && darstellung <= DARSTELLUNG_IMAGINAERTEIL;
}

// A line with both parts zero is not drawn, and one with a non-finite part cannot be placed.
bool belegt(const Linienspektrum& s, int k) { return s.re[k] != 0 || s.im[k] != 0; }
bool darstellbar(const Linienspektrum& s, int k) { return endlich(s.re[k]) && endlich(s.im[k]); }

} // namespace

std::optional<Diagramm> einzeldiagramm(const Ausgabeoptionen& o) { return diagramm(o, 8000, 0); }
std::optional<Diagramm> oberesDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, 5000); }
std::optional<Diagramm> unteresDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, -5000); }

Stiellayout spektrumstiele(const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& s) {
    // komplex follows darstellungII even when the representation is out of range and the layout
    // stays empty.
    Stiellayout l{o.darstellungII == DARSTELLUNG_KOMPLEX, {}};
    if (!darstellungGueltig(o.darstellungII)) {
        return l; // no representation, no lines
    }
    const bool spiegeln = o.darstellungI == DARSTELLUNG_NORMAL;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (!belegt(s, k) || !darstellbar(s, k)) {
            continue;
        }
        const double x = d.frequenz.position(s.f[k]);
        // Only the place of +f is tested, and its mirror at -f is kept or dropped with it.
        if (!imSichtbarenBereich(x)) {
            continue;
        }
        const std::array<Stiel, 2> stiele = {Stiel{x, s.re[k], s.im[k]},
                                             Stiel{d.frequenz.position(-s.f[k]), s.re[k], -s.im[k]}};
        // With darstellungI normal the span holds both Stiele, the line and its conjugate at -f;
        // otherwise it holds only the line.
        l.gruppen.push_back(stielgruppe(d, o.darstellungII, std::span(stiele).first(spiegeln ? 2 : 1)));
    }
    return l;
}

Stiellayout tiefpassstiele(const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& plus,
                           const Linienspektrum& minus) {
    Stiellayout l{o.darstellungII == DARSTELLUNG_KOMPLEX, {}};
    if (!darstellungGueltig(o.darstellungII)) {
        return l;
    }
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        // A frequency is skipped only when both halves are zero, since either half alone is enough
        // to draw.
        if (!belegt(plus, k) && !belegt(minus, k)) {
            continue;
        }
        const double x = d.frequenz.position(plus.f[k]);
        if (!imSichtbarenBereich(x)) {
            continue;
        }
        std::array<Stiel, 2> stiele;
        std::size_t anzahl = 0;
        // Each half enters only with finite values, so a group holds zero, one or two lines.
        if (darstellbar(plus, k)) {
            stiele[anzahl++] = Stiel{x, plus.re[k], plus.im[k]};
        }
        if (darstellbar(minus, k)) {
            // The minus half stands at the negated frequency of the plus half, and its stored
            // imaginary part is negated back.
            stiele[anzahl++] = Stiel{d.frequenz.position(-plus.f[k]), minus.re[k], -minus.im[k]};
        }
        l.gruppen.push_back(stielgruppe(d, o.darstellungII, std::span(stiele).first(anzahl)));
    }
    return l;
}

} // namespace signalwerk
