// The help window over the compiled help collection: the entry points, the
// keyword search with one and with several topics, missing files and
// topics, the one reused window, and the links of every page.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest/QTest>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest/QSignalSpy>

#include <QtHelp/QHelpContentModel>
#include <QtHelp/QHelpContentWidget>
#include <QtHelp/QHelpIndexWidget>
#include <QtHelp/QHelpEngine>
#include <QtHelp/QHelpIndexModel>

#include <QtHelp/QHelpEngineCore>
#include <QtHelp/QHelpFilterEngine>

#include "platform/hilfe/hilfe.h"
#include "platform/hilfe/hilfedateien.h"
#include "platform/hilfe/hilfefenster.h"
#include "platform/hilfe/volltextsuche.h"
#include "platform/betreibertexte.h"

using namespace signalwerk;

namespace {

QString sammlung() { return QStringLiteral(SIGNALWERK_HILFESAMMLUNG); }

// The engine over the build's collection, set up once.
QHelpEngineCore& engine() {
    static QHelpEngineCore* e = [] {
        auto* neu = new QHelpEngineCore(sammlung(), qApp);
        EXPECT_TRUE(neu->setupData()) << neu->error().toStdString();
        return neu;
    }();
    return *e;
}

Hilfeanfrage anfrage(const char* datei, Hilfeeinstieg einstieg, const char* stichwort = "", int kontext = -1) {
    return {QString::fromUtf8(datei), einstieg, QString::fromUtf8(stichwort), kontext};
}

QString seitentext(const QUrl& seite) {
    QUrl ohneAnker = seite;
    ohneAnker.setFragment({});
    return QString::fromUtf8(engine().fileData(ohneAnker));
}

bool hatAnker(const QString& html, const QString& anker) {
    return html.contains(QStringLiteral("name=\"%1\"").arg(anker)) || html.contains(QStringLiteral("id=\"%1\"").arg(anker));
}

// The page exists and, where the address names one, so does its anchor.
::testing::AssertionResult fuehrtZuSeite(const QUrl& seite) {
    const QString html = seitentext(seite);
    if (html.isEmpty()) {
        return ::testing::AssertionFailure() << "keine Seite " << seite.toString().toStdString();
    }
    if (seite.hasFragment() && !hatAnker(html, seite.fragment())) {
        return ::testing::AssertionFailure() << "kein Anker in " << seite.toString().toStdString();
    }
    return ::testing::AssertionSuccess();
}

struct Fensterprobe : ::testing::Test {
    void SetUp() override { setzeHilfesammlung(sammlung()); }
    void TearDown() override { setzeHilfesammlung({}); }
};

} // namespace

TEST(Hilfedateien, JedeDateiIstEinBuchDerSammlungMitInhaltsseite) {
    for (const Hilfedatei& d : HILFEDATEIEN) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(engine().registeredDocumentations().contains(QLatin1String(d.namensraum)));
        EXPECT_TRUE(fuehrtZuSeite(hilfeadresse(d, QLatin1String(d.inhalt))));
        EXPECT_EQ(hilfedatei(QString::fromLatin1(d.name).toUpper()), &d);
    }
    EXPECT_EQ(hilfedatei(QStringLiteral("Fehlt.hlp")), nullptr);
}

