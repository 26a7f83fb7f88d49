// "&Laden" and "S&peichern" (Ctrl+S): the whole state a user can set, as a
// settings file (".qor").
//
// Saving writes a new file beside the chosen one and puts it in the chosen
// one's place only when it is complete, so that a failed save (full disk,
// lost connection) leaves the previous file as it was.
//
// Loading closes every window, takes over the file's values, raises every
// change flag, computes, reopens the windows the file names, tiles them one
// above the other in their fixed order and shows the parameter overview.
#pragma once

class QString;

namespace signalwerk {

class Befehlstabelle;
class CMainFrame;

// The filter of both file dialogs.
inline constexpr const char* EINSTELLUNGSFILTER = "Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||";

void richteDateibefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

void einstellungenLaden(CMainFrame& rahmen);
// Loads one file as "&Laden" does after its dialog (also for the files in
// the list of files used last); false when the file cannot be read, which
// the user has been told.
bool einstellungenLaden(CMainFrame& rahmen, const QString& pfad);
void einstellungenSpeichern(CMainFrame& rahmen);

} // namespace signalwerk
