// A fixed amount of work for callgrind: instruction counts do not depend on
// how busy the machine is, so they compare across runs where times do not.
//
//   befehlszahlen_lauf schwer N     N heavy recomputations of both sets
//   befehlszahlen_lauf einzeln N    the same, one set after the other on one thread
//   befehlszahlen_lauf start        the program's start up to the first picture
//
// bench/befehlszahlen.sh runs it under callgrind and subtracts a run with
// N = 1, which leaves the instructions of each further recomputation (the
// first one also makes the transform plans).
#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/schwerer_fall.h"
#include "core/berechnung.h"
#include "frame/MainFrm.h"
#include "frame/Oru.h"
#include "platform/dialogdienst.h"

using namespace signalwerk;

namespace {

int schwer(int runden, bool nacheinander) {
    auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    schwererFall(*saetze);
    for (int i = 0; i < runden; ++i) {
        for (Parametersatz& p : *saetze) {
            alleFlagsSetzen(p);
            if (nacheinander) {
                berechneSatz(p);
            }
        }
        if (!nacheinander) {
            berechneAlles(*saetze);
        }
    }
    return 0;
}

// As the program starts: the frame built and shown, the start-up guide
// answered, the events handled until the first picture is on the screen.
int start(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Signalwerk"));
    Antwortvorrat antworten;
    auto rahmen = starteRahmen(anwendung);
    QApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "schwer") == 0) {
        return schwer(std::atoi(argv[2]), false);
    }
    if (argc >= 3 && std::strcmp(argv[1], "einzeln") == 0) {
        return schwer(std::atoi(argv[2]), true);
    }
    if (argc >= 2 && std::strcmp(argv[1], "start") == 0) {
        return start(argc, argv);
    }
    return 2;
}
