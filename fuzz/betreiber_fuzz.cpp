// The site texts reader alone: any bytes give texts, every one either its
// placeholder or a value the reader accepts (valid UTF-8, no control
// characters, not too long).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datei/betreiberdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace signalwerk;
    const Betreibertexte t = liesBetreibertexte(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    for (const std::string& text : t.texte) {
        if (!gueltigerBetreibertext(text)) {
            std::abort();
        }
    }
    return 0;
}
