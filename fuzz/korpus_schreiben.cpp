// Writes the seed corpus of the fuzz targets with the program's own writer:
// one settings file per parameter state of the chain scenarios, each with
// other window options. korpus_schreiben ORDNER
#include <cstdio>
#include <fstream>
#include <string>

#include "fuzz/fuzzzustand.h"
#include "tests/core/kettenszenarien.h"

int main(int argc, char** argv) {
    using namespace signalwerk;
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: korpus_schreiben ORDNER\n");
        return 2;
    }
    for (int n = 0; n < kettenszenarien::anzahlSzenarien(); ++n) {
        fuzz::Zustand z;
        z.saetze = *kettenszenarien::szenario(n);
        for (std::size_t f = 0; f < z.ausgabe.size(); ++f) {
            Ausgabeoptionen& o = z.ausgabe[f];
            o.signalwahl = (n + static_cast<int>(f)) % 5;
            o.darstellungII = n % 4;
            o.darstellungI = n % 3;
            o.cursorSichtbar = n % 2;
        }
        z.fensterOffen = {1, 1, 1, 1, n % 2, n % 2, 1};
        const std::vector<char> daten = schreibeEinstellungen(z.programmzustand());
        const std::string pfad = std::string(argv[1]) + "/szenario" + std::to_string(n) + ".qor";
        std::ofstream(pfad, std::ios::binary).write(daten.data(), static_cast<std::streamsize>(daten.size()));
    }
    return 0;
}
