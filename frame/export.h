// The commands that take the active window out of the program for a lab
// report: its picture into a file, onto the clipboard or the printer, its
// numbers into a CSV file.
#pragma once

namespace signalwerk {

class Befehlstabelle;
class Bildgeber;
class CMainFrame;
class Plotanzeige;

void richteExportbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle);

// The active window, if it can give its picture (windows 1 to 6, the
// Bessel window).
Bildgeber* aktiverBildgeber(CMainFrame& rahmen);
// The active window, if it shows numbers of the chain (windows 1 to 4).
Plotanzeige* aktiveDatenanzeige(CMainFrame& rahmen);

} // namespace signalwerk
