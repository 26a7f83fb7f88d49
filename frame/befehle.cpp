/*
 * Keeps one QAction per command id, created on first use and owned by besitzer_, whose trigger
 * calls ausfuehren. behandle gives an id its handler and enables it, regel its update rule, taste
 * its shortcut; ausfuehren runs the handler, through huelle_ if set, and refreshes every action.
 */
#include "frame/befehle.h"

#include "resources/zeichenketten.h"

namespace signalwerk {

Befehlstabelle::Befehlstabelle(QObject* besitzer, const Zeichenketten& texte) : besitzer_(besitzer), texte_(texte) {}

QAction* Befehlstabelle::aktion(int id) {
    // value() yields null for an unknown id, so later calls for the same id return the same
    // action.
    if (QAction* vorhanden = aktionen_.value(id)) {
        return vorhanden;
    }
    auto* a = new QAction(besitzer_);
    a->setData(id);
    a->setStatusTip(texte_.statuszeile(id));
    const QString tipp = texte_.tooltip(id);
    a->setToolTip(tipp);
    // Stays disabled until behandle gives the id a handler.
    a->setEnabled(false);
    // Captures this, so the table must live as long as its actions can fire.
    QObject::connect(a, &QAction::triggered, besitzer_, [this, id] { ausfuehren(id); });
    aktionen_.insert(id, a);
    return a;
}

void Befehlstabelle::behandle(int id, std::function<void()> handler) {
    handler_.insert(id, std::move(handler));
    // A second call for the same id replaces the handler.
    aktion(id)->setEnabled(true);
}

void Befehlstabelle::regel(int id, std::function<Befehlszustand()> regel, bool haken) {
    aktion(id)->setCheckable(haken);
    regeln_.insert(id, std::move(regel));
}

void Befehlstabelle::taste(int id, const QKeySequence& taste) {
    QAction* a = aktion(id);
    a->setShortcut(taste);
}

void Befehlstabelle::ausfuehren(int id) {
    const auto handler = handler_.value(id);
    if (handler) {
        // A checkable action toggles itself when triggered; while the
        // handler's dialog is open the marks must still show the sets.
        aktualisiere();
        if (huelle_) {
            huelle_(id, handler);
        } else {
            handler();
        }
    }
    // Runs even for an id without handler, and after the handler so its changes show.
    aktualisiere();
}

void Befehlstabelle::aktualisiere() {
    for (auto it = aktionen_.begin(); it != aktionen_.end(); ++it) {
        const int id = it.key();
        QAction* a = it.value();
        // A rule alone never enables an action.
        if (!handler_.contains(id)) {
            a->setEnabled(false);
            continue;
        }
        const auto regel = regeln_.value(id);
        // Without a rule the default applies: enabled, unchecked.
        const Befehlszustand z = regel ? regel() : Befehlszustand{};
        a->setEnabled(z.aktiv);
        if (a->isCheckable()) {
            a->setChecked(z.markiert);
        }
    }
}

} // namespace signalwerk
