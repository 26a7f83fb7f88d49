// The settings-file reader alone: any bytes into the records, and the check
// whether they are a settings file.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzzustand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    signalwerk::fuzz::geladen(daten, groesse);
    (void)signalwerk::einstellungsfehler({reinterpret_cast<const char*>(daten), groesse});
    return 0;
}
