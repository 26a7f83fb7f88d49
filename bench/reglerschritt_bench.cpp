// One step of a slider in the "Regler" dock with everything open: both sets
// active in the heavy case (wide-band FM), windows 1 to 6 and the Bessel
// window at 1920 x 1080. The step is the dialog's change of the FM
// "Modulatorkonstante" of set 1; then the chain is recomputed and every
// window renews its picture and copies the part the widget would update
// to its screen once.
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>
#include <vector>

#include "animation/Komplexfenster.h"
#include "animation/Verlaufsscheibe.h"
#include "animation/Zeigerscheibe.h"
#include "bench/schwerer_fall.h"
#include "bench/vollbild.h"
#include "dialogs/layout/dialogregeln.h"
#include "dialogs/layout/stellgroessen.h"
#include "plots/Bessel.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"
#include "tests/plots/testrahmen.h"

namespace {

using namespace signalwerk;

const Stellgroesse& fmKonstante() {
    for (const Stellgroesse& g : stellgroessen()) {
        if (std::string_view(g.name) == "Modulatorkonstante" && std::string_view(g.einheit) == "kHz/V") {
            return g;
        }
    }
    std::abort();
}

void BM_Reglerschritt(benchmark::State& state) {
    Testrahmen rahmen;
    schwererFall(rahmen.saetze());
    for (Parametersatz& p : rahmen.saetze()) {
        // The FM dialog's stored record, which the slider starts from.
        winkelmodulatorUebernehmen(p, p.modulator, true);
    }
    // Windows 5 and 6 with their time traces, so that all four panes show.
    for (Komplexoptionen& k : rahmen.komplex) {
        k.zeitverlauf = 1;
    }
    rahmen.berechneAlles();

    std::vector<std::unique_ptr<ZeichenflaechenWidget>> flaechen;
    flaechen.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal1));
    flaechen.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal2));
    flaechen.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum1));
    flaechen.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum2));
    flaechen.push_back(std::make_unique<Besselanzeige>(rahmen));
    std::vector<std::unique_ptr<Komplexfenster>> komplex;
    komplex.push_back(std::make_unique<Komplexfenster>(rahmen, Fensterart::Zeigerdiagramm));
    komplex.push_back(std::make_unique<Komplexfenster>(rahmen, Fensterart::Ortskurve));
    for (auto& f : flaechen) {
        f->resize(1920, 1080);
        f->bildAktualisieren();
    }
    std::vector<ZeichenflaechenWidget*> scheiben;
    for (auto& k : komplex) {
        k->resize(1920, 1080);
        k->anordnen();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            scheiben.push_back(&k->diagramm(satz));
            scheiben.push_back(&k->verlauf(satz));
        }
    }
    std::vector<QImage> bildschirm;
    for (std::size_t i = 0; i < flaechen.size() + scheiben.size(); ++i) {
        bildschirm.emplace_back(1920, 1080, QImage::Format_RGB32);
    }

    const Stellgroesse& g = fmKonstante();
    const std::array<float, 2> werte = {89.5F, 90.0F};
    int schritt = 0;
    for (auto _ : state) {
        g.setzen(rahmen.satz(1), werte[++schritt % 2]);
        rahmen.berechneAlles();
        std::size_t n = 0;
        for (auto& f : flaechen) {
            erneuernUndKopieren(*f, bildschirm[n++]);
        }
        // Windows 5 and 6 start anew, as on every parameter change.
        for (auto& k : komplex) {
            k->anordnen();
        }
        for (ZeichenflaechenWidget* s : scheiben) {
            erneuernUndKopieren(*s, bildschirm[n++]);
        }
        benchmark::DoNotOptimize(bildschirm.back().constBits());
    }
}

} // namespace

BENCHMARK(BM_Reglerschritt)->Unit(benchmark::kMillisecond);
