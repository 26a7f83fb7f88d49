// A window's picture and numbers out of the program: export, copy, print,
// driven by command id with the dialogs answered through the seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "animation/Komplexfenster.h"
#include "animation/Verlaufsscheibe.h"
#include "animation/Zeigerscheibe.h"
#include "dialogs/layout/stellgroessen.h"
#include "frame/MainFrm.h"
#include "frame/regler.h"
#include "platform/zeichnen/bildausgabe.h"
#include "platform/dialogdienst.h"
#include "plots/Achse1.h"
#include "plots/Plotanzeige.h"
#include "plots/Zeitsignal.h"
#include "tests/svginhalt.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

constexpr int BILD_EXPORTIEREN_ID = 32950;
constexpr int DATEN_EXPORTIEREN_ID = 32951;
constexpr int BILD_KOPIEREN_ID = 32952;
constexpr int DRUCKEN_ID = 57607;
constexpr int SATZ2_WIE_SATZ1_ID = 137;
constexpr int SATZ2_AKTIV_ID = 138;
constexpr int OEFFNEN[] = {146, 147, 148, 149, 150, 151, 153};

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both sets active (set 2 a copy of set 1, AM), the traces of windows 5
// and 6 shown, one window open and active with its picture painted.
struct Rahmen {
    explicit Rahmen(int n) : nummer(n) {
        Rahmenprobe::modalAusfuehren(rahmen) = [](QDialog& d) { d.setResult(QDialog::Rejected); };
        rahmen.komplexoptionen()[0].zeitverlauf = 1;
        rahmen.komplexoptionen()[1].zeitverlauf = 1;
        rahmen.resize(1200, 900);
        rahmen.show();
        rahmen.befehl(SATZ2_WIE_SATZ1_ID);
        rahmen.befehl(SATZ2_AKTIV_ID);
        rahmen.befehl(OEFFNEN[n]);
        fenster()->resize(640, 420);
        rahmen.arbeitsflaeche()->setActiveSubWindow(fenster());
        malen();
    }
    QMdiSubWindow* fenster() { return rahmen.fenster().zeiger[nummer]; }
    QWidget* inhaltsflaeche() { return fenster()->widget(); }
    void malen() {
        QCoreApplication::processEvents();
        if (auto* k = qobject_cast<Komplexfenster*>(inhaltsflaeche())) {
            if (k->anordnungFaellig())
                k->anordnen();
            for (Satz satz : {Satz::Eins, Satz::Zwei}) {
                if (!k->diagramm(satz).isHidden())
                    k->diagramm(satz).bildAktualisieren();
                if (!k->verlauf(satz).isHidden())
                    k->verlauf(satz).bildAktualisieren();
            }
        } else if (auto* z = qobject_cast<ZeichenflaechenWidget*>(inhaltsflaeche())) {
            z->bildAktualisieren();
        }
    }
    QString exportiere(const QString& pfad, int massstabWahl = -1) {
        Antwortvorrat antworten;
        antworten.dateiBeantworten(pfad);
        if (massstabWahl >= 0)
            antworten.auswahlBeantworten(massstabWahl);
        rahmen.befehl(BILD_EXPORTIEREN_ID);
        meldungen = antworten.meldungen;
        return pfad;
    }
    int nummer;
    CMainFrame rahmen;
    std::vector<Meldungsanfrage> meldungen;
};

const char* const NAMEN[] = {"Fenster 1", "Fenster 2", "Fenster 3", "Fenster 4", "Fenster 5", "Fenster 6",
                             "Bessel"};

// Strokes each window draws per set: both sets in their colours (set 1
// blue, set 2 red), the Bessel window its five functions; windows 5 and 6
// their trace panes' axes as lines, while their phasor panes are pictures
// (see ZeigerscheibenWieAufDemSchirm).
void pruefeStriche(int n, const Svginhalt& svg) {
    const auto striche = [&](const char* farbe) { return svg.striche.value(QString::fromLatin1(farbe)); };
    if (n < 4) {
        EXPECT_EQ(striche("#0000ff"), 1) << NAMEN[n];
        EXPECT_EQ(striche("#ff0000"), 1) << NAMEN[n];
    } else if (n < 6) {
        EXPECT_EQ(striche("#009b00"), 0) << NAMEN[n]; // colour 20 on white: no phasor as a line
        EXPECT_GE(striche("#000000"), 1) << NAMEN[n];
        EXPECT_EQ(svg.bilder.size(), 2U) << NAMEN[n];
    } else {
        for (const char* farbe : {"#ff0000", "#0000ff", "#00c800", "#960096", "#009696"})
            EXPECT_EQ(striche(farbe), 1) << farbe;
    }
}

} // namespace

