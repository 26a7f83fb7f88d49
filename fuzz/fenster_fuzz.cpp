// The paint of windows 1 to 4 and of the Bessel window (offscreen), with the
// parameter sets and the windows' option records taken from the input as a
// settings file: no drawing call may meet a value it cannot take.
#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzzzustand.h"
#include "plots/Bessel.h"
#include "plots/Rahmenzugriff.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"

namespace {

using namespace signalwerk;

// A Rahmenzugriff backed by the fuzzed Zustand. Requests to open the Bessel window or an options
// dialog do nothing, there is no main window, and the Ortsverlauf axes are the start values rather
// than anything from the input.
class Fuzzrahmen : public Rahmenzugriff {
public:
    explicit Fuzzrahmen(fuzz::Zustand& z) : z_(z) {}
    Parametersaetze& saetze() override { return z_.saetze; }
    // The qualified name calls the free function on the sets, not this override again.
    void berechneAlles() override { signalwerk::berechneAlles(z_.saetze); }
    // index and komplexindex pick the option record of the window kind from the input's arrays.
    Ausgabeoptionen& ausgabeoptionenVon(Fensterart fenster) override { return z_.ausgabe[index(fenster)]; }
    Komplexoptionen& komplexoptionenVon(Fensterart fenster) override { return z_.komplex[komplexindex(fenster)]; }
    Ortsverlaufsachsen& ortsverlaufsachsen() override { return ortsachsen_; }
    void besselfensterZeigen(QRect) override {}
    void optionenZeigen(Fensterart) override {}
    Cursorgedaechtnisse& cursorgedaechtnisse() override { return cursor_; }
    QWidget* hauptfenster() override { return nullptr; }

private:
    fuzz::Zustand& z_;
    Ortsverlaufsachsen ortsachsen_ = ortsverlaufsachsenStartwerte();
    Cursorgedaechtnisse cursor_;
};

// One QApplication for the whole process, built on the first call and never deleted. The offscreen
// platform is set before construction so no display is needed; argc and argv are static because
// QApplication keeps referring to them.
QApplication& anwendung() {
    static int argc = 1;
    static char name[] = "fenster_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    anwendung();
    // `z` is declared before `fenster`, so it is destroyed after the windows that refer to it
    // through `rahmen`.
    auto z = fuzz::geladen(daten, groesse);
    Fuzzrahmen rahmen(*z);
    std::vector<std::unique_ptr<Plotanzeige>> fenster;
    fenster.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal1));
    fenster.push_back(std::make_unique<Zeitsignalanzeige>(rahmen, Fensterart::Zeitsignal2));
    fenster.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum1));
    fenster.push_back(std::make_unique<Spektrumanzeige>(rahmen, Fensterart::Spektrum2));
    fenster.push_back(std::make_unique<Besselanzeige>(rahmen));
    for (auto& f : fenster) {
        // A fixed nonzero size gives every paint an area to draw into before bildAktualisieren
        // draws.
        f->resize(320, 240);
        f->bildAktualisieren();
    }
    return 0;
}
