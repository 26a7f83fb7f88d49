/*
 * Registers the commands that take the active window out of the program: its picture to a file,
 * the clipboard, the printer or the print preview, and its data as CSV. Each command gets a
 * handler and an enable rule. Both look up the active MDI subwindow's widget at the moment they
 * run and cast it, to Bildgeber for pictures or to a Plotanzeige that holds data for CSV. Handlers
 * check again, so a command run without a fitting window does nothing.
 */
#include "frame/export.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

#include "frame/MainFrm.h"
#include "frame/befehle.h"
#include "platform/zeichnen/bildausgabe.h"
#include "platform/dialogdienst.h"
#include "plots/Plotanzeige.h"
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

QWidget* aktiverInhalt(CMainFrame& rahmen) {
    const QMdiSubWindow* fenster = rahmen.arbeitsflaeche()->currentSubWindow();
    // With no active subwindow this gives nullptr, which the casts below pass on as nullptr.
    return fenster ? fenster->widget() : nullptr;
}

Ausgabeziel ziel(CMainFrame& rahmen) {
    return {&rahmen, rahmen.startVerzeichnis(), Zeichenketten::programm().text(APPLIKATIONSNAME)};
}

// Runs `tue` with the active window's picture, if there is one.
void mitBild(CMainFrame& rahmen, const std::function<void(const Bild&)>& tue) {
    if (Bildgeber* geber = aktiverBildgeber(rahmen)) {
        // The picture is taken once and lives until `tue` returns.
        const Bild bild = geber->bild();
        tue(bild);
    }
}

// The table in the form the save dialog's file type names: as scripts read
// it, or for a spreadsheet with German settings. A range without a sample
// gives no file but a word.
void datenAusgeben(CMainFrame& rahmen, const Datentabelle& tabelle) {
    if (tabelle.zeilen.empty()) {
        meldung(&rahmen, QStringLiteral("Im gezeigten Bereich liegen keine Werte."), QStringLiteral("Daten exportieren"),
                Symbol::Information, Knoepfe::Ok);
        return;
    }
    // `form` gives each file type a callable that builds the text in that form only when called,
    // rather than both texts up front.
    const auto form = [&tabelle](Csvform f) { return [&tabelle, f] { return QByteArray::fromStdString(csvText(tabelle, f)); }; };
    datenExportieren(ziel(rahmen), QStringLiteral("Daten exportieren"),
                     {{QStringLiteral("CSV-Dateien (*.csv)|*.csv"), form(Csvform::Komma)},
                      {QString::fromUtf8("CSV für Tabellenkalkulation (;) (*.csv)|*.csv"), form(Csvform::Tabellenkalkulation)}});
}

} // namespace

// dynamic_cast yields nullptr both when no window is active and for a widget that is not a
// Bildgeber.
Bildgeber* aktiverBildgeber(CMainFrame& rahmen) { return dynamic_cast<Bildgeber*>(aktiverInhalt(rahmen)); }

Plotanzeige* aktiveDatenanzeige(CMainFrame& rahmen) {
    auto* anzeige = qobject_cast<Plotanzeige*>(aktiverInhalt(rahmen));
    // A plot window without data counts as none, which also disables the CSV command through its
    // rule below.
    return anzeige && anzeige->hatDaten() ? anzeige : nullptr;
}

void richteExportbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    CMainFrame* r = &rahmen;
    auto bildDa = [r] { return Befehlszustand{aktiverBildgeber(*r) != nullptr}; };

    befehle.behandle(BILD_EXPORTIEREN, [r] { mitBild(*r, [r](const Bild& b) { bildExportieren(ziel(*r), b); }); });
    befehle.regel(BILD_EXPORTIEREN, bildDa);

    befehle.behandle(DATEN_EXPORTIEREN, [r] {
        // Checked again when the command runs, since the active window can change after the rule
        // was evaluated.
        if (Plotanzeige* anzeige = aktiveDatenanzeige(*r))
            datenAusgeben(*r, anzeige->daten());
    });
    befehle.regel(DATEN_EXPORTIEREN, [r] { return Befehlszustand{aktiveDatenanzeige(*r) != nullptr}; });

    befehle.behandle(BILD_KOPIEREN, [r] { mitBild(*r, [r](const Bild& b) { bildKopieren(b, r->devicePixelRatioF()); }); });
    befehle.regel(BILD_KOPIEREN, bildDa);
    // The shortcut is bound on the action here. The "Strg+C" after the tab in the menu text is
    // only shown.
    befehle.taste(BILD_KOPIEREN, QKeySequence(Qt::CTRL | Qt::Key_C));

    befehle.behandle(DRUCKEN, [r] {
        mitBild(*r, [r](const Bild& b) {
            // Dialogs that printing opens run modally through the frame's modalAusfuehren.
            bildDrucken(ziel(*r), r->drucker(), b, [r](QDialog& d) { r->modalAusfuehren(d); });
        });
    });
    befehle.regel(DRUCKEN, bildDa);
    befehle.behandle(SEITENANSICHT, [r] {
        mitBild(*r, [r](const Bild& b) {
            seitenansicht(ziel(*r), r->drucker(), b, [r](QDialog& d) { r->modalAusfuehren(d); });
        });
    });
    befehle.regel(SEITENANSICHT, bildDa);
}

} // namespace signalwerk
