// Numbers typed into the fields of the option dialogs, and numbers shown in
// them.
//
// Reading: blanks before and after are ignored; '.' and ',' both serve as
// the decimal separator; the whole text must be the number (no letters or
// other characters after it); only finite numbers are numbers: "nan",
// "inf", a value beyond the float range such as "1e999" and the empty text
// are not. A value too small for a float ("1e-50") reads as 0, as any float
// field would hold it; a zero has no sign ("-0" reads as 0). Integer fields take whole numbers only ("2.5" is not
// one); a number beyond the 32-bit range is not one either.
//
// Showing: the shortest text that reads back as the same float, with '.'
// as the decimal separator (0.3 shows as "0.3", never "0.30000001").
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace signalwerk {

std::optional<float> leseGleitzahl(const QString& text);
std::optional<std::int32_t> leseGanzzahl(const QString& text);

QString gleitzahlText(float wert);
QString ganzzahlText(std::int32_t wert);

// The message for a field that does not hold a number, and its caption
// (the application name).
inline constexpr const char* ZAHL_ERWARTET = "Bitte geben Sie eine Zahl ein.";
inline constexpr const char* GANZZAHL_ERWARTET = "Bitte geben Sie eine ganze Zahl ein.";
inline constexpr const char* FEHLEINGABE_TITEL = "QOR: Fehleingabe!";

} // namespace signalwerk
