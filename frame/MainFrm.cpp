/*
 * The main window: an MDI area for up to seven plot windows (six plus Bessel), two toolbar rows, a
 * status bar and a slider dock on the right. The constructor builds the surface first, then
 * registers a handler and an enable rule with befehle_ for each command. The recent-files list
 * needs the menu already holding BEENDEN. fenster_ keeps open flags and window pointers, which
 * oeffneFenster and schliesseFenster keep in step. Every command except undo and redo first ends
 * any slider drag and then runs as one recorded undo step; zeigeDialog does the same for dialogs.
 */
#include "frame/MainFrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>

#include "animation/Komplexfenster.h"
#include "dialogs/ParameterDlg.h"
#include "frame/AboutDlg.h"
#include "dialogs/Xysignal_1.h"
#include "frame/dialoge.h"
#include "frame/einstellungen.h"
#include "frame/export.h"
#include "frame/fensteranordnung.h"
#include "frame/menue.h"
#include "frame/multimedia.h"
#include "frame/regler.h"
#include "frame/rueckgaengig.h"
#include "frame/symbolleisten.h"
#include "frame/versuche.h"
#include "frame/zuletzt.h"
#include "platform/hilfe/hilfe.h"
#include "platform/hilfe/hilfedateien.h"
#include "resources/befehlsids.h"
#include "resources/satzbefehle.h"
#include "resources/zeichenketten.h"
#include "core/berechnung.h"
#include "plots/Bessel.h"
#include "plots/Spektrum.h"
#include "plots/Plotanzeige.h"
#include "plots/Zeitsignal.h"
#include "resources/symbole.h"

namespace signalwerk {

namespace {

// Command ids of the window commands, in the window order 1..6, Bessel.
constexpr std::array<int, FENSTERANZAHL> OEFFNEN = {FENSTER_1_OEFFNEN, FENSTER_2_OEFFNEN, FENSTER_3_OEFFNEN,
                                                    FENSTER_4_OEFFNEN, FENSTER_5_OEFFNEN, FENSTER_6_OEFFNEN,
                                                    BESSEL_OEFFNEN};
constexpr std::array<int, FENSTERANZAHL> SCHLIESSEN = {FENSTER_1_SCHLIESSEN, FENSTER_2_SCHLIESSEN,
                                                       FENSTER_3_SCHLIESSEN, FENSTER_4_SCHLIESSEN,
                                                       FENSTER_5_SCHLIESSEN, FENSTER_6_SCHLIESSEN,
                                                       BESSEL_SCHLIESSEN};
// Index 0 to 5 follows the order of OEFFNEN; any other n, out-of-range values included, makes the
// Bessel window.
CKindfenster* neuesFenster(int n, Fenstertabelle& t, Rahmenzugriff& r) {
    switch (n) {
    case 0: return new CZeitsignal1(t, r);
    case 1: return new CZeitsignal2(t, r);
    case 2: return new CSpektrum1(t, r);
    case 3: return new CSpektrum2(t, r);
    case 4: return new CKomp(t, r);
    case 5: return new COrt(t, r);
    default: return new CBessel(t, r);
    }
}

// A command as an undo step: its menu text without mnemonic, shortcut and
// the padded "(&1)" at the end; its tooltip when it has no menu text.
QString befehlsname(const QAction& a) {
    // Example: "&Modulator (&1)\tF5" loses the shortcut after the tab, then " (&1)", then the "&",
    // and becomes "Modulator".
    QString text = a.text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\s*\\(&?\\d\\)\\s*$")));
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    return text.isEmpty() ? a.toolTip() : text;
}

// The undo step of a command: its name, and for a command of one set (both
// sets have an "&aktiv"), which set.
QString schrittname(int id, const QAction& a) {
    // The first command row in SATZBEFEHLE whose id for set 1 or 2 matches names the set, giving
    // for example "Modulator (Parametersatz 2)"; any other command keeps its bare name.
    for (const Satzzeile& z : SATZBEFEHLE) {
        for (int satz : {1, 2}) {
            if (z.art == Satzzeilenart::Befehl && z.idVon(satz) == id) {
                return QStringLiteral("%1 (Parametersatz %2)").arg(befehlsname(a)).arg(satz);
            }
        }
    }
    return befehlsname(a);
}

// The user's settings of the program itself (~/.config/Signalwerk).
QSettings benutzereinstellungen() { return QSettings(QStringLiteral("Signalwerk"), QStringLiteral("Signalwerk")); }
const QString REGLER_SICHTBAR = QStringLiteral("Regler/sichtbar");

// The menu an item stands in.
QMenu* menueVon(QAction* eintrag) {
    // The first QMenu among the objects the action is attached to; nullptr when it stands in no
    // menu.
    for (QObject* o : eintrag->associatedObjects()) {
        if (auto* menue = qobject_cast<QMenu*>(o)) {
            return menue;
        }
    }
    return nullptr;
}

} // namespace

CMainFrame::CMainFrame(QWidget* eltern)
    : QMainWindow(eltern),
      saetze_(std::make_unique<Parametersaetze>(startwerteBeiderSaetze())),
      ausgabeoptionen_(ausgabeoptionenStartwerte()),
      komplexoptionen_(komplexoptionenStartwerte()),
      ortsverlaufsachsen_(ortsverlaufsachsenStartwerte()),
      startVerzeichnis_(QDir::currentPath()),
      befehle_(this, Zeichenketten::programm()),
      protokoll_(std::make_unique<Aenderungsprotokoll>(*this)),
      modallauf_([](QDialog& d) { d.exec(); }) {
    setWindowIcon(programmsymbol());
    baueOberflaeche();
    richteFensterbefehleEin();
    richteRahmenbefehleEin();
    richteParameterbefehleEin(*this, befehle_);
    richteExportbefehleEin(*this, befehle_);
    dialoge_ = std::make_unique<Dialogsammlung>(*this);
    multimedia_ = std::make_unique<Multimedia>(*this);
    richteVersuchsbefehleEin(*this, befehle_);
    richteDateibefehleEin(*this, befehle_);
    // The list goes into the menu that holds BEENDEN, placed by that action; opening an entry
    // loads those settings as an undoable step.
    zuletzt_ = new ZuletztGeoeffnet(*menueVon(befehle_.aktion(BEENDEN)), befehle_.aktion(BEENDEN),
                                    [this](const QString& pfad) {
                                        return einstellungenLadenRueckgaengigbar(*this, QFile::encodeName(pfad));
                                    });
    richteVideobefehleEin(*this, befehle_);
    richteBearbeitenbefehleEin();
    richteReglerEin();
    // Sets every command's enabled and checked state once, now that all rules are registered.
    befehle_.aktualisiere();
}

// Made on first use: setting up a printer asks the print system for its
// printers, which the first picture does not need.
QPrinter& CMainFrame::drucker() {
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>();
    }
    return *drucker_;
}

