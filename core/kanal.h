// The channel models: the received spectrum R(f) from the transmit spectrum.
#pragma once

#include "core/simulation.h"

namespace signalwerk {

void berechneKanal(const Linienspektrum& S, std::int32_t kanalart, const Bandpasssatz& bandbegrenzung,
                   const Bandpasssatz& gaussbandpass, float grenzfrequenz, Linienspektrum& R);

// Transfer factor of the Gaussian band-pass at f (kHz), as a float.
float gaussDurchlass(double f, const Bandpasssatz& gaussbandpass);

} // namespace signalwerk
