// One full recomputation of both parameter sets, and a call that finds
// nothing to do.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "core/berechnung.h"
#include "core/fft.h"
#include "core/abtastraster.h"
#include "core/quelle.h"
#include "core/schwingungen.h"
#include "core/synthese.h"
#include "core/winkelfunktionen.h"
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

// Each fast path on its own, to be set beside the same benchmark of the
// baseline build (SIGNALWERK_BASISPFADE): the kept FFTW plan of the
// synthesis, and the loops that have an AVX2 clone.
namespace {

// The synthesis's transform: 4000 points backward, out of place, aligned.
void BM_PlanDerSynthese(benchmark::State& state) {
    const Transformation& t = transformation(4000);
    struct alignas(FFT_AUSRICHTUNG) Feld {
        std::array<Komplex, 4000> x;
    };
    auto ein = std::make_unique<Feld>();
    auto aus = std::make_unique<Feld>();
    ein->x.fill(Komplex(0.5, -0.25));
    for (auto _ : state) {
        t.rueckwaerts(ein->x.data(), aus->x.data());
        benchmark::DoNotOptimize(aus->x.data());
    }
}

void BM_KosinusFeld(benchmark::State& state) {
    std::vector<double> x(4000);
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 0.01 * static_cast<double>(i);
    }
    for (auto _ : state) {
        kosinusFeld(x.data(), y.data(), static_cast<int>(x.size()));
        benchmark::DoNotOptimize(y.data());
    }
}

// Tones off the transform's bins: the phasors turn sample by sample, side by side.
void BM_GedrehteZeiger(benchmark::State& state) {
    std::vector<Schwingung> toene;
    for (int n = 1; n <= state.range(0); ++n) {
        toene.push_back({1.0 / n, 2.0e4 + 1.1e4 * n, 0.3 * n});
    }
    const Zeitraster& raster = abtastraster();
    std::vector<double> ergebnis(static_cast<std::size_t>(raster.punkte));
    for (auto _ : state) {
        summiereSchwingungen(toene, raster, ergebnis.data());
        benchmark::DoNotOptimize(ergebnis.data());
    }
}

// Ten tones on the bins of the 4000-point period, summed through the transform.
void BM_Rastertoene(benchmark::State& state) {
    const Zeitraster& raster = abtastraster();
    std::vector<Rasterton> toene;
    for (int k = 1; k <= 10; ++k) {
        const double w = 2.0 * 3.141592653589793 * 500.0 * (7 * k);
        toene.push_back({7 * k, 1.0 / k, w, 0.1 * k});
    }
    std::vector<double> ergebnis(static_cast<std::size_t>(raster.punkte));
    for (auto _ : state) {
        summiereRastertoene(toene, 4000, raster, ergebnis.data());
        benchmark::DoNotOptimize(ergebnis.data());
    }
}

} // namespace

BENCHMARK(BM_PlanDerSynthese)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KosinusFeld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GedrehteZeiger)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rastertoene)->Unit(benchmark::kMicrosecond);
