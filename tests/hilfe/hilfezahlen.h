// The numbers of the help pages. Every decimal number a page shows (see
// `dezimalzahlen`) carries a mark that says where it comes from, invisibly
// to the reader; a span holding exactly the number:
//
//   <span data-einstellung="F6; A=0,5" data-groesse="|S(55)|">0,125</span>
//       a result of the program. The settings start from an experiment
//       ("F1" to "F11") or from the start-up values ("Start"), followed by
//       changes a student makes in the dialogs of set 1 (see the table in
//       hilfezahlen.cpp). The quantity is one of
//         |X(f)|  2|X(f)|  Re X(f)  Im X(f)  arg X(f)  a line of buffer X
//                                              (f in kHz, arg in degrees)
//         LF(S)  LF(R)                         the power factor
//         k2 ... k7  k                         distortion factors of V, total
//         max x  min x                         extremes of a time signal
//         Jn(x)                                the Bessel function
//       and two quantities may be divided: "|R(55)|/|S(55)|".
//   <span data-formel="2*(11.46+5)">33</span>
//       the result of a formula from stated inputs (see formel.h): Carson
//       bandwidths, dB values, modulation indices, worked examples.
//   <span data-eingabe>0,8</span>
//       an input the page states: a setting, the given of a question, a
//       property of the program (its raster). Not computed.
//
// A marked number reads as its value at the precision it shows: closer than
// half a unit of its last decimal ("0,25" for 0.2499). A whole number of one
// digit ("0", "1", "3") claims the value itself, to within 0.0005 – half a
// unit of the readouts' three decimals – since half a unit of a single digit
// would let a "0" stand for 0.4. Longer whole numbers ("33", "−60") read to
// half a unit, as decimals do.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace signalwerk::hilfetest {

enum class Herkunft { Programm, Formel, Eingabe, Unlesbar };

struct Marke {
    std::string seite;       // path below the help sources
    int zeile = 0;
    Herkunft herkunft = Herkunft::Unlesbar;
    std::string einstellung; // Programm
    std::string groesse;     // Programm
    std::string formel;      // Formel
    std::string text;        // the number as the page shows it
};

struct Fundstelle {
    std::string seite;
    int zeile = 0;
    std::string text;
};

// What counts as a decimal number of a page: digits, a decimal comma or
// point, digits, with the minus sign before them – "0,25", "−60,0", "0.400"
// as a readout prints it. Not numbers of this kind: a digit group glued to a
// letter or to another digit group by a point or comma ("F5.2", "f01.html",
// "V1", "17.12.2026", "1.2.3") and version numbers with a point after a
// hyphen or after "License" ("GPL-3.0", "License 1.1"). The text is a
// page's text without its tags. Whole numbers need no mark – they count
// lines and steps, name experiments, windows and keys – but one that is a
// result may carry one ("18" kHz of a Carson bandwidth).
std::vector<std::string> dezimalzahlen(const std::string& text);

// The marks of one page, and the decimal numbers of its text that no mark
// holds. Headings and the title are left out: their numbers name sections
// ("1.2 Analytisches Signal", "Aufgabe 5.3").
std::vector<Marke> markenDerSeite(const std::string& html, const std::string& name = "");
std::vector<Fundstelle> ungemarkteZahlen(const std::string& html, const std::string& name = "");

// The same for every page below `wurzel`.
std::vector<Marke> markenDerSeiten(const std::string& wurzel);
std::vector<Fundstelle> ungemarkteZahlenDerSeiten(const std::string& wurzel);

// What the program or the formula gives for a mark: nothing for an input or
// a mark that is not understood.
std::optional<double> sollwert(const Marke& marke);

// The value the program computes, or nothing for a settings text or a
// quantity this checker does not know.
std::optional<double> berechne(const std::string& einstellung, const std::string& groesse);

// The number as the program prints it at the precision `text` shows
// (German decimal comma, U+2212 or '-' as minus); nothing when `text` is no
// number.
std::optional<std::string> wieGezeigt(double wert, const std::string& text);

// Whether `wert` reads as `text` at the precision `text` shows (see above).
// A tie does not count, so "0,2" never stands for 0.25.
bool liestSichAls(double wert, const std::string& text);

// `text` with '.' for the comma and '-' for the minus sign.
std::string normiert(const std::string& text);

} // namespace signalwerk::hilfetest
