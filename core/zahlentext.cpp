/*
 * Formats numbers through std::to_chars, which never consults the locale, and pads fixed-point
 * texts with blanks on the left to a width.
 */
#include "core/zahlentext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace signalwerk {

std::string festkomma(double wert, int breite, int stellen) {
    std::string text;
    if (std::isnan(wert)) {
        text = std::signbit(wert) ? "-nan" : "nan";
    } else if (std::isinf(wert)) {
        text = wert < 0 ? "-inf" : "inf";
    } else {
        // The largest double has 309 digits before the point.
        std::array<char, 400> puffer{};
        // Asking for more decimals than the 400 bytes can hold makes to_chars fail; the text then
        // stays empty and the result is breite blanks.
        const auto [ende, fehler] =
            std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed, stellen);
        if (fehler == std::errc{}) {
            text.assign(puffer.data(), ende);
        }
    }
    // Longer texts are never cut: festkomma(3.14159, 8, 2) gives 4 blanks followed by "3.14", and
    // festkomma(123.5, 2, 1) gives the whole "123.5".
    if (static_cast<int>(text.size()) < breite) {
        text.insert(0, static_cast<std::size_t>(breite) - text.size(), ' ');
    }
    return text;
}

std::string ganzzahl(std::int32_t wert) {
    std::array<char, 16> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    (void)fehler; // 16 characters hold every 32-bit integer
    return {puffer.data(), ende};
}

std::string csvZahl(float wert) {
    std::array<char, 64> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), static_cast<double>(wert),
                                        std::chars_format::general, 9);
    return std::string(puffer.data(), ergebnis.ptr);
}

} // namespace signalwerk
