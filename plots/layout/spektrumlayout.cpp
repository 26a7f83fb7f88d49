#include "plots/layout/spektrumlayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace signalwerk {

namespace {

// A line is drawn only while its position lies within this band around the
// frequency axis (-16000 .. 16000) once truncated to a logical unit.
constexpr double SICHTBAR_BIS = 16100;

bool imSichtbarenBereich(double x) { return x > -(SICHTBAR_BIS + 1) && x < SICHTBAR_BIS + 1; }

bool endlich(double v) { return std::isfinite(v); }

// A diagram with a band of +-band units around `zentrum`. The vertical part
// is limited to 2.5 bands (20000 or 10000 units), beyond the visible area.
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

// One spectral line at its place on the frequency axis.
struct Stiel {
    double x = 0;
    double re = 0;
    double im = 0;
};

Logischpunkt punkt(double x, double y) { return {logisch(x), logisch(y)}; }

Stielgruppe stielgruppe(const Diagramm& d, int darstellung, std::span<const Stiel> stiele) {
    const double yz = d.nulllinie;
    auto senkrecht = [&](double wert) { return std::clamp(wert * d.senkrecht, -d.grenze, d.grenze); };
    Stielgruppe g;
    if (darstellung == DARSTELLUNG_KOMPLEX) {
        for (const Stiel& s : stiele) {
            const double schraeg = s.im * d.schraeg;
            g.pfade.push_back({punkt(s.x, yz), punkt(s.x - schraeg, yz - schraeg),
                               punkt(s.x - schraeg, yz - schraeg + senkrecht(s.re))});
        }
        for (const Stiel& s : stiele) {
            const double schraeg = s.im * d.schraeg;
            g.linien.push_back({punkt(s.x, yz), punkt(s.x - schraeg, yz - schraeg + senkrecht(s.re))});
        }
        return g;
    }
    double (*wert)(const Stiel&) = nullptr;
    switch (darstellung) {
    case DARSTELLUNG_BETRAG: wert = [](const Stiel& s) { return std::hypot(s.re, s.im); }; break;
    case DARSTELLUNG_REALTEIL: wert = [](const Stiel& s) { return s.re; }; break;
    case DARSTELLUNG_IMAGINAERTEIL: wert = [](const Stiel& s) { return s.im; }; break;
    default: return g;
    }
    for (const Stiel& s : stiele) {
        g.linien.push_back({punkt(s.x, yz), punkt(s.x, yz + senkrecht(wert(s)))});
    }
    return g;
}

bool darstellungGueltig(int darstellung) {
    return darstellung >= DARSTELLUNG_KOMPLEX && darstellung <= DARSTELLUNG_IMAGINAERTEIL;
}

bool belegt(const Linienspektrum& s, int k) { return s.re[k] != 0 || s.im[k] != 0; }
bool darstellbar(const Linienspektrum& s, int k) { return endlich(s.re[k]) && endlich(s.im[k]); }

} // namespace

std::optional<Diagramm> einzeldiagramm(const Ausgabeoptionen& o) { return diagramm(o, 8000, 0); }
std::optional<Diagramm> oberesDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, 5000); }
std::optional<Diagramm> unteresDiagramm(const Ausgabeoptionen& o) { return diagramm(o, 4000, -5000); }

Stiellayout spektrumstiele(const Ausgabeoptionen& o, const Diagramm& d, const Linienspektrum& s) {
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
        if (!imSichtbarenBereich(x)) {
            continue;
        }
        const std::array<Stiel, 2> stiele = {Stiel{x, s.re[k], s.im[k]},
                                             Stiel{d.frequenz.position(-s.f[k]), s.re[k], -s.im[k]}};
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
        l.gruppen.push_back(stielgruppe(d, o.darstellungII, std::span(stiele).first(anzahl)));
    }
    return l;
}

} // namespace signalwerk
