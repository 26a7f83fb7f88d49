#include "frame/versuche.h"

#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <map>

#include "datei/versuche.h"
#include "frame/MainFrm.h"
#include "frame/befehle.h"
#include "frame/regler.h"
#include "frame/rueckgaengig.h"
#include "resources/befehlsids.h"

namespace signalwerk {

namespace {

// Experiments 1 to 11 on F1 to F11.
constexpr std::array<Befehlsid, VERSUCHSANZAHL> VERSUCHSBEFEHLE = {
    VERSUCH_1, VERSUCH_2, VERSUCH_3, VERSUCH_4, VERSUCH_5, VERSUCH_6,
    VERSUCH_7, VERSUCH_8, VERSUCH_9, VERSUCH_10, VERSUCH_11};

// The gap the layout area leaves below the set-1 toolbar.
constexpr int LEISTENABSTAND = 10;

QRect alsQRect(const Rechteck& r) { return {r.links, r.oben, r.rechts - r.links, r.unten - r.oben}; }

} // namespace

void richteVersuchsbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    for (int i = 0; i < VERSUCHSANZAHL; ++i) {
        const Befehlsid id = VERSUCHSBEFEHLE[static_cast<std::size_t>(i)];
        befehle.behandle(id, [&rahmen, i] { versuchStarten(rahmen, i + 1); });
        befehle.taste(id, QKeySequence(Qt::Key_F1 + i));
        // Keys without a menu item work only through an action of the window.
        rahmen.addAction(befehle.aktion(id));
    }
}

QSize versuchsflaeche(const CMainFrame& rahmen) {
    const QMenuBar* menue = rahmen.menuBar();
    int hoehe = rahmen.height() - (menue->isHidden() ? 0 : menue->height());
    const QToolBar* leiste1 = rahmen.symbolleiste(1);
    if (!leiste1->isHidden()) {
        hoehe -= leiste1->height() + LEISTENABSTAND;
    }
    const QStatusBar* status = rahmen.statusBar();
    if (!status->isHidden()) {
        hoehe -= status->height();
    }
    // Docked docks (the "Regler") take their side of the frame, with the
    // separator beside them; docks on one side stand side by side or tabbed,
    // so a side takes its widest. The windows share what is left.
    const int trenner = rahmen.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &rahmen);
    std::map<Qt::DockWidgetArea, int> seiten;
    for (QDockWidget* dock : rahmen.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!dock->isHidden() && !dock->isFloating()) {
            const Qt::DockWidgetArea seite = rahmen.dockWidgetArea(dock);
            const bool quer = seite == Qt::LeftDockWidgetArea || seite == Qt::RightDockWidgetArea;
            seiten[seite] = std::max(seiten[seite], (quer ? dock->width() : dock->height()) + trenner);
        }
    }
    const int breite = rahmen.width() - seiten[Qt::LeftDockWidgetArea] - seiten[Qt::RightDockWidgetArea];
    hoehe -= seiten[Qt::TopDockWidgetArea] + seiten[Qt::BottomDockWidgetArea];
    return {breite, hoehe};
}

void versuchStarten(CMainFrame& rahmen, int nummer) {
    Versuchszustand zustand{rahmen.saetze(), rahmen.ausgabeoptionen(), rahmen.komplexoptionen(),
                            rahmen.ortsverlaufsachsen()};
    if (!versuchEinstellen(nummer, zustand)) {
        return;
    }
    rahmen.setzeVersuchNummer(nummer);
    // The key has no menu text to name the undo step.
    rahmen.protokoll().benenne(QStringLiteral("Versuch %1").arg(nummer));
    rahmen.symbolleiste(2)->hide();
    const QSize flaeche = versuchsflaeche(rahmen);

    rahmen.schliesseAlleFenster();
    const Versuchsfenster fenster = versuchsfenster(nummer);
    for (int n : fenster.oeffnen) {
        rahmen.oeffneFenster(n);
    }
    for (const Platzierung& p : fenster.plaetze) {
        if (QMdiSubWindow* f = rahmen.fenster().offen[p.fenster] != 0 ? rahmen.fenster().zeiger[p.fenster] : nullptr) {
            f->setGeometry(alsQRect(versuchsplatz(p.platz, flaeche.width(), flaeche.height())));
        }
    }
    // The overview is modal and opens before the command ends: the dock
    // shows the preset's set and kinds while it is open.
    rahmen.regler().folgeAktivemSatz();
    rahmen.zeigeParameter();
}

} // namespace signalwerk
