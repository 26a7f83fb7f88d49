// The buffers of a set by the names of their fields, as the calculator's
// command line and the marks in the help pages name them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/simulation.h"

namespace signalwerk {

// The five time signals of a set with their names, in the order q, s, r, v,
// v - q.
template <class B> // Signalsatz, const or not
constexpr auto benannteZeitsignale(B& b) {
    using Zeiger = decltype(&b.q);
    return std::array<std::pair<std::string_view, Zeiger>, 5>{
        {{"q", &b.q}, {"s", &b.s}, {"r", &b.r}, {"v", &b.v}, {"vMinusQ", &b.vMinusQ}}};
}

// The eleven line spectra of a set with their names.
template <class B> // Signalsatz, const or not
constexpr auto benannteSpektren(B& b) {
    using Zeiger = decltype(&b.Q);
    return std::array<std::pair<std::string_view, Zeiger>, 11>{{{"Q", &b.Q},
                                                                 {"S", &b.S},
                                                                 {"R", &b.R},
                                                                 {"V", &b.V},
                                                                 {"VMinusQ", &b.VMinusQ},
                                                                 {"SAnalytisch", &b.SAnalytisch},
                                                                 {"RAnalytisch", &b.RAnalytisch},
                                                                 {"STiefpassPlus", &b.STiefpassPlus},
                                                                 {"STiefpassMinus", &b.STiefpassMinus},
                                                                 {"RTiefpassPlus", &b.RTiefpassPlus},
                                                                 {"RTiefpassMinus", &b.RTiefpassMinus}}};
}

// nullptr for a name that is no time signal ("q", "s", "r", "v", "vMinusQ").
const Abtastsignal* zeitsignalNamens(const Signalsatz& b, std::string_view name);
// nullptr for a name that is no line spectrum ("Q" to "RTiefpassMinus").
const Linienspektrum* spektrumNamens(const Signalsatz& b, std::string_view name);

} // namespace signalwerk