// Every window kind in every format: the PNG at the window's size times
// the scale chosen, the SVG with the window's title and one stroke per set,
// the PDF with one page.
TEST(Export, JedesFensterInJedemFormat) {
    QTemporaryDir ordner;
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        Rahmen r(n);
        const QSize client = r.inhaltsflaeche()->size();
        const QString titel = r.fenster()->windowTitle();

        const QString png = r.exportiere(ordner.filePath(QStringLiteral("%1.png").arg(n)), 2);
        EXPECT_EQ(QImage(png).size(), client * 3) << NAMEN[n];

        const Svginhalt svg = liesSvg(inhalt(r.exportiere(ordner.filePath(QStringLiteral("%1.svg").arg(n)))));
        ASSERT_TRUE(svg.gueltig) << NAMEN[n];
        EXPECT_EQ(svg.titel, titel) << NAMEN[n];
        EXPECT_FALSE(svg.texte.isEmpty()) << NAMEN[n];
        pruefeStriche(n, svg);

        const QByteArray pdf = inhalt(r.exportiere(ordner.filePath(QStringLiteral("%1.pdf").arg(n))));
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << NAMEN[n];
        EXPECT_EQ(pdfSeiten(pdf), 1) << NAMEN[n];
        EXPECT_TRUE(r.meldungen.empty()) << NAMEN[n];
    }
}

// Windows 5 and 6 draw their phasors by exclusive-or: where two cross, or a
// phasor crosses an axis, the screen shows a third colour. SVG and PDF
// carry each phasor pane as its picture, so that they show what the screen
// shows.
TEST(Export, ZeigerscheibenWieAufDemSchirm) {
    QTemporaryDir ordner;
    for (int n : {4, 5}) {
        Rahmen r(n);
        auto* k = qobject_cast<Komplexfenster*>(r.inhaltsflaeche());
        ASSERT_NE(k, nullptr);
        const Svginhalt svg = liesSvg(inhalt(r.exportiere(ordner.filePath(QStringLiteral("%1.svg").arg(n)))));
        ASSERT_EQ(svg.bilder.size(), 2U) << NAMEN[n];
        const Bild bild = k->bild();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            const auto teil = std::find_if(bild.teile.begin(), bild.teile.end(), [&](const Bildteil& t) {
                return t.platz == k->diagramm(satz).geometry();
            });
            ASSERT_NE(teil, bild.teile.end());
            const QImage schirm = teilbild(*teil, 4).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(svg.bilder[index(satz)].convertToFormat(QImage::Format_RGB32), schirm) << NAMEN[n] << " Satz " << nummer(satz);
        }
    }
}

// The PNG at scale 1 is the screen's picture; the measurement cursor drawn
// into the screen since is not part of it.
TEST(Export, PngIstDasBildOhneCursor) {
    QTemporaryDir ordner;
    Rahmen r(0);
    auto* anzeige = qobject_cast<Plotanzeige*>(r.inhaltsflaeche());
    ASSERT_NE(anzeige, nullptr);
    r.rahmen.ausgabeoptionen()[0].cursorSetzen = 1;
    anzeige->neuZeichnen();
    anzeige->bildAktualisieren();
    const QImage schirm = anzeige->flaeche().bild();
    ASSERT_TRUE(anzeige->cursorAktiv());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(200, 150), anzeige->mapToGlobal(QPointF(200, 150)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(anzeige, &bewegung);
    ASSERT_NE(anzeige->flaeche().bild(), schirm);

    const QImage png(r.exportiere(ordner.filePath(QStringLiteral("ohne.png")), 0));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), schirm.convertToFormat(QImage::Format_RGB32));
}

