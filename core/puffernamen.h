// The buffers of a set by the names of their fields, as the calculator's
// command line and the marks in the help pages name them.
#pragma once

#include <string_view>

#include "core/simulation.h"

namespace signalwerk {

// nullptr for a name that is no time signal ("q", "s", "r", "v", "vMinusQ").
const Abtastsignal* zeitsignalNamens(const Signalsatz& b, std::string_view name);
// nullptr for a name that is no line spectrum ("Q" to "RTiefpassMinus").
const Linienspektrum* spektrumNamens(const Signalsatz& b, std::string_view name);

} // namespace signalwerk
