/*
 * Checks numbers on help pages against values computed again. Pages below a root are read in
 * sorted path order, and markenMitStelle finds span marks carrying data- attributes. markeAus
 * sorts each mark into Programm (an experiment setting plus a quantity), Formel (an arithmetic
 * text) or Eingabe. sollwert then gets the expected value: for Programm, einstellen replays the
 * setting on fresh start values and computes both sets, and einfacheGroesse reads one quantity of
 * set 1; for Formel, formelwert evaluates the text. ungemarkteZahlen blanks headings, comments,
 * understood marks and tags and reports the decimal numbers left, and liestSichAls and wieGezeigt
 * compare a value with the shown digits.
 */
#include "tests/hilfe/hilfezahlen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "core/berechnung.h"
#include "core/kennwerte.h"
#include "core/puffernamen.h"
#include "core/optionen.h"
#include "core/zahlentext.h"
#include "datei/versuche.h"
#include "tests/hilfe/formel.h"

namespace signalwerk::hilfetest {

namespace {

// Replaces every occurrence, resuming the search after the inserted text, so a replacement that
// contains `alt` cannot loop; replacing "," by "." in "1,5,2" gives "1.5.2".
std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
    for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
        text.replace(p, alt.size(), neu);
    }
    return text;
}

// Accepts only a text that strtod reads to its end after normiert: "0,5" gives 0.5, while "0,5 V"
// or an empty text give nothing.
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

// Looked up in einstellen by exact name, after all blanks have been removed from the part.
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
        {"fT",
         [](Parametersatz& p, float x) {
             p.modulator.traegerfrequenz = x;
             p.demodulator.traegerfrequenz = x;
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
    // Every call starts from the start values, so no setting carries over from one mark to the
    // next.
    auto z = std::make_unique<Zustand>();
    std::stringstream teile(einstellung);
    std::string teil;
    bool erster = true;
    // The first part is either "Start", which keeps the start values, or "F" plus an experiment
    // number for versuchEinstellen. Each later part is name=value and changes set 1 only. For "F6;
    // K=0,5", experiment 6 is set first, then K becomes 0.5 in both modulator and demodulator.
    while (std::getline(teile, teil, ';')) {
        teil = ohneLeerzeichen(teil);
        if (erster) {
            erster = false;
            if (teil == "Start") {
                continue;
            }
            // The number after "F" goes through zahl and int(), so "F6" selects 6. A bare "F", or
            // a part not starting with "F", fails.
            const auto n = teil.size() > 1 && teil[0] == 'F' ? zahl(teil.substr(1)) : std::nullopt;
            Versuchszustand v{z->saetze, z->ausgabe, z->komplex, z->ortsverlaufsachsen};
            if (!n || !versuchEinstellen(int(*n), v)) {
                return std::nullopt;
            }
            continue;
        }
        const auto gleich = teil.find('=');
        // A part without "=" has no value and is rejected by the check below. So is an unknown
        // name or a value zahl cannot read.
        const auto wert = gleich == std::string::npos ? std::nullopt : zahl(teil.substr(gleich + 1));
        const auto& tabelle = aenderungen();
        const auto zeile = std::find_if(tabelle.begin(), tabelle.end(),
                                        [&](const auto& a) { return a.first == teil.substr(0, gleich); });
        if (!wert || zeile == tabelle.end()) {
            return std::nullopt;
        }
        zeile->second(z->saetze[0], float(*wert));
    }
    // An empty setting text has no first part and yields nothing.
    if (erster) {
        return std::nullopt;
    }
    // alleFlagsSetzen runs only on set 1, the set the changes went to, and it runs before both
    // sets are computed.
    alleFlagsSetzen(z->saetze[0]);
    berechneAlles(z->saetze);
    return z->saetze;
}

// --- Quantities -------------------------------------------------------------

// The frequency of the source tone, as the distortion readout takes it.
double tonfrequenz(const Parametersatz& p) {
    // The last coefficient with a nonzero amplitude wins; with every amplitude zero the result is
    // 0.
    double f = 0.0;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        if (p.koeffizienten.amplitude[n] != 0.0F) {
            f = p.koeffizienten.frequenz[n];
        }
    }
    return f;
}

