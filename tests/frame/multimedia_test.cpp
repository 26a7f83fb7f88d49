// The video clips and "Multimedia Einstellungen": the player's command line
// (program and one argument, no shell), the status texts, the failure
// message, and "Qor.ini" read, written and absent.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <set>
#include <vector>

#include "dialogs/DlgMulti.h"
#include "frame/MainFrm.h"
#include "frame/multimedia.h"
#include "platform/betreibertexte.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// Command id that the tests send to open the settings dialog; the tests below see it run a dialog
// of class signalwerk::CDlgMulti.
constexpr int EINSTELLUNGEN_ID = 32851;

// XDG_CONFIG_HOME and XDG_CONFIG_DIRS of their own for one test: the user's
// and the system's configuration folders, both empty at first.
class Konfiguration {
public:
    // The old values and whether each variable was set at all are read in the initializer list,
    // before the body replaces them. The destructor needs both to tell an unset variable from an
    // empty one.
    Konfiguration()
        : altHome_(qgetenv("XDG_CONFIG_HOME")),
          altDirs_(qgetenv("XDG_CONFIG_DIRS")),
          hatteHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          hatteDirs_(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS")) {
        // Both folders do not exist yet, so a frame built now finds no "Qor.ini" and keeps its
        // defaults. schreibe creates the folders when a test needs a file.
        qputenv("XDG_CONFIG_HOME", benutzer().toUtf8());
        qputenv("XDG_CONFIG_DIRS", system().toUtf8());
    }
    // Restores an originally unset variable by unsetting it, not by setting it empty, so the next
    // test sees the environment as it was.
    ~Konfiguration() {
        hatteHome_ ? qputenv("XDG_CONFIG_HOME", altHome_) : qunsetenv("XDG_CONFIG_HOME");
        hatteDirs_ ? qputenv("XDG_CONFIG_DIRS", altDirs_) : qunsetenv("XDG_CONFIG_DIRS");
    }
    // A copy would restore the variables a second time when it is destroyed, after another
    // Konfiguration may already have replaced them.
    Konfiguration(const Konfiguration&) = delete;
    Konfiguration& operator=(const Konfiguration&) = delete;

    QString benutzer() const { return ordner_.filePath(QStringLiteral("benutzer")); }
    QString system() const { return ordner_.filePath(QStringLiteral("system")); }
    // The layout the frame is expected to use: "<config folder>/Signalwerk/Qor.ini", for both the
    // user's and the system's folder.
    QString benutzerIni() const { return benutzer() + QStringLiteral("/Signalwerk/Qor.ini"); }
    QString systemIni() const { return system() + QStringLiteral("/Signalwerk/Qor.ini"); }

private:
    // QTemporaryDir removes the folder and everything in it when destroyed, so files written by
    // one test never reach the next.
    QTemporaryDir ordner_;
    QByteArray altHome_, altDirs_;
    bool hatteHome_, hatteDirs_;
};

// Builds the 512-byte image of "Qor.ini" that the tests expect: player path at offset 0, folder
// path at offset 256, the rest zero bytes. For example, iniDaten("mplayer", "") gives the 7
// letters and then 505 zero bytes. A 255-byte path still leaves one zero byte at the end of its
// 256-byte field.
QByteArray iniDaten(const QByteArray& player, const QByteArray& medien) {
    QByteArray d(512, '\0');
    d.replace(0, player.size(), player);
    d.replace(256, medien.size(), medien);
    return d;
}

// mkpath creates the "Signalwerk" folder first. A failed ASSERT here only leaves this helper; the
// calling test goes on.
void schreibe(const QString& pfad, const QByteArray& daten) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).path()));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(daten);
}

// A file that cannot be opened reads as an empty array, which never equals a 512-byte iniDaten
// image.
QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// One call of the player starter, with the program and its arguments kept apart. The defaulted ==
// lets whole vectors of calls be compared.
struct Start {
    QString programm;
    QStringList argumente;
    friend bool operator==(const Start&, const Start&) = default;
};

