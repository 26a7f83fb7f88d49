// Every buffer of the eleven experiments (F1 to F11) and of every chain
// scenario, bit for bit as the computation gave them when this table was
// written: a faster computation must give the same numbers, not merely close
// ones. Each row is a 64-bit FNV-1a over the bytes of both sets' buffers.
//
// The last bits come from the vector units (the cosine's AVX2 lanes,
// FFTW's codelets), so the table holds for x86-64 processors with AVX2 and
// FMA; elsewhere the test is skipped, and so it is in the sanitizer build,
// whose instrumented code comes out a last bit apart in places (F10).
//
// SIGNALWERK_BITS_SCHREIBEN=1 prints the rows of this build instead of
// checking them (for a change that alters numbers on purpose).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/berechnung.h"
#include "core/optionen.h"
#include "datei/versuche.h"
#include "kettenszenarien.h"

namespace signalwerk {
namespace {

std::uint64_t fnv1a(const Parametersaetze& saetze) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const Parametersatz& p : saetze) {
        const auto* b = reinterpret_cast<const unsigned char*>(&p.signale);
        for (std::size_t i = 0; i < sizeof(Signalsatz); ++i) {
            h = (h ^ b[i]) * 1099511628211ULL;
        }
    }
    return h;
}

std::unique_ptr<Parametersaetze> versuch(int nummer) {
    auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    auto ausgabe = ausgabeoptionenStartwerte();
    auto komplex = komplexoptionenStartwerte();
    auto achsen = ortsverlaufsachsenStartwerte();
    Versuchszustand zustand{*saetze, ausgabe, komplex, achsen};
    EXPECT_TRUE(versuchEinstellen(nummer, zustand));
    return saetze;
}

// F1 to F11, then the chain scenarios in their order.
constexpr std::uint64_t SOLL[] = {
#include "bitgleichheit_soll.inc"
};

TEST(Bitgleichheit, VersucheUndKettenszenarienWieAbgelegt) {
#if defined(SIGNALWERK_MIT_SANITIZERN)
    GTEST_SKIP() << "Tabelle gilt für den Bau ohne Sanitizer";
#elif defined(__x86_64__)
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) {
        GTEST_SKIP() << "Tabelle gilt für x86-64 mit AVX2 und FMA";
    }
#else
    GTEST_SKIP() << "Tabelle gilt für x86-64 mit AVX2 und FMA";
#endif
    std::vector<std::pair<std::string, std::unique_ptr<Parametersaetze>>> faelle;
    for (int n = 1; n <= VERSUCHSANZAHL; ++n) {
        std::string name = "F"; // appended, not "F" + …: GCC 12 warns falsely on that form
        name += std::to_string(n);
        faelle.emplace_back(std::move(name), versuch(n));
    }
    for (int n = 0; n < kettenszenarien::anzahlSzenarien(); ++n) {
        faelle.emplace_back(kettenszenarien::szenarioname(n), kettenszenarien::szenario(n));
    }
    const char* schalter = std::getenv("SIGNALWERK_BITS_SCHREIBEN");
    const bool schreiben = schalter != nullptr && std::string(schalter) == "1"; // as the picture references
    ASSERT_TRUE(schreiben || faelle.size() == std::size(SOLL));
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        berechneAlles(*faelle[i].second);
        const std::uint64_t ist = fnv1a(*faelle[i].second);
        if (schreiben) {
            std::printf("    0x%016llxULL, // %s\n", static_cast<unsigned long long>(ist), faelle[i].first.c_str());
        } else {
            EXPECT_EQ(ist, SOLL[i]) << faelle[i].first;
        }
    }
}

} // namespace
} // namespace signalwerk
