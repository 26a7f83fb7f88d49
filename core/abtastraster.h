// The sample grid every time signal of the chain shares: t_i = i * 5e-7 s,
// stored as floats, made once together with what the sums on it need.
#pragma once

#include <array>

#include "core/schwingungen.h"
#include "core/simulation.h"

namespace signalwerk {

// The float times abtastzeit(i) of an Abtastsignal, i = 0..ZEITPUNKTE-1.
const std::array<float, ZEITPUNKTE>& abtastzeiten();

// The raster of those times for the sums of schwingungen.h, with the
// offsets of the float times from i * ZEITSCHRITT ready.
const Zeitraster& abtastraster();

// t = abtastzeiten(), one copy instead of a conversion per sample.
void setzeAbtastzeiten(std::array<float, ZEITPUNKTE>& t);

} // namespace signalwerk
