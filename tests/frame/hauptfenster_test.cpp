/*
 * Tests the main frame as a user first meets it: start-up through starteRahmen, the menu bar with
 * its labels and command ids, status tips and tooltips, shortcuts, the show/hide commands for tool
 * bars and status bar, and the about command. Most tests use the local Rahmen, which records each
 * modal dialog's class name in a vector instead of showing it. Tests that also watch messages and
 * file requests create an Antwortvorrat first and read its meldungen and dateianfragen lists
 * afterwards. Menus are checked by flattening them to strings with eintraege, after finding them
 * by their exact text with hauptmenue and untermenue.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <set>

#include "dialogs/ParameterDlg.h"
#include "frame/AboutDlg.h"
#include "frame/MainFrm.h"
#include "frame/Oru.h"
#include "platform/dialogdienst.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// The frame with every modal dialog recorded instead of shown.
struct Rahmen {
    Rahmen() {
        // The recorder is registered before the frame is shown, so every dialog a later command
        // opens ends up in dialoge, where tests compare class names such as
        // "signalwerk::CParameterDlg".
        Rahmenprobe::dialogeMerken(rahmen, dialoge);
        rahmen.show();
    }
    CMainFrame rahmen;
    std::vector<QString> dialoge;
};

// "text|id" for items, ">text" for sub-menus, "-" for separators.
QStringList eintraege(const QMenu* menue) {
    // Labels keep their '&' mnemonic and any tab-separated shortcut, and the command id comes from
    // data(), e.g. "Bild &kopieren\tStrg+C|32952"; a sub-menu gives only its title, e.g.
    // ">&Öffnen".
    QStringList liste;
    for (QAction* a : menue->actions()) {
        if (a->isSeparator()) {
            liste << QStringLiteral("-");
        } else if (a->menu()) {
            liste << QStringLiteral(">") + a->text();
        } else {
            liste << a->text() + QStringLiteral("|") + QString::number(a->data().toInt());
        }
    }
    return liste;
}

// Matches the label exactly, mnemonic and trailing spaces included, and returns nullptr when
// nothing matches.
QMenu* untermenue(QMenu* menue, const QString& text) {
    for (QAction* a : menue->actions()) {
        if (a->menu() && a->text() == text) {
            return a->menu();
        }
    }
    return nullptr;
}

QMenu* hauptmenue(CMainFrame& r, const QString& text) {
    // Searches only the top-level menu bar actions, not their sub-menus.
    for (QAction* a : r.menuBar()->actions()) {
        if (a->text() == text) {
            return a->menu();
        }
    }
    return nullptr;
}

} // namespace

TEST(Start, FensterTitelZustandUndKurzanleitung) {
    Antwortvorrat antworten;
    // The Antwortvorrat created just before is what catches the quick guide, which must be the
    // only message raised during start-up.
    auto rahmen = starteRahmen(*qApp);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Signalwerk"));
    EXPECT_TRUE(rahmen->isVisible());
    ASSERT_EQ(antworten.meldungen.size(), 1U);
    const Meldungsanfrage& anleitung = antworten.meldungen[0];
    EXPECT_EQ(anleitung.titel, QStringLiteral("Kurzanleitung QOR"));
    EXPECT_EQ(anleitung.symbol, Symbol::Keines);
    EXPECT_EQ(anleitung.knoepfe, Knoepfe::Ok);
    EXPECT_TRUE(anleitung.text.startsWith(QString::fromUtf8("Dieses Programm bietet Ihnen die Möglichkeit, sich die "
                                                            "Eigenschaften der analogen Amplituden-,\nFrequenz-")));
    EXPECT_TRUE(anleitung.text.endsWith(QString::fromUtf8("mit '?' eingehend erläutert.\n")));
    EXPECT_TRUE(anleitung.text.contains(QString::fromUtf8("Kapitel 3 ('Versuch -> Durchführung')\n\nunter")));

    for (std::int32_t offen : rahmen->fenster().offen) {
        EXPECT_EQ(offen, 0);
    }
    // At start, parameter set 1 is active, set 2 is not, no window is open and the experiment
    // display reads 0.
    EXPECT_EQ(rahmen->saetze()[0].aktiv, 1);
    EXPECT_EQ(rahmen->saetze()[1].aktiv, 0);
    EXPECT_EQ(rahmen->versuchsanzeige()->text(), QStringLiteral("  Versuch  0"));
    EXPECT_TRUE(rahmen->symbolleiste(1)->isVisible());
    EXPECT_TRUE(rahmen->symbolleiste(2)->isVisible());
    EXPECT_TRUE(rahmen->statusBar()->isVisible());
    EXPECT_EQ(rahmen->startVerzeichnis(), QDir::currentPath());
}

TEST(Start, MenueleisteMitAllenEintraegen) {
    Rahmen r;
    QStringList titel;
    for (QAction* a : r.rahmen.menuBar()->actions()) {
        titel << a->text();
    }
    EXPECT_EQ(titel, QStringList({"&Datei", "&Bearbeiten", "&Parameterwahl", "&Optionen", "&Ansicht", "&Theorie", "&Versuch",
                                  "V&ideos", "&Fenster", "&?"}));
    // Each "text|id" pair checks both the visible label and the id that befehl and aktion are
    // looked up by.
    EXPECT_EQ(eintraege(hauptmenue(r.rahmen, "&Datei")),
              QStringList({"&Laden|57601", "S&peichern|57603", "-", "Bild e&xportieren...|32950",
                           "D&aten exportieren...|32951", "Bild &kopieren\tStrg+C|32952", "-",
                           "&Drucken...\tStrg+P|57607",
                           "Sei&tenansicht|57609", "Drucker&einrichtung...|57606", "-", "&Beenden|57665"}));
    EXPECT_EQ(eintraege(hauptmenue(r.rahmen, "&Bearbeiten")),
              QStringList({QString::fromUtf8("&Rückgängig|32970"), "&Wiederholen|32971"}));
    QMenu* fenster = hauptmenue(r.rahmen, "&Fenster");
    EXPECT_EQ(eintraege(fenster),
              QStringList({QString::fromUtf8(">&Öffnen"), QString::fromUtf8(">&Schließen"), "-",
                           QString::fromUtf8("Über&lappend|57650"), "&Nebeneinander|57652", "&Untereinander|57651",
                           "&Verkleinern|32848", "&Wiederherstellen|32849"}));
    EXPECT_EQ(eintraege(untermenue(fenster, QString::fromUtf8("&Öffnen"))),
              QStringList({"&Alle|145", "-", "Fenster 1 (Signal)                        (&1)|146",
                           "Fenster 2 (Signal)                        (&2)|147",
                           "Fenster 3 (Spektrum)                  (&3)|148",
                           "Fenster 4 (Spektrum)                  (&4)|149",
                           "Fenster 5 (Zeigerdiagramm)    (&5)|150", "Fenster 6 (Ortskurve)                  (&6)|151",
                           "-", "&Parameter|152", "-", "&Besselfunktionen|153"}));
    // Index 7 is the window-6 entry of the close sub-menu; unlike its open counterpart, its label
    // ends in a space before the id.
    EXPECT_EQ(eintraege(untermenue(fenster, QString::fromUtf8("&Schließen"))).at(7),
              QStringLiteral("Fenster 6 (Ortskurve)                  (&6) |160"));
    QMenu* parameterwahl = hauptmenue(r.rahmen, "&Parameterwahl");
    QMenu* satz1 = untermenue(parameterwahl, "Parametersatz &1");
    QMenu* satz2 = untermenue(parameterwahl, "Parametersatz &2");
    // Set 1's sub-menu titles end with a space and set 2's do not, so lookups such as the one for
    // "&Kanalmodell" must use the exact form of their set.
    EXPECT_EQ(eintraege(satz1), QStringList({">&Quellensignal", ">&Modulator ", ">&Kanalmodell ", ">&Demodulator ", "-",
                                             "wie &Parametersatz 2|118", "&aktiv|32831"}));
    EXPECT_EQ(eintraege(satz2), QStringList({">&Quellensignal", ">&Modulator", ">&Kanalmodell", ">&Demodulator", "-",
                                             "wie &Parametersatz 1|137", "&aktiv|138"}));
    EXPECT_EQ(eintraege(untermenue(satz2, "&Kanalmodell")).at(2), QString::fromUtf8("&Dämpfungsverzerrungen|131"));
    const QStringList hilfe = eintraege(hauptmenue(r.rahmen, "&?"));
    ASSERT_EQ(hilfe.size(), 8);
    EXPECT_EQ(hilfe.mid(0, 4), QStringList({"&Hilfethemen|57667", "-", QString::fromUtf8("Info über das &Programm|32843"),
                                            QString::fromUtf8("Info über andere Lehr-&Software|32844")}));
    // Entries 4 and 5 are checked only by their ids, not by their labels.
    EXPECT_TRUE(hilfe[4].endsWith("|32845"));
    EXPECT_TRUE(hilfe[5].endsWith("|32846"));
    EXPECT_EQ(hilfe.mid(6), QStringList({"-", QString::fromUtf8("Inf&o über QOR..|57664")}));
    QMenu* videos = hauptmenue(r.rahmen, "V&ideos");
    EXPECT_EQ(eintraege(untermenue(videos, "&Amplitudenmodulation")).size(), 10);
    EXPECT_EQ(eintraege(untermenue(videos, "Winkelmodulation")).at(5),
              QString::fromUtf8("WM&5: Warum wird frequenzmoduliert ?                         (6:37)|32868"));
}

// Every menu item shows its prompt in the status bar; only the videos have
// none in the string table.
TEST(Start, JederMenuepunktHatEineStatuszeile) {
    Rahmen r;
    std::set<int> ohne;
    // Recurses into sub-menus; only leaf items are checked, so a sub-menu entry without a status
    // tip is not collected.
    std::function<void(const QMenu*)> durchsuche = [&](const QMenu* menue) {
        for (const QAction* a : menue->actions()) {
            if (a->menu()) {
                durchsuche(a->menu());
            } else if (!a->isSeparator() && a->statusTip().isEmpty()) {
                ohne.insert(a->data().toInt());
            }
        }
    };
    // Each top-level action is expected to carry a menu, because durchsuche reads its actions
    // directly.
    for (const QAction* a : r.rahmen.menuBar()->actions()) {
        durchsuche(a->menu());
    }
    const std::set<int> videos{VIDEO_AM_0, VIDEO_AM_1, VIDEO_AM_2, VIDEO_AM_3, VIDEO_AM_4, VIDEO_AM_5,
                               VIDEO_AM_6, VIDEO_AM_7, VIDEO_AM_8, VIDEO_AM_9, VIDEO_WM_0, VIDEO_WM_1,
                               VIDEO_WM_2, VIDEO_WM_3, VIDEO_WM_4, VIDEO_WM_5, VIDEO_WM_6};
    // The collected set must equal the 17 video ids exactly, so a missing tip anywhere else, or a
    // video that gains one, fails.
    EXPECT_EQ(ohne, videos);
}

TEST(Start, StatuszeilenUndTooltipsAusDerZeichenkettentabelle) {
    Rahmen r;
    const struct {
        int id;
        const char* status;
        const char* tipp;
    } faelle[] = {
        {145, "Öffnet alle Fenster", ""},
        {152, "Zeigt Dialogfeld Parametereinstellungen an", "Parameter"},
        {118, "Parametersatz  1 wie Parametersatz 2", " Parametersatz  1 wie Parametersatz 2"},
        {125, "Parametersatz 2 - Modulation: keine Modulation", "keine Modulation 2"},
        {123, "Parametersatz 2 -  Quellensignal: entsprechend Rampensignal ", "Rampensignal"},
        {32794, "Blendet die Symbolleiste für Parametersatz 1 ein oder aus.",
         "Symbolleiste für Parametersatz 1ein-/ausschalten"},
        {57665, "Verläßt die Anwendung", "Beenden"},
        {57664, "Zeigt Programm-Informationen  Versionsnummer und Copyright an", "Info"},
    };
    // Texts are compared verbatim, double spaces and missing spaces included; an empty tipp skips
    // the tooltip check for that case.
    for (const auto& f : faelle) {
        EXPECT_EQ(r.rahmen.aktion(f.id)->statusTip(), QString::fromUtf8(f.status)) << f.id;
        if (*f.tipp) {
            EXPECT_EQ(r.rahmen.aktion(f.id)->toolTip(), QString::fromUtf8(f.tipp)) << f.id;
        }
    }
}

// F1 starts experiment 1, never help; without a window there is nothing to
// print, export or copy.
TEST(Start, FunktionstastenUndDruckenOhneFensterTunNichts) {
    // Created before the frame so that messages and file requests raised by the commands below are
    // captured.
    Antwortvorrat antworten;
    Rahmen r;
    r.rahmen.activateWindow();
    // Key clicks are delivered only to an active window, so the test waits for activation before
    // sending any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.rahmen));
    // With no sub-window open, printing, preview, image and data export, and copy are all
    // disabled.
    for (int id : {57607, 57609, 32950, 32951, 32952}) {
        EXPECT_FALSE(r.rahmen.aktion(id)->isEnabled()) << id;
    }
    EXPECT_EQ(r.rahmen.aktion(32806)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(r.rahmen.aktion(32808)->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(r.rahmen.aktion(57607)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Neither the shortcuts nor direct befehl calls for these commands may open a dialog, raise a
    // message, ask for a file or create a window.
    QTest::keyClick(&r.rahmen, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&r.rahmen, Qt::Key_C, Qt::ControlModifier);
    for (int id : {57607, 57609, 32950, 32951, 32952}) {
        r.rahmen.befehl(id);
    }
    EXPECT_TRUE(r.dialoge.empty());
    EXPECT_TRUE(antworten.meldungen.empty());
    EXPECT_TRUE(antworten.dateianfragen.empty());
    EXPECT_EQ(r.rahmen.arbeitsflaeche()->subWindowList().size(), 0);
    // The shortcut goes to the active window; on a loaded machine the
    // platform may take a moment to make it so.
    QApplication::setActiveWindow(&r.rahmen);
    // QTRY_VERIFY polls until the condition holds or its timeout expires.
    QTRY_VERIFY(QApplication::activeWindow() == &r.rahmen);
    // F1 is bound to command 32806, so it starts experiment 1, which opens the parameter dialog
    // and exactly one window, and shows no help message.
    QTest::keyClick(&r.rahmen, Qt::Key_F1);
    EXPECT_TRUE(antworten.meldungen.empty());
    EXPECT_EQ(r.rahmen.versuchNummer(), 1);
    EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CParameterDlg")});
    EXPECT_EQ(r.rahmen.arbeitsflaeche()->subWindowList().size(), 1);
}

TEST(Ansicht, SymbolleistenUndStatusleisteEinUndAus) {
    Rahmen r;
    const struct {
        int id;
        QWidget* leiste;
    } faelle[] = {{32794, r.rahmen.symbolleiste(1)}, {32827, r.rahmen.symbolleiste(2)}, {59393, r.rahmen.statusBar()}};
    for (const auto& f : faelle) {
        // Brings the check state of the actions up to date before it is read.
        r.rahmen.aktualisiereBefehle();
        EXPECT_TRUE(r.rahmen.aktion(f.id)->isChecked()) << f.id;
        // The first call hides the bar and unchecks its command; the second shows it again and
        // checks it.
        r.rahmen.befehl(f.id);
        EXPECT_FALSE(f.leiste->isVisible()) << f.id;
        EXPECT_FALSE(r.rahmen.aktion(f.id)->isChecked()) << f.id;
        r.rahmen.befehl(f.id);
        EXPECT_TRUE(f.leiste->isVisible()) << f.id;
        EXPECT_TRUE(r.rahmen.aktion(f.id)->isChecked()) << f.id;
    }
    // shown again in its old place: top area, set 2 in the row below set 1
    EXPECT_EQ(r.rahmen.toolBarArea(r.rahmen.symbolleiste(1)), Qt::TopToolBarArea);
    EXPECT_EQ(r.rahmen.toolBarArea(r.rahmen.symbolleiste(2)), Qt::TopToolBarArea);
    // The tool bar for set 1 must sit above the one for set 2 after both have been hidden and
    // shown again.
    EXPECT_LT(r.rahmen.symbolleiste(1)->y(), r.rahmen.symbolleiste(2)->y());
}

TEST(Info, ZeigtDenInfodialog) {
    Rahmen r;
    // Command 57664 must open exactly one dialog, CAboutDlg.
    r.rahmen.befehl(57664);
    EXPECT_EQ(r.dialoge, std::vector<QString>{"signalwerk::CAboutDlg"});
}
