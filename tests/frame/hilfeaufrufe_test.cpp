// Every way the program asks for help reaches an existing page of the
// right help file: the commands of the help menu and the course texts,
// every help context of every control of every dialog, and every "Hilfe"
// button, walked through the dialogs as the frame opens them. And what the
// main window offers is described where a user looks for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QDialog>
#include <QPushButton>

#include <QtHelp/QHelpEngineCore>

#include <algorithm>
#include <set>
#include <vector>

#include "dialogs/basis/Optionsdialog.h"
#include "frame/MainFrm.h"
#include "frame/regler.h"
#include "platform/hilfe/hilfe.h"
#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/hilfefenster.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

QHelpEngineCore& engine() {
    static QHelpEngineCore* e = [] {
        auto* neu = new QHelpEngineCore(QStringLiteral(SIGNALWERK_HILFESAMMLUNG), qApp);
        EXPECT_TRUE(neu->setupData());
        return neu;
    }();
    return *e;
}

// The request leads to exactly one page of its own file, and the page
// holds the anchor the address names.
void pruefeZiel(const Hilfeanfrage& a) {
    SCOPED_TRACE(a.datei.toStdString() + " / " + a.schluesselwort.toStdString() + " / " + std::to_string(a.kontext));
    const Hilfeziel ziel = suche(engine(), a);
    ASSERT_TRUE(ziel.meldung.isEmpty()) << ziel.meldung.toStdString();
    ASSERT_TRUE(ziel.seite.isValid()) << "mehrere Themen statt einer Seite";
    EXPECT_EQ(ziel.seite.host(), QLatin1String(hilfedatei(a.datei)->namensraum));
    QUrl seite = ziel.seite;
    seite.setFragment({});
    const QString html = QString::fromUtf8(engine().fileData(seite));
    ASSERT_FALSE(html.isEmpty()) << ziel.seite.toString().toStdString();
    if (ziel.seite.hasFragment()) {
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(ziel.seite.fragment())))
            << ziel.seite.toString().toStdString();
    }
}

} // namespace

