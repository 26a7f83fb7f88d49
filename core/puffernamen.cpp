/*
 * Looks up a time signal or line spectrum of a set by field name through a linear search of the
 * named lists; an unknown name yields nullptr.
 */
#include "core/puffernamen.h"

namespace signalwerk {

namespace {

template <class Liste>
auto namens(const Liste& liste, std::string_view name) -> typename Liste::value_type::second_type {
    for (const auto& [n, p] : liste) {
        if (name == n) {
            return p;
        }
    }
    return nullptr;
}

} // namespace

const Abtastsignal* zeitsignalNamens(const Signalsatz& b, std::string_view name) {
    return namens(benannteZeitsignale(b), name);
}

const Linienspektrum* spektrumNamens(const Signalsatz& b, std::string_view name) {
    return namens(benannteSpektren(b), name);
}

} // namespace signalwerk
