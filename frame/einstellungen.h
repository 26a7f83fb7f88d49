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
// A file that cannot be read or is no settings file changes nothing; the
// message names it and says what is wrong.
#pragma once

class QByteArray;
class QString;

namespace signalwerk {

class Befehlstabelle;
class CMainFrame;

// The filter of both file dialogs.
inline constexpr const char* EINSTELLUNGSFILTER = "Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||";

void richteDateibefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

void einstellungenLaden(CMainFrame& rahmen);
// Loads one file as "&Laden" does after its dialog (also for the files in
// the list of files used last and the one named on the command line); false
// when it could not be loaded, which the user has been told. `pfad` is the
// name as the file system has it (QFile::encodeName of a name Qt shows):
// a name from the command line in another character set than the
// locale's has no QString that leads back to it.
bool einstellungenLaden(CMainFrame& rahmen, const QByteArray& pfad);
// The same as one step to undo, "Laden", as the command is one.
bool einstellungenLadenRueckgaengigbar(CMainFrame& rahmen, const QByteArray& pfad);
void einstellungenSpeichern(CMainFrame& rahmen);

} // namespace signalwerk
