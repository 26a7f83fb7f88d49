// One full recomputation of both parameter sets, and a call that finds
// nothing to do.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/berechnung.h"
#include "core/fft.h"
#include "core/quelle.h"
#include "core/synthese.h"
#include "bench/schwerer_fall.h"

using namespace signalwerk;

namespace {

std::unique_ptr<Parametersaetze> startzustand() {
    return std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
}

std::unique_ptr<Parametersaetze> schwererFall() {
    auto saetze = startzustand();
    signalwerk::schwererFall(*saetze);
    return saetze;
}

void vollstaendig(benchmark::State& state, std::unique_ptr<Parametersaetze> saetze) {
    for (auto _ : state) {
        for (Parametersatz& p : *saetze) {
            alleFlagsSetzen(p);
        }
        berechneAlles(*saetze);
        benchmark::DoNotOptimize(saetze->data());
    }
}

void BM_Startwerte(benchmark::State& state) { vollstaendig(state, startzustand()); }
void BM_SchwererFall(benchmark::State& state) { vollstaendig(state, schwererFall()); }

// The same two sets one after the other on one thread.
void BM_SchwererFallNacheinander(benchmark::State& state) {
    auto saetze = schwererFall();
    for (auto _ : state) {
        for (Parametersatz& p : *saetze) {
            alleFlagsSetzen(p);
            berechneSatz(p);
        }
        benchmark::DoNotOptimize(saetze->data());
    }
}

void BM_OhneAenderung(benchmark::State& state) {
    auto saetze = schwererFall();
    berechneAlles(*saetze);
    for (auto _ : state) {
        berechneAlles(*saetze);
        benchmark::DoNotOptimize(saetze->data());
    }
}

} // namespace

BENCHMARK(BM_Startwerte)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchwererFall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchwererFallNacheinander)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OhneAenderung)->Unit(benchmark::kNanosecond);

namespace {

void BM_Transformation(benchmark::State& state) {
    const int punkte = static_cast<int>(state.range(0));
    const Transformation& t = transformation(punkte);
    std::vector<Komplex> x(punkte, Komplex(0.5, -0.25));
    for (auto _ : state) {
        t.vorwaerts(x.data(), x.data());
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_Synthese(benchmark::State& state) {
    Linienspektrum X;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        X.f[k] = k * 0.5F;
        X.re[k] = 0.01F * k;
        X.im[k] = -0.005F * k;
    }
    auto x = std::make_unique<Abtastsignal>();
    for (auto _ : state) {
        synthetisiere(X, *x);
        benchmark::DoNotOptimize(x->wert.data());
    }
}

} // namespace

BENCHMARK(BM_Transformation)->Arg(512)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Synthese)->Unit(benchmark::kMicrosecond);
