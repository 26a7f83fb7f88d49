/*
 * Checks text byte by byte for valid UTF-8. utf8Zeichenlaenge judges one sequence by its lead
 * byte, its continuation bytes and its decoded value, and lesbarerName walks a name with it,
 * copying valid sequences and escaping every other byte.
 */
#include "datei/utf8.h"

#include <cstdint>

namespace signalwerk {

std::size_t utf8Zeichenlaenge(std::string_view s, std::size_t i) {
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
    // A sequence cut off by the end of s is invalid, so "\xE2\x82" gives 0.
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        wert = (wert << 6) | (b(i + k) & 0x3F);
    }
    // E0 80 80 decodes to 0 and is rejected as overlong; ED A0 80 decodes to 0xD800, a surrogate,
    // and is rejected too.
    const bool zuLang = (n == 3 && wert < 0x800) || (n == 4 && wert < 0x10000);
    const bool ungueltig = (wert >= 0xD800 && wert <= 0xDFFF) || wert > 0x10FFFF;
    return zuLang || ungueltig ? 0 : n;
}

std::string lesbarerName(std::string_view name) {
    std::string text;
    const auto b = [&name](std::size_t k) { return static_cast<std::uint8_t>(name[k]); };
    for (std::size_t i = 0; i < name.size();) {
        // a control character counts as invalid, so it is shown as \xNN too
        const bool steuerzeichen = b(i) < 0x20 || b(i) == 0x7f;
        const std::size_t laenge = steuerzeichen ? 0 : utf8Zeichenlaenge(name, i);
        if (laenge > 0) {
            text.append(name.substr(i, laenge));
            i += laenge;
        } else {
            static const char ziffern[] = "0123456789ABCDEF";
            text += "\\x";
            // Each rejected byte becomes four characters, so the escape byte 0x1B shows as \x1B
            // and never reaches a terminal raw.
            text += ziffern[b(i) >> 4];
            text += ziffern[b(i) & 0xf];
            ++i;
        }
    }
    return text;
}

} // namespace signalwerk
