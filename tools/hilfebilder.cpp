// Draws the figures of the help pages with the program's own windows and
// its own picture export, so that a figure shows exactly what a student
// sees in the window. Each figure is one window of one experiment (with
// the changes named in its row), saved as PNG with three pixels for each
// of the window's, since the help viewer shows no SVG.
//
//   signalwerk-hilfebilder ZIELORDNER
#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>
#include <memory>

#include "core/berechnung.h"
#include "datei/versuche.h"
#include "platform/zeichnen/bildexport.h"
#include "platform/zeichnen/zeichenflaeche.h"
#include "plots/Bessel.h"
#include "plots/Rahmenzugriff.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"
#include "animation/Komplexfenster.h"

using namespace signalwerk;

namespace {

// The frame as the windows see it, holding one experiment.
class Bildrahmen : public Rahmenzugriff {
public:
    explicit Bildrahmen(int versuch) {
        Versuchszustand v{*saetze_, ausgabe, komplex, ortsachsen};
        versuchEinstellen(versuch, v);
    }
    Parametersaetze& saetze() override { return *saetze_; }
    void berechneAlles() override { signalwerk::berechneAlles(*saetze_); }
    Ausgabeoptionen& ausgabeoptionenVon(Fensterart fenster) override { return ausgabe[index(fenster)]; }
    Komplexoptionen& komplexoptionenVon(Fensterart fenster) override { return komplex[komplexindex(fenster)]; }
    Ortsverlaufsachsen& ortsverlaufsachsen() override { return ortsachsen; }
    void besselfensterZeigen(QRect) override {}
    void optionenZeigen(Fensterart) override {}
    Cursorgedaechtnisse& cursorgedaechtnisse() override { return cursor; }
    QWidget* hauptfenster() override { return nullptr; }

    Parametersatz& satz1() { return (*saetze_)[0]; }

    std::unique_ptr<Parametersaetze> saetze_ = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    Ortsverlaufsachsen ortsachsen = ortsverlaufsachsenStartwerte();
    Cursorgedaechtnisse cursor;
};

// The window's size. The page shows a figure a third larger (640 x 400),
// so that the axis labels, which keep their size in a smaller window, can
// be read; the PNG holds three pixels per window pixel each way, which
// stays sharp on the page and at twice the zoom.
constexpr int BREITE = 480;
constexpr int HOEHE = 300;
constexpr double MASSSTAB = 3.0;

enum class Figurart { Kette, Zeit, Spektrum, Bessel, Zeiger, Ort };

struct Figur {
    const char* datei;
    int versuch;
    Figurart art;
    std::int32_t signalwahl;
    float abszisse; // ms or kHz
    float ordinate; // from -ordinate to ordinate
    std::function<void(Parametersatz&)> aendern = {};
    std::int32_t darstellung = 1; // spectra: 0 komplex, 1 Betrag
};

// Ten lines of equal height, 30 to 75 kHz, straight into the channel: the
// received lines sample the channel's transfer function.
void kamm(Parametersatz& p) {
    p.modulator.modulationsart = KEINE_MODULATION;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        p.koeffizienten.amplitude[n] = 1.0F;
        p.koeffizienten.frequenz[n] = 30.0F + 5.0F * float(n);
        p.koeffizienten.phase[n] = 0.0F;
    }
}

void tau(Parametersatz& p, float ms) {
    p.demodulator.realerHuellkurvendemodulator = 1;
    p.demodulator.zeitkonstante = ms;
}