// Wraps a shown CMainFrame so that modal dialogs and process starts are recorded instead of
// blocking or launching anything.
struct Rahmen {
    Rahmen() {
        // Every modal dialog has its class name recorded. Without mitDialog it is never shown and
        // returns as if nothing was pressed. close() afterwards ends a dialog that mitDialog left
        // open, for instance after a refused OK.
        Rahmenprobe::modalAusfuehren(rahmen) = [this](QDialog& d) {
            dialoge.push_back(d.metaObject()->className());
            if (mitDialog) {
                d.show();
                mitDialog(d);
                d.close();
            }
        };
        // Returning starterGelingt lets a test act out a player that does not start.
        rahmen.multimedia().starter = [this](const QString& p, const QStringList& a) {
            starts.push_back({p, a});
            return starterGelingt;
        };
        // The hooks are set in the body, after every member the lambdas use (dialoge, mitDialog,
        // starts) has been constructed. antworten is declared before rahmen, so it is built first
        // and outlives the frame.
        rahmen.show();
    }
    QString status() const { return rahmen.statusBar()->currentMessage(); }

    Antwortvorrat antworten;
    CMainFrame rahmen;
    std::vector<QString> dialoge;
    std::function<void(QDialog&)> mitDialog;
    std::vector<Start> starts;
    bool starterGelingt = true;
};

// Looks up a dialog child by its object name, the decimal form of the id, e.g. CDlgMulti::PLAYER.
// findChild gives nullptr if no child of type T has that name.
template <class T>
T* element(QDialog& d, int id) {
    return d.findChild<T*>(QString::number(id));
}

} // namespace

// Without any "Qor.ini": the desktop's opener and the installed clip folder.
TEST(Videos, OhneQorIniDieVorgaben) {
    // Declared before the frame, so the frame is built with the empty folders and destroyed before
    // the environment is restored.
    Konfiguration konfiguration;
    Rahmen r;
    const Multimediaeinstellungen vorgabe = multimediaVorgaben();
    EXPECT_EQ(vorgabe.playerPfad, QStringLiteral("xdg-open"));
    EXPECT_TRUE(vorgabe.medienPfad.endsWith(QStringLiteral("/share/signalwerk/videos")));
    EXPECT_EQ(r.rahmen.multimedia().pfade, vorgabe);
    // 32852 is the AM1 clip, as the table of the next test shows.
    r.rahmen.befehl(32852);
    EXPECT_EQ(r.starts, (std::vector<Start>{{QStringLiteral("xdg-open"), {vorgabe.medienPfad + QStringLiteral("/AM1.asf")}}}));
    // The defaults are used but never written back as a file.
    EXPECT_FALSE(QFile::exists(konfiguration.benutzerIni()));
}