std::optional<double> linie(const Linienspektrum& X, const std::string& art, double f) {
    // f must sit on a spectral line. It is rounded to an index k, and it fails when it lies more
    // than 1e-9 from k*LINIENABSTAND or when k is outside 0..SPEKTRALLINIEN-1.
    const int k = int(std::lround(f / LINIENABSTAND));
    if (k < 0 || k >= SPEKTRALLINIEN || std::abs(k * LINIENABSTAND - f) > 1e-9) {
        return std::nullopt;
    }
    const double re = X.re[k];
    const double im = X.im[k];
    // "|" gives the magnitude, "2|" twice it, and "Re" and "Im" the parts. The remaining case the
    // LINIE pattern admits, "arg", gives the phase in degrees: re = 0 and im = 1 give 90.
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
    // Forms, read after blanks are removed: a spectral line such as "|X(20)|", "2|X(20)|",
    // "ReX(20)" or "argX(20)"; "LF(S)" or "LF(R)"; "k" or "k2" to "k7"; "max" or "min" before a
    // time-signal name; and "J0(2,4)" to "J9(...)".
    static const std::regex LINIE(R"((2?\||Re|Im|arg)([A-Za-z]+)\(([0-9.,]+)\)\|?)");
    static const std::regex LEISTUNG(R"(LF\((S|R)\))");
    static const std::regex KLIRR(R"(k([2-7]?))");
    static const std::regex EXTREM(R"((max|min)([A-Za-z]+))");
    static const std::regex BESSEL(R"(J([0-9])\(([0-9.,]+)\))");
    if (std::regex_match(groesse, m, LINIE)) {
        // A form opened with "|" must be closed with "|", and any other form must not be, so
        // "|X(20)" and "ReX(20)|" give nothing.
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
        // "k2" to "k7" index the list returned by klirrfaktoren from 0, so "k2" reads element 0
        // and "k7" element 5.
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
        // The pattern admits only digits, points and commas here, so x is never negative when
        // std::cyl_bessel_j is called with it.
        return x ? std::optional<double>(std::cyl_bessel_j(std::stoi(m[1]), *x)) : std::nullopt;
    }
    return std::nullopt;
}


// --- Pages ------------------------------------------------------------------

std::string inhalt(const std::filesystem::path& seite) {
    // A page that cannot be opened reads as empty text.
    std::ifstream ein(seite);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The pages below `wurzel`, in a fixed order.
std::vector<std::filesystem::path> seitenUnter(const std::string& wurzel) {
    std::vector<std::filesystem::path> seiten;
    for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
        if (e.path().extension() == ".html") {
            seiten.push_back(e.path());
        }
    }
    // Sorting the paths fixes the page order, and with it the order of every collected result,
    // whatever order the directory walk gives.
    std::sort(seiten.begin(), seiten.end());
    return seiten;
}

// What `liste(html, name)` finds on every page below `wurzel`, one page
// after the other.
template <class Liste>
auto fuerJedeSeite(const std::string& wurzel, Liste liste) {
    // The result type is whatever `liste` returns, so the same walk collects marks or findings.
    // Each page is named by its path relative to `wurzel`.
    decltype(liste(std::string(), std::string())) alles;
    for (const auto& seite : seitenUnter(wurzel)) {
        const auto hier = liste(inhalt(seite), std::filesystem::relative(seite, wurzel).string());
        alles.insert(alles.end(), hier.begin(), hier.end());
    }
    return alles;
}

int zeileBei(const std::string& text, std::size_t stelle) {
    // The 1-based line of `stelle`: the count of newlines before it, plus one.
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(stelle), '\n')) + 1;
}

