/*
 * Copies one set's chain parameters into another and raises all of its change flags.
 */
#include "core/satzteile.h"

namespace signalwerk {

void uebernimmParameter(Parametersatz& ziel, const Parametersatz& quelle) {
    jedenParameter([](auto& z, const auto& q) { z = q; }, ziel, quelle);
    alleFlagsSetzen(ziel);
}

} // namespace signalwerk
