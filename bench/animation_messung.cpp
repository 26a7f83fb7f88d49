// Windows 5 and 6 running on a real screen (under Xvfb, say): both open
// side by side at speed 20 with both sets active, started again whenever a
// run has ended. Reports every few seconds the steps per second of each
// window, the share of one core the program uses and its resident memory,
// and at the end whether each readout shows what its tick counter says.
// Not a test: run it by hand, e.g.
//   DISPLAY=:77 build/bench/animation_messung --sekunden 600 --takt 60
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "animation/Komplexfenster.h"
#include "animation/Zeigerscheibe.h"
#include "frame/MainFrm.h"
#include "resources/befehlsids.h"

namespace {

using namespace signalwerk;

double prozessorsekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

Komplexfenster& inhalt(CMainFrame& rahmen, int n) {
    return *static_cast<Komplexfenster*>(rahmen.fenster().zeiger[n]->widget());
}

// Each readout shows the tick its counter has passed last.
bool anzeigeStimmt(Komplexfenster& f, Satz satz) {
    const int takt = f.zustand().takt(satz);
    const double taktMs = f.art() == Fensterart::Zeigerdiagramm ? ZEIGERTAKT_MS : ORTSTAKT_MS;
    const QString erwartet = takt <= 1 ? QString() : QString::fromStdString(zeittext(takt - 1, taktMs));
    return f.diagramm(satz).zeitanzeige() == erwartet;
}

} // namespace

int main(int argc, char** argv) {
    int sekunden = 10;
    int takt = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sekunden") == 0)
            sekunden = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--takt") == 0)
            takt = std::atoi(argv[i + 1]);
    }
    QApplication anwendung(argc, argv);
    CMainFrame rahmen;
    rahmen.saetze()[1].aktiv = 1;
    for (Komplexoptionen& o : rahmen.komplexoptionen())
        o.geschwindigkeit = 20;
    rahmen.showMaximized();
    rahmen.befehl(FENSTER_5_OEFFNEN);
    rahmen.befehl(FENSTER_6_OEFFNEN);
    rahmen.befehl(NEBENEINANDER);

    const std::array<int, 2> fenster = {4, 5};
    std::array<long long, 2> schritteVorher{};
    double cpuVorher = 0;
    QElapsedTimer uhr;
    int vergangen = 0;

    // A run ends after tick 999; start it again, as a student would.
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [&] {
        for (int n : fenster)
            if (inhalt(rahmen, n).zustand().laeuft1 == 0)
                inhalt(rahmen, n).knopfGedrueckt(1, Knopf::Start);
    });
    QTimer bericht;
    QObject::connect(&bericht, &QTimer::timeout, [&] {
        const double dauer = uhr.restart() / 1000.0;
        const double cpu = prozessorsekunden();
        vergangen += takt;
        std::printf("%5d s:", vergangen);
        for (std::size_t i = 0; i < fenster.size(); ++i) {
            const long long s = inhalt(rahmen, fenster[i]).schritte(Satz::Eins);
            std::printf("  Fenster %d %6.0f Schritte/s", fenster[i] + 1, (s - schritteVorher[i]) / dauer);
            schritteVorher[i] = s;
        }
        std::printf("  Prozessor %5.1f %%  resident %ld KiB\n", 100.0 * (cpu - cpuVorher) / dauer, residentKiB());
        std::fflush(stdout);
        cpuVorher = cpu;
        if (vergangen >= sekunden) {
            bool stimmt = true;
            for (int n : fenster)
                for (Satz satz : {Satz::Eins, Satz::Zwei})
                    stimmt = anzeigeStimmt(inhalt(rahmen, n), satz) && stimmt;
            std::printf("Anzeige \"t=\" gleich dem Taktzaehler: %s\n", stimmt ? "ja" : "NEIN");
            anwendung.exit(stimmt ? 0 : 1);
        }
    });
    // Let the windows lay themselves out before the clock starts.
    QTimer::singleShot(1000, [&] {
        for (std::size_t i = 0; i < fenster.size(); ++i)
            schritteVorher[i] = inhalt(rahmen, fenster[i]).schritte(Satz::Eins);
        cpuVorher = prozessorsekunden();
        uhr.start();
        starter.start(1);
        bericht.start(takt * 1000);
    });
    return anwendung.exec();
}