// Every clip: the player as the program, the clip's file in the folder as
// the one argument, and its text in the status bar.
TEST(Videos, JederClipMitBefehlszeileUndStatustext) {
    Konfiguration konfiguration;
    Rahmen r;
    // A player path and a folder with spaces, and a folder ending in "/". The expected argument
    // below joins folder and file with that single slash, while the default folder without one got
    // "/AM1.asf".
    r.rahmen.multimedia().pfade = {QStringLiteral("/opt/mein player/abspielen"),
                                   QStringLiteral("/srv/clips mit Leerzeichen/")};
    // The ids are not in file order: 32867 plays AM0 and 32868 plays WM5.
    const struct {
        int id;
        const char* datei;
        const char* status; // the beginning of the text
    } faelle[] = {
        {32867, "AM0.asf", "Ergebnis einer Hausarbeit"},
        {32852, "AM1.asf", "Man erkennt am Oszilloskop: Nachrichtensignal q(t) ist in der Hüllkurve von s(t) erkennbar"},
        {32853, "AM2.asf", "Falls q(t) cosinusförmig: 3 Spektrallinien erkennbar (Träger, oberes und unteres Seitenband)"},
        {32854, "AM3.asf", "Schaltungstechnische Realisierung des HKD; Darstellung am Oszilloskop und Spektrumanalyzer"},
        {32855, "AM4.asf", "Oszilloskopbilder und Musikbeispiel: Starke nichtlineare Verzerrungen, falls m > 1"},
        {32856, "AM5.asf", "Signal- und Frequenzdarstellung mittels Oszilloskop und Spektrumanalyzer"},
        {32857, "AM6.asf", "Phasenfehler: frequenzunabhängige Dämpfung; Frequenzfehler: extreme nichtlineare Verzerrungen"},
        {32858, "AM7.asf",
         "Man erkennt am Oszilloskop: Nachrichtensignal q(t) ist in der Hüllkurve von s(t) nicht mehr erkennbar"},
        {32859, "AM8.asf", "Phasenfehler bewirkt Phasenverzerrungen, ein Frequenzfehler extreme nichtlineare Verzerrungen"},
        {32860, "AM9.asf", "Hausarbeit für das Lehramt"},
        {32861, "WM0.asf", "Ergebnis einer Hausarbeit"},
        {32862, "WM1.asf",
         "Man erkennt am Oszilloskop: Die Hüllkurve von s(t) ist hier konstant;Information über q(t) steckt in der Phase"},
        {32863, "WM2.asf", "Schaltungstechnische Realisierung eines FM-Modulators; FM-Modulatorkennlinie"},
        {32864, "WM3.asf",
         "Spektrum eines WM-Signals unendlich breit; eine Bandbegrenzung führt stets zu nichtlinearen Verzerrungen"},
        {32865, "WM4.asf", "Die Breite eines WM-Spektrums hängt über Besselfunktionen vom Modulationsindex ab"},
        {32868, "WM5.asf",
         "Musikbeispiel: Bei gleicher Rauschleistungsdichte wird die FM weniger beeinträchtigt als die AM; Preemphase"},
        {32866, "WM6.asf", "Beschreibungsweise der PLL und entsprechende Signalverläufe"},
    };
    // Collects the full status texts; 17 entries at the end means no two clips share a text.
    std::set<QString> texte;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        // Cleared each round, so the comparison below sees exactly the one start of this clip.
        r.starts.clear();
        r.rahmen.aktualisiereBefehle();
        EXPECT_TRUE(r.rahmen.aktion(f.id)->isEnabled());
        // The clip text is no status tip on the action; it appears only in the status bar once the
        // clip is started.
        EXPECT_TRUE(r.rahmen.aktion(f.id)->statusTip().isEmpty());
        r.rahmen.befehl(f.id);
        EXPECT_EQ(r.starts, (std::vector<Start>{{QStringLiteral("/opt/mein player/abspielen"),
                                                 {QStringLiteral("/srv/clips mit Leerzeichen/") + QString::fromUtf8(f.datei)}}}));
        EXPECT_TRUE(r.status().startsWith(QString::fromUtf8(f.status))) << r.status().toStdString();
        texte.insert(r.status());
    }
    EXPECT_EQ(texte.size(), 17U);
    EXPECT_TRUE(r.antworten.meldungen.empty());
    // The credits lines name the makers entered for the deployment.
    r.rahmen.befehl(32860);
    // betreibertext supplies the names entered for the deployment, so the check does not depend on
    // the values stored there.
    EXPECT_TRUE(r.status().contains(betreibertext(Betreiberfeld::VideoautorAm)));
    EXPECT_TRUE(r.status().contains(betreibertext(Betreiberfeld::Cartoonzeichner)));
    r.rahmen.befehl(32867);
    EXPECT_TRUE(r.status().endsWith(QStringLiteral("1998")));
    r.rahmen.befehl(32861);
    EXPECT_TRUE(r.status().endsWith(QStringLiteral("1999")));
}

// A failed start shows one message with title "QOR" and leaves the status bar as it was, here
// "vorher".
TEST(Videos, PlayerStartetNicht) {
    Konfiguration konfiguration;
    Rahmen r;
    r.rahmen.statusBar()->showMessage(QStringLiteral("vorher"));
    r.starterGelingt = false;
    r.rahmen.befehl(32866);
    EXPECT_EQ(r.antworten.meldungen,
              (std::vector<Meldungsanfrage>{{QStringLiteral("Programmdatei für Media\nPlayer nicht gefunden"),
                                             QStringLiteral("QOR"), Symbol::Ausrufezeichen, Knoepfe::Ok}}));
    EXPECT_EQ(r.status(), QStringLiteral("vorher"));
}

