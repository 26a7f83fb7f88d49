// The help of an installation: the installed books are never written, the
// help engine works on a collection of the user's own in the cache folder
// that reaches them by absolute path, and that collection is made anew
// when the installed one changes. A build tree's collection is used as it is.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <QtHelp/QHelpEngine>

#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/hilfefenster.h"
#include "platform/hilfe/hilfesammlung.h"

using namespace signalwerk;

namespace {

QString bausammlung() { return QStringLiteral(SIGNALWERK_HILFESAMMLUNG); }

// Path -> checksum of every file under a folder.
QMap<QString, QByteArray> pruefsummen(const QString& ordner) {
    QMap<QString, QByteArray> summen;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        summen[f.fileName()] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return summen;
}

// An installation as the package makes it: the books and the collection,
// no collection project, a read-only folder; the user's cache elsewhere.
struct Installation {
    Installation() : vorherCache(qgetenv("XDG_CACHE_HOME")) {
        const QDir bau = QFileInfo(bausammlung()).absoluteDir();
        for (const QString& name : bau.entryList({QStringLiteral("*.qch"), QStringLiteral("signalwerk.qhc")})) {
            EXPECT_TRUE(QFile::copy(bau.filePath(name), ordner.filePath(name)));
        }
        QFile(ordner.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    }
    ~Installation() {
        QFile(ordner.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CACHE_HOME", vorherCache);
    }
    QString sammlung() const { return ordner.filePath(QStringLiteral("signalwerk.qhc")); }
    QTemporaryDir ordner, cache;
    QByteArray vorherCache;
};

// Every book's contents page through the window over `sammlung`.
void jedesBuchHatInhalt(const QString& sammlung) {
    Hilfefenster fenster(sammlung);
    ASSERT_NE(fenster.engine(), nullptr) << fenster.meldung().toStdString();
    for (const Hilfedatei& datei : HILFEDATEIEN) {
        SCOPED_TRACE(datei.name);
        fenster.zeige({QString::fromUtf8(datei.name), Hilfeeinstieg::Inhalt, {}, -1});
        EXPECT_TRUE(fenster.meldung().isEmpty()) << fenster.meldung().toStdString();
        EXPECT_FALSE(fenster.engine()->fileData(fenster.seite()).isEmpty());
    }
}

} // namespace

TEST(Hilfesammlung, InstalliertLesbarOhneDortZuSchreiben) {
    Installation inst;
    const auto vorher = pruefsummen(inst.ordner.path());
    jedesBuchHatInhalt(inst.sammlung());
    EXPECT_EQ(pruefsummen(inst.ordner.path()), vorher);
    EXPECT_EQ(QDir(inst.ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              vorher.size())
        << "nothing new beside the installed books";
    const QString arbeit = arbeitssammlung(inst.sammlung());
    EXPECT_TRUE(arbeit.startsWith(inst.cache.path())) << arbeit.toStdString();
    EXPECT_TRUE(QFileInfo::exists(arbeit));
}

TEST(Hilfesammlung, NeuNachAndererInstallation) {
    Installation inst;
    const QString arbeit = arbeitssammlung(inst.sammlung());
    const QString stempel = QFileInfo(arbeit).absolutePath() + QStringLiteral("/installiert");
    QFile a(stempel);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QByteArray ersterStempel = a.readAll();
    a.close();
    EXPECT_EQ(arbeitssammlung(inst.sammlung()), arbeit);

    // Another version installed: the collection gets another time.
    QFile installiert(inst.sammlung());
    ASSERT_TRUE(installiert.open(QIODevice::ReadWrite));
    const QDateTime spaeter = QFileInfo(installiert).lastModified().addSecs(60);
    ASSERT_TRUE(installiert.setFileTime(spaeter, QFileDevice::FileModificationTime));
    installiert.close();
    EXPECT_EQ(arbeitssammlung(inst.sammlung()), arbeit);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_NE(a.readAll(), ersterStempel);
    jedesBuchHatInhalt(inst.sammlung());
}

TEST(Hilfesammlung, BaumDesBausWirdSelbstBenutzt) { EXPECT_EQ(arbeitssammlung(bausammlung()), bausammlung()); }
