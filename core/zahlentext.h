// Number texts as the C conversions print them, but independent of the
// process locale: every readout, label and message of the program.
#pragma once

#include <cstdint>
#include <string>

namespace signalwerk {

// The value texts follow the C conversions "%<breite>.<stellen>f" and "%d",
// always with '.' as decimal point whatever locale the process runs under.
// Right-aligned with blanks to at least `breite` characters; NaN and infinity
// become "nan", "-nan", "inf" and "-inf", padded likewise.

std::string festkomma(double wert, int breite, int stellen);
std::string ganzzahl(std::int32_t wert);

// A float for a CSV table: nine significant digits, enough to read back the
// same float, '.' as decimal point whatever the locale ("0.200000003", "45",
// "1e-05").
std::string csvZahl(float wert);

} // namespace signalwerk
