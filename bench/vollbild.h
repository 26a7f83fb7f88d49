// The measured loop of a window paint: the drawing area at full-HD size,
// painted once to settle, then renewed completely in every iteration and
// shown as the widget shows it.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/zeichnen/zeichenflaechenwidget.h"

namespace signalwerk {

// A renewal as on screen: the picture renewed, then the part of it the
// widget would update copied to `bildschirm` (which stands for Qt's backing
// store), as paintEvent copies it.
inline void erneuernUndKopieren(ZeichenflaechenWidget& anzeige, QImage& bildschirm) {
    anzeige.neuZeichnen();
    anzeige.bildAktualisieren();
    QPainter maler(&bildschirm);
    for (const QRect& bereich : anzeige.nimmSchaden())
        anzeige.flaeche().kopiereNach(maler, bereich);
}

inline void maleVollbildImmerWieder(benchmark::State& state, ZeichenflaechenWidget& anzeige) {
    anzeige.resize(1920, 1080);
    QImage bildschirm(anzeige.size(), QImage::Format_RGB32);
    erneuernUndKopieren(anzeige, bildschirm);
    for (auto _ : state) {
        erneuernUndKopieren(anzeige, bildschirm);
        benchmark::DoNotOptimize(bildschirm.constBits());
    }
}

} // namespace signalwerk
