// The chain computation driver: brings the buffers of every active set up to
// date with its parameters, guided by the change flags.
#pragma once

#include "core/simulation.h"

namespace signalwerk {

// Both sets; with two cores and work in both, side by side (the results are
// those of set 1 first, then set 2, bit for bit). For an active set a raised flag recomputes its
// stage and every later one, then all flags of the set are cleared; an
// inactive set is skipped and keeps its flags. Without raised flags nothing
// is computed.
void berechneAlles(Parametersaetze& saetze);

// The same for one set.
void berechneSatz(Parametersatz& satz);

} // namespace signalwerk