void CMainFrame::setzeVersuchNummer(int nummer) {
    versuchNummer_ = nummer;
    // Keeps the number and the status-bar label in step.
    versuchsanzeige_->setText(QStringLiteral("  Versuch  %1").arg(versuchNummer_));
}

CMainFrame::~CMainFrame() {
    // The windows clear their entries in the table, which dies with us.
    for (QMdiSubWindow* w : arbeitsflaeche_->subWindowList()) {
        delete w;
    }
}

void CMainFrame::baueOberflaeche() {
    arbeitsflaeche_ = new QMdiArea(this);
    setCentralWidget(arbeitsflaeche_);
    baueMenues(*menuBar(), befehle_, menueleiste(), [this] { befehle_.aktualisiere(); });
    leiste1_ = signalwerk::symbolleiste(1, befehle_, this);
    leiste2_ = signalwerk::symbolleiste(2, befehle_, this);
    addToolBar(Qt::TopToolBarArea, leiste1_);
    // Puts the second toolbar on a row of its own below the first.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, leiste2_);
    baueStatusleiste();
    befehle_.taste(DRUCKEN, QKeySequence(Qt::CTRL | Qt::Key_P));
    befehle_.taste(SPEICHERN, QKeySequence(Qt::CTRL | Qt::Key_S));
}