TEST(Hilfesuche, EinstiegeFuehrenZuDenSeitenIhrerDatei) {
    const struct {
        Hilfeanfrage anfrage;
        const char* seite; // the page reached; nullptr: several topics
    } faelle[] = {
        {anfrage("Qor.hlp", Hilfeeinstieg::Finder), "qthelp://de.signalwerk.qor/qor/index.html"},
        {anfrage("Qor_theo.hlp", Hilfeeinstieg::Inhalt), "qthelp://de.signalwerk.theorie/theorie/index.html"},
        {anfrage("Qor_vor.hlp", Hilfeeinstieg::Inhalt), "qthelp://de.signalwerk.vorbereitung/vorbereitung/index.html"},
        {anfrage("Qor_dur.hlp", Hilfeeinstieg::Inhalt), "qthelp://de.signalwerk.durchfuehrung/durchfuehrung/index.html"},
        // The dialogs ask for "Qor.HLP"; the case of the keyword does not matter.
        {anfrage("Qor.HLP", Hilfeeinstieg::Schluesselwort, "KANALMODELL"), "qthelp://de.signalwerk.qor/qor/dlg_kanal.html"},
        {anfrage("Qor.hlp", Hilfeeinstieg::Kontext, "", 634),
         "qthelp://de.signalwerk.qor/qor/dlg_ampmod.html#traegerfrequenz"},
        {anfrage("Qor.hlp", Hilfeeinstieg::Schluesselwort, "Trägerfrequenz"), nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anfrage.datei.toStdString() + " " + f.anfrage.schluesselwort.toStdString());
        const Hilfeziel ziel = suche(engine(), f.anfrage);
        EXPECT_TRUE(ziel.meldung.isEmpty()) << ziel.meldung.toStdString();
        if (f.seite != nullptr) {
            EXPECT_EQ(ziel.seite, QUrl(QString::fromUtf8(f.seite)));
            EXPECT_TRUE(fuehrtZuSeite(ziel.seite));
        } else {
            EXPECT_FALSE(ziel.seite.isValid());
            EXPECT_EQ(ziel.treffer.size(), 2);
        }
    }
}

TEST(Hilfesuche, FehlendesWirdAufDeutschGemeldet) {
    const struct {
        Hilfeanfrage anfrage;
        const char* meldung;
    } faelle[] = {
        {anfrage("Fehlt.hlp", Hilfeeinstieg::Inhalt), "Die Hilfedatei \u201eFehlt.hlp\u201c ist nicht vorhanden."},
        {anfrage("Qor.hlp", Hilfeeinstieg::Kontext, "", 9999),
         "Zum Hilfekontext 9999 gibt es in der Hilfedatei \u201eQor.hlp\u201c kein Thema."},
        {anfrage("Qor.hlp", Hilfeeinstieg::Schluesselwort, "Quadraturamplitudenmodulation"),
         "Zum Stichwort \u201eQuadraturamplitudenmodulation\u201c gibt es in der Hilfedatei \u201eQor.hlp\u201c kein "
         "Thema."},
        // A keyword of another file is not a topic of this one.
        {anfrage("Qor_theo.hlp", Hilfeeinstieg::Schluesselwort, "Multimedia Einstellungen"),
         "Zum Stichwort \u201eMultimedia Einstellungen\u201c gibt es in der Hilfedatei \u201eQor_theo.hlp\u201c kein "
         "Thema."},
    };
    for (const auto& f : faelle) {
        const Hilfeziel ziel = suche(engine(), f.anfrage);
        EXPECT_EQ(ziel.meldung, QString::fromUtf8(f.meldung));
        EXPECT_FALSE(ziel.seite.isValid());
    }
}

TEST_F(Fensterprobe, EinFensterFuerAlleAnfragen) {
    hilfe(nullptr, anfrage("Qor_theo.hlp", Hilfeeinstieg::Inhalt));
    Hilfefenster* fenster = Hilfefenster::vorhanden();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Signalwerk \u2013 Hilfe"));
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.theorie/theorie/index.html")));
    EXPECT_EQ(fenster->reiter(), Hilfefenster::INHALT);

    hilfe(nullptr, anfrage("Qor.HLP", Hilfeeinstieg::Schluesselwort, "Amplitudenmodulator"));
    EXPECT_EQ(Hilfefenster::vorhanden(), fenster);
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.qor/qor/dlg_ampmod.html")));
    EXPECT_EQ(fenster->reiter(), Hilfefenster::INDEX);
    EXPECT_EQ(fenster->indexfilter(), QStringLiteral("Amplitudenmodulator"));
    EXPECT_TRUE(fenster->treffer().isEmpty());

    // Several topics: the index at the text, the topics listed, no page.
    hilfe(nullptr, anfrage("Qor.hlp", Hilfeeinstieg::Schluesselwort, "Trägerfrequenz"));
    EXPECT_EQ(fenster->reiter(), Hilfefenster::INDEX);
    EXPECT_EQ(fenster->indexfilter(), QStringLiteral("Trägerfrequenz"));
    EXPECT_EQ(fenster->treffer(), (QStringList{QStringLiteral("Amplitudenmodulator"),
                                               QStringLiteral("Winkelmodulatoren (FM und PM)")}));
    EXPECT_FALSE(fenster->seite().isValid());

    hilfe(nullptr, anfrage("Qor.hlp", Hilfeeinstieg::Kontext, "", 618));
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.qor/qor/dlg_amdemod.html#zeitkonstante")));
    EXPECT_TRUE(fenster->meldung().isEmpty());

    // Links of a page, relative and into another file, lead there; back
    // returns.
    hilfe(nullptr, anfrage("Qor_dur.hlp", Hilfeeinstieg::Inhalt));
    fenster->folgeVerweis(QUrl(QStringLiteral("f05.html")));
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.durchfuehrung/durchfuehrung/f05.html")));
    fenster->folgeVerweis(QUrl(QStringLiteral("qthelp://de.signalwerk.qor/qor/fenster_spektrum.html#werte")));
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.qor/qor/fenster_spektrum.html#werte")));
    fenster->findChild<QTextBrowser*>()->backward();
    EXPECT_EQ(fenster->seite(), QUrl(QStringLiteral("qthelp://de.signalwerk.durchfuehrung/durchfuehrung/f05.html")));

    // A missing file: the message stands in the window, which stays open.
    hilfe(nullptr, anfrage("Fehlt.hlp", Hilfeeinstieg::Inhalt));
    EXPECT_EQ(Hilfefenster::vorhanden(), fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->meldung(), QStringLiteral("Die Hilfedatei \u201eFehlt.hlp\u201c ist nicht vorhanden."));
    EXPECT_FALSE(fenster->seite().isValid());
    fenster->close();
}

