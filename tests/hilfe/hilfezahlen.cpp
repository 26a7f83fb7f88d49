#include "tests/hilfe/hilfezahlen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "core/berechnung.h"
#include "core/kennwerte.h"
#include "core/puffernamen.h"
#include "core/optionen.h"
#include "core/zahlentext.h"
#include "datei/versuche.h"

namespace signalwerk::hilfetest {

namespace {

std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
    for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
        text.replace(p, alt.size(), neu);
    }
    return text;
}

std::optional<double> zahl(const std::string& text) {
    const std::string t = normiert(text);
    char* ende = nullptr;
    const double x = std::strtod(t.c_str(), &ende);
    if (t.empty() || ende != t.c_str() + t.size()) {
        return std::nullopt;
    }
    return x;
}

std::string ohneLeerzeichen(const std::string& text) {
    std::string t = text;
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// --- Settings ---------------------------------------------------------------

struct Zustand {
    Parametersaetze saetze = startwerteBeiderSaetze();
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    Ortsverlaufsachsen ortsverlaufsachsen = ortsverlaufsachsenStartwerte();
};

// What a student changes in the dialogs of set 1 after the experiment key:
// name, and how the value lands in the set (the demodulator keeps copies of
// the modulator's constant, as the modulator dialogs give it).
using Aenderung = std::function<void(Parametersatz&, float)>;

const std::vector<std::pair<std::string, Aenderung>>& aenderungen() {
    static const std::vector<std::pair<std::string, Aenderung>> tabelle = {
        {"A", [](Parametersatz& p, float x) { p.koeffizienten.amplitude[0] = x; }},
        {"fq", [](Parametersatz& p, float x) { p.koeffizienten.frequenz[0] = x; }},
        // as the coefficient dialog shows it; stored negated
        {"phi", [](Parametersatz& p, float x) { p.koeffizienten.phase[0] = -x; }},
        {"K",
         [](Parametersatz& p, float x) {
             p.modulator.konstante = x;
             p.demodulator.konstante = x;
         }},
        {"real", [](Parametersatz& p, float x) { p.modulator.realerModulator = std::int32_t(x); }},
        {"synchron", [](Parametersatz& p, float x) { p.demodulator.synchron = std::int32_t(x); }},
        {"dphi", [](Parametersatz& p, float x) { p.demodulator.phasenabweichung = std::int32_t(x); }},
        {"df", [](Parametersatz& p, float x) { p.demodulator.frequenzabweichung = x; }},
        {"realerHKD", [](Parametersatz& p, float x) { p.demodulator.realerHuellkurvendemodulator = std::int32_t(x); }},
        {"tau", [](Parametersatz& p, float x) { p.demodulator.zeitkonstante = x; }},
        {"unten", [](Parametersatz& p, float x) { p.demodulator.untereBandgrenze = x; }},
        {"oben", [](Parametersatz& p, float x) { p.demodulator.obereBandgrenze = x; }},
        {"kanal", [](Parametersatz& p, float x) { p.kanalart = std::int32_t(x); }},
        {"B",
         [](Parametersatz& p, float x) {
             p.bandbegrenzung.bandbreite = x;
             p.gaussbandpass.bandbreite = x;
         }},
        {"fm",
         [](Parametersatz& p, float x) {
             p.bandbegrenzung.mittenfrequenz = x;
             p.gaussbandpass.mittenfrequenz = x;
         }},
        {"fG", [](Parametersatz& p, float x) { p.phasenverzerrung.grenzfrequenz = x; }},
    };
    return tabelle;
}

// "F6; K=0,5; synchron=1" -> both sets computed; nothing when a part is not understood.
std::optional<Parametersaetze> einstellen(const std::string& einstellung) {
    auto z = std::make_unique<Zustand>();
    std::stringstream teile(einstellung);
    std::string teil;
    bool erster = true;
    while (std::getline(teile, teil, ';')) {
        teil = ohneLeerzeichen(teil);
        if (erster) {
            erster = false;
            if (teil == "Start") {
                continue;
            }
            const auto n = teil.size() > 1 && teil[0] == 'F' ? zahl(teil.substr(1)) : std::nullopt;
            Versuchszustand v{z->saetze, z->ausgabe, z->komplex, z->ortsverlaufsachsen};
            if (!n || !versuchEinstellen(int(*n), v)) {
                return std::nullopt;
            }
            continue;
        }
        const auto gleich = teil.find('=');
        const auto wert = gleich == std::string::npos ? std::nullopt : zahl(teil.substr(gleich + 1));
        const auto& tabelle = aenderungen();
        const auto zeile = std::find_if(tabelle.begin(), tabelle.end(),
                                        [&](const auto& a) { return a.first == teil.substr(0, gleich); });
        if (!wert || zeile == tabelle.end()) {
            return std::nullopt;
        }
        zeile->second(z->saetze[0], float(*wert));
    }
    if (erster) {
        return std::nullopt;
    }
    alleFlagsSetzen(z->saetze[0]);
    berechneAlles(z->saetze);
    return z->saetze;
}

// --- Quantities -------------------------------------------------------------

// The frequency of the source tone, as the distortion readout takes it.
double tonfrequenz(const Parametersatz& p) {
    double f = 0.0;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        if (p.koeffizienten.amplitude[n] != 0.0F) {
            f = p.koeffizienten.frequenz[n];
        }
    }
    return f;
}