void CMainFrame::baueStatusleiste() {
    const Zeichenketten& texte = Zeichenketten::programm();
    versuchsanzeige_ = new QLabel(this);
    versuchsanzeige_->setObjectName(QString::number(VERSUCHSANZEIGE));
    // The minimum width comes from the pane's string-table text, so the pane keeps its width as
    // the experiment number changes.
    versuchsanzeige_->setMinimumWidth(versuchsanzeige_->fontMetrics().horizontalAdvance(texte.text(VERSUCHSANZEIGE)));
    versuchsanzeige_->setText(QStringLiteral("  Versuch  %1").arg(versuchNummer_));
    statusBar()->addPermanentWidget(versuchsanzeige_);
    // Caps, num and scroll lock: Qt cannot read the lock states, so the
    // panes keep their places and stay empty.
    for (const char* text : {"UF", "NUM", "RF"}) {
        auto* anzeige = new QLabel(this);
        anzeige->setObjectName(QString::fromLatin1(text));
        // Eight pixels wider than the lock text, so the empty pane keeps the width it would need.
        anzeige->setMinimumWidth(anzeige->fontMetrics().horizontalAdvance(QString::fromLatin1(text)) + 8);
        statusBar()->addPermanentWidget(anzeige);
    }
}

void CMainFrame::richteFensterbefehleEin() {
    // An open window has the flag 1; closed is 0.
    auto offen = [this](int n) { return fenster_.offen[n] == 1; };
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        befehle_.behandle(OEFFNEN[n], [this, n] { oeffneFenster(n); });
        // Opening is enabled only while the window is closed, and closing only while it is open.
        befehle_.regel(OEFFNEN[n], [offen, n] { return Befehlszustand{!offen(n)}; });
        befehle_.behandle(SCHLIESSEN[n], [this, n] { schliesseFenster(n); });
        befehle_.regel(SCHLIESSEN[n], [offen, n] { return Befehlszustand{offen(n)}; });
    }
    auto irgendeinesOffen = [offen] {
        for (int n = 0; n < FENSTERANZAHL; ++n) {
            if (offen(n)) {
                return Befehlszustand{true};
            }
        }
        return Befehlszustand{false};
    };
    befehle_.behandle(ALLE_OEFFNEN, [this] { oeffneAlle(); });
    // Enabled while any of windows 0 to BESSELFENSTER-1 is closed; the Bessel window is not
    // counted, and oeffneAlle does not open it.
    befehle_.regel(ALLE_OEFFNEN, [offen] {
        for (int n = 0; n < BESSELFENSTER; ++n) {
            if (!offen(n)) {
                return Befehlszustand{true};
            }
        }
        return Befehlszustand{false};
    });
    befehle_.behandle(ALLE_SCHLIESSEN, [this] { schliesseAlleFenster(); });
    befehle_.regel(ALLE_SCHLIESSEN, irgendeinesOffen);
    befehle_.behandle(VERKLEINERN, [this] { verkleinereAlle(); });
    befehle_.regel(VERKLEINERN, irgendeinesOffen);
    befehle_.behandle(WIEDERHERSTELLEN, [this] { stelleAlleWiederHer(); });
    befehle_.regel(WIEDERHERSTELLEN, irgendeinesOffen);
    befehle_.behandle(PARAMETER, [this] { zeigeParameter(); });

    // Arranging needs at least one sub-window in the area, minimised ones included.
    auto plotfensterDa = [this] { return Befehlszustand{!arbeitsflaeche_->subWindowList().isEmpty()}; };
    befehle_.behandle(UEBERLAPPEND, [this] { arbeitsflaeche_->cascadeSubWindows(); });
    befehle_.regel(UEBERLAPPEND, plotfensterDa);
    befehle_.behandle(UNTEREINANDER, [this] { ordneAn(Kachelung::Untereinander); });
    befehle_.regel(UNTEREINANDER, plotfensterDa);
    befehle_.behandle(NEBENEINANDER, [this] { ordneAn(Kachelung::Nebeneinander); });
    befehle_.regel(NEBENEINANDER, plotfensterDa);
}

void CMainFrame::richteRahmenbefehleEin() {
    // Shows a hidden bar and hides a shown one.
    auto umschalten = [this](QWidget* leiste) { leiste->setVisible(leiste->isHidden()); };
    befehle_.behandle(SYMBOLLEISTE_1, [=, this] { umschalten(leiste1_); });
    befehle_.regel(SYMBOLLEISTE_1, [this] { return Befehlszustand{true, !leiste1_->isHidden()}; }, true);
    befehle_.behandle(SYMBOLLEISTE_2, [=, this] { umschalten(leiste2_); });
    befehle_.regel(SYMBOLLEISTE_2, [this] { return Befehlszustand{true, !leiste2_->isHidden()}; }, true);
    befehle_.behandle(STATUSLEISTE, [=, this] { umschalten(statusBar()); });
    befehle_.regel(STATUSLEISTE, [this] { return Befehlszustand{true, !statusBar()->isHidden()}; }, true);
    befehle_.behandle(BEENDEN, [this] { close(); });
    // The printer set-up only sets up the printer (page, orientation,
    // margins) for the printing commands; it prints nothing.
    befehle_.behandle(DRUCKEREINRICHTUNG, [this] {
        // The dialog edits the shared printer from drucker(), so its page settings stay for the
        // later printing commands; if nothing has printed yet, this creates the printer.
        QPageSetupDialog dialog(&drucker(), this);
        modalAusfuehren(dialog);
    });
    befehle_.behandle(INFO, [this] {
        CAboutDlg dialog(this);
        modalAusfuehren(dialog);
    });
    richteHilfebefehleEin();
}

