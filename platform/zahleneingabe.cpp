#include "platform/zahleneingabe.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace signalwerk {

namespace {

// The text as a C-locale number: trimmed, ',' taken as '.'; empty when it
// cannot be a number at all (characters outside ASCII).
std::string alsZahltext(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : t) {
        if (c.unicode() > 127) {
            return {};
        }
    }
    return t.toStdString();
}

// Where the number starts: after one "+" sign, which from_chars refuses
// but every number field allows; nullptr for "+-" and "++".
const char* zahlanfang(const std::string& s) {
    const char* anfang = s.data();
    if (!s.empty() && *anfang == '+') {
        ++anfang;
        if (s.size() > 1 && (*anfang == '+' || *anfang == '-')) {
            return nullptr;
        }
    }
    return anfang;
}

// The whole text as a finite double.
std::optional<double> leseDouble(const std::string& s) {
    const char* anfang = zahlanfang(s);
    const char* ende = s.data() + s.size();
    if (anfang == nullptr) {
        return std::nullopt;
    }
    double wert = 0;
    const auto [rest, fehler] = std::from_chars(anfang, ende, wert, std::chars_format::general);
    if (anfang == ende || fehler == std::errc::invalid_argument || rest != ende) {
        return std::nullopt;
    }
    // Out of range: far too large is no number; far too small reads as 0.
    if (fehler == std::errc::result_out_of_range) {
        const std::size_t e = s.find_first_of("eE");
        const bool winzig = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        return winzig ? std::optional<double>(0.0) : std::nullopt;
    }
    if (!std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

} // namespace

std::optional<float> leseGleitzahl(const QString& text) {
    const std::optional<double> d = leseDouble(alsZahltext(text));
    if (!d || std::abs(*d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    // + 0 stores a typed "-0" (or a negative value too small for a float) as
    // 0: a zero has no sign in any field.
    return static_cast<float>(*d) + 0.0F;
}

std::optional<std::int32_t> leseGanzzahl(const QString& text) {
    const std::string s = alsZahltext(text);
    const char* anfang = zahlanfang(s);
    const char* ende = s.data() + s.size();
    if (anfang == nullptr) {
        return std::nullopt;
    }
    std::int32_t wert = 0;
    const auto [rest, fehler] = std::from_chars(anfang, ende, wert);
    if (anfang == ende || fehler != std::errc() || rest != ende) {
        return std::nullopt;
    }
    return wert;
}

QString gleitzahlText(float wert) {
    std::array<char, 32> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    return fehler == std::errc() ? QString::fromLatin1(puffer.data(), ende - puffer.data()) : QString();
}

QString ganzzahlText(std::int32_t wert) { return QString::number(wert); }

} // namespace signalwerk
