#include "platform/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace signalwerk {

bool deutscheOberflaeche(QCoreApplication& anwendung) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);

    // Owned by the application, so it stays installed for the whole run.
    auto* qtTexte = new QTranslator(&anwendung);
    if (!qtTexte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}

} // namespace signalwerk
