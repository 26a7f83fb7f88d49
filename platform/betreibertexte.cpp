/*
 * Supplies the site texts at run time: the lab-wide file is found among the system configuration
 * folders and read once through gelesen(). Its texts are handed out singly, or substituted
 * HTML-escaped into help pages.
 */
#include "platform/betreibertexte.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace signalwerk {

namespace {

// Far more than any set of texts; a larger file is not read at all.
constexpr qint64 GROESSTE_DATEI = 64 * 1024;

// Initialised at the first call only, so a file written later is not seen until the program
// restarts.
const Betreibertexte& gelesen() {
    static const Betreibertexte texte = ladeBetreibertexte();
    return texte;
}

} // namespace

QString programmversion() { return QStringLiteral(SIGNALWERK_VERSION); }

QString betreiberdateipfad() {
    // Lab-wide only: the user's own configuration folder does not count.
    const QString eigener = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QFileInfo datei(ordner + u'/' + QLatin1String(BETREIBERDATEI));
        if (ordner != eigener && datei.isFile()) {
            return datei.absoluteFilePath();
        }
    }
    return {};
}

Betreibertexte ladeBetreibertexte() {
    QFile datei(betreiberdateipfad());
    // A file that is missing, over the limit or cannot be opened falls back to the defaults.
    if (datei.fileName().isEmpty() || datei.size() > GROESSTE_DATEI || !datei.open(QIODevice::ReadOnly)) {
        return betreibervorgaben();
    }
    // Capped again, as the file may have grown since its size was checked.
    const QByteArray bytes = datei.read(GROESSTE_DATEI);
    return liesBetreibertexte(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString betreibertext(Betreiberfeld feld) { return QString::fromStdString(gelesen()[feld]); }

QByteArray mitBetreibertexten(QByteArray seite) {
    // A page without '@' holds no placeholder, so the file need not be read for it.
    if (!seite.contains('@')) {
        return seite;
    }
    for (std::size_t i = 0; i < BETREIBERFELDER; ++i) {
        const QString text = QString::fromStdString(gelesen().texte[i]).toHtmlEscaped();
        seite.replace(BETREIBERSCHLUESSEL[i].platzhalter, text.toUtf8());
    }
    return seite.replace("@SIGNALWERK_VERSION@", programmversion().toUtf8());
}

} // namespace signalwerk
