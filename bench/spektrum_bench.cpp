// One complete paint of spectrum window 3 at full-HD size: complex
// representation, both parameter sets in two diagrams, the chain already
// computed (a repaint without parameter changes computes nothing).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/berechnung.h"
#include "bench/vollbild.h"
#include "tests/plots/testrahmen.h"
#include "plots/Spektrum.h"

namespace {

using namespace signalwerk;

using Benchrahmen = Testrahmen;

void malen(benchmark::State& state, int signalwahl) {
    Benchrahmen rahmen;
    rahmen.saetze()[1].aktiv = 1;
    rahmen.berechneAlles();
    Ausgabeoptionen& o = rahmen.ausgabeoptionenVon(Fensterart::Spektrum1);
    o.darstellungII = DARSTELLUNG_KOMPLEX;
    o.signalwahl = signalwahl;
    Spektrumanzeige anzeige(rahmen, Fensterart::Spektrum1);
    maleVollbildImmerWieder(state, anzeige);
}

// Q(f): two source lines per set.
void BM_Spektrumfenster3KomplexBeideSaetzeQ(benchmark::State& state) { malen(state, QUELLENSIGNAL); }
// S(f): set 2's phase modulation fills the spectrum with lines.
void BM_Spektrumfenster3KomplexBeideSaetzeS(benchmark::State& state) { malen(state, SENDESIGNAL); }

} // namespace

BENCHMARK(BM_Spektrumfenster3KomplexBeideSaetzeQ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spektrumfenster3KomplexBeideSaetzeS)->Unit(benchmark::kMillisecond);
