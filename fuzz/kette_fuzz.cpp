// The reader, the whole chain of both sets and every figure text: no buffer
// of a computed set and no text may hold NaN or infinity.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/kennwerte.h"
#include "core/puffernamen.h"
#include "fuzz/fuzzzustand.h"

namespace {

using namespace signalwerk;

// Aborts through befund at the first NaN or infinity in any range of floats.
template <typename Feld>
void pruefeEndlich(const Feld& werte) {
    for (const float x : werte) {
        if (!std::isfinite(x)) {
            fuzz::befund("nicht endlicher Wert in einem Puffer");
        }
    }
}

// Checks the time axis and values of every named time signal, and the frequency axis and both
// parts of every named spectrum.
void pruefe(const Signalsatz& b) {
    for (const auto& [name, x] : benannteZeitsignale(b)) {
        pruefeEndlich(x->t);
        pruefeEndlich(x->wert);
    }
    for (const auto& [name, X] : benannteSpektren(b)) {
        pruefeEndlich(X->f);
        pruefeEndlich(X->re);
        pruefeEndlich(X->im);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto z = fuzz::geladen(daten, groesse);
    berechneAlles(z->saetze);
    for (const Parametersatz& p : z->saetze) {
        // Only active sets are checked; the buffers of an inactive set are skipped.
        if (istAktiv(p)) {
            pruefe(p.signale);
        }
    }
    // Seven signal choices, -1 to 5, each asking kennwerte for the figures of both sets.
    for (int signalwahl = -1; signalwahl <= 5; ++signalwahl) {
        const Kennwerte k = kennwerte(signalwahl, z->saetze);
        // The German text is searched for the lowercase substrings "nan" and "inf" as they would
        // appear in the text.
        if (const std::string text = deutsch(k.text);
            text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
            fuzz::befund("nan oder inf in einem Kennwerttext");
        }
    }
    return 0;
}
