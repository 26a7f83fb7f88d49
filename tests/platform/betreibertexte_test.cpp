// The site texts at run time: found in the system configuration folders
// (never the user's own), placeholders for an absent, partial or broken
// file, and the help pages filled from them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/betreibertexte.h"

using namespace signalwerk;

namespace {

// XDG_CONFIG_DIRS and XDG_CONFIG_HOME pointed at folders of the test for
// its lifetime.
struct Konfigordner {
    Konfigordner() : vorherDirs(qgetenv("XDG_CONFIG_DIRS")), vorherHome(qgetenv("XDG_CONFIG_HOME")) {
        QDir(system.path()).mkpath(QStringLiteral("Signalwerk"));
        QDir(eigener.path()).mkpath(QStringLiteral("Signalwerk"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(eigener.path()));
    }
    ~Konfigordner() {
        qputenv("XDG_CONFIG_DIRS", vorherDirs);
        qputenv("XDG_CONFIG_HOME", vorherHome);
    }
    QString datei() const { return system.filePath(QLatin1String(BETREIBERDATEI)); }
    void schreibe(const QByteArray& bytes, const QString& pfad) const {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir system, eigener;
    QByteArray vorherDirs, vorherHome;
};

QString vorgabe(Betreiberfeld f) {
    return QString::fromUtf8(BETREIBERSCHLUESSEL[static_cast<std::size_t>(f)].vorgabe);
}

} // namespace

TEST(Betreibertexte, DateiImSystemordner) {
    const struct {
        const char* fall;
        QByteArray bytes; // empty: no file at all
        QString institution, labor;
    } faelle[] = {
        {"keine Datei", {}, vorgabe(Betreiberfeld::Institution), vorgabe(Betreiberfeld::Labor)},
        {"vollständig", "[Betreiber]\ninstitution = Hochschule Süd\nlabor = Funklabor\n",
         QStringLiteral("Hochschule Süd"), QStringLiteral("Funklabor")},
        {"teilweise", "labor = Funklabor\n", vorgabe(Betreiberfeld::Institution), QStringLiteral("Funklabor")},
        {"falsche Bytes", "institution = \xff\xfe\x00\x01\nlabor = Labor S\xfc" "d\n",
         vorgabe(Betreiberfeld::Institution), vorgabe(Betreiberfeld::Labor)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Konfigordner k;
        if (!f.bytes.isEmpty()) {
            k.schreibe(f.bytes, k.datei());
            EXPECT_EQ(betreiberdateipfad(), k.datei());
        } else {
            EXPECT_TRUE(betreiberdateipfad().isEmpty());
        }
        const Betreibertexte t = ladeBetreibertexte();
        EXPECT_EQ(QString::fromStdString(t[Betreiberfeld::Institution]), f.institution);
        EXPECT_EQ(QString::fromStdString(t[Betreiberfeld::Labor]), f.labor);
    }
}

// A user's own file does not count, and neither does anything at the path
// that is not a regular file (a FIFO would block the start).
TEST(Betreibertexte, NurDieRegulaereDateiDesSystems) {
    {
        Konfigordner k;
        k.schreibe("labor = Eigenes\n", k.eigener.filePath(QLatin1String(BETREIBERDATEI)));
        EXPECT_EQ(QString::fromStdString(ladeBetreibertexte()[Betreiberfeld::Labor]), vorgabe(Betreiberfeld::Labor));
    }
    {
        Konfigordner k;
        ASSERT_EQ(::mkfifo(QFile::encodeName(k.datei()).constData(), 0600), 0);
        EXPECT_TRUE(betreiberdateipfad().isEmpty());
        EXPECT_EQ(QString::fromStdString(ladeBetreibertexte()[Betreiberfeld::Labor]), vorgabe(Betreiberfeld::Labor));
    }
    {
        Konfigordner k;
        QDir().mkpath(k.datei());
        EXPECT_TRUE(betreiberdateipfad().isEmpty());
    }
}

TEST(Betreibertexte, SeitenBekommenDieTexteAlsHtml) {
    QByteArray seite = "<p>@BETREIBER_LABOR@ / @BETREIBER_ANSCHRIFT_EN@ / Version @SIGNALWERK_VERSION@</p>";
    const QString erwartet = QStringLiteral("<p>%1 / %2 / Version %3</p>")
                                 .arg(betreibertext(Betreiberfeld::Labor).toHtmlEscaped(),
                                      betreibertext(Betreiberfeld::AnschriftEn).toHtmlEscaped(), programmversion());
    EXPECT_EQ(QString::fromUtf8(mitBetreibertexten(seite)), erwartet);
    EXPECT_FALSE(programmversion().isEmpty());
    EXPECT_FALSE(vorgabe(Betreiberfeld::AnschriftEn).contains(QStringLiteral("Betreiber")))
        << "the English page must not show a German placeholder";
}

// Every placeholder the help pages carry is one the program fills: a page
// with a token the table does not know would show it raw.
TEST(Betreibertexte, JederPlatzhalterDerHilfeseitenWirdGefuellt) {
    const QString quellen =
        QFileInfo(QStringLiteral(SIGNALWERK_HILFESAMMLUNG)).absolutePath() + QStringLiteral("/quellen");
    QDirIterator seiten(quellen, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    int mitPlatzhalter = 0;
    while (seiten.hasNext()) {
        QFile seite(seiten.next());
        ASSERT_TRUE(seite.open(QIODevice::ReadOnly)) << seite.fileName().toStdString();
        const QByteArray roh = seite.readAll();
        mitPlatzhalter += roh.contains("@BETREIBER_") ? 1 : 0;
        const QByteArray gefuellt = mitBetreibertexten(roh);
        EXPECT_FALSE(QRegularExpression(QStringLiteral("@[A-Z_]+@")).match(QString::fromUtf8(gefuellt)).hasMatch())
            << seite.fileName().toStdString();
    }
    EXPECT_GT(mitPlatzhalter, 0) << "no page in " << quellen.toStdString();
}
