#include "core/quelltext.h"

namespace signalwerk {

std::string ausfuellen(const std::string& text, const std::vector<std::string>& argumente) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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

std::string deutsch(const Textstueck& stueck) { return ausfuellen(stueck.quelle.text, stueck.argumente); }

std::string deutsch(const Bildschirmtext& text) {
    std::string ergebnis;
    for (const Textstueck& s : text.stuecke) {
        ergebnis += deutsch(s);
    }
    return ergebnis;
}

} // namespace signalwerk