// F1 on a field: its section heading stands at the top of the page area,
// also for the last sections of a page, which need room below the end.
TEST_F(Fensterprobe, KontexthilfeZeigtDieUeberschriftOben) {
    struct Fall {
        int kontext;
        const char* ueberschrift;
    };
    const Fall faelle[] = {
        {618, "Zeitkonstante"},           // in the middle of its page
        {165, "Grenzfrequenz"},           // the last heading but the notes
        {182, "Betrag / Phasenverlauf"},  // the last section of its page
    };
    for (const Fall& f : faelle) {
        hilfe(nullptr, anfrage("Qor.hlp", Hilfeeinstieg::Kontext, "", f.kontext));
        Hilfefenster* fenster = Hilfefenster::vorhanden();
        ASSERT_NE(fenster, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(fenster->obersteZeile().toStdString(), f.ueberschrift) << f.kontext;
    }
    Hilfefenster::vorhanden()->close();
}

// Keywords of the theory that opened their page at its top or at a
// neighbour's section: the page area starts with their place, also when
// the page comes again after another one (with its figures laid out anew).
TEST_F(Fensterprobe, StichwortZeigtSeineStelleOben) {
    const struct {
        const char* stichwort;
        const char* oben; // how the top line starts
    } faelle[] = {
        {"Carson-Regel", "Bandbreite: die Carson-Regel"},
        {"Besselnullmethode", "Die Trägerlinie J0(η) verschwindet"}, // on the same page
        {"Synchrondemodulation", "Synchrondemodulation"},
        {"Besselnullmethode", "Die Trägerlinie J0(η) verschwindet"}, // the page loaded again
    };
    for (const auto& f : faelle) {
        hilfe(nullptr, anfrage("Qor_theo.hlp", Hilfeeinstieg::Schluesselwort, f.stichwort));
        Hilfefenster* fenster = Hilfefenster::vorhanden();
        ASSERT_NE(fenster, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(fenster->obersteZeile().startsWith(QString::fromUtf8(f.oben))) << f.stichwort << ": "
                                                                                   << fenster->obersteZeile().toStdString();
    }
    Hilfefenster::vorhanden()->close();
}

// What a reader expects of a help window: zoom that reaches the text and
// the pictures, printing of the page shown, Escape and Ctrl+W to close it.
TEST_F(Fensterprobe, LesebefehleWirkenAufDieSeite) {
    hilfe(nullptr, anfrage("Qor_theo.hlp", Hilfeeinstieg::Inhalt));
    Hilfefenster* fenster = Hilfefenster::vorhanden();
    ASSERT_NE(fenster, nullptr);
    auto* seite = fenster->findChild<QTextBrowser*>();
    auto ueberschriftgroesse = [seite] {
        QTextCursor c(seite->document());
        c.setPosition(1);
        return c.charFormat().fontPointSize();
    };
    const double normal = ueberschriftgroesse();
    ASSERT_GT(normal, 0.0);

    struct Zoom {
        QKeySequence taste;
        int stufe;
    };
    // shortcuts reach only the active window
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    const Zoom schritte[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                             {QKeySequence(Qt::CTRL | Qt::Key_Equal), 2},
                             {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1},
                             {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const Zoom& z : schritte) {
        QTest::keySequence(fenster, z.taste);
        EXPECT_EQ(fenster->zoomstufe(), z.stufe) << z.taste.toString().toStdString();
        EXPECT_NEAR(ueberschriftgroesse(), normal * (1.0 + 0.1 * z.stufe), 0.01) << z.taste.toString().toStdString();
    }
    for (int i = 0; i < 20; ++i) {
        fenster->zoome(1);
    }
    EXPECT_EQ(fenster->zoomstufe(), 10);
    EXPECT_NEAR(ueberschriftgroesse(), 2 * normal, 0.01);
    // the zoom stays with the next page, and its figures are handed to the
    // page smoothed to the pixels of their place, at every zoom
    fenster->folgeVerweis(QUrl(QStringLiteral("zsb.html")));
    EXPECT_NEAR(ueberschriftgroesse(), 2 * normal, 0.01);
    auto figur = [seite] {
        const QImage b = seite->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("am_zeit.png")))
                             .value<QImage>();
        return b.deviceIndependentSize().toSize();
    };
    EXPECT_EQ(figur(), QSize(1280, 800));
    fenster->zoome(-10);
    EXPECT_EQ(figur(), QSize(640, 400));

    // Printing: the print dialog answered through the seam; a PDF of the
    // page when it is accepted, nothing when it is cancelled.
    QTemporaryDir ordner;
    for (const bool annehmen : {true, false}) {
        const QString pdf = ordner.filePath(annehmen ? QStringLiteral("ja.pdf") : QStringLiteral("nein.pdf"));
        QPrinter drucker;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        fenster->seiteDrucken(drucker, [annehmen](QDialog& d) { d.done(annehmen ? QDialog::Accepted : QDialog::Rejected); });
        QFile datei(pdf);
        EXPECT_EQ(datei.open(QIODevice::ReadOnly), annehmen);
        if (annehmen) {
            EXPECT_TRUE(datei.read(4) == "%PDF");
        }
    }

    for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        hilfe(nullptr, anfrage("Qor_theo.hlp", Hilfeeinstieg::Inhalt));
        ASSERT_TRUE(fenster->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        QTest::keySequence(fenster, taste);
        EXPECT_FALSE(fenster->isVisible()) << taste.toString().toStdString();
    }
}

namespace {

QImage alsBild(const QVariant& v) {
    return v.typeId() == QMetaType::QPixmap ? v.value<QPixmap>().toImage() : v.value<QImage>();
}

// The sizes of the images a PDF carries (Qt writes each image's dictionary
// as plain text, only its pixels compressed).
QList<QSize> pdfBilder(const QByteArray& pdf) {
    static const QRegularExpression bild(
        QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
    QList<QSize> groessen;
    for (auto it = bild.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        groessen << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return groessen;
}

} // namespace

// A printed page shows its figures, not the stand-in of a picture that
// could not be loaded: the copy that is printed has every figure of the
// page with the figure's own pixels, and the PDF carries each of them as an
// image of that size.
TEST_F(Fensterprobe, GedruckteSeiteTraegtIhreAbbildungen) {
    hilfe(nullptr, anfrage("Qor_theo.hlp", Hilfeeinstieg::Inhalt));
    Hilfefenster* fenster = Hilfefenster::vorhanden();
    ASSERT_NE(fenster, nullptr);
    fenster->folgeVerweis(QUrl(QStringLiteral("zsb.html")));
    const QUrl seite = fenster->seite();
    QList<QImage> figuren;
    static const QRegularExpression bildquelle(QStringLiteral("<img src=\"([^\"]+)\""));
    QStringList namen;
    for (auto it = bildquelle.globalMatch(seitentext(seite)); it.hasNext();) {
        namen << it.next().captured(1);
        figuren << QImage::fromData(engine().fileData(seite.resolved(QUrl(namen.back()))));
        ASSERT_FALSE(figuren.back().isNull()) << namen.back().toStdString();
    }
    ASSERT_GE(figuren.size(), 2);

    const std::unique_ptr<QTextDocument> druck = fenster->druckfassung();
    for (qsizetype i = 0; i < namen.size(); ++i) {
        SCOPED_TRACE(namen[i].toStdString());
        const QImage gedruckt = alsBild(druck->resource(QTextDocument::ImageResource, QUrl(namen[i])));
        ASSERT_EQ(gedruckt.size(), figuren[i].size());
        EXPECT_TRUE(gedruckt.convertToFormat(QImage::Format_ARGB32) == figuren[i].convertToFormat(QImage::Format_ARGB32));
    }

    QTemporaryDir ordner;
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("zsb.pdf")));
    fenster->seiteDrucken(drucker, [](QDialog& d) { d.done(QDialog::Accepted); });
    QFile pdf(drucker.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QList<QSize> imPdf = pdfBilder(pdf.readAll());
    for (const QImage& figur : figuren) {
        EXPECT_TRUE(imPdf.contains(figur.size())) << figur.width() << "x" << figur.height();
    }
    for (const QSize& groesse : imPdf) {
        EXPECT_GT(groesse.width(), 16) << "ein Platzhalter statt einer Abbildung";
    }
    fenster->close();
}

// The finder: contents with every book, the index with the keywords.
namespace {

// The finder of the program's help, with contents and index made: both are
// made in the background after the window has set up.
void oeffneFinder(Hilfefenster*& fenster) {
    hilfe(nullptr, anfrage("Qor.hlp", Hilfeeinstieg::Finder));
    fenster = Hilfefenster::vorhanden();
    ASSERT_NE(fenster, nullptr);
    QHelpContentModel* inhalt = fenster->engine()->contentModel();
    QHelpIndexModel* index = fenster->engine()->indexModel();
    QSignalSpy inhaltFertig(inhalt, &QHelpContentModel::contentsCreated);
    QSignalSpy indexFertig(index, &QHelpIndexModel::indexCreated);
    if (inhalt->rowCount() == 0) {
        ASSERT_TRUE(inhaltFertig.wait(5000));
    }
    if (index->rowCount() == 0) {
        ASSERT_TRUE(indexFertig.wait(5000));
    }
    QApplication::processEvents();
}

} // namespace

TEST_F(Fensterprobe, FinderZeigtInhaltUndIndex) {
    Hilfefenster* fenster = nullptr;
    ASSERT_NO_FATAL_FAILURE(oeffneFinder(fenster));
    EXPECT_EQ(fenster->reiter(), Hilfefenster::INHALT);
    QHelpContentModel* inhalt = fenster->engine()->contentModel();
    QHelpIndexModel* index = fenster->engine()->indexModel();
    QStringList buecher;
    for (int i = 0; i < inhalt->rowCount(); ++i) {
        buecher << inhalt->contentItemAt(inhalt->index(i, 0))->title();
    }
    EXPECT_EQ(buecher.size(), int(HILFEDATEIEN.size()));
    EXPECT_TRUE(buecher.contains(QStringLiteral("Hilfe zu Signalwerk")));
    EXPECT_TRUE(buecher.contains(QStringLiteral("Kapitel 1: Theorie der analogen Modulationsverfahren")));
    EXPECT_TRUE(index->stringList().contains(QStringLiteral("Modulationsindex")));
    EXPECT_TRUE(index->stringList().contains(QStringLiteral("Amplitudenmodulator")));
    fenster->close();
}

// The contents as a reader uses them: one click on a title opens its page,
// and the panel shows every title whole, every level open.
TEST_F(Fensterprobe, InhaltOeffnetMitEinemKlickUndZeigtGanzeTitel) {
    Hilfefenster* fenster = nullptr;
    ASSERT_NO_FATAL_FAILURE(oeffneFinder(fenster));
    QHelpContentModel* modell = fenster->engine()->contentModel();
    QHelpContentWidget* inhalt = fenster->engine()->contentWidget();

    const QModelIndex buch = modell->index(1, 0);
    const QModelIndex kapitel = modell->index(0, 0, buch);
    inhalt->expand(buch);
    ASSERT_TRUE(kapitel.isValid());
    const QUrl ziel = modell->contentItemAt(kapitel)->url();
    ASSERT_NE(fenster->seite(), ziel);
    QTest::mouseClick(inhalt->viewport(), Qt::LeftButton, {}, inhalt->visualRect(kapitel).center());
    EXPECT_EQ(fenster->seite(), ziel);

    inhalt->expandAll();
    QApplication::processEvents();
    EXPECT_LE(static_cast<QAbstractItemView*>(inhalt)->sizeHintForColumn(0), inhalt->viewport()->width())
        << "ein Titel des Inhalts ist abgeschnitten";
    QHelpIndexWidget* stichwoerter = fenster->engine()->indexWidget();
    EXPECT_LE(stichwoerter->sizeHintForColumn(0), stichwoerter->viewport()->width())
        << "ein Stichwort ist abgeschnitten";
    fenster->close();
}

// The full-text search finds the German compounds by their first part and
// lists each page with its title and an excerpt as the window shows it: the
// site texts filled in.
TEST_F(Fensterprobe, VolltextsucheFindetWortanfaengeMitGefuelltenTexten) {
    hilfe(nullptr, anfrage("Qor.hlp", Hilfeeinstieg::Finder));
    Hilfefenster* fenster = Hilfefenster::vorhanden();
    ASSERT_NE(fenster, nullptr);
    const QString labor = betreibertext(Betreiberfeld::Labor);
    const struct {
        const char* eingabe;
        const char* seite; // a page that must be among the hits
        QString titel;     // its title in the list
        QString imAuszug;  // what its excerpt shows
    } faelle[] = {
        // only compounds there: "Besselfunktionen"
        {"Bessel", "qthelp://de.signalwerk.qor/qor/messcursor.html", QStringLiteral("Messcursor"),
         QStringLiteral("<b>Bessel</b>funktionen")},
        {"carson-regel", "qthelp://de.signalwerk.theorie/theorie/winkel.html",
         QStringLiteral("1.5 Winkelmodulation: FM und PM"), QStringLiteral("<b>Carson</b>-<b>Regel</b>")},
        // the page of the laboratory: name, title and text are site texts
        {"Laborversuchen", "qthelp://de.signalwerk.lehrsoftware/lehrsoftware/labor.html", labor,
         QStringLiteral("<b>Laborversuchen</b> im ") + labor.toHtmlEscaped()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        QSignalSpy gezeigt(fenster, &Hilfefenster::suchergebnisseGezeigt);
        fenster->sucheVolltext(QString::fromUtf8(f.eingabe));
        ASSERT_TRUE(gezeigt.wait(10000));
        EXPECT_EQ(fenster->reiter(), Hilfefenster::SUCHE);
        // the index may still be built at the first search: it runs again
        const QUrl seite(QString::fromUtf8(f.seite));
        Suchtreffer* liste = fenster->suchtreffer();
        if (!liste->seiten().contains(seite)) {
            ASSERT_TRUE(gezeigt.wait(20000));
        }
        const qsizetype i = liste->seiten().indexOf(seite);
        ASSERT_GE(i, 0) << liste->titel().join(u',').toStdString();
        EXPECT_EQ(liste->titel()[i], f.titel);
        EXPECT_TRUE(liste->auszuege()[i].contains(f.imAuszug)) << liste->auszuege()[i].toStdString();
        for (const QString& text : liste->titel() + liste->auszuege()) {
            EXPECT_FALSE(text.contains(QStringLiteral("BETREIBER")) || text.contains(QStringLiteral("@SIGNALWERK")))
                << text.toStdString();
        }
    }
    // a click on a title opens its page
    Suchtreffer* liste = fenster->suchtreffer();
    ASSERT_FALSE(liste->seiten().isEmpty());
    const QUrl erste = liste->seiten().front();
    QTextCursor titel(liste->document());
    while (titel.charFormat().anchorHref() != erste.toString() && !titel.atEnd()) {
        titel.movePosition(QTextCursor::NextCharacter);
    }
    titel.movePosition(QTextCursor::NextCharacter);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->cursorRect(titel).center());
    EXPECT_EQ(fenster->seite(), erste);

    // no word, no search: a word is asked for, at once
    QSignalSpy gezeigt(fenster, &Hilfefenster::suchergebnisseGezeigt);
    fenster->sucheVolltext(QStringLiteral(" -- "));
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(fenster->suchtreffer()->seiten().isEmpty());
    EXPECT_EQ(fenster->suchtreffer()->toPlainText(), QStringLiteral("Bitte geben Sie ein Suchwort ein."));
    // nothing found is said so
    fenster->sucheVolltext(QStringLiteral("Quadraturamplitudenmodulation"));
    ASSERT_TRUE(gezeigt.wait(10000));
    EXPECT_EQ(fenster->suchtreffer()->toPlainText(),
              QStringLiteral("Zu \u201eQuadraturamplitudenmodulation\u201c wurde keine Seite gefunden."));
    fenster->close();
}

// The excerpt of a hit: about one line around the first word found, cut
// between words, the beginnings found in bold, the page's text escaped.
TEST(Volltextsuche, AuszugUmDasErsteGefundeneWort) {
    const QString lang = QStringLiteral("Anfang ") + QString(QStringLiteral("wort ")).repeated(30) +
                         QStringLiteral("die Besselfunktionen J<n> und bessel ") + QString(QStringLiteral("rest ")).repeated(40);
    const struct {
        QString text;
        QStringList woerter;
        QString erwartet; // what the excerpt contains
        bool vorneGekuerzt, hintenGekuerzt;
    } faelle[] = {
        {lang, {QStringLiteral("bessel")}, QStringLiteral("die <b>Bessel</b>funktionen J&lt;n&gt; und <b>bessel</b> rest"), true,
         true},
        // a part inside a word is no beginning of a word
        {QStringLiteral("Nullstellen der Funktionen"), {QStringLiteral("stellen")}, QStringLiteral("Nullstellen der Funktionen"),
         false, false},
        // nothing found: the beginning of the page
        {lang, {QStringLiteral("Carson")}, QStringLiteral("Anfang wort"), false, true},
        // two words of a quotation, whatever the space between them
        {QStringLiteral("die Carson\nRegel gilt"), {QStringLiteral("carson regel")},
         QStringLiteral("die <b>Carson Regel</b> gilt"), false, false},
    };
    for (const auto& f : faelle) {
        const QString a = auszug(f.text, f.woerter);
        SCOPED_TRACE(a.toStdString());
        EXPECT_TRUE(a.contains(f.erwartet));
        EXPECT_EQ(a.startsWith(QStringLiteral("\u2026 ")), f.vorneGekuerzt);
        EXPECT_EQ(a.endsWith(QStringLiteral(" \u2026")), f.hintenGekuerzt);
        const QStringList woerter = f.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& w : QTextDocumentFragment::fromHtml(a).toPlainText().split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(w == QStringLiteral("\u2026") || woerter.contains(w)) << "zerschnitten: " << w.toStdString();
        }
    }
    EXPECT_EQ(suchwoerter(QStringLiteral("Carson-Regel \"Phasen  fehler\" J0")),
              (QStringList{QStringLiteral("Carson"), QStringLiteral("Regel"), QStringLiteral("Phasen fehler"),
                           QStringLiteral("J0")}));
    EXPECT_TRUE(volltextanfrage(QStringLiteral("  -- ")).isEmpty());
}

TEST_F(Fensterprobe, OhneSammlungMeldetDasFensterDieFehlendeHilfe) {
    Hilfefenster fenster(QStringLiteral("/gibt/es/nicht/signalwerk.qhc"));
    fenster.zeige(anfrage("Qor.hlp", Hilfeeinstieg::Finder));
    EXPECT_TRUE(fenster.meldung().startsWith(QStringLiteral("Die Hilfe ist nicht installiert")));
    EXPECT_FALSE(fenster.seite().isValid());
}

// Every link of every page, every entry of the contents and of the index
// reaches an existing page and anchor.
TEST(Hilfeverweise, AlleZieleExistieren) {
    QSet<QString> geprueft;
    auto pruefe = [&geprueft](const QUrl& ziel, const QString& von) {
        geprueft.insert(ziel.toString());
        EXPECT_TRUE(fuehrtZuSeite(ziel)) << "Verweis aus " << von.toStdString();
    };
    const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const Hilfedatei& d : HILFEDATEIEN) {
        const QList<QUrl> seiten = engine().files(QLatin1String(d.namensraum), QString(), QStringLiteral("html"));
        EXPECT_FALSE(seiten.isEmpty()) << d.name;
        for (const QUrl& seite : seiten) {
            const QString html = seitentext(seite);
            for (auto it = verweis.globalMatch(html); it.hasNext();) {
                const QString ziel = it.next().captured(1);
                if (ziel.startsWith(QLatin1String("http")) || ziel.startsWith(QLatin1String("mailto:"))) {
                    continue;
                }
                pruefe(seite.resolved(QUrl(ziel)), seite.toString());
            }
        }
    }
    for (const QString& stichwort : engine().filterEngine()->indices()) {
        for (const QHelpLink& l : engine().documentsForKeyword(stichwort)) {
            pruefe(l.url, QStringLiteral("Index: ") + stichwort);
        }
    }
    EXPECT_GT(geprueft.size(), 50);
}

