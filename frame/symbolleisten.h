// The two toolbars, one per parameter set.
#pragma once

#include <QToolBar>

namespace signalwerk {

class Befehlstabelle;

// Buttons in order: a disabled label button naming the group with a letter,
// the group's commands, three separators, the next group, and so on.
QToolBar* symbolleiste(int satz, Befehlstabelle& befehle, QWidget* eltern);

} // namespace signalwerk