namespace {

constexpr int UNTEREINANDER_ID = 57651;
constexpr int NEBENEINANDER_ID = 57652;

// Window 1 with the measurement cursor on and a reference cursor set by
// Shift + click at a quarter of its width.
struct RahmenMitBezug : Rahmen {
    RahmenMitBezug() : Rahmen(0) {
        rahmen.ausgabeoptionen()[0].cursorSetzen = 1;
        anzeige()->neuZeichnen();
        anzeige()->bildAktualisieren();
        const QPoint p(anzeige()->width() / 4, anzeige()->height() / 2);
        QTest::mouseMove(anzeige(), p);
        QTest::mouseClick(anzeige(), Qt::LeftButton, Qt::ShiftModifier, p);
    }
    Plotanzeige* anzeige() { return qobject_cast<Plotanzeige*>(inhaltsflaeche()); }
    // The client pixel column of logical x in the time mapping.
    int spalte(int x) {
        Zeichenflaeche m(anzeige()->size());
        abbildungZeit(m, m.clientgroesse(), ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
        return m.zuGeraet(QPoint(x, 0)).x();
    }
};

// The pixels of the reference cursor's grey in column x of the picture
// (at `massstab` image pixels per client pixel).
int grauImBild(const QImage& bild, int x, double massstab) {
    const QColor grau(90, 90, 90);
    int n = 0;
    const int spalte = static_cast<int>(x * massstab);
    for (int y = 0; y < bild.height(); ++y) {
        n += bild.pixelColor(spalte, y).rgb() == grau.rgb() ? 1 : 0;
    }
    return n;
}

const Stellgroesse& traegerfrequenz() {
    for (const Stellgroesse& g : stellgroessen()) {
        if (QString::fromUtf8(g.name) == QString::fromUtf8("Trägerfrequenz")) {
            return g;
        }
    }
    ADD_FAILURE();
    return stellgroessen()[0];
}

} // namespace

// The reference cursor stays on its sample through what the frame does to
// its window: tiling, a step of a slider in the "Regler" dock, a display
// option that keeps the time axis.
TEST(Export, BezugscursorUeberstehtDieBefehleDesRahmens) {
    const struct {
        const char* name;
        std::function<void(CMainFrame&)> tue;
    } faelle[] = {
        {"nebeneinander", [](CMainFrame& r) { r.befehl(NEBENEINANDER_ID); }},
        {"untereinander", [](CMainFrame& r) { r.befehl(UNTEREINANDER_ID); }},
        {"Reglerschritt",
         [](CMainFrame& r) {
             QSlider* schieber = r.regler().schieber(traegerfrequenz());
             ASSERT_NE(schieber, nullptr);
             schieber->setValue(schieber->value() + 1);
         }},
        {"anderes Signal",
         [](CMainFrame& r) {
             r.ausgabeoptionen()[0].signalwahl = 2; // r(t)
             r.fensterNeuZeichnen(0);
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RahmenMitBezug r;
        ASSERT_TRUE(r.anzeige()->bezug().has_value());
        const Cursorablesung vorher = *r.anzeige()->bezug();
        fall.tue(r.rahmen);
        r.malen();
        if (!r.anzeige()->bezug()) {
            ADD_FAILURE() << "the reference is gone";
            continue;
        }
        EXPECT_EQ(r.anzeige()->bezug()->index, vorher.index);
        EXPECT_EQ(r.anzeige()->bezug()->position, vorher.position);
        const QImage schirm = r.anzeige()->flaeche().bild();
        EXPECT_GT(grauImBild(schirm, r.spalte(vorher.x), schirm.width() / double(r.anzeige()->width())), 20);
    }
}

// The reference cursor is part of every picture taken out of the window:
// the PNG at any scale, the SVG, and the clipboard's image and SVG.
TEST(Export, BezugscursorIstImBild) {
    QTemporaryDir ordner;
    RahmenMitBezug r;
    ASSERT_TRUE(r.anzeige()->bezug().has_value());
    const int x = r.spalte(r.anzeige()->bezug()->x);
    r.malen();

    const QImage png(r.exportiere(ordner.filePath(QStringLiteral("bezug.png")), 0));
    ASSERT_FALSE(png.isNull());
    EXPECT_GT(grauImBild(png, x, 1), 20);
    const QImage doppelt(r.exportiere(ordner.filePath(QStringLiteral("doppelt.png")), 1));
    EXPECT_GT(grauImBild(doppelt, x, 2), 20);

    const Svginhalt svg = liesSvg(inhalt(r.exportiere(ordner.filePath(QStringLiteral("bezug.svg")))));
    EXPECT_EQ(svg.striche.value(QStringLiteral("#5a5a5a")), 1);

    QGuiApplication::clipboard()->clear();
    r.rahmen.befehl(BILD_KOPIEREN_ID);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(liesSvg(daten->data(QStringLiteral("image/svg+xml"))).striche.value(QStringLiteral("#5a5a5a")), 1);
    const QImage kopie = qvariant_cast<QImage>(daten->imageData());
    EXPECT_GT(grauImBild(kopie, x, kopie.width() / double(r.anzeige()->width())), 20);
}

TEST(Export, FehlerBeimSpeichernWirdGemeldet) {
    QTemporaryDir ordner;
    Rahmen r(2);
    r.exportiere(ordner.filePath(QStringLiteral("fehlt/bild.svg")));
    ASSERT_EQ(r.meldungen.size(), 1U);
    EXPECT_EQ(r.meldungen[0].text, QStringLiteral("Fehler beim Speichern der Datei"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("fehlt/bild.svg"))));

    // A cancelled scale writes nothing.
    r.exportiere(ordner.filePath(QStringLiteral("abgebrochen.png")));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("abgebrochen.png"))));
}

