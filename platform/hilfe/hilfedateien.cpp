/*
 * Finds a help file's entry in the table by name, and builds qthelp page addresses and dialog
 * context identifiers from it.
 */
#include "platform/hilfe/hilfedateien.h"

namespace signalwerk {

const Hilfedatei* hilfedatei(const QString& name) {
    for (const Hilfedatei& d : HILFEDATEIEN) {
        // Surrounding spaces are trimmed and case is ignored, so " qor.HLP " finds the Qor.hlp
        // entry.
        if (name.trimmed().compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0) {
            return &d;
        }
    }
    return nullptr;
}

QUrl hilfeadresse(const Hilfedatei& datei, const QString& seite) {
    return QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(QLatin1String(datei.namensraum), QLatin1String(datei.ordner), seite));
}

QString kontextkennung(int kontext) { return QStringLiteral("kontext-%1").arg(kontext); }

} // namespace signalwerk
