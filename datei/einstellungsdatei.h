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

// Why bytes are no settings file, as a German sentence for the user; empty
// when they are one. A settings file is one or more complete sequences of
// slots; in the last one, the one that decides every field, each slot ends
// with its zero byte and the kinds of both sets (source, modulation,
// channel, demodulation) lie within their ranges. Plain text, random bytes
// or a cut-off file fail here instead of loading as a state of zeros.
std::string einstellungsfehler(std::span<const char> daten);

enum class Ladeergebnis {
    Geladen,
    NichtGefunden,
    Ordner,
    NichtLesbar,            // no regular file (FIFO, device), no permission, a read error
    KeineEinstellungsdatei, // see einstellungsfehler
};

struct Ladebefund {
    Ladeergebnis ergebnis = Ladeergebnis::Geladen;
    std::string grund; // why it is no settings file
    bool geladen() const { return ergebnis == Ladeergebnis::Geladen; }
};

// Loads a settings file: checks it as einstellungsfehler does and then takes
// over its last sequence, which by the rule of leseEinstellungen decides
// every field. Anything but Geladen leaves every record as it was. Change
// flags are taken from the file as they are.
Ladebefund ladeEinstellungsdatei(const std::string& pfad, Programmzustand& zustand);

} // namespace signalwerk