// clang-format off
const Figur FIGUREN[] = {
    {"kette.png",         0, Figurart::Kette,    0,             0.0F,   0.0F},
    {"am_zeit.png",       4, Figurart::Zeit,     SENDESIGNAL,   1.0F,   2.0F},
    {"am_spektrum.png",   4, Figurart::Spektrum, SENDESIGNAL,  80.0F,   0.6F},
    {"esb_zeit.png",      6, Figurart::Zeit,     SENDESIGNAL,   1.0F,   2.0F},
    {"esb_spektrum.png",  6, Figurart::Spektrum, SENDESIGNAL,  80.0F,   0.6F},
    {"pm_zeit.png",       7, Figurart::Zeit,     SENDESIGNAL,   0.2F,   1.5F},
    {"pm_spektrum.png",   7, Figurart::Spektrum, SENDESIGNAL,  80.0F,   0.5F},
    {"fm_zeit.png",       8, Figurart::Zeit,     SENDESIGNAL,   0.2F,   1.5F},
    {"fm_spektrum.png",   8, Figurart::Spektrum, SENDESIGNAL,  80.0F,   0.5F},
    {"bessel.png",        9, Figurart::Bessel,   0,             0.0F,   0.0F},
    {"hkd_klein.png",     4, Figurart::Zeit,     SINKENSIGNAL,  1.0F,   1.0F, [](Parametersatz& p) { tau(p, 0.01F); }},
    {"hkd_gross.png",     4, Figurart::Zeit,     SINKENSIGNAL,  1.0F,   1.0F, [](Parametersatz& p) { tau(p, 0.15F); }},
    {"am_zeiger.png",     4, Figurart::Zeiger,   0,             0.0F,   0.0F},
    {"am_ort.png",        4, Figurart::Ort,      0,             0.0F,   0.0F},
    {"fm_zeiger.png",     8, Figurart::Zeiger,   0,             0.0F,   0.0F},
    {"fm_ort.png",        8, Figurart::Ort,      0,             0.0F,   0.0F},
    {"kanal_h_gauss.png", 4, Figurart::Spektrum, EMPFANGSSIGNAL, 80.0F, 0.6F, [](Parametersatz& p) {
         kamm(p); p.kanalart = DAEMPFUNGSVERZERRUNGEN; p.gaussbandpass = {1, 20.0F, 50.0F}; }},
    {"kanal_h_band.png",  4, Figurart::Spektrum, EMPFANGSSIGNAL, 80.0F, 0.6F, [](Parametersatz& p) {
         kamm(p); p.kanalart = BANDBEGRENZUNG; p.bandbegrenzung = {1, 20.0F, 50.0F}; }},
    {"kanal_h_phase.png", 4, Figurart::Spektrum, EMPFANGSSIGNAL, 80.0F, 0.6F, [](Parametersatz& p) {
         kamm(p); p.kanalart = PHASENVERZERRUNGEN; p.phasenverzerrung = {1, 100.0F}; }, 0},
    {"kanal_gauss.png",  10, Figurart::Spektrum, EMPFANGSSIGNAL, 80.0F, 0.3F, [](Parametersatz& p) {
         p.kanalart = DAEMPFUNGSVERZERRUNGEN; p.gaussbandpass = {1, 20.0F, 50.0F}; }},
    {"kanal_phase.png",   4, Figurart::Spektrum, EMPFANGSSIGNAL, 80.0F, 0.6F, [](Parametersatz& p) {
         p.kanalart = PHASENVERZERRUNGEN; p.phasenverzerrung = {1, 400.0F}; }, 0},
};
// clang-format on

std::unique_ptr<Plotanzeige> fenster(const Figur& f, Bildrahmen& rahmen) {
    if (f.art == Figurart::Bessel) {
        return std::make_unique<Besselanzeige>(rahmen);
    }
    const Fensterart fenster = f.art == Figurart::Zeit ? Fensterart::Zeitsignal1 : Fensterart::Spektrum1;
    Ausgabeoptionen& o = rahmen.ausgabeoptionenVon(fenster);
    o.signalwahl = f.signalwahl;
    o.cursorSetzen = 0;
    o.darstellungI = 0;
    o.darstellungII = f.darstellung;
    o.abszisseMax = f.abszisse;
    o.abszisseMin = f.art == Figurart::Zeit ? 0.0F : -f.abszisse;
    o.ordinateMax = f.ordinate;
    o.ordinateMin = -f.ordinate;
    if (f.art == Figurart::Zeit) {
        return std::make_unique<Zeitsignalanzeige>(rahmen, fenster);
    }
    return std::make_unique<Spektrumanzeige>(rahmen, fenster);
}

// The chain as a block diagram, with the program's drawing surface:
// source, modulator, channel, demodulator and sink, the signals between.
constexpr int KETTENHOEHE = 110;

