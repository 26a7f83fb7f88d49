// Settings files can hold anything in any slot. Whatever they hold must go
// through the whole chain without reading or writing outside a buffer,
// without an unfit float-to-integer conversion and without hanging; the
// sanitizer build runs these tests to make sure.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/berechnung.h"
#include "core/kennwerte.h"
#include "datei/einstellungsdatei.h"
#include "core/optionen.h"
#include "tools/rechner.h"

using namespace signalwerk;

namespace {

const char* const WERTE[] = {
    "1e30", "-1e30", "nan", "-nan", "inf", "-inf", "1e300", "-1e300", "-5", "0", "1e-40", "2147483648",
    "-2147483649", "240.9", "-0.5", "0.5", "120", "512", "1024", "-512", "3", "2", "1", "-1", "100", "0.001",
};

struct Zustand {
    Parametersaetze saetze = startwerteBeiderSaetze();
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    std::array<std::int32_t, 7> fensterOffen{};
};

std::vector<char> datei(const std::vector<std::string>& slots) {
    std::vector<char> bytes(slots.size() * SLOTBREITE, '\0');
    for (std::size_t k = 0; k < slots.size(); ++k) {
        std::memcpy(&bytes[k * SLOTBREITE], slots[k].c_str(), std::min<std::size_t>(slots[k].size(), SLOTBREITE - 1));
    }
    return bytes;
}

// Loads the bytes as the program does and computes everything that reads
// the buffers: the chain of both sets and every figure text.
void ladeUndRechne(const std::vector<char>& bytes) {
    auto z = std::make_unique<Zustand>();
    Programmzustand zustand{z->saetze, z->ausgabe, z->komplex, z->fensterOffen};
    leseEinstellungen(bytes, zustand);
    for (Parametersatz& p : z->saetze) {
        alleFlagsSetzen(p);
        p.aktiv = 1; // compute both, whatever the file says
    }
    berechneAlles(z->saetze);
    for (int signalwahl = -1; signalwahl <= 5; ++signalwahl) {
        const Kennwerte k = kennwerte(signalwahl, z->saetze);
        EXPECT_EQ(k.zeigen, signalwahl >= 0 && signalwahl <= 4);
    }
    // a second call finds nothing left to do
    berechneAlles(z->saetze);
}

} // namespace

TEST(Robustheit, JederSlotMitDemselbenExtremwert) {
    for (const char* wert : WERTE) {
        SCOPED_TRACE(wert);
        ladeUndRechne(datei(std::vector<std::string>(EINSTELLUNGSSLOTS, wert)));
    }
}

TEST(Robustheit, ZufaelligGemischteExtremwerte) {
    std::mt19937 gen(2026);
    std::uniform_int_distribution<std::size_t> wahl(0, std::size(WERTE) - 1);
    for (int lauf = 0; lauf < 40; ++lauf) {
        std::vector<std::string> slots(EINSTELLUNGSSLOTS);
        for (auto& s : slots) {
            s = WERTE[wahl(gen)];
        }
        ladeUndRechne(datei(slots));
    }
}

TEST(Robustheit, ZufaelligeBytes) {
    std::mt19937 gen(11168);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t laenge : {0UL, 1UL, 31UL, 32UL, 33UL, 5000UL, 11168UL, 11200UL, 30000UL}) {
        std::vector<char> bytes(laenge);
        for (char& b : bytes) {
            b = static_cast<char>(byte(gen));
        }
        ladeUndRechne(bytes);
    }
}

// The calculator with such a file: every buffer prints its full table.
TEST(Robustheit, RechnerMitExtremerDatei) {
    const std::string pfad = ::testing::TempDir() + "robust_extrem.qor";
    {
        std::vector<std::string> slots(EINSTELLUNGSSLOTS, "1e30");
        slots[340] = slots[341] = "1"; // both sets active
        // Kinds within their ranges, or it is no settings file: FM over the
        // Gaussian band-pass, so the extreme values pass every stage.
        slots[60] = slots[61] = "0";   // quellenart
        slots[69] = slots[79] = "2";   // modulator.modulationsart
        slots[142] = slots[143] = "2"; // kanalart
        slots[167] = slots[182] = "2"; // demodulator.demodulationsart
        const auto bytes = datei(slots);
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    for (const char* puffer : {"q", "s", "r", "v", "V", "SAnalytisch", "RTiefpassMinus"}) {
        std::ostringstream aus;
        std::ostringstream fehler;
        const char* argumente[] = {"signalwerk-rechner", "--laden", pfad.c_str(), "--satz", "2", "--puffer", puffer};
        EXPECT_EQ(rechnerHaupt(7, argumente, aus, fehler), 0) << puffer;
    }
    std::remove(pfad.c_str());
}
