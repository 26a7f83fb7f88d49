/*
 * Builds the shared sample grid once: a table holds the float times, their offsets from i *
 * ZEITSCHRITT and the largest offset, and the raster points into its arrays.
 */
#include "core/abtastraster.h"

#include <algorithm>
#include <cmath>

#include "core/zahlen.h"

namespace signalwerk {

namespace {

struct Abtasttabelle {
    std::array<float, ZEITPUNKTE> t;
    std::array<double, ZEITPUNKTE> versatz;
    Zeitraster raster;

    Abtasttabelle() {
        double groesster = 0.0;
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            t[i] = abtastzeit(i);
            versatz[i] = static_cast<double>(t[i]) - i * ZEITSCHRITT;
            groesster = std::max(groesster, std::fabs(versatz[i]));
        }
        raster = {ZEITPUNKTE, ZEITSCHRITT, t.data(), versatz.data(), groesster};
    }
};

const Abtasttabelle& tabelle() {
    // Function-local static: built on first use, and its arrays never move, so the raster's
    // pointers stay valid.
    static const Abtasttabelle gemacht;
    return gemacht;
}

} // namespace

const std::array<float, ZEITPUNKTE>& abtastzeiten() { return tabelle().t; }

const Zeitraster& abtastraster() { return tabelle().raster; }

void setzeAbtastzeiten(std::array<float, ZEITPUNKTE>& t) { t = tabelle().t; }

} // namespace signalwerk
