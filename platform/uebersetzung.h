// German for Qt's own texts: the standard buttons of message boxes and
// dialog button boxes ("Abbrechen", "Wiederholen", "Ja", "Nein"), the file
// dialogs and the context menus of the edit fields.
#pragma once

class QCoreApplication;

namespace signalwerk {

// Loads Qt's German translation (qtbase_de.qm from Qt's translations folder)
// into the application and makes German the default QLocale, so that Qt's
// dialogs and widgets speak German whatever the desktop's language is.
// The program's own numbers do not depend on it: they are formatted by the
// program with '.' as decimal point. Returns false if the translation file
// could not be loaded (the interface then shows Qt's English texts).
// Call once, after the application object exists and before any window.
bool deutscheOberflaeche(QCoreApplication& anwendung);

} // namespace signalwerk
