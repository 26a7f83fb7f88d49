// The measured loop of a window paint: the drawing area at full-HD size,
// painted once to settle, then renewed completely in every iteration.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/zeichnen/zeichenflaechenwidget.h"

namespace signalwerk {

inline void maleVollbildImmerWieder(benchmark::State& state, ZeichenflaechenWidget& anzeige) {
    anzeige.resize(1920, 1080);
    anzeige.bildAktualisieren();
    for (auto _ : state) {
        anzeige.neuZeichnen();
        anzeige.bildAktualisieren();
        benchmark::DoNotOptimize(anzeige.flaeche().bild().constBits());
    }
}

} // namespace signalwerk
