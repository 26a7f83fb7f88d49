// The string table: for every command id its status prompt, optionally
// followed by "\n" and the tooltip.
#pragma once

#include <QHash>
#include <QString>

#include "resources/befehlsids.h"

namespace signalwerk {

class Zeichenketten {
public:
    // The program's table from its resources.
    static const Zeichenketten& programm();

    // Reads lines "id<TAB>text" with \n, \t and \\ escaped; '#' starts a comment line.
    static Zeichenketten ausText(const QString& inhalt);

    QString text(int id) const { return eintraege_.value(id); }
    QString statuszeile(int id) const { return text(id).section(QLatin1Char('\n'), 0, 0); }
    QString tooltip(int id) const { return text(id).section(QLatin1Char('\n'), 1); }

private:
    QHash<int, QString> eintraege_;
};

} // namespace signalwerk
