// One full paint of time window 1 into a full-HD picture: 2 ms shown, both
// parameter sets active, the chain already computed (the driver finds
// nothing to do), so the figure is the drawing alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/berechnung.h"
#include "bench/vollbild.h"
#include "tests/plots/testrahmen.h"
#include "plots/Zeitsignal.h"

using namespace signalwerk;

namespace {

using Benchrahmen = Testrahmen;

void BM_Zeitfenster1Bild(benchmark::State& state) {
    Benchrahmen rahmen;
    rahmen.saetze()[1].aktiv = 1;
    rahmen.ausgabeoptionenVon(Fensterart::Zeitsignal1).abszisseMax = 2.0F;
    rahmen.berechneAlles();
    Zeitsignalanzeige anzeige(rahmen, Fensterart::Zeitsignal1);
    maleVollbildImmerWieder(state, anzeige);
}

} // namespace

BENCHMARK(BM_Zeitfenster1Bild)->Unit(benchmark::kMicrosecond);
