// The main frame as a plot window sees it, for tests and benchmarks: both
// parameter sets with their start-up values, the four option records and
// the driver, counting what the window asks of it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/berechnung.h"
#include "plots/Rahmenzugriff.h"

namespace signalwerk {

class Testrahmen : public Rahmenzugriff {
public:
    Parametersaetze& saetze() override { return *saetze_; }
    void berechneAlles() override {
        ++berechnungen;
        if (beimBerechnen) {
            beimBerechnen();
        }
        signalwerk::berechneAlles(*saetze_);
    }
    Ausgabeoptionen& ausgabeoptionenVon(Fensterart fenster) override { return optionen[index(fenster)]; }
    Komplexoptionen& komplexoptionenVon(Fensterart fenster) override { return komplex[komplexindex(fenster)]; }
    Ortsverlaufsachsen& ortsverlaufsachsen() override { return ortsachsen; }
    void besselfensterZeigen(QRect) override { ++besselAufrufe; }
    void optionenZeigen(Fensterart fenster) override { optionsaufrufe.push_back(fenster); }
    Cursorgedaechtnisse& cursorgedaechtnisse() override { return cursor; }
    QWidget* hauptfenster() override { return nullptr; }

    Parametersatz& satz(int n) { return (*saetze_)[n - 1]; }

    // Both chains computed once; afterwards only the sets named stay active,
    // and nothing is recomputed, so that lines put into buffers stay there.
    void allesRechnenUndAktivieren(bool aktiv1, bool aktiv2) {
        satz(1).aktiv = 1;
        satz(2).aktiv = 1;
        signalwerk::berechneAlles(*saetze_);
        satz(1).aktiv = aktiv1 ? 1 : 0;
        satz(2).aktiv = aktiv2 ? 1 : 0;
    }

    std::unique_ptr<Parametersaetze> saetze_ = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    std::array<Ausgabeoptionen, 4> optionen = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    Ortsverlaufsachsen ortsachsen = ortsverlaufsachsenStartwerte();
    Cursorgedaechtnisse cursor;
    int berechnungen = 0;
    int besselAufrufe = 0;
    std::vector<Fensterart> optionsaufrufe; // the window of every options request

    std::function<void()> beimBerechnen;
};

} // namespace signalwerk
