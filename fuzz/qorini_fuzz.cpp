// The reader of "Qor.ini": whatever the bytes, each path it gives holds no
// zero byte and fits its field, so that the writer takes it, and writing and
// reading again give the same bytes: a path read is never lost or changed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "datei/multimediadatei.h"

namespace {

using namespace signalwerk;

[[noreturn]] void befund(const char* was) {
    std::fprintf(stderr, "Befund: %s\n", was);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const Multimediapfade vorgabe{"xdg-open", "/usr/local/share/signalwerk/videos"};
    const Multimediapfade pfade =
        leseMultimediadaten(std::span(reinterpret_cast<const char*>(daten), groesse), vorgabe);
    for (const std::string* p : {&pfade.player, &pfade.medien}) {
        if (p->find('\0') != std::string::npos) {
            befund("Nullbyte in einem gelesenen Pfad");
        }
    }
    const auto geschrieben = schreibeMultimediadaten(pfade);
    if (!geschrieben) {
        befund("ein gelesener Pfad passt nicht mehr in sein Feld");
    }
    if (leseMultimediadaten(*geschrieben, {"", ""}) != pfade) {
        befund("Schreiben und Lesen ändern einen Pfad");
    }
    return 0;
}
