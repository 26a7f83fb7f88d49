// The site texts at run time: "Betreiber.ini" from the system configuration
// folders ($XDG_CONFIG_DIRS, normally /etc/xdg/Signalwerk/Betreiber.ini),
// read once; the format and the keys are in datei/betreiberdatei.h. The
// about dialog, the clip credits and the help pages take their texts from
// here, so a lecturer fills them in without building the program anew.
#pragma once

#include <QByteArray>
#include <QString>

#include "datei/betreiberdatei.h"

namespace signalwerk {

inline constexpr const char* BETREIBERDATEI = "Signalwerk/Betreiber.ini";

// The program's version, as the build gives it (e.g. "2.0").
QString programmversion();

// The file that counts: the first "Signalwerk/Betreiber.ini" in the system
// configuration folders that is a regular file; empty if there is none.
QString betreiberdateipfad();

// Reads the file now (placeholders without it). For tests.
Betreibertexte ladeBetreibertexte();

// One text, from the file as read at the first call.
QString betreibertext(Betreiberfeld feld);

// A help page with every placeholder token of the site texts, and
// "@SIGNALWERK_VERSION@", replaced by its text (as HTML).
QByteArray mitBetreibertexten(QByteArray seite);

} // namespace signalwerk