namespace {

std::vector<std::vector<double>> liesCsv(const QByteArray& daten, QStringList& kopf) {
    std::vector<std::vector<double>> zeilen;
    const QList<QByteArray> texte = daten.split('\n');
    kopf = QString::fromUtf8(texte.value(0)).split(u',');
    for (qsizetype i = 1; i < texte.size(); ++i) {
        if (texte[i].isEmpty())
            continue;
        std::vector<double> z;
        for (const QByteArray& feld : texte[i].split(','))
            z.push_back(std::strtod(feld.constData(), nullptr));
        zeilen.push_back(z);
    }
    return zeilen;
}

QByteArray datenexport(Rahmen& r, const QString& pfad, int filter = 0) {
    Antwortvorrat antworten;
    antworten.dateiBeantworten(pfad).filterBeantworten(filter);
    r.rahmen.befehl(DATEN_EXPORTIEREN_ID);
    r.meldungen = antworten.meldungen;
    return inhalt(pfad);
}

} // namespace

// The CSV of a time window: t in ms and both sets' samples, exactly the
// floats of the buffers, for the samples the window draws.
TEST(Export, ZeitfensterAlsCsv) {
    QTemporaryDir ordner;
    Rahmen r(0);
    r.rahmen.ausgabeoptionen()[0].signalwahl = 1; // s(t)
    r.rahmen.ausgabeoptionen()[0].abszisseMax = 1.0F;
    r.rahmen.saetze()[1].modulator.traegerfrequenz = 40.0F;
    r.rahmen.saetze()[1].modulator.geaendert = 1;
    QStringList kopf;
    const auto zeilen = liesCsv(datenexport(r, ordner.filePath(QStringLiteral("zeit.csv"))), kopf);
    EXPECT_EQ(kopf, QStringList({"t in ms", "s(t) Satz 1 in V", "s(t) Satz 2 in V"}));
    ASSERT_EQ(zeilen.size(), 2001U);
    const Parametersaetze& s = r.rahmen.saetze();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        ASSERT_EQ(zeilen[i].size(), 3U);
        EXPECT_EQ(static_cast<float>(zeilen[i][0]), static_cast<float>(double(s[0].signale.s.t[i]) * 1000.0)) << i;
        EXPECT_EQ(static_cast<float>(zeilen[i][1]), s[0].signale.s.wert[i]) << i;
        EXPECT_EQ(static_cast<float>(zeilen[i][2]), s[1].signale.s.wert[i]) << i;
    }
}