// The help menu and the course texts: each command opens one help file at
// its contents, its finder or a keyword, in the help window, which has no
// owner.
void CMainFrame::richteHilfebefehleEin() {
    const struct {
        int id;
        const char* datei;
        Hilfeeinstieg einstieg;
        const char* stichwort;
    } befehle[] = {
        {HILFETHEMEN, PROGRAMMHILFE, Hilfeeinstieg::Finder, ""},
        {THEORIE, "Qor_theo.hlp", Hilfeeinstieg::Inhalt, ""},
        {VORBEREITUNG, "Qor_vor.hlp", Hilfeeinstieg::Inhalt, ""},
        {DURCHFUEHRUNG, "Qor_dur.hlp", Hilfeeinstieg::Inhalt, ""},
        {INFO_PROGRAMM, "Qor_aut.hlp", Hilfeeinstieg::Inhalt, ""},
        {INFO_LEHRSOFTWARE, "Qor_inf.hlp", Hilfeeinstieg::Schluesselwort, LEHRSOFTWARE_STICHWORT},
        {INFO_LABOR, "Qor_inf.hlp", Hilfeeinstieg::Schluesselwort, LABOR_STICHWORT},
        {INFO_LABOR_ENGLISCH, "About.hlp", Hilfeeinstieg::Inhalt, ""},
    };
    for (const auto& b : befehle) {
        const Hilfeanfrage anfrage{QString::fromUtf8(b.datei), b.einstieg, QString::fromUtf8(b.stichwort), -1};
        befehle_.behandle(b.id, [anfrage] { hilfe(nullptr, anfrage); });
    }
}

// Undo and redo; every command and every dialog is one step when it changed
// something (the protocol sees that).
void CMainFrame::richteBearbeitenbefehleEin() {
    QUndoStack& stapel = protokoll_->stapel();
    // The lambdas keep a reference to the stack that protokoll_ owns, which lives as long as the
    // frame.
    befehle_.behandle(RUECKGAENGIG, [&stapel] { stapel.undo(); });
    befehle_.regel(RUECKGAENGIG, [&stapel] { return Befehlszustand{stapel.canUndo()}; });
    befehle_.behandle(WIEDERHOLEN, [&stapel] { stapel.redo(); });
    befehle_.regel(WIEDERHOLEN, [&stapel] { return Befehlszustand{stapel.canRedo()}; });
    aktion(RUECKGAENGIG)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    aktion(WIEDERHOLEN)->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    const auto benennen = [](QAction* a, const QString& stamm, const QString& schritt) {
        // An undo text "Modulator" gives "&Rückgängig: Modulator"; an empty text leaves just the
        // bare stem.
        a->setText(schritt.isEmpty() ? stamm : stamm + QStringLiteral(": ") + schritt);
    };
    connect(&stapel, &QUndoStack::undoTextChanged, this,
            [=, this](const QString& t) { benennen(aktion(RUECKGAENGIG), QStringLiteral("&Rückgängig"), t); });
    connect(&stapel, &QUndoStack::redoTextChanged, this,
            [=, this](const QString& t) { benennen(aktion(WIEDERHOLEN), QStringLiteral("&Wiederholen"), t); });
    // A command in the middle of a drag (a key, while the mouse holds a
    // slider) comes after it: the drag ends first, as its own step.
    befehle_.umhuelle([this](int id, const std::function<void()>& handler) {
        // regler_ is created later in the constructor, in richteReglerEin; this wrapper only runs
        // when a command is carried out.
        regler_->beendeZug();
        // Undo and redo run unrecorded; otherwise each would record itself as a new step and
        // change the stack it moves on.
        if (id == RUECKGAENGIG || id == WIEDERHOLEN) {
            handler();
        } else {
            // Any other command runs inside erfasse, which records it as one step named by
            // schrittname when it changed something.
            protokoll_->erfasse(schrittname(id, *aktion(id)), handler);
        }
    });
    // After each change, the dock's sliders follow the values and the commands' states are
    // refreshed.
    protokoll_->nachAenderung = [this] {
        regler_->nachfuehren();
        befehle_.aktualisiere();
    };
}

