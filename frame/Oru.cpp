/*
 * Starts the program: the application object takes Qt's own options out of argc and argv, the
 * first argument left is kept byte for byte as the start file, and ausfuehren builds the main
 * frame through starteRahmen before entering the event loop. starteRahmen keeps a fixed order:
 * German interface before the frame is constructed, then the frame sized, maximised and refreshed,
 * the guide shown, and only then the named file loaded as an undoable step. The frame stays alive
 * in rahmen_ for the whole event loop.
 */
#include "frame/Oru.h"

#include <QScreen>

#include "frame/MainFrm.h"
#include "frame/einstellungen.h"
#include "platform/dialogdienst.h"
#include "platform/uebersetzung.h"

namespace signalwerk {

QString kurzanleitung() {
    return QString::fromUtf8(
        "Dieses Programm bietet Ihnen die Möglichkeit, sich die Eigenschaften der analogen Amplituden-,\n"
        "Frequenz- und Phasenmodulation, sowie deren Gemeinsamkeiten und Unterschiede anhand\n"
        "von Graphiken zu verdeutlichen. \n"
        "Darüber hinaus können Sie 17 Videosclips mit einer Gesamtlänge von über 50 min betrachten, \n"
        "die sich mit der Thematik der analogen Modulationsverfahren befassen.\n\n"
        "Liegt Ihnen die schriftliche Anleitung zu diesem Versuch nicht vor, so können Sie die\n\n"
        "Kapitel 1 ('Theorie'),\n"
        "Kapitel 2 ('Versuch -> Vorbereitung')\n"
        "Kapitel 3 ('Versuch -> Durchführung')\n\n"
        "unter den gleichnamigen Menüpunkten auch am Bildschirm abrufen. Die weiteren Menüpunkte werden mit '?' "
        "eingehend erläutert.\n");
}

// QApplication takes its own options out of argc and argv.
COruApp::COruApp(int& argc, char** argv) : anwendung_(argc, argv), startdatei_(startdatei(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Signalwerk"));
}

COruApp::~COruApp() = default;

// Called from the constructor after anwendung_ is built, since that member is declared first, so
// argv is already without Qt's options; "signalwerk a.qor" gives "a.qor", the program name alone
// gives an empty array.
QByteArray startdatei(int argc, const char* const* argv) { return argc > 1 ? QByteArray(argv[1]) : QByteArray(); }

std::unique_ptr<CMainFrame> starteRahmen(QApplication& anwendung, const QByteArray& datei) {
    deutscheOberflaeche(anwendung);
    auto rahmen = std::make_unique<CMainFrame>();
    // Without a window manager (a bare X server) maximising is left undone;
    // the available geometry gives the same picture.
    rahmen->setGeometry(rahmen->screen()->availableGeometry());
    rahmen->showMaximized();
    // Open windows repaint and the measurement cursors start anew.
    rahmen->alleFensterAktualisieren();
    rahmen->setWindowTitle(QStringLiteral("Signalwerk"));
    meldung(rahmen.get(), kurzanleitung(), QStringLiteral("Kurzanleitung QOR"), Symbol::Keines, Knoepfe::Ok);
    // An empty name means no file was given, so nothing is loaded.
    if (!datei.isEmpty()) {
        einstellungenLadenRueckgaengigbar(*rahmen, datei);
    }
    return rahmen;
}

int COruApp::ausfuehren() {
    // Kept in rahmen_ so the frame outlives starteRahmen and lasts until exec returns the exit
    // code.
    rahmen_ = starteRahmen(anwendung_, startdatei_);
    return QApplication::exec();
}

} // namespace signalwerk
