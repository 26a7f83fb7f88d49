// The site texts: what a lecturer fills in for the institution that offers
// the course, read at run time from "Betreiber.ini" beside the lab-wide
// "Qor.ini" (/etc/xdg/Signalwerk/Betreiber.ini).
//
// The file is UTF-8 text, one text per line:
//
//     # comment
//     [Betreiber]
//     institution = Hochschule Musterstadt, Fakultät Elektrotechnik
//     anschrift = Musterstraße 1, 12345 Musterstadt; Dr. A. Beispiel
//
// Empty lines, lines starting with '#' or ';' and section headers "[...]"
// are skipped; the key is the text before the first '=', the value the rest,
// both without surrounding blanks. Keys are those of the table below
// (BETREIBERSCHLUESSEL); unknown keys are skipped. A key missing, given
// empty, or with a value that is not valid UTF-8, holds control characters
// or is longer than BETREIBERTEXT_MAX bytes keeps its placeholder; nothing
// in the file can make reading fail.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace signalwerk {

enum class Betreiberfeld {
    Institution,      // name of the institution
    Labor,            // the laboratory's name, e.g. for its help page
    Anschrift,        // address and contact
    Beschreibung,     // a short description of the institution
    InstitutionEn,    // the institution's name in English
    BeschreibungEn,   // the description in English
    AnschriftEn,      // address and contact for the English page
    Hersteller1,      // first line of the about dialog naming the makers
    Hersteller2,      // second line
    VideoautorAm,     // maker of the AM clips
    VideoautorWm,     // maker of the FM/PM clips
    Cartoonzeichner,  // the cartoonist of the AM clips
    Anzahl
};

inline constexpr std::size_t BETREIBERFELDER = static_cast<std::size_t>(Betreiberfeld::Anzahl);
inline constexpr std::size_t BETREIBERTEXT_MAX = 2000;

struct Betreibereintrag {
    const char* schluessel;   // the key in the file
    const char* platzhalter;  // the token in the help pages, e.g. "@BETREIBER_LABOR@"
    const char* vorgabe;      // what stands there without the file
};

// One row per field, in the order of Betreiberfeld.
extern const std::array<Betreibereintrag, BETREIBERFELDER> BETREIBERSCHLUESSEL;

struct Betreibertexte {
    std::array<std::string, BETREIBERFELDER> texte; // UTF-8

    const std::string& operator[](Betreiberfeld f) const { return texte[static_cast<std::size_t>(f)]; }
};

// Every field at its placeholder.
Betreibertexte betreibervorgaben();

// The texts of a file's bytes, placeholders where it gives none.
Betreibertexte liesBetreibertexte(std::string_view bytes);

// True for a value the reader accepts (see above).
bool gueltigerBetreibertext(std::string_view text);

} // namespace signalwerk