TEST(Hilfeaufrufe, HilfemenueUndKurstexte) {
    CMainFrame rahmen;
    Hilfeprotokoll protokoll;
    const int befehle[] = {HILFETHEMEN,   THEORIE,           VORBEREITUNG, DURCHFUEHRUNG,
                           INFO_PROGRAMM, INFO_LEHRSOFTWARE, INFO_LABOR,   INFO_LABOR_ENGLISCH};
    for (int id : befehle) {
        rahmen.befehl(id);
    }
    ASSERT_EQ(protokoll.anfragen.size(), std::size(befehle));
    const Hilfeanfrage erwartet[] = {
        {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Finder, {}, -1},
        {QStringLiteral("Qor_theo.hlp"), Hilfeeinstieg::Inhalt, {}, -1},
        {QStringLiteral("Qor_vor.hlp"), Hilfeeinstieg::Inhalt, {}, -1},
        {QStringLiteral("Qor_dur.hlp"), Hilfeeinstieg::Inhalt, {}, -1},
        {QStringLiteral("Qor_aut.hlp"), Hilfeeinstieg::Inhalt, {}, -1},
        {QStringLiteral("Qor_inf.hlp"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Info über andere Lehr-Software"), -1},
        {QStringLiteral("Qor_inf.hlp"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Kommunikationstechnik-Labor"), -1},
        {QStringLiteral("About.hlp"), Hilfeeinstieg::Inhalt, {}, -1},
    };
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        EXPECT_EQ(protokoll.anfragen[i], erwartet[i]) << i;
        pruefeZiel(protokoll.anfragen[i]);
    }
    // The two commands of "Qor_inf.hlp" lead to two different pages.
    EXPECT_NE(suche(engine(), erwartet[5]).seite, suche(engine(), erwartet[6]).seite);
}

TEST(Hilfeaufrufe, JederKontextUndJederHilfeknopfAllerDialoge) {
    CMainFrame rahmen;
    std::vector<Hilfeanfrage> anfragen;
    std::set<int> kontexte;
    Rahmenprobe::modalAusfuehren(rahmen) = [&](QDialog& d) {
        auto* dialog = dynamic_cast<Optionsdialog*>(&d);
        ASSERT_NE(dialog, nullptr) << d.windowTitle().toStdString();
        d.show();
        QApplication::processEvents();
        Hilfeprotokoll protokoll;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            bool zahl = false;
            const int id = w->objectName().toInt(&zahl);
            if (zahl) {
                dialog->kontexthilfe(id);
            }
        }
        for (QPushButton* knopf : d.findChildren<QPushButton*>()) {
            if (knopf->text() == QStringLiteral("Hilfe")) {
                knopf->click();
            }
        }
        anfragen.insert(anfragen.end(), protokoll.anfragen.begin(), protokoll.anfragen.end());
        d.reject();
    };
    const int oeffnen[] = {SATZ1_KOEFFIZIENTEN,    SATZ1_AM,
                           SATZ1_FM,               SATZ1_PM,
                           SATZ1_BANDBEGRENZUNG,   SATZ1_DAEMPFUNGSVERZERRUNG,
                           SATZ1_PHASENVERZERRUNG, SATZ1_AM_DEMODULATION,
                           SATZ1_FM_DEMODULATION,  SATZ1_PM_DEMODULATION,
                           OPTIONEN_FENSTER_1,     OPTIONEN_FENSTER_3,
                           OPTIONEN_FENSTER_5,     OPTIONEN_FENSTER_6};
    for (int id : oeffnen) {
        rahmen.befehl(id);
    }
    std::set<QString> stichworte;
    for (const Hilfeanfrage& a : anfragen) {
        pruefeZiel(a);
        if (a.einstieg == Hilfeeinstieg::Kontext) {
            kontexte.insert(a.kontext);
        } else {
            stichworte.insert(a.schluesselwort);
        }
    }
    // Every context of every dialog was asked for.
    const std::set<int> alle = {634, 179, 636, 180, 101, 102, 557,  558,  105,  178,  167,  632, 633, 165,
                                1002, 1003, 1004, 618, 1005, 1006, 616, 617, 614, 619, 162, 171, 172, 173,
                                164, 168, 191, 169, 170, 174, 175, 176, 177, 192, 182};
    EXPECT_EQ(kontexte, alle);
    const std::set<QString> knoepfe = {
        QStringLiteral("nach Koeffizienteneingabe"), QStringLiteral("Amplitudenmodulator"),
        QStringLiteral("Winkelmodulatoren"),         QStringLiteral("KANALMODELL"),
        QStringLiteral("Amplitudendemodulator"),     QStringLiteral("Winkeldemodulatoren"),
        QStringLiteral("Optionen für Zeitsignal"),   QStringLiteral("Optionen für Spektrum"),
        QStringLiteral("Optionen für Zeigerdiagramm"), QStringLiteral("Optionen für Ortskurve")};
    EXPECT_EQ(stichworte, knoepfe);
}

// The help of the multimedia settings dialog, which the program asks for
// by keyword.
TEST(Hilfeaufrufe, MultimediaEinstellungen) {
    pruefeZiel({QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Multimedia Einstellungen"), -1});
}

// The "Regler" dock's "Hilfe" button asks for its keyword, which leads to
// the dock's part of the page on menus and keys.
TEST(Hilfeaufrufe, ReglerDock) {
    const Hilfeziel ziel =
        suche(engine(), {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Regler"), -1});
    EXPECT_TRUE(ziel.meldung.isEmpty()) << ziel.meldung.toStdString();
    EXPECT_EQ(ziel.seite.toString().toStdString(), "qthelp://de.signalwerk.qor/qor/menues.html#regler");
}

namespace {

QString ohneKuerzel(QString text) {
    text.remove(u'&');
    return text.section(u'\t', 0, 0).section(QStringLiteral(": "), 0, 0).simplified();
}

// A key as the help writes it: "Strg+Umschalt+Z".
QString deutscheTaste(const QKeySequence& taste) {
    return taste.toString(QKeySequence::PortableText)
        .replace(QStringLiteral("Ctrl"), QStringLiteral("Strg"))
        .replace(QStringLiteral("Shift"), QStringLiteral("Umschalt"));
}

} // namespace

// The page of the menus names every menu of the main window in a heading,
// every entry of "Bearbeiten" and "Ansicht" with its keys, and has a
// section for the "Regler" dock, which its "Hilfe" button opens.
TEST(Hilfeaufrufe, MenueseiteBeschreibtMenuesUndRegler) {
    CMainFrame rahmen;
    const QString html = QString::fromUtf8(engine().fileData(QUrl(QStringLiteral("qthelp://de.signalwerk.qor/qor/menues.html"))));
    ASSERT_FALSE(html.isEmpty());
    QStringList koepfe;
    static const QRegularExpression kopf(QStringLiteral("<h2>(.*?)</h2>"));
    for (auto it = kopf.globalMatch(html); it.hasNext();) {
        koepfe << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
    }
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
    for (QAction* menue : rahmen.menuBar()->actions()) {
        const QString name = ohneKuerzel(menue->text());
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(std::any_of(koepfe.begin(), koepfe.end(), [&name](const QString& k) {
            return k.split(QRegularExpression(QStringLiteral("\\s+und\\s+"))).contains(name);
        })) << "kein Abschnitt";
        if (name != QStringLiteral("Bearbeiten") && name != QStringLiteral("Ansicht")) {
            continue;
        }
        for (QAction* eintrag : menue->menu()->actions()) {
            if (eintrag->isSeparator()) {
                continue;
            }
            EXPECT_TRUE(text.contains(ohneKuerzel(eintrag->text()))) << eintrag->text().toStdString();
            for (const QKeySequence& taste : eintrag->shortcuts()) {
                EXPECT_TRUE(text.contains(deutscheTaste(taste))) << deutscheTaste(taste).toStdString();
            }
        }
    }
    EXPECT_TRUE(koepfe.contains(rahmen.regler().windowTitle()));
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"regler\">")));
}