// The CSV of a spectrum window: the lines as drawn, two-sided with the
// conjugated mirror, in the representation shown.
TEST(Export, SpektrumfensterAlsCsv) {
    QTemporaryDir ordner;
    Rahmen r(2);
    Ausgabeoptionen& o = r.rahmen.ausgabeoptionen()[2];
    o.signalwahl = 1;   // S(f)
    o.darstellungI = 0; // normal
    o.abszisseMin = -120.0F;
    o.abszisseMax = 120.0F;
    const Parametersaetze& s = r.rahmen.saetze();
    QStringList kopf;

    o.darstellungII = 0; // komplex
    auto zeilen = liesCsv(datenexport(r, ordner.filePath(QStringLiteral("k.csv"))), kopf);
    EXPECT_EQ(kopf, QStringList({"f in kHz", "Re S(f) Satz 1 in V", "Im S(f) Satz 1 in V", "Re S(f) Satz 2 in V",
                                 "Im S(f) Satz 2 in V"}));
    ASSERT_EQ(zeilen.size(), 481U);
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        const auto& plus = zeilen[240 + k];
        const auto& minus = zeilen[240 - k];
        EXPECT_EQ(static_cast<float>(plus[0]), s[0].signale.S.f[k]);
        EXPECT_EQ(static_cast<float>(minus[0]), -s[0].signale.S.f[k]);
        for (int satz : {0, 1}) {
            const Linienspektrum& S = s[satz].signale.S;
            EXPECT_EQ(static_cast<float>(plus[1 + 2 * satz]), S.re[k]) << k;
            EXPECT_EQ(static_cast<float>(plus[2 + 2 * satz]), S.im[k]) << k;
            EXPECT_EQ(static_cast<float>(minus[1 + 2 * satz]), S.re[k]) << k;
            EXPECT_EQ(static_cast<float>(minus[2 + 2 * satz]), -S.im[k]) << k;
        }
    }

    o.darstellungII = 1; // Betrag, only the window's range
    o.abszisseMin = 0.0F;
    o.abszisseMax = 60.0F;
    zeilen = liesCsv(datenexport(r, ordner.filePath(QStringLiteral("b.csv"))), kopf);
    EXPECT_EQ(kopf, QStringList({"f in kHz", "|S(f)| Satz 1 in V", "|S(f)| Satz 2 in V"}));
    ASSERT_EQ(zeilen.size(), 121U);
    const Linienspektrum& S = s[0].signale.S;
    EXPECT_EQ(static_cast<float>(zeilen[100][1]), static_cast<float>(std::hypot(double(S.re[100]), double(S.im[100]))));
    EXPECT_EQ(zeilen[100][0], 50.0);
}

// The save dialog offers the form scripts read and the form a spreadsheet
// with German settings reads; neither writes a zero as "-0" (the imaginary
// parts of the mirrored lines).
TEST(Export, CsvFuerSkripteUndTabellenkalkulation) {
    struct Form {
        int filter;
        char trenner;
        char dezimal;
    };
    for (const Form form : {Form{0, ',', '.'}, Form{1, ';', ','}}) {
        SCOPED_TRACE(form.trenner);
        QTemporaryDir ordner;
        Rahmen r(2);
        Ausgabeoptionen& o = r.rahmen.ausgabeoptionen()[2];
        o.signalwahl = 1;   // S(f)
        o.darstellungI = 0; // normal, two-sided
        o.darstellungII = 0;
        o.abszisseMin = -60.0F;
        o.abszisseMax = 60.0F;
        Antwortvorrat antworten;
        antworten.dateiBeantworten(ordner.filePath(QStringLiteral("s.csv"))).filterBeantworten(form.filter);
        r.rahmen.befehl(DATEN_EXPORTIEREN_ID);
        ASSERT_EQ(antworten.dateianfragen.size(), 1U);
        EXPECT_EQ(antworten.dateianfragen[0].filter,
                  QString::fromUtf8("CSV-Dateien (*.csv)|*.csv|CSV für Tabellenkalkulation (;) (*.csv)|*.csv||"));
        const QList<QByteArray> zeilen = inhalt(ordner.filePath(QStringLiteral("s.csv"))).split('\n');
        ASSERT_GT(zeilen.size(), 200);
        EXPECT_EQ(zeilen[0].split(form.trenner).size(), 5);
        const Linienspektrum& S = r.rahmen.saetze()[0].signale.S;
        bool traegerGefunden = false;
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            if (zeilen[i].isEmpty())
                continue;
            const QList<QByteArray> felder = zeilen[i].split(form.trenner);
            ASSERT_EQ(felder.size(), 5) << zeilen[i].toStdString();
            for (const QByteArray& feld : felder) {
                EXPECT_NE(feld, "-0") << zeilen[i].toStdString();
                EXPECT_FALSE(feld.contains(form.dezimal == ',' ? '.' : ',')) << zeilen[i].toStdString();
            }
            const auto zahl = [&](int n) {
                return std::strtod(QByteArray(felder[n]).replace(',', '.').constData(), nullptr);
            };
            if (zahl(0) == 50.0) {
                ASSERT_EQ(S.re[100], 0.5F); // the carrier of the start-up values
                EXPECT_EQ(felder[1], form.dezimal == ',' ? "0,5" : "0.5");
                traegerGefunden = true;
            }
        }
        EXPECT_TRUE(traegerGefunden);
    }
}

