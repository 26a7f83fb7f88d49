// The frame's command table: one QAction per command id, shared by menu
// item, toolbar button and shortcut, with its handler and its update rule.
#pragma once

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <functional>
#include <vector>

namespace signalwerk {

class Zeichenketten;

struct Befehlszustand {
    bool aktiv = true;
    bool markiert = false;
};

class Befehlstabelle {
public:
    Befehlstabelle(QObject* besitzer, const Zeichenketten& texte);

    // The action of an id, created on first use with the prompt and tooltip
    // of the string table. An id without handler stays disabled.
    QAction* aktion(int id);

    void behandle(int id, std::function<void()> handler);
    // The update rule of an id; with `haken` the item carries a check mark
    // (and its toolbar button shows pressed) while the rule says so.
    void regel(int id, std::function<Befehlszustand()> regel, bool haken = false);
    void taste(int id, const QKeySequence& taste);

    // Runs the handler of an id, then brings every action up to date.
    // Ids without handler do nothing.
    void ausfuehren(int id);

    // Every handler runs inside `huelle` from now on (with its id), so that
    // the frame can see what a command changed.
    using Huelle = std::function<void(int id, const std::function<void()>& handler)>;
    void umhuelle(Huelle huelle) { huelle_ = std::move(huelle); }

    // Enabled state and check mark of every action from its rule.
    void aktualisiere();

    bool hatHandler(int id) const { return handler_.contains(id); }

private:
    QObject* besitzer_;
    const Zeichenketten& texte_;
    QHash<int, QAction*> aktionen_;
    QHash<int, std::function<void()>> handler_;
    QHash<int, std::function<Befehlszustand()>> regeln_;
    Huelle huelle_;
};

} // namespace signalwerk