namespace {

struct Ueberschrift {
    qsizetype anfang, ende;
    QString text;
};

QString klartext(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

QList<Ueberschrift> ueberschriften(const QString& html) {
    QList<Ueberschrift> liste;
    static const QRegularExpression kopf(QStringLiteral("<h([23])[^>]*>(.*?)</h\\1>"));
    for (auto it = kopf.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        liste.append({m.capturedStart(), m.capturedEnd(), klartext(m.captured(2))});
    }
    return liste;
}

// Where a page opens for an address: at its anchor, else at its top.
qsizetype einstieg(const QString& html, const QUrl& ziel) {
    if (!ziel.hasFragment()) {
        return 0;
    }
    for (const char* art : {"name", "id"}) {
        const qsizetype i = html.indexOf(QStringLiteral("%1=\"%2\"").arg(QLatin1String(art), ziel.fragment()));
        if (i >= 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

// A keyword opens its page where the page treats it: at the section whose
// heading names it, and in a section that mentions it whenever the page
// does. Keywords with a qualifier in brackets ("Bandbreite (Gaußbandpass)")
// name a field, whose anchor the link check covers.
TEST(Hilfeverweise, StichwoerterOeffnenIhrenAbschnitt) {
    int geprueft = 0;
    for (const QString& stichwort : engine().filterEngine()->indices()) {
        if (stichwort.contains(u'(')) {
            continue;
        }
        for (const QHelpLink& l : engine().documentsForKeyword(stichwort)) {
            SCOPED_TRACE((stichwort + QStringLiteral(" -> ") + l.url.toString()).toStdString());
            const QString html = seitentext(l.url);
            const qsizetype anfang = einstieg(html, l.url);
            ASSERT_GE(anfang, 0) << "kein Anker";
            const QList<Ueberschrift> koepfe = ueberschriften(html);
            // what the reader sees first: from the anchor (or the heading it
            // stands in) through the first heading at or after it, to the
            // heading after that
            const auto erster = std::find_if(koepfe.begin(), koepfe.end(),
                                             [anfang](const Ueberschrift& k) { return k.ende > anfang; });
            const qsizetype von = erster != koepfe.end() ? std::min(anfang, erster->anfang) : anfang;
            const qsizetype ersterKopf = erster != koepfe.end() ? std::max(anfang, erster->anfang) : anfang;
            const auto naechster = std::find_if(koepfe.begin(), koepfe.end(), [ersterKopf](const Ueberschrift& k) {
                return k.anfang > ersterKopf;
            });
            const qsizetype bis = naechster != koepfe.end() ? naechster->anfang : html.size();
            const auto benennt = std::find_if(koepfe.begin(), koepfe.end(), [&stichwort](const Ueberschrift& k) {
                return k.text.contains(stichwort, Qt::CaseInsensitive);
            });
            if (benennt != koepfe.end()) {
                EXPECT_TRUE(erster == benennt) << "öffnet nicht bei \"" << benennt->text.toStdString() << "\"";
            }
            if (klartext(html).contains(stichwort, Qt::CaseInsensitive)) {
                EXPECT_TRUE(klartext(html.mid(von, bis - von)).contains(stichwort, Qt::CaseInsensitive))
                    << "der Abschnitt nennt das Stichwort nicht";
            }
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 100);
}
