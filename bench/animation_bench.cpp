// The animation step of windows 5 and 6: what one timer message costs.
#include <benchmark/benchmark.h>

#include <QMdiArea>

#include "animation/Komplexfenster.h"
#include "animation/Verlaufsscheibe.h"
#include "animation/Zeigerscheibe.h"
#include "plots/Achse1.h"
#include "tests/plots/testrahmen.h"

namespace signalwerk {
namespace {

// A received spectrum with every line set: 50 phasors a side at 50 kHz,
// each chain about one unit long, the carrier one unit: the picture fills
// the +-2 of the axes as a wide-band FM signal does.
Linienspektrum vollesSpektrum() {
    Linienspektrum R;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        R.re[k] = 0.0015F * float((k % 7) + 1);
        R.im[k] = -0.0015F * float((k % 5) + 1);
    }
    R.re[100] = 0.5F;
    return R;
}

// Both sets' chains (50 phasors a side each) erased and drawn anew in XOR,
// with the tip dots and trace pixels, on one full-HD surface.
void BM_Animationsschritt(benchmark::State& state) {
    Zeichenflaeche f(QSize(1920, 1080));
    abbildungMitte(f, f.clientgroesse(), 10000, 10000);
    const Zeigertabelle t = zeigertabelleAnalytisch(vollesSpektrum(), 50.0F);
    std::array<Zeigerkette, 2> kette;
    for (Zeigerkette& k : kette) {
        analytischeStartkette(t, k);
        f.setzeRasteroperation(Rasteroperation::Xor);
        zeichneZeigerbild(f, k, {}, 2.0F);
    }
    int takt = 0;
    for (auto _ : state) {
        takt = (takt + 1) % TAKTE_JE_LAUF;
        for (int satz = 0; satz < 2; ++satz) {
            const Zeigerkette alt = kette[satz];
            analytischeKette(t, takt * ZEIGERTAKT_MS + satz * 0.01, kette[satz]);
            zeichneSchritt(f, alt, kette[satz], {}, FARBE_SPUR, 2.0F);
        }
        benchmark::DoNotOptimize(f.bild().constBits());
    }
}
BENCHMARK(BM_Animationsschritt);

// One timer message of window 5 or 6 at 1920 x 1080 with both sets running
// and their traces shown: the steps, the readouts and the trace lines.
void timernachrichten(benchmark::State& state, Fensterart art) {
    Testrahmen rahmen;
    rahmen.satz(2).aktiv = 1;
    rahmen.komplex = {Komplexoptionen{1, 2.0F, 1, 1, 0, 1}, Komplexoptionen{1, 2.0F, 1, 1, 0, 1}};
    Komplexfenster fenster(rahmen, art);
    fenster.resize(1920, 1080);
    fenster.anordnen();
    for (Satz satz : {Satz::Eins, Satz::Zwei}) {
        fenster.diagramm(satz).bildAktualisieren();
        fenster.verlauf(satz).bildAktualisieren();
    }
    fenster.knopfGedrueckt(1, Knopf::Start);
    for (auto _ : state) {
        if (fenster.zustand().laeuft1 == 0)
            fenster.knopfGedrueckt(1, Knopf::Start);
        fenster.timernachricht(1);
    }
}
void BM_Fenster5Timernachricht(benchmark::State& state) { timernachrichten(state, Fensterart::Zeigerdiagramm); }
void BM_Fenster6Timernachricht(benchmark::State& state) { timernachrichten(state, Fensterart::Ortskurve); }
BENCHMARK(BM_Fenster5Timernachricht);
BENCHMARK(BM_Fenster6Timernachricht);

} // namespace
} // namespace signalwerk
