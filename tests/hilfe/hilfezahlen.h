// Numbers in the help pages that the program computes. A page marks each
// such number with what produces it, invisibly to the reader:
//
//   <span data-einstellung="F6; A=0,5" data-groesse="|S(55)|">0,125</span>
//
// The settings start from an experiment ("F1" to "F11") or from the
// start-up values ("Start"), followed by changes a student makes in the
// dialogs (see the table in hilfezahlen.cpp). The quantity is one of
//   |X(f)|  2|X(f)|  Re X(f)  Im X(f)  arg X(f)   a line of buffer X of set 1
//                                                 (f in kHz, arg in degrees)
//   LF(S)  LF(R)                                  the power factor
//   k2 ... k7  k                                  distortion factors of V, total
//   max x  min x                                  extremes of a time signal
//   Jn(x)                                         the Bessel function
// and two quantities may be divided: "|R(55)|/|S(55)|".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace signalwerk::hilfetest {

struct Marke {
    std::string seite;       // path below the help sources
    int zeile = 0;
    std::string einstellung;
    std::string groesse;
    std::string text;        // the number as the page shows it
};

// Every marked number of every page below `wurzel`; a mark whose form is
// not understood comes back with an empty `groesse`.
std::vector<Marke> markenDerSeiten(const std::string& wurzel);

// The value the program computes, or nothing for a settings text or a
// quantity this checker does not know.
std::optional<double> berechne(const std::string& einstellung, const std::string& groesse);

// The number as the program prints it at the precision `text` shows
// (German decimal comma, U+2212 or '-' as minus); nothing when `text` is no
// number.
std::optional<std::string> wieGezeigt(double wert, const std::string& text);

// Whether `wert` reads as `text` at the precision `text` shows: closer to
// it than half a unit of its last digit. A tie does not count, so "0,2"
// never stands for 0.25.
bool liestSichAls(double wert, const std::string& text);

// `text` with '.' for the comma and '-' for the minus sign.
std::string normiert(const std::string& text);

} // namespace signalwerk::hilfetest
