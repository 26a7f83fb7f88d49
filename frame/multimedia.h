// The 17 video clips of the menu "V&ideos" and the multimedia settings. A
// clip is played by an external player, started as a process of its own
// without a shell: the player path is the program, the clip folder joined
// with the clip's file name its one argument, blanks and all.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "dialogs/DlgMulti.h"
#include "resources/befehlsids.h"

namespace signalwerk {

class Befehlstabelle;
class CMainFrame;

struct Clip {
    Befehlsid id;
    const char* datei;      // file name in the clip folder
    const char* statustext; // shown in the status bar once the player runs
};

// In menu order: the ten amplitude-modulation clips, then the seven
// angle-modulation clips.
const std::array<Clip, 17>& clips();

// The paths when there is no "Qor.ini": the desktop's opener for media
// files, which hands the clip to the user's own player, and the folder the
// installation keeps the clips in (<prefix>/share/signalwerk/videos).
Multimediaeinstellungen multimediaVorgaben();

// Starts `programm` with `argumente` as a process of its own; true if it
// started.
using Prozessstarter = std::function<bool(const QString& programm, const QStringList& argumente)>;
bool losgeloestStarten(const QString& programm, const QStringList& argumente);

// The clip's file in the folder `medienPfad`.
QString clipdatei(const QString& medienPfad, const Clip& clip);

class Multimedia {
public:
    // Reads "Qor.ini", or takes the defaults.
    explicit Multimedia(CMainFrame& rahmen);

    Multimediaeinstellungen pfade;
    // How the player is started; tests look at the command instead.
    Prozessstarter starter = losgeloestStarten;

    // Starts the player for one clip; its text in the status bar, or the
    // message that the player cannot be started.
    void spiele(const Clip& clip);
    // "&Einstellungen": the dialog, modally.
    void einstellungen();

private:
    CMainFrame& rahmen_;
    CDlgMulti* dialog_;
};

void richteVideobefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

} // namespace signalwerk
