// Copying a set, record by record through the one list of a set's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/satzteile.h"

namespace signalwerk {
namespace {

// The 32-bit fields of every record jedesTeil visits in `satz`, in walk
// order. They are read and written as bit patterns through memcpy: a field
// is an int or a float.
std::vector<std::byte*> felder(Parametersatz& satz) {
    std::vector<std::byte*> f;
    jedesTeil(
        [&f](auto& teil) {
            static_assert(sizeof(teil) % sizeof(std::uint32_t) == 0);
            auto* anfang = reinterpret_cast<std::byte*>(&teil);
            for (std::size_t i = 0; i < sizeof(teil); i += sizeof(std::uint32_t)) {
                f.push_back(anfang + i);
            }
        },
        satz);
    return f;
}

std::uint32_t wort(const std::byte* feld) {
    std::uint32_t w = 0;
    std::memcpy(&w, feld, sizeof w);
    return w;
}

void setze(std::byte* feld, std::uint32_t w) { std::memcpy(feld, &w, sizeof w); }

// The target takes over every field of every parameter record, each with
// its own value so that a field taken from the wrong place shows; it keeps
// whether it is on and its buffers, and every change flag rises, also where
// the source's was down. The source stays as it was.
TEST(Satzkopie, UebernimmtJedesParameterfeldAberNichtSchalterUndPuffer) {
    for (int zielnummer : {1, 2}) {
        SCOPED_TRACE(zielnummer);
        auto quelle = std::make_unique<Parametersatz>(startwerte(3 - zielnummer));
        auto ziel = std::make_unique<Parametersatz>(startwerte(zielnummer));
        std::uint32_t marke = 0x41000000U;
        for (std::byte* feld : felder(*quelle)) {
            setze(feld, ++marke);
        }
        for (std::int32_t* flag : aenderungsflags(*quelle)) {
            *flag = 0;
        }
        quelle->signale.q.wert[17] = 123;
        ziel->signale.q.wert[17] = -5;
        ziel->aktiv = 7;
        const auto vorher = std::make_unique<Parametersatz>(*quelle);

        uebernimmParameter(*ziel, *quelle);

        const auto flags = aenderungsflags(*ziel);
        const auto zielfelder = felder(*ziel);
        const auto quellfelder = felder(*quelle);
        for (std::size_t i = 0; i < zielfelder.size(); ++i) {
            const bool flag = std::any_of(flags.begin(), flags.end(), [&](const std::int32_t* f) {
                return static_cast<const void*>(f) == zielfelder[i];
            });
            if (static_cast<const void*>(&ziel->aktiv) == zielfelder[i]) {
                EXPECT_EQ(ziel->aktiv, 7) << "whether the set is on is not copied";
            } else if (flag) {
                EXPECT_EQ(wort(zielfelder[i]), 1U) << "flag at field " << i;
            } else {
                EXPECT_EQ(wort(zielfelder[i]), wort(quellfelder[i])) << "field " << i;
            }
        }
        EXPECT_EQ(ziel->kanalIdealGeaendert, 1);
        EXPECT_EQ(ziel->signale.q.wert[17], -5);
        EXPECT_EQ(std::memcmp(quelle.get(), vorher.get(), sizeof(Parametersatz)), 0);
    }
}

} // namespace
} // namespace signalwerk
