// The main window: owner of the whole program state and target of every
// menu, toolbar and keyboard command.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/simulation.h"
#include "frame/befehle.h"
#include "frame/fensteranordnung.h"
#include "frame/parameterbefehle.h"
#include "plots/Kindfenster.h"
#include "plots/Rahmenzugriff.h"
#include "core/optionen.h"

class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QToolBar;

namespace signalwerk {

class Aenderungsprotokoll;
class CParameterDlg;
class Dialogsammlung;
class Multimedia;
class Reglerleiste;
class ZuletztGeoeffnet;

class CMainFrame : public QMainWindow, public Rahmenzugriff {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* eltern = nullptr);
    ~CMainFrame() override;

    // --- Commands, by id, as menu, toolbar and keys give them -------------
    void befehl(int id) { befehle_.ausfuehren(id); }
    QAction* aktion(int id) { return befehle_.aktion(id); }
    bool hatHandler(int id) const { return befehle_.hatHandler(id); }
    void aktualisiereBefehle() { befehle_.aktualisiere(); }

    // --- State ------------------------------------------------------------
    Parametersaetze& saetze() override { return *saetze_; }
    void berechneAlles() override;
    Ausgabeoptionen& ausgabeoptionenVon(Fensterart fenster) override { return ausgabeoptionen_[index(fenster)]; }
    void besselfensterZeigen(QRect freiZuHalten) override;
    QWidget* hauptfenster() override { return this; }
    Cursorgedaechtnisse& cursorgedaechtnisse() override { return cursorgedaechtnisse_; }
    std::array<Ausgabeoptionen, 4>& ausgabeoptionen() { return ausgabeoptionen_; }
    std::array<Komplexoptionen, 2>& komplexoptionen() { return komplexoptionen_; }
    Ortsverlaufsachsen& ortsverlaufsachsen() override { return ortsverlaufsachsen_; }
    Komplexoptionen& komplexoptionenVon(Fensterart fenster) override {
        return komplexoptionen_[komplexindex(fenster)];
    }
    Fenstertabelle& fenster() { return fenster_; }
    int versuchNummer() const { return versuchNummer_; }
    // The experiment chosen last, also in its status pane.
    void setzeVersuchNummer(int nummer);
    // The file chosen in the last load or save dialog.
    QString& letzteDatei() { return letzteDatei_; }
    Multimedia& multimedia() { return *multimedia_; }
    // The settings files used last, in "&Datei".
    ZuletztGeoeffnet& zuletzt() { return *zuletzt_; }
    const QString& startVerzeichnis() const { return startVerzeichnis_; }
    QMdiArea* arbeitsflaeche() const { return arbeitsflaeche_; }
    QToolBar* symbolleiste(int satz) const { return satz == 1 ? leiste1_ : leiste2_; }
    QLabel* versuchsanzeige() const { return versuchsanzeige_; }
    // The printer the set-up prepares and the printing commands use.
    QPrinter& drucker();
    // Undo and redo of parameter changes, and the "Regler" dock.
    Aenderungsprotokoll& protokoll() { return *protokoll_; }
    Reglerleiste& regler() { return *regler_; }

    // --- Windows (n = 0..5 for windows 1 to 6, 6 for the Bessel window) --
    void oeffneFenster(int n);
    void schliesseFenster(int n);
    // Creates window n and leaves its flag alone; loading a file sets them.
    void erzeugeFenster(int n);
    void schliesseAlleFenster();
    void zeigeParameter();
    // Every change of a parameter set ends here: open windows repaint, the
    // measurement cursors start anew.
    void alleFensterAktualisieren();
    // Window n (0..5) renews its picture, if it is open.
    void fensterNeuZeichnen(int n);
    // Tiles the windows that are not minimised, in the order they were created.
    void ordneAn(Kachelung art);

    // --- Parameter and display-option dialogs ----------------------------
    // Runs one dialog with its selectors (see Dialogaufruf).
    void zeigeDialog(Dialogwahl welcher, int wahl = 0, int artwahl = 0);
    // The display options of window `fenster` (0..5): menu "&Optionen" and
    // the right mouse button in a window.
    void optionenZeigen(Fensterart fenster) override;
    // The set the coefficient dialog and the pattern signals work on
    // (1 = set 1, 0 = set 2): the coefficient dialog's own set selector.
    int& koeffizientenSatzwahl();

    // Runs a modal dialog of the frame: a person answers it.
    void modalAusfuehren(QDialog& dialog) { modallauf_(dialog); }

private:
    // The tests' seam (tests/frame/rahmenprobe.h): they read the dialog
    // requests and answer modal dialogs instead of a person.
    friend class Rahmenprobe;

    void baueOberflaeche();
    void baueStatusleiste();
    void richteFensterbefehleEin();
    void richteRahmenbefehleEin();
    void richteHilfebefehleEin();
    void richteBearbeitenbefehleEin();
    void richteReglerEin();
    QRect platzFuerNeuesFenster(const QMdiSubWindow& neu) const;
    void verkleinereAlle();
    void stelleAlleWiederHer();
    void oeffneAlle();

    std::unique_ptr<Parametersaetze> saetze_;
    std::array<Ausgabeoptionen, 4> ausgabeoptionen_;
    std::array<Komplexoptionen, 2> komplexoptionen_;
    Ortsverlaufsachsen ortsverlaufsachsen_;
    Cursorgedaechtnisse cursorgedaechtnisse_;
    Fenstertabelle fenster_;
    int versuchNummer_ = 0;
    QString startVerzeichnis_;
    QString letzteDatei_;

    Befehlstabelle befehle_;
    QMdiArea* arbeitsflaeche_ = nullptr;
    QToolBar* leiste1_ = nullptr;
    QToolBar* leiste2_ = nullptr;
    QLabel* versuchsanzeige_ = nullptr;
    CParameterDlg* parameterDlg_ = nullptr;
    // The printer the set-up prepares for the printing commands.
    std::unique_ptr<QPrinter> drucker_;
    std::unique_ptr<Dialogsammlung> dialoge_;
    std::unique_ptr<Multimedia> multimedia_;
    std::unique_ptr<Aenderungsprotokoll> protokoll_;
    Reglerleiste* regler_ = nullptr;
    ZuletztGeoeffnet* zuletzt_ = nullptr;
    // Every dialog request, in order.
    std::vector<Dialogaufruf> dialogaufrufe_;
    std::function<void(QDialog&)> modallauf_;
};

} // namespace signalwerk