// A range that holds no sample or line gives a word, not a file of a
// header alone.
TEST(Export, LeererBereichSagtEs) {
    QTemporaryDir ordner;
    Rahmen r(2);
    Ausgabeoptionen& o = r.rahmen.ausgabeoptionen()[2];
    o.darstellungI = 1; // one-sided: lines at 0, 0.5, 1, ... kHz
    o.abszisseMin = 0.1F;
    o.abszisseMax = 0.4F;
    const QString pfad = ordner.filePath(QStringLiteral("leer.csv"));
    datenexport(r, pfad);
    ASSERT_EQ(r.meldungen.size(), 1U);
    EXPECT_EQ(r.meldungen[0].text, QString::fromUtf8("Im gezeigten Bereich liegen keine Werte."));
    EXPECT_FALSE(QFile::exists(pfad));
}

TEST(Export, DatenNurFuerZeitUndSpektrum) {
    for (int n : {0, 1, 2, 3, 4, 5, 6}) {
        Rahmen r(n);
        r.rahmen.aktualisiereBefehle();
        EXPECT_EQ(r.rahmen.aktion(DATEN_EXPORTIEREN_ID)->isEnabled(), n < 4) << NAMEN[n];
        EXPECT_TRUE(r.rahmen.aktion(BILD_EXPORTIEREN_ID)->isEnabled()) << NAMEN[n];
        EXPECT_TRUE(r.rahmen.aktion(DRUCKEN_ID)->isEnabled()) << NAMEN[n];
    }
}

TEST(Export, KopierenLegtBildUndSvgAb) {
    Rahmen r(3);
    QGuiApplication::clipboard()->clear();
    r.rahmen.befehl(BILD_KOPIEREN_ID);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    ASSERT_TRUE(daten->hasImage());
    const QImage bild = qvariant_cast<QImage>(daten->imageData());
    // At the export's scale, or the screen's where that is finer.
    EXPECT_EQ(bild.size(), r.inhaltsflaeche()->size() * std::max(2.0, r.rahmen.devicePixelRatioF()));
    EXPECT_EQ(liesSvg(daten->data(QStringLiteral("image/svg+xml"))).titel, r.fenster()->windowTitle());
    EXPECT_EQ(r.rahmen.aktion(BILD_KOPIEREN_ID)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

// Printing through the print dialog onto a PDF printer gives one page.
TEST(Export, DruckenAufPdfDrucker) {
    QTemporaryDir ordner;
    Rahmen r(5);
    QPrinter& drucker = r.rahmen.drucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
    std::vector<QString> dialoge;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&dialoge](QDialog& d) {
        dialoge.push_back(d.metaObject()->className());
        d.setResult(QDialog::Accepted);
    };
    r.rahmen.befehl(DRUCKEN_ID);
    EXPECT_EQ(dialoge, std::vector<QString>{QStringLiteral("QPrintDialog")});
    // The print dialog offers the document name as file name: no ':' in it.
    EXPECT_EQ(drucker.docName(), QString::fromUtf8("Fenster 6 - Ortskurve - Äquivalentes Tiefpaßsignal von r(t)"));
    const QByteArray pdf = inhalt(drucker.outputFileName());
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfSeiten(pdf), 1);
}
