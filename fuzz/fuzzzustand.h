// What the fuzz targets load a settings file into: everything the program
// would hold, starting from the start-up values, with the load's rules.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "core/berechnung.h"
#include "core/optionen.h"
#include "datei/einstellungsdatei.h"

namespace signalwerk::fuzz {

struct Zustand {
    Parametersaetze saetze = startwerteBeiderSaetze();
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    std::array<std::int32_t, 7> fensterOffen{};

    Programmzustand programmzustand() { return {saetze, ausgabe, komplex, fensterOffen}; }
};

// The bytes as a loaded file: every value taken over, every change flag raised.
inline std::unique_ptr<Zustand> geladen(const std::uint8_t* daten, std::size_t groesse) {
    auto z = std::make_unique<Zustand>();
    Programmzustand p = z->programmzustand();
    leseEinstellungen({reinterpret_cast<const char*>(daten), groesse}, p);
    for (Parametersatz& s : z->saetze) {
        alleFlagsSetzen(s);
    }
    return z;
}

// A finding that no sanitizer reports by itself.
[[noreturn]] inline void befund(const char* was) {
    std::fprintf(stderr, "Befund: %s\n", was);
    std::abort();
}

} // namespace signalwerk::fuzz