// Blanks out text[von, bis) but keeps the line breaks, so that what is left
// stays on its line.
void schwaerze(std::string& text, std::size_t von, std::size_t bis) {
    // Stops at the end of the text, so a `bis` beyond it blanks only up to the end.
    for (std::size_t i = von; i < bis && i < text.size(); ++i) {
        if (text[i] != '\n') {
            text[i] = ' ';
        }
    }
}

void schwaerzeElemente(std::string& text, const std::string& anfang, const std::string& ende) {
    // Blanks each element from `anfang` through `ende` and goes on searching after the blanked
    // span; an element without its end is blanked to the end of the text.
    for (auto von = text.find(anfang); von != std::string::npos; von = text.find(anfang, von)) {
        // "<h1" is no "<hr"; the next character closes the name
        const char danach = von + anfang.size() < text.size() ? text[von + anfang.size()] : '>';
        // A tag-name start counts only when followed by ">" or a blank, so "<h1" matches "<h1>"
        // and "<h1 class" but not "<h10>". For "<" alone and for the comment opener, every
        // occurrence counts.
        if (anfang.size() > 1 && anfang != "<!--" && danach != '>' && danach != ' ') {
            von += anfang.size();
            continue;
        }
        const auto bis = text.find(ende, von + anfang.size());
        const auto schluss = bis == std::string::npos ? text.size() : bis + ende.size();
        schwaerze(text, von, schluss);
        von = schluss;
    }
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool istWortzeichen(char c) {
    return istZiffer(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool endetMit(const std::string& text, std::size_t ende, const std::string& schluss) {
    return ende >= schluss.size() && text.compare(ende - schluss.size(), schluss.size(), schluss) == 0;
}

// A version number: a point after a hyphen glued to a name ("GPL-3.0") or
// after the word "License".
bool istVersion(const std::string& text, std::size_t von, const std::string& zahl) {
    // Only numbers with a point can be versions: "GPL-3.0" and "License 2.0" are excluded, while
    // "x -3.5" stays a number because a blank precedes the hyphen.
    if (zahl.find('.') == std::string::npos) {
        return false;
    }
    return (von >= 2 && text[von - 1] == '-' && istWortzeichen(text[von - 2])) || endetMit(text, von, "License ");
}

std::vector<std::pair<std::size_t, std::string>> zahlenMitStelle(const std::string& text) {
    // The multi-byte `minus` sequence, or a plain "-" right before the digits, joins the number,
    // and the reported position moves back to the sign.
    const std::string minus = "\xE2\x88\x92";
    std::vector<std::pair<std::size_t, std::string>> zahlen;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!istZiffer(text[i])) {
            ++i;
            continue;
        }
        const std::size_t von = i;
        int gruppen = 0;
        while (i < text.size() && istZiffer(text[i])) {
            ++i;
        }
        // Each point or comma followed by a digit starts another group of digits. A trailing
        // point, as in "5.", ends the number at "5" without a group.
        while (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') && istZiffer(text[i + 1])) {
            ++gruppen;
            for (++i; i < text.size() && istZiffer(text[i]);) {
                ++i;
            }
        }
        const char davor = von > 0 ? text[von - 1] : ' ';
        const bool angeklebt = istWortzeichen(davor) || davor == '.' || davor == ',';
        const std::string zahl = text.substr(von, i - von);
        // Kept only with exactly one separator: "0,5" and "11.46" count, while "5", "1.234,5" and
        // "1.2.3" do not. Digits glued to a word character, point or comma are skipped, so the
        // tail of "x2,5" is no finding.
        if (gruppen != 1 || angeklebt || istVersion(text, von, zahl)) {
            continue;
        }
        if (endetMit(text, von, minus)) {
            zahlen.emplace_back(von - minus.size(), minus + zahl);
        } else if (davor == '-') {
            zahlen.emplace_back(von - 1, "-" + zahl);
        } else {
            zahlen.emplace_back(von, zahl);
        }
    }
    return zahlen;
}

// --- Marks ------------------------------------------------------------------

struct MarkeMitStelle {
    // Byte range of the mark in the page: from "<span " to the end of "</span>" when the form is
    // understood, otherwise only to the ">" of the opening tag.
    std::size_t von = 0;
    std::size_t bis = 0;
    Marke marke;
};

// Attributes are collected by name, with a missing value read as empty and a repeated name keeping
// its last value. Exactly data-einstellung plus data-groesse gives Programm, data-formel alone
// gives Formel, and data-eingabe alone gives Eingabe. Any other set leaves herkunft at Marke's
// default.
Marke markeAus(const std::string& attribute, const std::string& text) {
    static const std::regex ATTRIBUT(R"re(([a-z-]+)(="([^"]*)")?)re");
    std::map<std::string, std::string> werte;
    for (std::sregex_iterator a(attribute.begin(), attribute.end(), ATTRIBUT), e; a != e; ++a) {
        werte[(*a)[1]] = (*a)[3];
    }
    Marke marke;
    marke.text = text;
    if (werte.count("data-einstellung") && werte.count("data-groesse") && werte.size() == 2) {
        marke.herkunft = Herkunft::Programm;
        marke.einstellung = werte["data-einstellung"];
        marke.groesse = werte["data-groesse"];
    } else if (werte.count("data-formel") && werte.size() == 1) {
        marke.herkunft = Herkunft::Formel;
        marke.formel = werte["data-formel"];
    } else if (werte.count("data-eingabe") && werte.size() == 1) {
        marke.herkunft = Herkunft::Eingabe;
    }
    return marke;
}

// Every span that carries a data- attribute is a mark; one whose form is
// not understood (another attribute beside it, an element inside) comes
// back as Unlesbar.
std::vector<MarkeMitStelle> markenMitStelle(const std::string& html, const std::string& name) {
    // The span must hold plain text; a "<" inside it makes the match fail. Attribute values may
    // not contain quotes or angle brackets.
    static const std::regex SPAN(R"re(<span((?:\s+[a-z-]+(?:="[^"<>]*")?)*)\s*>([^<]*)</span>)re");
    const std::string anfang = "<span ";
    std::vector<MarkeMitStelle> marken;
    for (auto p = html.find(anfang); p != std::string::npos; p = html.find(anfang, p + 1)) {
        const auto tagende = html.find('>', p);
        // Only opening tags whose attribute part contains "data-" are marks; other spans are
        // passed over.
        if (html.substr(p, tagende - p).find("data-") == std::string::npos) {
            continue;
        }
        MarkeMitStelle m;
        m.von = p;
        m.bis = tagende;
        std::smatch treffer;
        // match_continuous anchors the pattern at the "<span " just found, so the match cannot run
        // ahead to a later span.
        if (std::regex_search(html.begin() + std::ptrdiff_t(p), html.end(), treffer, SPAN,
                              std::regex_constants::match_continuous)) {
            m.marke = markeAus(treffer[1], treffer[2]);
            m.bis = p + std::size_t(treffer.length(0));
        }
        m.marke.seite = name;
        m.marke.zeile = zeileBei(html, p);
        marken.push_back(m);
    }
    return marken;
}

} // namespace