std::optional<double> linie(const Linienspektrum& X, const std::string& art, double f) {
    const int k = int(std::lround(f / LINIENABSTAND));
    if (k < 0 || k >= SPEKTRALLINIEN || std::abs(k * LINIENABSTAND - f) > 1e-9) {
        return std::nullopt;
    }
    const double re = X.re[k];
    const double im = X.im[k];
    if (art == "|") {
        return std::hypot(re, im);
    }
    if (art == "2|") {
        return 2.0 * std::hypot(re, im);
    }
    if (art == "Re") {
        return re;
    }
    if (art == "Im") {
        return im;
    }
    return std::atan2(im, re) * 180.0 / M_PI;
}

std::optional<double> einfacheGroesse(const std::string& groesse, const Parametersaetze& saetze) {
    const Parametersatz& p = saetze[0];
    std::smatch m;
    static const std::regex LINIE(R"((2?\||Re|Im|arg)([A-Za-z]+)\(([0-9.,]+)\)\|?)");
    static const std::regex LEISTUNG(R"(LF\((S|R)\))");
    static const std::regex KLIRR(R"(k([2-7]?))");
    static const std::regex EXTREM(R"((max|min)([A-Za-z]+))");
    static const std::regex BESSEL(R"(J([0-9])\(([0-9.,]+)\))");
    if (std::regex_match(groesse, m, LINIE)) {
        const bool betrag = m[1].str().back() == '|';
        const bool geschlossen = groesse.back() == '|';
        const Linienspektrum* X = spektrumNamens(p.signale, m[2].str());
        const auto f = zahl(m[3]);
        if (!X || !f || betrag != geschlossen) {
            return std::nullopt;
        }
        return linie(*X, m[1], *f);
    }
    if (std::regex_match(groesse, m, LEISTUNG)) {
        return leistungsfaktor(m[1] == "S" ? p.signale.S : p.signale.R, p.modulator.traegerfrequenz);
    }
    if (std::regex_match(groesse, m, KLIRR)) {
        const double f1 = tonfrequenz(p);
        if (m[1].length() == 0) {
            return gesamtklirrfaktor(p.signale.V, f1);
        }
        return klirrfaktoren(p.signale.V, f1)[std::size_t(std::stoi(m[1]) - 2)];
    }
    if (std::regex_match(groesse, m, EXTREM)) {
        const Abtastsignal* x = zeitsignalNamens(p.signale, m[2].str());
        if (!x) {
            return std::nullopt;
        }
        const auto [kleinster, groesster] = std::minmax_element(x->wert.begin(), x->wert.end());
        return m[1] == "max" ? *groesster : *kleinster;
    }
    if (std::regex_match(groesse, m, BESSEL)) {
        const auto x = zahl(m[2]);
        return x ? std::optional<double>(std::cyl_bessel_j(std::stoi(m[1]), *x)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string normiert(const std::string& text) {
    return ersetze(ersetze(ersetze(text, "\xE2\x88\x92", "-"), ",", "."), "&nbsp;", "");
}

std::vector<Marke> markenDerSeiten(const std::string& wurzel) {
    static const std::regex MARKE(
        R"re(<span data-einstellung="([^"<>]*)" data-groesse="([^"<>]*)">([^<]*)</span>)re");
    const std::string anfang = "<span data-einstellung=";
    std::vector<Marke> marken;
    std::vector<std::filesystem::path> seiten;
    for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
        if (e.path().extension() == ".html") {
            seiten.push_back(e.path());
        }
    }
    std::sort(seiten.begin(), seiten.end());
    for (const auto& seite : seiten) {
        std::ifstream ein(seite);
        const std::string html((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        const std::string name = std::filesystem::relative(seite, wurzel).string();
        for (auto p = html.find(anfang); p != std::string::npos; p = html.find(anfang, p + 1)) {
            Marke marke{name, int(std::count(html.begin(), html.begin() + std::ptrdiff_t(p), '\n')) + 1, "", "", ""};
            std::smatch m;
            if (std::regex_search(html.begin() + std::ptrdiff_t(p), html.end(), m, MARKE,
                                  std::regex_constants::match_continuous)) {
                marke.einstellung = m[1];
                marke.groesse = m[2];
                marke.text = m[3];
            }
            marken.push_back(marke);
        }
    }
    return marken;
}

std::optional<double> berechne(const std::string& einstellung, const std::string& groesse) {
    const auto saetze = einstellen(einstellung);
    if (!saetze) {
        return std::nullopt;
    }
    const std::string g = ohneLeerzeichen(normiert(groesse));
    const auto geteilt = g.find('/');
    if (geteilt == std::string::npos) {
        return einfacheGroesse(g, *saetze);
    }
    const auto oben = einfacheGroesse(g.substr(0, geteilt), *saetze);
    const auto unten = einfacheGroesse(g.substr(geteilt + 1), *saetze);
    if (!oben || !unten || *unten == 0.0) {
        return std::nullopt;
    }
    return *oben / *unten;
}

bool liestSichAls(double wert, const std::string& text) {
    const std::string t = normiert(text);
    const auto gezeigt = zahl(t);
    if (!gezeigt) {
        return false;
    }
    const auto punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : int(t.size() - punkt - 1);
    const double halbeEinheit = 0.5 * std::pow(10.0, -stellen);
    return std::abs(wert - *gezeigt) < halbeEinheit * (1.0 - 1e-6);
}

std::optional<std::string> wieGezeigt(double wert, const std::string& text) {
    const std::string t = normiert(text);
    if (!zahl(t)) {
        return std::nullopt;
    }
    const auto punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : int(t.size() - punkt - 1);
    std::string gezeigt = festkomma(wert, 0, stellen);
    // a value that rounds to zero is printed without its sign
    if (gezeigt.front() == '-' && *zahl(gezeigt) == 0.0) {
        gezeigt.erase(0, 1);
    }
    return gezeigt;
}

} // namespace signalwerk::hilfetest