void zeichneKette(Zeichenflaeche& f) {
    const char* const bloecke[] = {"Quelle", "Modulator", "Kanal", "Demodulator", "Senke"};
    const char* const signale[] = {"q(t)", "s(t)", "r(t)", "v(t)"};
    constexpr int breite = 80;
    constexpr int luecke = 18;
    constexpr int oben = 35;
    constexpr int unten = 75;
    f.waehleSchrift(Schrift{14});
    f.setzeTextausrichtung(HAusrichtung::Mitte, VAusrichtung::Oben);
    for (int i = 0; i < 5; ++i) {
        const int links = 4 + i * (breite + luecke);
        f.waehleStift(Stift{Qt::black, 2});
        f.rechteck(links, oben, links + breite, unten);
        f.text(links + breite / 2, (oben + unten) / 2 - 8, QString::fromUtf8(bloecke[i]));
        if (i == 4) {
            break;
        }
        // the arrow to the next block, its signal above it
        const int x0 = links + breite;
        const int x1 = x0 + luecke;
        const int y = (oben + unten) / 2;
        f.waehleStift(Stift{Qt::blue, 2});
        f.linie({x0, y}, {x1, y});
        f.linie({x1 - 5, y - 4}, {x1, y});
        f.linie({x1 - 5, y + 4}, {x1, y});
        f.text((x0 + x1) / 2, oben - 22, QString::fromUtf8(signale[i]));
    }
    f.waehleStift(Stift{Qt::black, 1});
    f.text(BREITE / 2, unten + 12, QStringLiteral("Parametersatz 1 und 2: je eine solche Kette"));
}

QImage kettenbild() {
    Bild b{QStringLiteral("Übertragungskette"), QSize(BREITE, KETTENHOEHE), Qt::white, {}};
    b.teile.push_back({QRect(0, 0, BREITE, KETTENHOEHE), Qt::white, zeichneKette});
    return rasterbild(b, MASSSTAB);
}

// The phasor or locus window after `schritte` timer messages of its
// animation, as a student stops it.
QImage komplexbild(Bildrahmen& rahmen, Fensterart art, int schritte) {
    Komplexfenster w(rahmen, art);
    w.resize(BREITE, HOEHE);
    w.show();
    QCoreApplication::processEvents();
    if (w.anordnungFaellig()) {
        w.anordnen();
    }
    w.knopfGedrueckt(1, Knopf::Start);
    for (int i = 0; i < schritte; ++i) {
        w.timernachricht(1);
    }
    w.knopfGedrueckt(1, Knopf::Stop);
    return rasterbild(w.bild(), MASSSTAB);
}

bool zeichne(const Figur& f, const QDir& ziel) {
    if (f.art == Figurart::Kette) {
        return kettenbild().save(ziel.filePath(QString::fromUtf8(f.datei)), "PNG");
    }
    Bildrahmen rahmen(f.versuch);
    if (f.aendern) {
        f.aendern(rahmen.satz1());
        alleFlagsSetzen(rahmen.satz1());
    }
    QImage bild;
    if (f.art == Figurart::Zeiger || f.art == Figurart::Ort) {
        bild = komplexbild(rahmen, f.art == Figurart::Zeiger ? Fensterart::Zeigerdiagramm : Fensterart::Ortskurve, 150);
    } else {
        // the picture draws from the window: rasterised while it lives
        auto anzeige = fenster(f, rahmen);
        anzeige->resize(BREITE, HOEHE);
        bild = rasterbild(anzeige->bild(), MASSSTAB);
    }
    return bild.save(ziel.filePath(QString::fromUtf8(f.datei)), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: signalwerk-hilfebilder ZIELORDNER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(ziel.path())) {
        std::fprintf(stderr, "%s: Ordner nicht anlegbar\n", argv[1]);
        return 1;
    }
    for (const Figur& f : FIGUREN) {
        if (!zeichne(f, ziel)) {
            std::fprintf(stderr, "%s: nicht gezeichnet\n", f.datei);
            return 1;
        }
    }
    return 0;
}