std::string normiert(const std::string& text) {
    // Each `minus` sequence becomes "-", commas become points and "&nbsp;" is removed, so
    // "1&nbsp;000,5" reads as 1000.5.
    return ersetze(ersetze(ersetze(text, "\xE2\x88\x92", "-"), ",", "."), "&nbsp;", "");
}

std::vector<std::string> dezimalzahlen(const std::string& text) {
    std::vector<std::string> zahlen;
    for (const auto& [stelle, zahl] : zahlenMitStelle(text)) {
        zahlen.push_back(zahl);
    }
    return zahlen;
}

std::vector<Marke> markenDerSeite(const std::string& html, const std::string& name) {
    std::vector<Marke> marken;
    for (const auto& [von, bis, marke] : markenMitStelle(html, name)) {
        marken.push_back(marke);
    }
    return marken;
}

std::vector<Fundstelle> ungemarkteZahlen(const std::string& html, const std::string& name) {
    std::string text = html;
    // The title, headings and comments are blanked first, so numbers there are never reported.
    // Understood marks are blanked next, then every remaining tag, so attribute values are not
    // counted. Unreadable marks are not blanked, and their numbers show up as unmarked.
    for (const char* element : {"title", "h1", "h2", "h3", "h4", "h5", "h6"}) {
        schwaerzeElemente(text, std::string("<") + element, std::string("</") + element + ">");
    }
    schwaerzeElemente(text, "<!--", "-->");
    for (const auto& [von, bis, marke] : markenMitStelle(html, name)) {
        if (marke.herkunft != Herkunft::Unlesbar) {
            schwaerze(text, von, bis);
        }
    }
    schwaerzeElemente(text, "<", ">");
    std::vector<Fundstelle> ungemarkt;
    for (const auto& [stelle, zahl] : zahlenMitStelle(text)) {
        // Blanking keeps every byte offset and newline, so a position found in `text` gives the
        // right line in `html`.
        ungemarkt.push_back({name, zeileBei(html, stelle), zahl});
    }
    return ungemarkt;
}

