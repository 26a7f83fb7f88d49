// The string table: for every command id its status prompt, optionally
// followed by "\n" and the tooltip.
#pragma once

#include <QHash>
#include <QString>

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

// The application name, the caption of every message box without one of its own.
inline constexpr int APPLIKATIONSNAME = 57344;
// Status pane with the experiment number; its text gives the pane's width.
inline constexpr int VERSUCHSANZEIGE = 181;

} // namespace signalwerk
