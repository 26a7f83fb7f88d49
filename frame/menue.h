// The menu bar of the main frame as a table of entries.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QMenuBar;
class QMenu;

namespace signalwerk {

class Befehlstabelle;

struct Menueeintrag {
    QString text;                     // empty: a separator
    int id = 0;                       // command of an item
    std::vector<Menueeintrag> unter;  // a sub-menu when not empty
};

// The whole menu bar, top-level menus in order.
std::vector<Menueeintrag> menueleiste();

// Builds the menus; every item uses the command's shared action, whose text
// becomes the menu text. `vorAnzeige` runs whenever a menu is about to show.
void baueMenues(QMenuBar& leiste, Befehlstabelle& befehle, const std::vector<Menueeintrag>& menues,
                const std::function<void()>& vorAnzeige);

} // namespace signalwerk