// The real process start, with harmless programs: one that is there and
// one that is not.
TEST(Videos, EchterStart) {
    // losgeloestStarten reports whether the process could be launched, not whether its argument
    // exists: "true" starts even with a missing clip. A missing program or an empty name gives
    // false.
    EXPECT_TRUE(losgeloestStarten(QStringLiteral("true"), {QStringLiteral("/gibt es nicht/AM1.asf")}));
    EXPECT_FALSE(losgeloestStarten(QStringLiteral("/gibt es nicht/player"), {QStringLiteral("AM1.asf")}));
    EXPECT_FALSE(losgeloestStarten(QString(), {QStringLiteral("AM1.asf")}));

    Konfiguration konfiguration;
    Rahmen r;
    r.rahmen.multimedia().starter = losgeloestStarten;
    r.rahmen.multimedia().pfade.playerPfad = QStringLiteral("/gibt es nicht/player");
    r.rahmen.befehl(32852);
    // The missing player gives exactly one message. After switching to "true", the count stays 1,
    // so a successful start adds none.
    ASSERT_EQ(r.antworten.meldungen.size(), 1U);
    EXPECT_EQ(r.antworten.meldungen[0].titel, QStringLiteral("QOR"));
    r.rahmen.multimedia().pfade.playerPfad = QStringLiteral("true");
    r.rahmen.befehl(32852);
    EXPECT_EQ(r.antworten.meldungen.size(), 1U);
    EXPECT_TRUE(r.status().startsWith(QStringLiteral("Man erkennt")));
}

// Read at start: the user's file first, else the system's; a field the file
// does not hold keeps the default.
TEST(Videos, QorIniGelesen) {
    // The defaults are taken without any Konfiguration, from whatever environment the test process
    // has.
    const Multimediaeinstellungen vorgabe = multimediaVorgaben();
    {
        Konfiguration k;
        // With only the system's file present, its paths are used.
        schreibe(k.systemIni(), iniDaten("/usr/bin/vlc", "/srv/videos"));
        Rahmen r;
        EXPECT_EQ(r.rahmen.multimedia().pfade,
                  (Multimediaeinstellungen{QStringLiteral("/usr/bin/vlc"), QStringLiteral("/srv/videos")}));
        // Once the user's file exists, a frame built afterwards prefers it over the system's, and
        // the folder field is decoded as UTF-8.
        schreibe(k.benutzerIni(), iniDaten("/usr/bin/mpv", "/home/ich/Videos ä"));
        Rahmen zweiter;
        EXPECT_EQ(zweiter.rahmen.multimedia().pfade,
                  (Multimediaeinstellungen{QStringLiteral("/usr/bin/mpv"), QString::fromUtf8("/home/ich/Videos ä")}));
    }
    {
        Konfiguration k;
        // 13 bytes hold the player and its zero byte, but not the folder field at offset 256, so
        // the folder keeps its default.
        schreibe(k.benutzerIni(), QByteArray("/usr/bin/mpv\0", 13));
        Rahmen r;
        EXPECT_EQ(r.rahmen.multimedia().pfade, (Multimediaeinstellungen{QStringLiteral("/usr/bin/mpv"), vorgabe.medienPfad}));
    }
    {
        // A field of 256 bytes without its zero byte holds no whole path:
        // absent, as a field the file does not reach.
        Konfiguration k;
        // The first 256 bytes are all 'x' with no zero byte, followed by the folder half of a
        // normal image: the player falls back to the default, the folder is read.
        schreibe(k.benutzerIni(), QByteArray(256, 'x') + iniDaten("", "/srv/videos").mid(256));
        Rahmen r;
        EXPECT_EQ(r.rahmen.multimedia().pfade, (Multimediaeinstellungen{vorgabe.playerPfad, QStringLiteral("/srv/videos")}));
    }
    {
        // Four bytes more after the fields, as some writers leave them.
        Konfiguration k;
        // 516 bytes: the four extra bytes are ignored. An empty folder field yields an empty path,
        // not the default, unlike a field the file does not reach.
        schreibe(k.benutzerIni(), iniDaten("mplayer", "") + QByteArray("abcd"));
        Rahmen r;
        EXPECT_EQ(r.rahmen.multimedia().pfade, (Multimediaeinstellungen{QStringLiteral("mplayer"), QString()}));
    }
}