// The dock on the right, shown or hidden as the user left it last time.
void CMainFrame::richteReglerEin() {
    regler_ = new Reglerleiste(*this);
    addDockWidget(Qt::RightDockWidgetArea, regler_);
    // With no stored value, the dock starts hidden.
    regler_->setHidden(!benutzereinstellungen().value(REGLER_SICHTBAR, false).toBool());
    const auto merken = [](bool sichtbar) { benutzereinstellungen().setValue(REGLER_SICHTBAR, sichtbar); };
    befehle_.behandle(REGLER, [this, merken] {
        // Toggles the dock and stores the new visibility, so the next start restores it.
        const bool sichtbar = regler_->isHidden();
        regler_->setVisible(sichtbar);
        merken(sichtbar);
    });
    befehle_.regel(REGLER, [this] { return Befehlszustand{true, !regler_->isHidden()}; }, true);
    // The dock reports showing or hiding of its own; this is stored too, and the states are
    // refreshed so the REGLER check mark follows.
    connect(regler_, &Reglerleiste::sichtbarkeitGewaehlt, this, [this, merken](bool sichtbar) {
        merken(sichtbar);
        befehle_.aktualisiere();
    });
}

void CMainFrame::erzeugeFenster(int n) {
    // The window gets fenster_, the table whose entry it clears when it is deleted.
    CKindfenster* f = neuesFenster(n, fenster_, *this);
    fenster_.zeiger[n] = f;
    arbeitsflaeche_->addSubWindow(f);
    // The geometry is set after adding, so the new window sits in the area's viewport and
    // platzFuerNeuesFenster can skip it by address.
    f->setGeometry(platzFuerNeuesFenster(*f));
    f->show();
}

// Below and to the right of the window created last that still stands in
// the area (minimised ones lie elsewhere), one title-bar height further.
QRect CMainFrame::platzFuerNeuesFenster(const QMdiSubWindow& neu) const {
    QRect vorheriges;
    // The last non-minimised window in creation order other than the new one; an empty rectangle
    // when there is none.
    for (QMdiSubWindow* f : arbeitsflaeche_->subWindowList(QMdiArea::CreationOrder)) {
        if (f != &neu && !f->isMinimized()) {
            vorheriges = f->geometry();
        }
    }
    const QRect flaeche = arbeitsflaeche_->viewport()->rect();
    // The cascade offset is the title-bar height of the window's style.
    const int stufe = neu.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &neu);
    return kaskadenplatz(flaeche, vorheriges, neueFenstergroesse(flaeche.size(), neu.sizeHint()), stufe);
}

void CMainFrame::oeffneFenster(int n) {
    // A window already open is left alone; the flag is only set after the window has been created.
    if (fenster_.offen[n] != 0) {
        return;
    }
    erzeugeFenster(n);
    fenster_.offen[n] = 1;
}

void CMainFrame::schliesseFenster(int n) {
    if (fenster_.offen[n] == 0) {
        return;
    }
    delete fenster_.zeiger[n]; // clears its own entry
    fenster_.offen[n] = 0;
    fenster_.zeiger[n] = nullptr;
}

void CMainFrame::schliesseAlleFenster() {
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        schliesseFenster(n);
    }
}

void CMainFrame::oeffneAlle() {
    // Opens windows 0 to BESSELFENSTER-1, skipping those already open, then shows the parameter
    // dialog.
    for (int n = 0; n < BESSELFENSTER; ++n) {
        oeffneFenster(n);
    }
    zeigeParameter();
}

void CMainFrame::zeigeParameter() {
    // Made on first use: the first picture does not need it.
    if (!parameterDlg_) {
        // Created once over the shared sets and reused; the frame is its parent.
        parameterDlg_ = new CParameterDlg(*saetze_, this);
    }
    // Moved to a corner of the area before each run.
    parameterDlg_->anEcke(arbeitsflaeche_);
    modalAusfuehren(*parameterDlg_);
}

void CMainFrame::verkleinereAlle() {
    // zeiger holds null for closed windows, which are skipped.
    for (QMdiSubWindow* f : fenster_.zeiger) {
        if (f && !f->isMinimized()) {
            f->showMinimized();
        }
    }
}

