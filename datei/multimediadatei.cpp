/*
 * Reads and writes the two path fields of the multimedia settings file. Reading takes each field's
 * text up to its zero byte and keeps the earlier value when a field has none. Writing refuses a
 * path that could not keep its terminator and otherwise zero-fills both fields.
 */
#include "datei/multimediadatei.h"

#include <algorithm>

namespace signalwerk {

namespace {

std::optional<std::string> feld(std::span<const char> daten, std::size_t anfang) {
    if (anfang >= daten.size()) {
        return std::nullopt;
    }
    // The field is cut short where the data ends: with 300 bytes of data, the second field has
    // only 44 bytes, and without a zero among them it yields nothing.
    const auto inhalt = daten.subspan(anfang, std::min(PFADFELD, daten.size() - anfang));
    const auto null = std::find(inhalt.begin(), inhalt.end(), '\0');
    if (null == inhalt.end()) {
        return std::nullopt; // cut off, or 256 bytes without the zero: no whole path
    }
    return std::string(inhalt.begin(), null);
}

void fuelle(std::vector<char>& daten, std::size_t anfang, const std::string& text) {
    // There is no bounds check here. Callers pass at most PFAD_MAX bytes into a zero-filled
    // vector, so the byte after each text stays zero.
    std::copy(text.begin(), text.end(), daten.begin() + static_cast<std::ptrdiff_t>(anfang));
}

} // namespace

Multimediapfade leseMultimediadaten(std::span<const char> daten, Multimediapfade bisher) {
    if (auto player = feld(daten, 0)) {
        bisher.player = std::move(*player);
    }
    if (auto medien = feld(daten, PFADFELD)) {
        bisher.medien = std::move(*medien);
    }
    return bisher;
}

std::optional<std::vector<char>> schreibeMultimediadaten(const Multimediapfade& pfade) {
    if (pfade.player.size() > PFAD_MAX || pfade.medien.size() > PFAD_MAX) {
        return std::nullopt;
    }
    std::vector<char> daten(2 * PFADFELD, '\0');
    fuelle(daten, 0, pfade.player);
    fuelle(daten, PFADFELD, pfade.medien);
    return daten;
}

} // namespace signalwerk
