// One full paint of the Bessel window into a full-HD picture: axes, the
// table of 5 x 4101 function values and the five curves.
#include <benchmark/benchmark.h>

#include "bench/vollbild.h"
#include "tests/plots/testrahmen.h"

#include <memory>

#include "plots/Bessel.h"

using namespace signalwerk;

namespace {

using Benchrahmen = Testrahmen;

void BM_BesselfensterBild(benchmark::State& state) {
    Benchrahmen rahmen;
    Besselanzeige anzeige(rahmen);
    maleVollbildImmerWieder(state, anzeige);
}

void BM_Besseltabelle(benchmark::State& state) {
    auto tabelle = std::make_unique<Besseltabelle>();
    for (auto _ : state) {
        berechneBesseltabelle(*tabelle);
        benchmark::DoNotOptimize(tabelle->J[4].data());
    }
}

} // namespace

BENCHMARK(BM_BesselfensterBild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Besseltabelle)->Unit(benchmark::kMicrosecond);
