// The chain reference file: for every scenario of kettenszenarien.h, set 1
// then set 2, the buffers in the order of `puffer`, as little-endian 32-bit
// floats one after another.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "kettenszenarien.h"

namespace signalwerk::kettenszenarien {

// All floats of one computation of every scenario, in file order.
inline std::vector<float> berechneReferenzwerte() {
    std::vector<float> werte;
    for (int n = 0; n < anzahlSzenarien(); ++n) {
        auto saetze = szenario(n);
        berechneAlles(*saetze);
        for (const Parametersatz& p : *saetze) {
            for (const Puffer& b : puffer(p.signale)) {
                for (const auto* x : b.zeit) {
                    werte.insert(werte.end(), x->begin(), x->end());
                }
                for (const auto* x : b.linien) {
                    werte.insert(werte.end(), x->begin(), x->end());
                }
            }
        }
    }
    return werte;
}

inline bool schreibeReferenz(const std::string& datei, const std::vector<float>& werte) {
    std::ofstream aus(datei, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(werte.data()), static_cast<std::streamsize>(werte.size() * sizeof(float)));
    return static_cast<bool>(aus);
}

inline std::vector<float> leseReferenz(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary | std::ios::ate);
    if (!ein) {
        return {};
    }
    std::vector<float> werte(static_cast<std::size_t>(ein.tellg()) / sizeof(float));
    ein.seekg(0);
    ein.read(reinterpret_cast<char*>(werte.data()), static_cast<std::streamsize>(werte.size() * sizeof(float)));
    return werte;
}

} // namespace signalwerk::kettenszenarien
