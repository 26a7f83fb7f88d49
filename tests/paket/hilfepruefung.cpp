// Checks an installation from where the program lies: put beside the
// installed executable, it looks for the help as the program does and
// reads every book's contents page out of it. Exit code 0 when all are
// there; the first thing missing goes to stderr.
#include <QApplication>
#include <QtHelp/QHelpEngineCore>

#include <cstdio>

#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/hilfefenster.h"

using namespace signalwerk;

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    const QString sammlung = hilfesammlung();
    if (sammlung.isEmpty()) {
        std::fprintf(stderr, "keine Hilfesammlung neben %s\n", qPrintable(QCoreApplication::applicationDirPath()));
        return 1;
    }
    QHelpEngineCore hilfe(sammlung);
    hilfe.setReadOnly(true);
    if (!hilfe.setupData()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sammlung), qPrintable(hilfe.error()));
        return 1;
    }
    for (const Hilfedatei& datei : HILFEDATEIEN) {
        const QUrl seite = hilfeadresse(datei, QString::fromUtf8(datei.inhalt));
        if (hilfe.fileData(seite).isEmpty()) {
            std::fprintf(stderr, "%s: %s fehlt\n", datei.name, qPrintable(seite.toString()));
            return 1;
        }
    }
    // The program's own help window over the installed collection.
    Hilfefenster fenster(sammlung);
    std::printf("Hilfe gefunden: %s\n", qPrintable(sammlung));
    return 0;
}
