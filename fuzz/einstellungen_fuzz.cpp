// The settings-file reader alone: any bytes into the records.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzzustand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    signalwerk::fuzz::geladen(daten, groesse);
    return 0;
}
