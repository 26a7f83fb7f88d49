// The whole menu bar, both toolbars and the frame's own keys as the user
// meets them at start-up, line by line against the record in
// tests/frame/menueaufzeichnung.txt: every text, command id, check mark,
// enabled state, shortcut and toolbar picture. After a deliberate change of
// the menus, run the test once with SIGNALWERK_MENUES_SCHREIBEN=1 in the
// environment: it writes the record instead of comparing it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "resources/ressourcen.h"

using namespace signalwerk;

namespace {

constexpr int KANTE = 16;

QImage bild(const QIcon& symbol) {
    return symbol.pixmap(KANTE, KANTE).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The name of the picture file an icon shows, found by drawing every picture
// of the resources at the toolbar's size; "-" for none.
QString bildname(const QIcon& symbol) {
    if (symbol.isNull()) {
        return QStringLiteral("-");
    }
    ressourcenEinbinden();
    const QImage ist = bild(symbol);
    const QDir ordner(QStringLiteral(":/symbole"));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        if (bild(QIcon(ordner.filePath(datei))) == ist) {
            return QFileInfo(datei).baseName();
        }
    }
    return QStringLiteral("?");
}

// One command as "id | text | check mark | enabled | shortcuts".
QString befehl(const QAction* a) {
    QStringList tasten;
    for (const QKeySequence& t : a->shortcuts()) {
        tasten << t.toString(QKeySequence::PortableText);
    }
    const QString haken = a->isCheckable() ? (a->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"))
                                           : QStringLiteral("   ");
    return QStringLiteral("%1 | %2 | %3 | %4 | %5")
        .arg(a->data().toInt())
        .arg(a->text(), haken, a->isEnabled() ? QStringLiteral("an") : QStringLiteral("aus"), tasten.join(' '));
}

void menue(QStringList& zeilen, const QMenu& m, const QString& einzug) {
    for (const QAction* a : m.actions()) {
        if (a->isSeparator()) {
            zeilen << einzug + QStringLiteral("-");
        } else if (a->menu()) {
            zeilen << einzug + QStringLiteral("> ") + a->text();
            menue(zeilen, *a->menu(), einzug + QStringLiteral("    "));
        } else {
            zeilen << einzug + befehl(a);
        }
    }
}

void leiste(QStringList& zeilen, const QToolBar& l) {
    zeilen << QStringLiteral("Symbolleiste %1 \"%2\"").arg(l.objectName(), l.windowTitle());
    for (const QAction* a : l.actions()) {
        zeilen << (a->isSeparator() ? QStringLiteral("    -")
                                    : QStringLiteral("    %1 | %2").arg(bildname(a->icon()), befehl(a)));
    }
}

QStringList aufzeichnung(CMainFrame& r) {
    QStringList zeilen;
    for (const QAction* a : r.menuBar()->actions()) {
        zeilen << QStringLiteral("Menü ") + a->text();
        menue(zeilen, *a->menu(), QStringLiteral("    "));
    }
    leiste(zeilen, *r.symbolleiste(1));
    leiste(zeilen, *r.symbolleiste(2));
    zeilen << QStringLiteral("Tasten des Rahmens");
    for (const QAction* a : r.actions()) {
        zeilen << QStringLiteral("    ") + befehl(a);
    }
    return zeilen;
}

QString aufzeichnungspfad() {
    return QDir(QStringLiteral(SIGNALWERK_MENUES)).filePath(QStringLiteral("menueaufzeichnung.txt"));
}

} // namespace

TEST(Menueaufzeichnung, MenuesLeistenUndTastenWieAufgezeichnet) {
    Antwortvorrat antworten;
    CMainFrame rahmen;
    rahmen.show();
    rahmen.aktualisiereBefehle();
    const QStringList ist = aufzeichnung(rahmen);

    QFile datei(aufzeichnungspfad());
    if (qEnvironmentVariableIntValue("SIGNALWERK_MENUES_SCHREIBEN") == 1) {
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write((ist.join('\n') + '\n').toUtf8());
        return;
    }
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << aufzeichnungspfad().toStdString();
    QStringList soll = QString::fromUtf8(datei.readAll()).split('\n');
    soll.removeLast();
    for (qsizetype i = 0; i < std::min(ist.size(), soll.size()); ++i) {
        EXPECT_EQ(ist[i].toStdString(), soll[i].toStdString()) << "line " << i + 1;
    }
    EXPECT_EQ(ist.size(), soll.size());
}
