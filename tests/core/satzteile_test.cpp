// Copying a set, record by record through the one list of a set's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/satzteile.h"

namespace signalwerk {
namespace {

// The 32-bit fields of every record `walk` visits in `satz`, in walk order.
template <class Walk>
std::vector<std::uint32_t*> felder(Parametersatz& satz, Walk walk) {
    std::vector<std::uint32_t*> f;
    walk(
        [&f](auto& teil) {
            static_assert(sizeof(teil) % sizeof(std::uint32_t) == 0);
            auto* anfang = reinterpret_cast<std::uint32_t*>(&teil);
            for (std::size_t i = 0; i < sizeof(teil) / sizeof(std::uint32_t); ++i) {
                f.push_back(anfang + i);
            }
        },
        satz);
    return f;
}

const auto JEDES_TEIL = [](auto f, auto& s) { jedesTeil(f, s); };

std::uint32_t wort(const std::uint32_t* feld) {
    std::uint32_t w = 0;
    std::memcpy(&w, feld, sizeof w);
    return w;
}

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
        for (std::uint32_t* feld : felder(*quelle, JEDES_TEIL)) {
            *feld = ++marke;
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
        const auto zielfelder = felder(*ziel, JEDES_TEIL);
        const auto quellfelder = felder(*quelle, JEDES_TEIL);
        for (std::size_t i = 0; i < zielfelder.size(); ++i) {
            const bool flag = std::find(flags.begin(), flags.end(),
                                        reinterpret_cast<std::int32_t*>(zielfelder[i])) != flags.end();
            if (zielfelder[i] == reinterpret_cast<std::uint32_t*>(&ziel->aktiv)) {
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
