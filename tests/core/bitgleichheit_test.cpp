// Every buffer of the eleven experiments (F1 to F11) and of every chain
// scenario, bit for bit as the computation gave them when this table was
// written: a faster computation must give the same numbers, not merely close
// ones. Each row is a 64-bit FNV-1a over the bytes of both sets' buffers.
//
// The last bits come from the vector units (the cosine's AVX2 lanes,
// FFTW's codelets), so there are two tables: bitgleichheit_soll.inc for the
// fast paths (x86-64 with AVX2 and FMA, FFTW's kept plan) and
// bitgleichheit_basis_soll.inc for the baseline paths (the plain loops,
// FFTW's guessed plans), which the baseline build takes everywhere and the
// normal build on a processor without AVX2 and FMA. FFTW guesses its plans
// from the vector units of the processor, so the baseline table holds where
// the processor has every unit this FFTW is built for (here SSE2 and AVX);
// elsewhere the test is skipped, and so it is in the sanitizer builds, whose
// instrumented code comes out a last bit apart in places (F7, F9, F10).
//
// SIGNALWERK_BITS_SCHREIBEN=1 prints the rows of this build instead of
// checking them (for a change that alters numbers on purpose; the baseline
// build writes the baseline table).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/berechnung.h"
#include "core/fft.h"
#include "core/optionen.h"
#include "core/prozessor.h"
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
constexpr std::uint64_t SOLL_SCHNELL[] = {
#include "bitgleichheit_soll.inc"
};
constexpr std::uint64_t SOLL_BASIS[] = {
#include "bitgleichheit_basis_soll.inc"
};
static_assert(std::size(SOLL_SCHNELL) == std::size(SOLL_BASIS), "both tables hold the same cases");

std::span<const std::uint64_t> sollDieserPfade() {
    if (schnellpfade()) {
        return SOLL_SCHNELL;
    }
    return SOLL_BASIS;
}

TEST(Bitgleichheit, VersucheUndKettenszenarienWieAbgelegt) {
#if defined(SIGNALWERK_MIT_SANITIZERN)
    GTEST_SKIP() << "Tabelle gilt für den Bau ohne Sanitizer";
#elif defined(__x86_64__)
    if (!schnellpfade() && pruefeWeisheit().art == Weisheitsbefund::ProzessorOhneEinheiten) {
        GTEST_SKIP() << "Dieser Prozessor hat nicht alle Vektoreinheiten von " << pruefeWeisheit().fftw
                     << ": FFTW rät hier andere Pläne als die der Tabelle der Grundpfade";
    }
#else
    GTEST_SKIP() << "Tabellen gelten für x86-64";
#endif
    const std::span<const std::uint64_t> soll = sollDieserPfade();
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
    ASSERT_TRUE(schreiben || faelle.size() == soll.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        berechneAlles(*faelle[i].second);
        const std::uint64_t ist = fnv1a(*faelle[i].second);
        if (schreiben) {
            std::printf("    0x%016llxULL, // %s\n", static_cast<unsigned long long>(ist), faelle[i].first.c_str());
        } else {
            EXPECT_EQ(ist, soll[i]) << faelle[i].first;
        }
    }
}

} // namespace
} // namespace signalwerk
