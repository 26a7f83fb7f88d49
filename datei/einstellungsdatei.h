// The settings file (".qor"): everything the user can set, both parameter
// sets, the display options of the plot windows, which sets are active and
// which windows are open, as a fixed sequence of numbers, each as text in a
// slot of 32 bytes. No header, no version: the position of a slot alone says
// which field it holds.
//
// Only the format lives here, without any window system, so that the
// command-line program and the fuzz tests can use it too. Closing and
// reopening windows, raising change flags and recomputing after a load are
// the caller's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "core/optionen.h"

namespace signalwerk {

// The state a settings file carries, as references into the records the
// main frame owns. The aktiv flags are part of the parameter sets.
struct Programmzustand {
    Parametersaetze& saetze;
    std::array<Ausgabeoptionen, 4>& ausgabe;  // windows 1 to 4
    std::array<Komplexoptionen, 2>& komplex;  // windows 5 and 6
    std::array<std::int32_t, 7>& fensterOffen; // windows 1 to 6, Bessel window
};

inline constexpr int EINSTELLUNGSSLOTS = 349;
inline constexpr int SLOTBREITE = 32;
inline constexpr std::size_t EINSTELLUNGSBYTES =
    static_cast<std::size_t>(EINSTELLUNGSSLOTS) * SLOTBREITE;

// A real field as the file stores it: the fewest significant digits (at
// least two, at most nine) that read back through zahlLesen as the same
// 32-bit float, in
// plain notation where that shows them and in exponential notation
// otherwise, trailing zeros dropped, with a '.' whatever the process locale.
// So 55.4 is "55.4", 120 is "1.2e+02" and 0.1 is "0.1"; a file of two-digit
// numbers reads as before, and a value of two digits is written as those
// files have it. NaN and infinity give "nan" and "inf".
std::string reellText(float x);

// An integer field the same way: the fewest digits (two to ten) that read
// back as the same integer, e.g. 123 as "123" and 120 as "1.2e+02".
std::string ganzText(std::int32_t x);

// A number as the file's reader takes it, as atof reads a decimal number:
// leading white space, an optional sign, digits with an optional decimal
// point, an optional exponent; parsing stops at the first character that
// does not fit, and text without a number gives 0. So "nan", "inf" and
// "infinity" read as 0 and "0x32" as 0 (the number ends before the 'x').
// Overflow gives +-HUGE_VAL, a zero has no sign. Reads at most `laenge`
// bytes and stops earlier at a zero byte, so that a slot without terminator
// is not read beyond its end. Independent of the process locale.
double zahlLesen(const char* text, std::size_t laenge);

// The complete file: EINSTELLUNGSSLOTS slots of SLOTBREITE bytes, each the
// zero-terminated number text followed by zero bytes.
std::vector<char> schreibeEinstellungen(const Programmzustand& zustand);

// Takes the values of a file's bytes into the records. Integer fields get the
// number truncated toward zero (saturated at the 32-bit range), real fields
// the number rounded to float, and 0 for a number beyond the float range,
// which no field can hold; no other check is made. Only whole slots count. The sequence of slots is read
// from the start and, as long as another whole slot follows, read again from
// there into the same records, so the last sequence wins; fields a short last
// sequence does not reach keep the value of the sequence before it, and
// fields without any slot in the data keep their current value.
void leseEinstellungen(std::span<const char> daten, Programmzustand& zustand);

// Reads a settings file by the same rule as leseEinstellungen, fetching only
// the slots that decide a field. False if it is not a regular file (a
// folder, FIFO, pipe or device) or cannot be opened; then nothing has
// changed. Change flags are taken from the file as they are.
bool ladeEinstellungsdatei(const std::string& pfad, Programmzustand& zustand);

} // namespace signalwerk
