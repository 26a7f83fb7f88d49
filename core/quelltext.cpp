/*
 * Fills numbered placeholders, compares source texts by content, and joins text pieces into their
 * German source form.
 */
#include "core/quelltext.h"

#include <cstring>
#include <utility>

namespace signalwerk {

std::string ausfuellen(const std::string& text, const std::vector<std::string>& argumente) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "%2 of %1" with {"a", "b"} gives "b of a"; "%3" with two arguments, "%0" and a
        // "%" at the very end are copied as they are.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < argumente.size()) {
                ergebnis += argumente[n];
                ++i;
                continue;
            }
        }
        ergebnis += text[i];
    }
    return ergebnis;
}

namespace {

// Equal when both pointers are the same, null included, or when both are non-null with equal
// characters.
bool gleich(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

} // namespace

bool operator==(const Quelltext& a, const Quelltext& b) { return gleich(a.kontext, b.kontext) && gleich(a.text, b.text); }

Bildschirmtext unuebersetzt(std::string text) {
    Bildschirmtext t;
    t.anhaengen(Quelltext{nullptr, "%1"}, {std::move(text)});
    return t;
}

std::string deutsch(const Textstueck& stueck) { return ausfuellen(stueck.quelle.text, stueck.argumente); }

std::string deutsch(const Bildschirmtext& text) {
    std::string ergebnis;
    for (const Textstueck& s : text.stuecke) {
        ergebnis += deutsch(s);
    }
    return ergebnis;
}

} // namespace signalwerk
