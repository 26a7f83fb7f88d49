/*
 * Holds the key table of the site texts and parses key = value lines into them. Every field starts
 * at its default from the table, and each accepted line replaces the field its key names. Values
 * must pass gueltigerBetreibertext before they are taken, so a rejected line leaves whatever the
 * field already held.
 */
#include "datei/betreiberdatei.h"

#include "datei/utf8.h"

#include <cstdint>

namespace signalwerk {

// Rows are indexed by Betreiberfeld, so inserting or reordering a row means doing the same in the
// enum; this file never reads the platzhalter column.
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
    // Carriage returns count as blanks, so lines ending in CR LF lose their CR.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

bool gueltigerBetreibertext(std::string_view text) {
    if (text.empty() || text.size() > BETREIBERTEXT_MAX) {
        return false;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        // Checking only the first byte of each sequence is enough for control bytes, since UTF-8
        // continuation bytes are all 0x80 or above; a tab inside the value is rejected even though
        // tabs at its ends were trimmed.
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        const std::size_t n = utf8Zeichenlaenge(text, i);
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
        // A last line without '\n' consumes the rest of the bytes, which ends the loop.
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
        // Only the first '=' splits the line, so "a = b=c" gives the value "b=c".
        const std::size_t gleich = zeile.find('=');
        if (zeile.empty() || zeile.front() == '#' || zeile.front() == ';' || zeile.front() == '[' ||
            gleich == std::string_view::npos) {
            continue;
        }
        const std::string_view schluessel = ohneRand(zeile.substr(0, gleich));
        const std::string_view wert = ohneRand(zeile.substr(gleich + 1));
        for (std::size_t i = 0; i < BETREIBERFELDER; ++i) {
            // There is no break: a key given twice takes its last valid value, and a later invalid
            // value keeps the earlier one.
            if (schluessel == BETREIBERSCHLUESSEL[i].schluessel && gueltigerBetreibertext(wert)) {
                t.texte[i] = std::string(wert);
            }
        }
    }
    return t;
}

} // namespace signalwerk
