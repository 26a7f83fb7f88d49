/*
 * Loads the program's string table from its resources into a hash from id to text. programm()
 * builds it once on first use, registering the resources before opening the file; ausText splits
 * the lines and entschluesselt undoes their escapes.
 */
#include "resources/zeichenketten.h"

#include <QFile>

#include "resources/ressourcen.h"

namespace signalwerk {

namespace {

QString entschluesselt(const QString& roh) {
    QString text;
    for (int i = 0; i < roh.size(); ++i) {
        // A lone backslash at the very end is kept as it stands; after any other backslash, "n"
        // and "t" become newline and tab and every other character stands for itself, so "\\"
        // gives one backslash.
        if (roh[i] != QLatin1Char('\\') || i + 1 == roh.size()) {
            text += roh[i];
            continue;
        }
        const QChar naechstes = roh[++i];
        text += naechstes == QLatin1Char('n') ? QChar('\n') : naechstes == QLatin1Char('t') ? QChar('\t') : naechstes;
    }
    return text;
}

} // namespace

Zeichenketten Zeichenketten::ausText(const QString& inhalt) {
    Zeichenketten tabelle;
    for (const QString& zeile : inhalt.split(QLatin1Char('\n'))) {
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const qsizetype tab = zeile.indexOf(QLatin1Char('\t'));
        bool zahl = false;
        const int id = zeile.left(tab).toInt(&zahl);
        // Skips lines with no tab (index -1), an empty id or a non-number id. A later line with
        // the same id replaces the earlier one.
        if (tab > 0 && zahl) {
            tabelle.eintraege_.insert(id, entschluesselt(zeile.mid(tab + 1)));
        }
    }
    return tabelle;
}

const Zeichenketten& Zeichenketten::programm() {
    static const Zeichenketten tabelle = [] {
        ressourcenEinbinden();
        QFile datei(QStringLiteral(":/zeichenketten.txt"));
        datei.open(QIODevice::ReadOnly);
        return ausText(QString::fromUtf8(datei.readAll()));
    }();
    return tabelle;
}

} // namespace signalwerk
