// The experiment presets on F1 to F11: set 1 and the display options as the
// experiment has them, the set-2 toolbar hidden, exactly the experiment's
// windows open at their places, then the parameter overview.
#pragma once

#include <QSize>

namespace signalwerk {

class Befehlstabelle;
class CMainFrame;

// The keys F1 to F11 and their commands.
void richteVersuchsbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

// Runs experiment `nummer` (1 to 11).
void versuchStarten(CMainFrame& rahmen, int nummer);

// The area the experiments share out among their windows: the frame's
// client area below the menu bar, less the set-1 toolbar and 10 pixels
// while that toolbar is shown, less the status bar while that is shown, and
// less the side a docked dock (the "Regler") takes while that is shown.
QSize versuchsflaeche(const CMainFrame& rahmen);

} // namespace signalwerk
