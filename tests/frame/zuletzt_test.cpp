// The settings files used last in "&Datei": their order, at most four, kept
// across a restart, loaded from the menu, and a file that went missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "frame/MainFrm.h"
#include "frame/zuletzt.h"
#include "platform/dialogdienst.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

constexpr int LADEN_ID = 57601;
constexpr int SPEICHERN_ID = 57603;

struct Rahmen {
    Rahmen() {
        Rahmenprobe::dialogeMerken(*rahmen, dialoge);
    }
    void speichern(const QString& pfad) {
        antworten.dateiBeantworten(pfad);
        rahmen->befehl(SPEICHERN_ID);
    }
    QMenu* datei() { return rahmen->menuBar()->actions().at(0)->menu(); }
    // The texts of the "&Datei" items between "Drucker&einrichtung..." and
    // "&Beenden", with their status prompts.
    QStringList eintraege() {
        QStringList texte;
        bool danach = false;
        for (QAction* a : datei()->actions()) {
            if (a->data().toInt() == 57665) {
                break;
            }
            if (danach && !a->isSeparator()) {
                texte << a->text() + QStringLiteral(" | ") + a->statusTip();
            }
            danach = danach || a->data().toInt() == 57606;
        }
        return texte;
    }
    QAction* eintrag(int n) {
        for (QAction* a : datei()->actions()) {
            if (a->text().startsWith(QStringLiteral("&%1 ").arg(n))) {
                return a;
            }
        }
        return nullptr;
    }
    Antwortvorrat antworten;
    std::unique_ptr<CMainFrame> rahmen = std::make_unique<CMainFrame>();
    std::vector<QString> dialoge;
};

// The list starts empty, also when every test runs in one process.
void leereListe() {
    const QString name = QCoreApplication::applicationName();
    QSettings(name, name).clear();
}

} // namespace

TEST(Zuletzt, ReihenfolgeJedeDateiEinmalHoechstensVier) {
    const struct {
        QStringList vorher;
        const char* neu;
        QStringList nachher;
    } faelle[] = {
        {{}, "a", {"a"}},
        {{"a", "b"}, "c", {"c", "a", "b"}},
        {{"a", "b", "c"}, "b", {"b", "a", "c"}},
        {{"a", "b", "c", "d"}, "a", {"a", "b", "c", "d"}},
        {{"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
        {{"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zuletztVorne(f.vorher, QString::fromUtf8(f.neu)), f.nachher) << f.neu;
    }
}

// Five files saved one after another: the last four, newest first, with
// their full paths as prompts; a file saved again moves to the top; a new
// start of the program finds the same list.
TEST(Zuletzt, GespeicherteDateienImMenueUndNachNeustart) {
    leereListe();
    QTemporaryDir ordner;
    auto pfad = [&](const char* name) { return ordner.filePath(QString::fromUtf8(name)); };
    {
        Rahmen r;
        EXPECT_TRUE(r.eintraege().isEmpty());
        for (const char* name : {"a.qor", "b.qor", "c.qor", "d.qor", "e & f.qor"}) {
            r.speichern(pfad(name));
        }
        r.speichern(pfad("c.qor"));
        EXPECT_TRUE(r.antworten.meldungen.empty());
    }
    Rahmen r;
    EXPECT_EQ(r.eintraege(), QStringList({"&1 c.qor | " + pfad("c.qor"), "&2 e && f.qor | " + pfad("e & f.qor"),
                                          "&3 d.qor | " + pfad("d.qor"), "&4 b.qor | " + pfad("b.qor")}));
    EXPECT_EQ(r.rahmen->zuletzt().dateien(),
              QStringList({pfad("c.qor"), pfad("e & f.qor"), pfad("d.qor"), pfad("b.qor")}));
}

// Choosing an entry loads that file as "&Laden" does, and it goes to the top.
TEST(Zuletzt, EintragLaedtDieDatei) {
    leereListe();
    QTemporaryDir ordner;
    const QString erste = ordner.filePath(QStringLiteral("erste.qor"));
    const QString zweite = ordner.filePath(QStringLiteral("zweite.qor"));
    Rahmen r;
    r.rahmen->saetze()[0].modulator.traegerfrequenz = 30.0F;
    r.speichern(erste);
    r.rahmen->saetze()[0].modulator.traegerfrequenz = 70.0F;
    r.speichern(zweite);
    ASSERT_NE(r.eintrag(2), nullptr);
    r.eintrag(2)->trigger();
    EXPECT_EQ(r.rahmen->saetze()[0].modulator.traegerfrequenz, 30.0F);
    EXPECT_EQ(r.rahmen->letzteDatei(), erste);
    EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CParameterDlg")});
    EXPECT_EQ(r.rahmen->zuletzt().dateien(), QStringList({erste, zweite}));
}

// A file removed since it was used: the same message as "&Laden" gives,
// nothing changes, and the entry is left out from then on.
TEST(Zuletzt, FehlendeDateiMeldetUndFaelltWeg) {
    leereListe();
    QTemporaryDir ordner;
    const QString bleibt = ordner.filePath(QStringLiteral("bleibt.qor"));
    const QString weg = ordner.filePath(QStringLiteral("weg.qor"));
    Rahmen r;
    r.speichern(bleibt);
    r.speichern(weg);
    r.rahmen->oeffneFenster(2);
    ASSERT_TRUE(QFile::remove(weg));
    ASSERT_NE(r.eintrag(1), nullptr);
    r.eintrag(1)->trigger();
    EXPECT_EQ(r.antworten.meldungen,
              (std::vector<Meldungsanfrage>{{QStringLiteral("Datei nicht gefunden:\n") + weg, QStringLiteral("QOR: Fehleingabe!"),
                                             Symbol::Ausrufezeichen, Knoepfe::Ok}}));
    EXPECT_TRUE(r.dialoge.empty());
    EXPECT_EQ(r.rahmen->fenster().offen[2], 1);
    EXPECT_EQ(r.eintraege(), QStringList({"&1 bleibt.qor | " + bleibt}));
    EXPECT_EQ(Rahmen().rahmen->zuletzt().dateien(), QStringList({bleibt}));
}