std::vector<Marke> markenDerSeiten(const std::string& wurzel) {
    return fuerJedeSeite(wurzel, markenDerSeite);
}

std::vector<Fundstelle> ungemarkteZahlenDerSeiten(const std::string& wurzel) {
    return fuerJedeSeite(wurzel, ungemarkteZahlen);
}

// Eingabe marks and any other kind have no expected value.
std::optional<double> sollwert(const Marke& marke) {
    switch (marke.herkunft) {
    case Herkunft::Programm:
        return berechne(marke.einstellung, marke.groesse);
    case Herkunft::Formel:
        return formelwert(marke.formel);
    default:
        return std::nullopt;
    }
}

std::optional<double> berechne(const std::string& einstellung, const std::string& groesse) {
    const auto saetze = einstellen(einstellung);
    if (!saetze) {
        return std::nullopt;
    }
    // One "/" splits the quantity into numerator and denominator, each read by einfacheGroesse;
    // "k3/k2" divides two distortion factors, and a zero denominator gives nothing.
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
    // The tolerance is half a unit of the last shown digit: "0,97" allows |wert - 0.97| < 0.005. A
    // whole number below 10, such as "2", must match to within 0.0005 instead of 0.5. The factor
    // just under 1 makes a value lying exactly on the rounding boundary not match.
    const int stellen = punkt == std::string::npos ? 0 : int(t.size() - punkt - 1);
    const bool einzelneZiffer = stellen == 0 && std::abs(*gezeigt) < 10.0;
    const double toleranz = einzelneZiffer ? 0.0005 : 0.5 * std::pow(10.0, -stellen);
    return std::abs(wert - *gezeigt) < toleranz * (1.0 - 1e-6);
}

std::optional<std::string> wieGezeigt(double wert, const std::string& text) {
    const std::string t = normiert(text);
    if (!zahl(t)) {
        return std::nullopt;
    }
    const auto punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : int(t.size() - punkt - 1);
    // festkomma is called with as many decimals as the shown text has, so a shown "0,97" asks for
    // 2.
    std::string gezeigt = festkomma(wert, 0, stellen);
    // a value that rounds to zero is printed without its sign
    if (gezeigt.front() == '-' && *zahl(gezeigt) == 0.0) {
        gezeigt.erase(0, 1);
    }
    return gezeigt;
}

} // namespace signalwerk::hilfetest
