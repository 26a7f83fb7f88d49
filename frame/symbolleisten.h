// The two toolbars, one per parameter set.
#pragma once

#include <QToolBar>

namespace signalwerk {

class Befehlstabelle;

// The toolbar of parameter set 1 or 2 as its plan (resources/leistenplan.h)
// lays it out: each button the shared action of its command, each gap
// between two groups a row of separators.
QToolBar* symbolleiste(int satz, Befehlstabelle& befehle, QWidget* eltern);

} // namespace signalwerk
