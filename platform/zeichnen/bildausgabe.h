// What the user does with a window's picture: export it into a file chosen
// in the save dialog, copy it, print it or look at the page first. Every
// question goes through the dialog seam (dialogdienst.h); modal Qt dialogs
// (print, preview) run through the caller's `ausfuehren`, so that tests can
// answer them.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/zeichnen/bildexport.h"

class QDialog;
class QPrinter;
class QWidget;

namespace signalwerk {

// The message of every failed write.
inline constexpr const char* SPEICHERFEHLER = "Fehler beim Speichern der Datei";

// How a modal dialog runs; the default is exec().
using Modalausfuehrung = std::function<void(QDialog&)>;

struct Ausgabeziel {
    QWidget* eltern = nullptr;
    QString ordner;      // where the save dialog starts
    QString fehlertitel; // caption of the error message
};

// Save dialog (PNG, SVG, PDF by the extension; no extension means PNG), for
// PNG the scale, then the file; a failed write is reported. Returns the path
// written, or an empty string.
QString bildExportieren(const Ausgabeziel& ziel, const Bild& bild);

// One form a window's numbers can be saved in: its entry in the save
// dialog's list of file types ("Label (*.csv)|*.csv") and the file's bytes.
struct Datenform {
    QString filter;
    std::function<QByteArray()> inhalt;
};

// Saves a window's numbers into a file chosen in the save dialog, in the
// form whose file type the user left chosen (the first by default); a
// failed write is reported. Returns the path written or "".
QString datenExportieren(const Ausgabeziel& ziel, const QString& titel, const std::vector<Datenform>& formen);

// The scale a picture is exported, copied and embedded at unless the user
// chooses another: sharp enough for a printed report.
inline constexpr int VORGABE_MASSSTAB = 2;

// The picture onto the clipboard at the export's scale, or at
// `pixelverhaeltnis` where the screen is finer still.
void bildKopieren(const Bild& bild, double pixelverhaeltnis);

// The name of a printed page's document (the print dialog's default file
// name): the title without characters a file name should not hold.
QString druckname(const QString& titel);

// Qt's print dialog for `drucker`, then the page.
void bildDrucken(const Ausgabeziel& ziel, QPrinter& drucker, const Bild& bild, const Modalausfuehrung& ausfuehren);
// Qt's print preview of the page.
void seitenansicht(const Ausgabeziel& ziel, QPrinter& drucker, const Bild& bild, const Modalausfuehrung& ausfuehren);

} // namespace signalwerk
