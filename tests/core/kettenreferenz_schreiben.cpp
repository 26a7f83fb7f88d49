// Writes the chain reference of this build: kettenreferenz_schreiben DATEI.
// Run it on a build whose numbers are the ones to keep; kettenreferenz_test
// then holds every later build to them.
#include <cmath>
#include <cstdio>

#include "kettenreferenz.h"

int main(int argc, char** argv) {
    using namespace signalwerk::kettenszenarien;
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kettenreferenz_schreiben DATEI\n");
        return 2;
    }
    const std::vector<float> werte = berechneReferenzwerte();
    for (const float x : werte) {
        if (!std::isfinite(x)) {
            std::fprintf(stderr, "Ein Szenario liefert einen nicht endlichen Wert.\n");
            return 1;
        }
    }
    if (!schreibeReferenz(argv[1], werte)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", argv[1]);
        return 1;
    }
    std::printf("%zu Werte aus %d Szenarien nach %s\n", werte.size(), anzahlSzenarien(), argv[1]);
    return 0;
}
