#include "datei/betreiberdatei.h"

#include <cstdint>

namespace signalwerk {

const std::array<Betreibereintrag, BETREIBERFELDER> BETREIBERSCHLUESSEL{{
    {"institution", "@BETREIBER_INSTITUTION@", "[Name der Einrichtung – vom Betreiber einzutragen]"},
    {"labor", "@BETREIBER_LABOR@", "Kommunikationstechnik-Labor"},
    {"anschrift", "@BETREIBER_ANSCHRIFT@", "[Anschrift und Ansprechpartner – vom Betreiber einzutragen]"},
    {"beschreibung", "@BETREIBER_BESCHREIBUNG@",
     "[Kurze Beschreibung der Einrichtung, ihrer Lehrveranstaltungen und Labore – vom Betreiber einzutragen]"},
    {"institution_en", "@BETREIBER_INSTITUTION_EN@", "[Name of the institution – to be filled in by the deployer]"},
    {"beschreibung_en", "@BETREIBER_BESCHREIBUNG_EN@",
     "[A short description of the institution, its courses and laboratories – to be filled in by the deployer]"},
    {"anschrift_en", "@BETREIBER_ANSCHRIFT_EN@", "[Address and contact – to be filled in by the deployer]"},
    {"hersteller1", "@BETREIBER_HERSTELLER1@", "Signalwerk-Entwicklung"},
    {"hersteller2", "@BETREIBER_HERSTELLER2@", "Kommunikationstechnik-Labor"},
    {"videoautor_am", "@BETREIBER_VIDEOAUTOR_AM@", "N. N."},
    {"videoautor_wm", "@BETREIBER_VIDEOAUTOR_WM@", "N. N."},
    {"cartoonzeichner", "@BETREIBER_CARTOONZEICHNER@", "N. N."},
}};

namespace {

std::string_view ohneRand(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Length of the UTF-8 sequence starting at s[i], 0 if it is not a valid,
// shortest-form encoding of a character outside the surrogates.
std::size_t zeichenlaenge(std::string_view s, std::size_t i) {
    const auto b = [&s](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t c = b(i);
    std::size_t n = 0;
    std::uint32_t wert = 0;
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        n = 2, wert = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, wert = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, wert = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        wert = (wert << 6) | (b(i + k) & 0x3F);
    }
    const bool zuLang = (n == 3 && wert < 0x800) || (n == 4 && wert < 0x10000);
    const bool ungueltig = (wert >= 0xD800 && wert <= 0xDFFF) || wert > 0x10FFFF;
    return zuLang || ungueltig ? 0 : n;
}

} // namespace

bool gueltigerBetreibertext(std::string_view text) {
    if (text.empty() || text.size() > BETREIBERTEXT_MAX) {
        return false;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        const std::size_t n = zeichenlaenge(text, i);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

Betreibertexte betreibervorgaben() {
    Betreibertexte t;
    for (std::size_t i = 0; i < BETREIBERFELDER; ++i) {
        t.texte[i] = BETREIBERSCHLUESSEL[i].vorgabe;
    }
    return t;
}

Betreibertexte liesBetreibertexte(std::string_view bytes) {
    Betreibertexte t = betreibervorgaben();
    while (!bytes.empty()) {
        const std::size_t ende = bytes.find('\n');
        const std::string_view zeile = ohneRand(bytes.substr(0, ende));
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
        const std::size_t gleich = zeile.find('=');
        if (zeile.empty() || zeile.front() == '#' || zeile.front() == ';' || zeile.front() == '[' ||
            gleich == std::string_view::npos) {
            continue;
        }
        const std::string_view schluessel = ohneRand(zeile.substr(0, gleich));
        const std::string_view wert = ohneRand(zeile.substr(gleich + 1));
        for (std::size_t i = 0; i < BETREIBERFELDER; ++i) {
            if (schluessel == BETREIBERSCHLUESSEL[i].schluessel && gueltigerBetreibertext(wert)) {
                t.texte[i] = std::string(wert);
            }
        }
    }
    return t;
}

} // namespace signalwerk
