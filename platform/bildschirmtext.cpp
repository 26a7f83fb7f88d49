#include "platform/bildschirmtext.h"

#include <QCoreApplication>

namespace signalwerk {

QString bildschirmtext(const Quelltext& quelle) {
    if (quelle.kontext == nullptr) {
        return QString::fromUtf8(quelle.text);
    }
    return QCoreApplication::translate(quelle.kontext, quelle.text);
}

// Filled in by the same function as the German text, so a translation and
// the source treat "%n" alike.
QString bildschirmtext(const Textstueck& stueck) {
    if (stueck.argumente.empty()) {
        return bildschirmtext(stueck.quelle);
    }
    return QString::fromStdString(ausfuellen(bildschirmtext(stueck.quelle).toStdString(), stueck.argumente));
}

QString bildschirmtext(const Bildschirmtext& text) {
    QString ergebnis;
    for (const Textstueck& s : text.stuecke) {
        ergebnis += bildschirmtext(s);
    }
    return ergebnis;
}

} // namespace signalwerk