// "OK" puts the paths into use and writes "Qor.ini", which the next start
// reads; "Abbrechen" keeps everything.
TEST(Videos, EinstellungenOkUndAbbrechen) {
    Konfiguration k;
    Rahmen r;
    const Multimediaeinstellungen vorher = r.rahmen.multimedia().pfade;
    r.mitDialog = [](QDialog& d) {
        element<QLineEdit>(d, CDlgMulti::PLAYER)->setText(QStringLiteral("/usr/bin/vlc"));
        element<QLineEdit>(d, CDlgMulti::MEDIEN)->setText(QString::fromUtf8("/srv/Kurs Videos/Übung"));
        // Abbrechen after typing: the text in the fields is dropped.
        element<QPushButton>(d, CDlgMulti::ABBRECHEN)->click();
    };
    r.rahmen.befehl(EINSTELLUNGEN_ID);
    EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CDlgMulti")});
    EXPECT_EQ(r.rahmen.multimedia().pfade, vorher);
    EXPECT_FALSE(QFile::exists(k.benutzerIni()));

    // Starts as true, so the check after the dialog fails if the hook never runs or OK leaves the
    // dialog open.
    bool offenNachOk = true;
    r.mitDialog = [&](QDialog& d) {
        // Each opening shows the paths in use.
        EXPECT_EQ(element<QLineEdit>(d, CDlgMulti::PLAYER)->text(), vorher.playerPfad);
        EXPECT_EQ(element<QLineEdit>(d, CDlgMulti::MEDIEN)->text(), vorher.medienPfad);
        element<QLineEdit>(d, CDlgMulti::PLAYER)->setText(QStringLiteral("/usr/bin/vlc"));
        element<QLineEdit>(d, CDlgMulti::MEDIEN)->setText(QString::fromUtf8("/srv/Kurs Videos/Übung"));
        element<QPushButton>(d, CDlgMulti::OK_KNOPF)->click();
        offenNachOk = d.isVisible();
    };
    r.rahmen.befehl(EINSTELLUNGEN_ID);
    EXPECT_FALSE(offenNachOk);
    const Multimediaeinstellungen neu{QStringLiteral("/usr/bin/vlc"), QString::fromUtf8("/srv/Kurs Videos/Übung")};
    EXPECT_EQ(r.rahmen.multimedia().pfade, neu);
    // The file holds the folder in UTF-8, where "Ü" takes the two bytes C3 9C.
    EXPECT_EQ(lies(k.benutzerIni()), iniDaten("/usr/bin/vlc", "/srv/Kurs Videos/\xC3\x9C" "bung"));
    // 32853 plays AM2, now with the new player and the new folder.
    r.rahmen.befehl(32853);
    EXPECT_EQ(r.starts.back(), (Start{QStringLiteral("/usr/bin/vlc"), {QString::fromUtf8("/srv/Kurs Videos/Übung/AM2.asf")}}));
    // A second frame built while k still exists reads the file just written.
    Rahmen naechsterStart;
    EXPECT_EQ(naechsterStart.rahmen.multimedia().pfade, neu);
    EXPECT_TRUE(r.antworten.meldungen.empty());
}

