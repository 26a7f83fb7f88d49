// Checks an installation from where the program lies: put beside the
// installed executable, it opens the help as the program does (the
// program's name, the help window over the collection it finds) and shows
// every book's contents page, then searches the full-text index. Exit code
// 0 when every page has content and the search finds pages; the first
// thing missing goes to stderr.
#include <QApplication>
#include <QSignalSpy>

#include <QtHelp/QHelpEngine>
#include <QtHelp/QHelpSearchEngine>

#include <cstdio>

#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/hilfefenster.h"

using namespace signalwerk;

namespace {

int fehler(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Signalwerk"));
    const QString sammlung = hilfesammlung();
    if (sammlung.isEmpty()) {
        return fehler(QStringLiteral("keine Hilfesammlung neben ") + QCoreApplication::applicationDirPath());
    }
    Hilfefenster fenster(sammlung);
    if (fenster.engine() == nullptr) {
        // The window says why when it is asked for a page.
        fenster.zeige({QStringLiteral("Qor.hlp"), Hilfeeinstieg::Inhalt, {}, -1});
        return fehler(fenster.meldung());
    }
    for (const Hilfedatei& datei : HILFEDATEIEN) {
        fenster.zeige({QString::fromUtf8(datei.name), Hilfeeinstieg::Inhalt, {}, -1});
        if (!fenster.meldung().isEmpty()) {
            return fehler(QString::fromUtf8(datei.name) + QStringLiteral(": ") + fenster.meldung());
        }
        if (fenster.engine()->fileData(fenster.seite()).isEmpty()) {
            return fehler(QString::fromUtf8(datei.name) + QStringLiteral(": leere Seite ") + fenster.seite().toString());
        }
    }
    // The full-text index, which the window has the engine build in the
    // user's cache folder, finds pages.
    QHelpSearchEngine* suche = fenster.engine()->searchEngine();
    QSignalSpy indexFertig(suche, &QHelpSearchEngine::indexingFinished);
    if (!indexFertig.wait(120000)) {
        return fehler(QStringLiteral("Der Suchindex wurde nicht fertig."));
    }
    QSignalSpy sucheFertig(suche, &QHelpSearchEngine::searchingFinished);
    suche->search(QStringLiteral("Frequenzmodulation"));
    if (!sucheFertig.wait(60000) || suche->searchResultCount() == 0) {
        return fehler(QStringLiteral("Die Volltextsuche findet nichts."));
    }
    std::printf("Hilfe gefunden: %s; %d Seiten zu \"Frequenzmodulation\"\n", qPrintable(sammlung),
                suche->searchResultCount());
    return 0;
}
