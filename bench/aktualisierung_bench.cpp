// The repaint after a parameter change: both sets recomputed in the heavy
// case, then windows 1 to 4 (two time windows, two spectrum windows) painted
// at full-HD size, each image renewed and copied to its window once.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "bench/schwerer_fall.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"
#include "tests/plots/testrahmen.h"

namespace {

using namespace signalwerk;

void BM_AktualisierungSchwererFallVierFenster(benchmark::State& state) {
    Testrahmen rahmen;
    schwererFall(rahmen.saetze());
    rahmen.berechneAlles();
    std::vector<std::unique_ptr<Plotanzeige>> fenster;
    fenster.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal1));
    fenster.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal2));
    fenster.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum1));
    fenster.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum2));
    // what each window's paint event copies its image into
    std::vector<QImage> bildschirm;
    for (auto& f : fenster) {
        f->resize(1920, 1080);
        f->bildAktualisieren();
        bildschirm.emplace_back(1920, 1080, QImage::Format_RGB32);
    }
    for (auto _ : state) {
        schwererFall(rahmen.saetze());
        rahmen.berechneAlles();
        for (std::size_t n = 0; n < fenster.size(); ++n) {
            fenster[n]->aktualisieren();
            // the paint event: renew the image once, copy it out once
            fenster[n]->bildAktualisieren();
            QPainter maler(&bildschirm[n]);
            fenster[n]->flaeche().kopiereNach(maler);
        }
        benchmark::DoNotOptimize(bildschirm.back().constBits());
    }
}

} // namespace

BENCHMARK(BM_AktualisierungSchwererFallVierFenster)->Unit(benchmark::kMillisecond);