// A path is the bytes it was read as: a folder whose name is not UTF-8
// stays exactly as it was when only the other field is edited, and even
// when its own field is edited elsewhere.
TEST(Videos, PfadeBleibenBytes) {
    // 0xFF and 0xFE never occur in UTF-8, so this folder name has no exact text form.
    const QByteArray fremd("/srv/kurs/\xff\xfe/videos");
    const struct {
        const char* name;
        std::function<void(QLineEdit& player, QLineEdit& medien)> bearbeiten;
        QByteArray player, medien;
    } faelle[] = {
        {"nur der Player", [](QLineEdit& p, QLineEdit&) { p.setText(QStringLiteral("/usr/bin/mpv")); },
         "/usr/bin/mpv", fremd},
        {"nichts", [](QLineEdit&, QLineEdit&) {}, "/usr/bin/vlc", fremd},
        {"der Ordner hinten", [](QLineEdit&, QLineEdit& m) { m.setText(m.text() + QStringLiteral("/neu")); },
         "/usr/bin/vlc", fremd + "/neu"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh Konfiguration in each round, so every case starts from the same file.
        Konfiguration k;
        schreibe(k.benutzerIni(), iniDaten("/usr/bin/vlc", fremd));
        Rahmen r;
        // f refers to an element of faelle, which outlives the dialog run, so capturing it by
        // reference is enough.
        r.mitDialog = [&f](QDialog& d) {
            auto* medien = element<QLineEdit>(d, CDlgMulti::MEDIEN);
            // Shown readably: the valid parts as they are.
            EXPECT_TRUE(medien->text().startsWith(QStringLiteral("/srv/kurs/")));
            EXPECT_TRUE(medien->text().endsWith(QStringLiteral("/videos")));
            f.bearbeiten(*element<QLineEdit>(d, CDlgMulti::PLAYER), *medien);
            element<QPushButton>(d, CDlgMulti::OK_KNOPF)->click();
        };
        r.rahmen.befehl(EINSTELLUNGEN_ID);
        // Even after "/neu" is appended to the shown text, the stored folder is the original bytes
        // followed by "/neu".
        EXPECT_EQ(lies(k.benutzerIni()), iniDaten(f.player, f.medien));
        EXPECT_TRUE(r.antworten.meldungen.empty());
    }
}

// Paths that do not fit "Qor.ini" are refused, not cut: 255 bytes fit, 256
// do not, umlauts counting two.
TEST(Videos, ZuLangePfadeAbgewiesen) {
    Konfiguration k;
    // "/" plus 254 'x' is 255 UTF-8 bytes. zuLang has 256, and "/" plus 128 'ä' at two bytes each
    // has 257.
    const QString passt = QStringLiteral("/") + QString(254, u'x');
    const QString zuLang = QStringLiteral("/") + QString(255, u'x');
    const QString zuLangMitUmlauten = QStringLiteral("/") + QString(128, u'ä');
    ASSERT_EQ(passt.toUtf8().size(), 255);
    ASSERT_EQ(zuLangMitUmlauten.toUtf8().size(), 257);
    // Four rounds: each field with each overlong path. Every round has a new frame, but all share
    // the folders of k.
    for (int feld : {CDlgMulti::PLAYER, CDlgMulti::MEDIEN}) {
        for (const QString& pfad : {zuLang, zuLangMitUmlauten}) {
            Rahmen r;
            const Multimediaeinstellungen vorher = r.rahmen.multimedia().pfade;
            bool offen = false;
            r.mitDialog = [&](QDialog& d) {
                element<QLineEdit>(d, feld)->setText(pfad);
                element<QPushButton>(d, CDlgMulti::OK_KNOPF)->click();
                // A refused OK leaves the dialog visible and the typed path uncut in its field.
                offen = d.isVisible();
                EXPECT_EQ(element<QLineEdit>(d, feld)->text(), pfad);
            };
            r.rahmen.befehl(EINSTELLUNGEN_ID);
            EXPECT_TRUE(offen);
            ASSERT_EQ(r.antworten.meldungen.size(), 1U);
            EXPECT_TRUE(r.antworten.meldungen[0].text.startsWith(QStringLiteral("Der Pfad ist zu lang")));
            EXPECT_EQ(r.antworten.meldungen[0].symbol, Symbol::Ausrufezeichen);
            EXPECT_EQ(r.rahmen.multimedia().pfade, vorher);
            // A refused path writes nothing, and nothing from an earlier round has been written
            // either.
            EXPECT_FALSE(QFile::exists(k.benutzerIni()));
        }
    }
    // 255 bytes in both fields is accepted: each field keeps exactly one zero byte.
    Rahmen r;
    r.mitDialog = [&](QDialog& d) {
        element<QLineEdit>(d, CDlgMulti::PLAYER)->setText(passt);
        element<QLineEdit>(d, CDlgMulti::MEDIEN)->setText(passt);
        element<QPushButton>(d, CDlgMulti::OK_KNOPF)->click();
    };
    r.rahmen.befehl(EINSTELLUNGEN_ID);
    EXPECT_TRUE(r.antworten.meldungen.empty());
    EXPECT_EQ(lies(k.benutzerIni()), iniDaten(passt.toUtf8(), passt.toUtf8()));
}

// "Qor.ini" cannot be written: the message, the dialog stays open, and the
// new paths are in use all the same.
TEST(Videos, QorIniNichtSchreibbar) {
    Konfiguration k;
    // A file stands where the user's configuration folder would be, so creating
    // "Signalwerk/Qor.ini" under it must fail. mkpath only needs the temporary folder, which
    // exists.
    schreibe(k.benutzer(), QByteArray("kein Ordner")); // a file where the folder would be
    Rahmen r;
    bool offen = false;
    r.mitDialog = [&](QDialog& d) {
        element<QLineEdit>(d, CDlgMulti::PLAYER)->setText(QStringLiteral("mpv"));
        element<QPushButton>(d, CDlgMulti::OK_KNOPF)->click();
        offen = d.isVisible();
    };
    r.rahmen.befehl(EINSTELLUNGEN_ID);
    // The dialog stays open after the write error, yet the typed player is already in use.
    EXPECT_TRUE(offen);
    EXPECT_EQ(r.antworten.meldungen,
              (std::vector<Meldungsanfrage>{{QStringLiteral("Fehler beim Speichern der Datei"),
                                             QStringLiteral("QOR: Fehleingabe!"), Symbol::Ausrufezeichen, Knoepfe::Ok}}));
    EXPECT_EQ(r.rahmen.multimedia().pfade.playerPfad, QStringLiteral("mpv"));
}

// ".." looks for the player; what was typed into the folder field stays.
// "Hilfe" asks for the keyword.
TEST(Videos, SuchenUndHilfe) {
    Konfiguration k;
    Rahmen r;
    // Collects the help requests that the Hilfe button sends.
    Hilfeprotokoll hilfen;
    // Only one file answer is queued, so the second search ends without a choice and changes
    // nothing.
    r.antworten.dateiBeantworten(QStringLiteral("/usr/bin/totem"));
    r.mitDialog = [&](QDialog& d) {
        element<QLineEdit>(d, CDlgMulti::MEDIEN)->setText(QStringLiteral("/srv/neu"));
        element<QPushButton>(d, CDlgMulti::SUCHEN)->click();
        EXPECT_EQ(element<QLineEdit>(d, CDlgMulti::PLAYER)->text(), QStringLiteral("/usr/bin/totem"));
        EXPECT_EQ(element<QLineEdit>(d, CDlgMulti::MEDIEN)->text(), QStringLiteral("/srv/neu"));
        element<QPushButton>(d, CDlgMulti::SUCHEN)->click(); // cancelled: nothing changes
        EXPECT_EQ(element<QLineEdit>(d, CDlgMulti::PLAYER)->text(), QStringLiteral("/usr/bin/totem"));
        element<QPushButton>(d, CDlgMulti::HILFE)->click();
    };
    r.rahmen.befehl(EINSTELLUNGEN_ID);
    ASSERT_EQ(r.antworten.dateianfragen.size(), 2U);
    EXPECT_EQ(r.antworten.dateianfragen[0].art, Dateidialogart::Oeffnen);
    EXPECT_EQ(r.antworten.dateianfragen[0].titel, QStringLiteral("Suche nach Media Player"));
    // The file dialog starts in the process's current folder.
    EXPECT_EQ(r.antworten.dateianfragen[0].ordner, QDir::currentPath());
    EXPECT_EQ(hilfen.anfragen, (std::vector<Hilfeanfrage>{{QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort,
                                                           QStringLiteral("Multimedia Einstellungen"), -1}}));
    // Nothing stored without OK.
    EXPECT_EQ(r.rahmen.multimedia().pfade, multimediaVorgaben());
}