void CMainFrame::stelleAlleWiederHer() {
    for (QMdiSubWindow* f : fenster_.zeiger) {
        if (f && f->isMinimized()) {
            f->showNormal();
        }
    }
}

void CMainFrame::ordneAn(Kachelung art) {
    std::vector<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* f : arbeitsflaeche_->subWindowList(QMdiArea::CreationOrder)) {
        // Only non-minimised windows are tiled, in creation order, each into one rectangle from
        // kacheln.
        if (!f->isMinimized()) {
            fenster.push_back(f);
        }
    }
    const std::vector<QRect> plaetze =
        kacheln(arbeitsflaeche_->viewport()->rect(), static_cast<int>(fenster.size()), art);
    for (std::size_t i = 0; i < fenster.size(); ++i) {
        // showNormal first, so a maximised window takes the new geometry.
        fenster[i]->showNormal();
        fenster[i]->setGeometry(plaetze[i]);
    }
}

void CMainFrame::zeigeDialog(Dialogwahl welcher, int wahl, int artwahl) {
    // Every call is kept in dialogaufrufe_; vorbereitet gets the one just added and returns null
    // when there is nothing to show.
    dialogaufrufe_.push_back({welcher, wahl, artwahl});
    if (QDialog* dialog = dialoge_->vorbereitet(dialogaufrufe_.back())) {
        // The dialog's title, which names set and kind, names the step.
        protokoll_->beginne(dialog->windowTitle());
        modalAusfuehren(*dialog);
        // The step is named again from the title as it stands after the run.
        protokoll_->benenne(dialog->windowTitle());
        protokoll_->beende();
    }
}

int& CMainFrame::koeffizientenSatzwahl() { return dialoge_->koeffizientenSatzwahl; }

void CMainFrame::optionenZeigen(Fensterart fenster) {
    const Dialogaufruf a = optionsdialogVon(fenster);
    zeigeDialog(a.welcher, a.wahl, a.artwahl);
}

void CMainFrame::berechneAlles() { signalwerk::berechneAlles(*saetze_); }

void CMainFrame::besselfensterZeigen(QRect freiZuHalten) {
    // Only a first opening places the window, next to the area to keep free. An open Bessel window
    // is just activated and keeps its place.
    if (fenster_.offen[BESSELFENSTER] == 0) {
        oeffneFenster(BESSELFENSTER);
        QMdiSubWindow* f = fenster_.zeiger[BESSELFENSTER];
        const QWidget* flaeche = arbeitsflaeche_->viewport();
        // freiZuHalten comes in global coordinates and is mapped into the viewport's coordinates
        // before placing.
        const QRect frei(flaeche->mapFromGlobal(freiZuHalten.topLeft()), freiZuHalten.size());
        f->setGeometry(platzNeben(flaeche->rect(), f->geometry(), frei, f->sizeHint()));
    } else {
        arbeitsflaeche_->setActiveSubWindow(fenster_.zeiger[BESSELFENSTER]);
    }
    befehle_.aktualisiere();
}

void CMainFrame::alleFensterAktualisieren() {
    // Every plot window except Bessel is redrawn, and the cursor flag is cleared in every output
    // option.
    for (int n = 0; n < BESSELFENSTER; ++n) {
        fensterNeuZeichnen(n);
    }
    for (Ausgabeoptionen& o : ausgabeoptionen_) {
        o.cursorSichtbar = 0;
    }
    // regler_ is null until richteReglerEin has run.
    if (regler_) {
        regler_->nachfuehren();
    }
    // The parameter dialog is refreshed only once it exists and while it is visible.
    if (parameterDlg_ && parameterDlg_->isVisible()) {
        parameterDlg_->erneuern();
    }
}

void CMainFrame::fensterNeuZeichnen(int n) {
    // For a closed window the stored pointer is not used.
    QMdiSubWindow* f = fenster_.offen[n] != 0 ? fenster_.zeiger[n] : nullptr;
    if (!f) {
        return;
    }
    // Plot windows redraw themselves, and the complex window is only marked invalid; any other
    // widget is left alone.
    if (auto* anzeige = qobject_cast<Plotanzeige*>(f->widget())) {
        anzeige->aktualisieren();
    } else if (auto* komplex = qobject_cast<Komplexfenster*>(f->widget())) {
        komplex->ungueltig();
    }
}

} // namespace signalwerk
