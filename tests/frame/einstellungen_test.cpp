// "&Laden" and "S&peichern" in the frame: the file dialogs, what a file
// brings back, the windows reopened and tiled, and every failure.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

#include "core/zahlen.h"
#include "datei/einstellungsdatei.h"
#include "frame/MainFrm.h"
#include "frame/Oru.h"
#include "frame/einstellungen.h"
#include "frame/rueckgaengig.h"
#include "frame/zuletzt.h"
#include "platform/dialogdienst.h"
#include "plots/Kindfenster.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

constexpr int LADEN_ID = 57601;
constexpr int SPEICHERN_ID = 57603;
constexpr int SATZ1_AKTIV_ID = 32831;
constexpr int SATZ2_AKTIV_ID = 138;
constexpr int RUECKGAENGIG_ID = 32970;
const QString FILTER = QStringLiteral("Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||");
const QString TITEL = QStringLiteral("QOR: Fehleingabe!");

// The file image of everything a settings file holds.
std::vector<char> bild(CMainFrame& rahmen) {
    return schreibeEinstellungen(
        {rahmen.saetze(), rahmen.ausgabeoptionen(), rahmen.komplexoptionen(), rahmen.fenster().offen});
}

struct Rahmen {
    Rahmen() {
        Rahmenprobe::dialogeMerken(rahmen, dialoge);
        rahmen.resize(1200, 900);
        rahmen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
    }
    std::vector<char> zustand() { return bild(rahmen); }
    void speichern(const QString& pfad) {
        antworten.dateiBeantworten(pfad);
        rahmen.befehl(SPEICHERN_ID);
    }
    void laden(const QString& pfad) {
        antworten.dateiBeantworten(pfad);
        rahmen.befehl(LADEN_ID);
    }
    // Window numbers 1..7 in the order they were created.
    std::vector<int> fenster() {
        std::vector<int> n;
        for (QMdiSubWindow* f : rahmen.arbeitsflaeche()->subWindowList(QMdiArea::CreationOrder)) {
            n.push_back(fensternummer(static_cast<CKindfenster*>(f)->art()));
        }
        return n;
    }
    Antwortvorrat antworten;
    CMainFrame rahmen;
    std::vector<QString> dialoge;
};

std::vector<char> lies(const QString& pfad) {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray b = datei.readAll();
    return {b.begin(), b.end()};
}

void schreibe(const QString& pfad, const std::vector<char>& daten) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(daten.data(), static_cast<qint64>(daten.size()));
}

// The image with the change flags blanked: loading raises them and the
// computation clears them again for the active sets.
std::vector<char> ohneFlaggen(std::vector<char> bild) {
    std::vector<int> flaggen = {158, 159};
    for (int i = 0; i < 8; ++i) {
        flaggen.push_back(62 + 10 * i);  // modulator blocks
        flaggen.push_back(160 + 15 * i); // demodulator blocks
    }
    for (int i = 0; i < 4; ++i) {
        flaggen.push_back(144 + 3 * i); // band blocks
    }
    for (int k : flaggen) {
        std::fill_n(bild.begin() + static_cast<std::ptrdiff_t>(k) * SLOTBREITE, SLOTBREITE, 'F');
    }
    return bild;
}

Meldungsanfrage dateifehler(const QString& text) { return {text, TITEL, Symbol::Ausrufezeichen, Knoepfe::Ok}; }

Meldungsanfrage keineEinstellungsdatei(const QString& pfad, const char* grund) {
    return dateifehler(QStringLiteral("Keine Einstellungsdatei:\n%1\n%2\nDie Einstellungen bleiben unverändert.")
                           .arg(pfad, QString::fromUtf8(grund)));
}

// A state far from the start-up one, with values that do not fit two digits.
void unbequemerZustand(CMainFrame& r) {
    r.befehl(32815); // F8: FM
    Parametersaetze& s = r.saetze();
    s[0].modulator.traegerfrequenz = 55.4F;
    s[0].modulator.traegerphase = 123;
    s[0].demodulator.phasenabweichung = -180;
    s[0].demodulator.frequenzabweichung = 1.23F;
    s[0].koeffizienten.amplitude[3] = 0.1F;
    s[0].koeffizienten.frequenz[3] = 1e-5F;
    s[1].gaussbandpass.bandbreite = 3.4e38F;
    s[1].aktiv = 1;
    r.ausgabeoptionen()[2].abszisseMax = 0.25F;
    r.ausgabeoptionen()[0].reserve1 = 17;
    r.komplexoptionen()[1].maxBetrag = 10.7F;
    r.schliesseAlleFenster();
    for (int n : {0, 2, 5}) {
        r.oeffneFenster(n);
    }
}

} // namespace

TEST(Einstellungen, DateidialogeUndAbbruch) {
    Rahmen r;
    const std::vector<char> vorher = r.zustand();
    r.rahmen.befehl(SPEICHERN_ID);
    r.rahmen.befehl(LADEN_ID);
    const QString ordner = QDir::currentPath();
    EXPECT_EQ(r.antworten.dateianfragen,
              (std::vector<Dateianfrage>{{Dateidialogart::Speichern, QStringLiteral("Speichern"), FILTER, ordner},
                                         {Dateidialogart::Oeffnen, QStringLiteral("Laden"), FILTER, ordner}}));
    EXPECT_EQ(r.zustand(), vorher);
    EXPECT_TRUE(r.antworten.meldungen.empty());
    EXPECT_TRUE(r.dialoge.empty());
    EXPECT_TRUE(r.rahmen.letzteDatei().isEmpty());
}

// A name without a suffix gets ".qor", so that the file shows under the
// filter of "Laden"; a name with any suffix is kept as typed.
TEST(Einstellungen, SpeichernHaengtQorAn) {
    const struct {
        const char* eingabe;
        const char* datei;
    } faelle[] = {
        {"versuch3", "versuch3.qor"},
        {"versuch3.qor", "versuch3.qor"},
        {"versuch3.alt", "versuch3.alt"},
        {"versuch3.", "versuch3."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        QTemporaryDir ordner;
        Rahmen r;
        r.speichern(ordner.filePath(QString::fromUtf8(f.eingabe)));
        const QString pfad = ordner.filePath(QString::fromUtf8(f.datei));
        EXPECT_TRUE(QFileInfo(pfad).isFile());
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QString::fromUtf8(f.datei)});
        EXPECT_EQ(r.rahmen.letzteDatei(), pfad);
        EXPECT_TRUE(r.antworten.meldungen.empty());
    }
}

// Every slot comes back: the whole file image of the loaded state is the
// saved one, the awkward values included exactly.
TEST(Einstellungen, SpeichernUndLadenBringtJedenSlotZurueck) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("versuch.qor"));
    Rahmen r;
    unbequemerZustand(r.rahmen);
    const std::vector<char> gespeichert = r.zustand();
    r.speichern(pfad);
    EXPECT_EQ(r.rahmen.letzteDatei(), pfad);
    EXPECT_EQ(lies(pfad), gespeichert);
    EXPECT_TRUE(r.antworten.meldungen.empty());

    // Change things: another experiment, other windows, set 2 off.
    r.rahmen.befehl(32807);
    r.rahmen.oeffneFenster(6);
    r.rahmen.saetze()[1].aktiv = 0;
    ASSERT_NE(r.zustand(), gespeichert);
    const int versuch = r.rahmen.versuchNummer();
    r.dialoge.clear();

    r.laden(pfad);
    EXPECT_EQ(ohneFlaggen(r.zustand()), ohneFlaggen(gespeichert));
    EXPECT_EQ(r.rahmen.saetze()[0].modulator.traegerfrequenz, 55.4F);
    EXPECT_EQ(r.rahmen.saetze()[0].modulator.traegerphase, 123);
    EXPECT_EQ(r.rahmen.saetze()[1].gaussbandpass.bandbreite, 3.4e38F);
    EXPECT_EQ(r.rahmen.versuchNummer(), versuch);
    EXPECT_EQ(r.fenster(), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CParameterDlg")});
    // Computed afresh: the flags were raised and the driver cleared them.
    EXPECT_EQ(r.rahmen.saetze()[0].modulator.geaendert, 0);
    EXPECT_EQ(r.rahmen.saetze()[1].demodulator.geaendert, 0);
}

// The windows of the file, in their fixed order, one above the other over
// the whole area; a window open now but not in the file is gone.
TEST(Einstellungen, FensterWiederGeoeffnetUndUntereinander) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fenster.qor"));
    Rahmen r;
    CMainFrame& f = r.rahmen;
    for (int n : {5, 2, 0}) { // opened in another order than the windows'
        f.oeffneFenster(n);
    }
    r.speichern(pfad);
    f.schliesseAlleFenster();
    f.oeffneFenster(1);
    f.oeffneFenster(BESSELFENSTER);
    r.laden(pfad);
    EXPECT_EQ(r.fenster(), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(f.fenster().offen, (std::array<std::int32_t, 7>{1, 0, 1, 0, 0, 1, 0}));
    const QRect flaeche = f.arbeitsflaeche()->viewport()->rect();
    int oben = 0;
    for (int n : {0, 2, 5}) {
        const QRect g = f.fenster().zeiger[n]->geometry();
        EXPECT_EQ(g.left(), 0) << n;
        EXPECT_EQ(g.width(), flaeche.width()) << n;
        EXPECT_EQ(g.top(), oben) << n;
        EXPECT_NEAR(g.height(), flaeche.height() / 3, 1) << n;
        oben = g.bottom() + 1;
    }
    EXPECT_EQ(oben, flaeche.height());
}

TEST(Einstellungen, AktivierungFolgtDerDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("satz2.qor"));
    Rahmen r;
    r.rahmen.saetze()[0].aktiv = 0;
    r.rahmen.saetze()[1].aktiv = 1;
    r.speichern(pfad);
    r.rahmen.befehl(32806); // F1: set 1 alone
    r.laden(pfad);
    EXPECT_FALSE(r.rahmen.aktion(SATZ1_AKTIV_ID)->isChecked());
    EXPECT_TRUE(r.rahmen.aktion(SATZ2_AKTIV_ID)->isChecked());
}

// A file of one sequence or of several: the last sequence decides every
// field and the windows; a window open now but not in the file is gone.
TEST(Einstellungen, EineUndZweiFolgen) {
    QTemporaryDir ordner;
    Rahmen quelle;
    unbequemerZustand(quelle.rahmen);
    const std::vector<char> datei = quelle.zustand();
    Rahmen start;
    const std::vector<char> anfang = start.zustand();

    auto plus = [](std::vector<char> a, const std::vector<char>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto mitFenstern = [](std::vector<char> d, const char* offen) {
        for (int n = 0; n < 7; ++n) {
            const std::size_t k = static_cast<std::size_t>(342 + n) * SLOTBREITE;
            std::fill(d.begin() + static_cast<std::ptrdiff_t>(k), d.begin() + static_cast<std::ptrdiff_t>(k + SLOTBREITE), '\0');
            d[k] = offen[n];
        }
        return d;
    };
    struct Fall {
        const char* name;
        std::vector<char> inhalt;
        std::vector<char> erwartet; // the file image after loading
        std::vector<int> fenster;
    };
    const std::vector<char> zweite = mitFenstern(datei, "0100001");
    const Fall faelle[] = {
        {"genau eine Folge", datei, datei, {1, 3, 6}},
        {"zwei Folgen", plus(mitFenstern(anfang, "1000000"), zweite), zweite, {2, 7}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = ordner.filePath(QStringLiteral("datei.qor"));
        schreibe(pfad, fall.inhalt);
        Rahmen r;
        r.rahmen.oeffneFenster(3);
        r.laden(pfad);
        EXPECT_TRUE(r.antworten.meldungen.empty());
        EXPECT_EQ(ohneFlaggen(r.zustand()), ohneFlaggen(fall.erwartet));
        EXPECT_EQ(r.fenster(), fall.fenster);
        EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("signalwerk::CParameterDlg")});
    }
}

// A frame made by starteRahmen runs its modal dialogs itself. The
// parameter overview that loading shows is closed as soon as it is open,
// as a user would.
class ModaleSchliessen {
public:
    ModaleSchliessen() {
        QObject::connect(&zeit_, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
            }
        });
        zeit_.start(0);
    }

private:
    QTimer zeit_;
};

// The three ways to load a file: "&Laden", an entry of the files used last
// (the file was good when it went into the list) and the command line.
enum class Ladeweg { Menue, Zuletzt, Befehlszeile };

// What a way of loading left behind.
struct Ladespur {
    std::vector<char> vorher, nachher; // file images of the whole state
    std::vector<int> fenster;          // before and after, as by Rahmen::fenster
    std::vector<int> fensterNachher;
    std::vector<Meldungsanfrage> meldungen; // after the start-up guide
    std::vector<QString> dialoge;
    int schritteVorher = 0, schritteNachher = 0; // on the undo stack
};

QAction* zuletztEintrag(CMainFrame& rahmen, int n) {
    for (QAction* a : rahmen.menuBar()->actions().at(0)->menu()->actions()) {
        if (a->text().startsWith(QStringLiteral("&%1 ").arg(n))) {
            return a;
        }
    }
    return nullptr;
}

// Loads `daten` as the file `pfad` the way `weg` does; a frame of the menu
// and the list holds an awkward state with windows 1, 3 and 6 open.
Ladespur ladeAuf(Ladeweg weg, const QString& pfad, const std::vector<char>& daten) {
    Ladespur spur;
    if (weg == Ladeweg::Befehlszeile) {
        schreibe(pfad, daten);
        ModaleSchliessen schliesser;
        Antwortvorrat antworten;
        spur.vorher = bild(*starteRahmen(*qApp));
        antworten.meldungen.clear();
        auto rahmen = starteRahmen(*qApp, QFile::encodeName(pfad));
        spur.nachher = bild(*rahmen);
        spur.meldungen.assign(antworten.meldungen.begin() + 1, antworten.meldungen.end());
        spur.schritteNachher = rahmen->protokoll().stapel().count();
        return spur;
    }
    Rahmen r;
    unbequemerZustand(r.rahmen);
    if (weg == Ladeweg::Zuletzt) {
        r.speichern(pfad);
    }
    schreibe(pfad, daten);
    r.rahmen.befehl(32831); // set 1 "&aktiv" off: a step to undo
    spur.vorher = r.zustand();
    spur.fenster = r.fenster();
    spur.schritteVorher = r.rahmen.protokoll().stapel().count();
    r.dialoge.clear(); // those of the experiment
    if (weg == Ladeweg::Menue) {
        r.laden(pfad);
    } else if (QAction* eintrag = zuletztEintrag(r.rahmen, 1)) {
        eintrag->trigger();
    } else {
        ADD_FAILURE() << "kein Eintrag für " << pfad.toStdString();
    }
    spur.nachher = r.zustand();
    spur.fensterNachher = r.fenster();
    spur.meldungen = r.antworten.meldungen;
    spur.dialoge = r.dialoge;
    spur.schritteNachher = r.rahmen.protokoll().stapel().count();
    return spur;
}

// Plain text, garbage and cut-off or overlong files would read as a state
// of zeros with kinds out of range. Whichever way they come, each is
// refused with a message naming it and saying why, and nothing changes:
// not a value, not a window, not the undo history.
TEST(Einstellungen, KeineEinstellungsdateiAendertNichts) {
    QTemporaryDir ordner;
    std::vector<char> gut;
    {
        Rahmen r;
        gut = r.zustand();
    }
    auto mitSlot = [&gut](int k, const char* text) {
        std::vector<char> d = gut;
        std::fill_n(d.begin() + k * SLOTBREITE, SLOTBREITE, '\0');
        std::memcpy(d.data() + k * SLOTBREITE, text, std::strlen(text));
        return d;
    };
    const std::string text = "[Einstellungen]\nTraegerfrequenz=55\n";
    std::vector<char> muell(EINSTELLUNGSBYTES);
    for (std::size_t i = 0; i < muell.size(); ++i) {
        muell[i] = static_cast<char>(i % 255 + 1);
    }
    std::vector<char> ohneNull = gut;
    std::fill_n(ohneNull.begin() + 7 * SLOTBREITE, SLOTBREITE, '5');
    const struct {
        const char* name;
        std::vector<char> daten;
        const char* grund;
    } faelle[] = {
        {"leer", {}, "Die Datei ist leer."},
        {"Klartext", {text.begin(), text.end()}, "Die Datei ist 35 Bytes lang, eine Einstellungsdatei 11168 Bytes."},
        {"Müll", muell, "Eintrag 1 von 349 endet nicht mit einem Nullbyte."},
        {"abgeschnitten", {gut.begin(), gut.begin() + 100 * SLOTBREITE + 7},
         "Die Datei ist 3207 Bytes lang, eine Einstellungsdatei 11168 Bytes."},
        {"zu lang", [&] { auto d = gut; d.insert(d.end(), gut.begin(), gut.begin() + 10 * SLOTBREITE); return d; }(),
         "Die Datei ist 11488 Bytes lang, eine Einstellungsdatei 11168 Bytes."},
        {"Slot ohne Nullbyte", ohneNull, "Eintrag 8 von 349 endet nicht mit einem Nullbyte."},
        {"Demodulationsart 9", mitSlot(167, "9"),
         "Die Demodulationsart von Parametersatz 1 ist 9, möglich sind 0 bis 3."},
    };
    for (Ladeweg weg : {Ladeweg::Menue, Ladeweg::Zuletzt, Ladeweg::Befehlszeile}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + ", Weg " + std::to_string(static_cast<int>(weg)));
            const QString pfad = ordner.filePath(QStringLiteral("kaputt.qor"));
            const Ladespur spur = ladeAuf(weg, pfad, f.daten);
            EXPECT_EQ(spur.meldungen, std::vector<Meldungsanfrage>{keineEinstellungsdatei(pfad, f.grund)});
            EXPECT_EQ(spur.nachher, spur.vorher);
            EXPECT_EQ(spur.fensterNachher, spur.fenster);
            EXPECT_TRUE(spur.dialoge.empty());
            EXPECT_EQ(spur.schritteNachher, spur.schritteVorher);
        }
    }
}

// A window flag other than 0 and 1 in a file opens the window, and the
// table holds 1 for it like for every open window.
TEST(Einstellungen, FensterflaggeAusserEinsOeffnet) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("flagge.qor"));
    Rahmen r;
    std::vector<char> d = r.zustand();
    std::strcpy(d.data() + 343 * SLOTBREITE, "-3");
    schreibe(pfad, d);
    r.laden(pfad);
    EXPECT_EQ(r.fenster(), std::vector<int>{2});
    EXPECT_EQ(r.rahmen.fenster().offen[1], 1);
    r.rahmen.aktualisiereBefehle();
    EXPECT_TRUE(r.rahmen.aktion(156)->isEnabled()); // "&Schließen" / window 2
}

// A file that is not there and a folder: each its own message, naming it;
// nothing changes.
TEST(Einstellungen, LadenNichtGefundenOderOrdner) {
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.qor"));
    const struct {
        QString pfad;
        QString meldung;
    } faelle[] = {
        {fehlt, QStringLiteral("Datei nicht gefunden:\n") + fehlt},
        {ordner.path(), QStringLiteral("Das ist ein Ordner, keine Datei:\n") + ordner.path()},
    };
    for (const auto& f : faelle) {
        Rahmen r;
        unbequemerZustand(r.rahmen);
        const std::vector<char> vorher = r.zustand();
        r.dialoge.clear();
        r.laden(f.pfad);
        EXPECT_EQ(r.antworten.meldungen, std::vector<Meldungsanfrage>{dateifehler(f.meldung)});
        EXPECT_EQ(r.zustand(), vorher);
        EXPECT_EQ(r.fenster(), (std::vector<int>{1, 3, 6}));
        EXPECT_TRUE(r.dialoge.empty());
        EXPECT_EQ(r.rahmen.letzteDatei(), f.pfad);
    }
}

// A folder no file can be made in: nothing is written, nothing changes.
TEST(Einstellungen, SpeichernInUnbeschreibbarenOrdner) {
    QTemporaryDir ordner;
    const QString keinOrdner = ordner.filePath(QStringLiteral("datei"));
    schreibe(keinOrdner, {'x'});
    for (const QString& pfad : {keinOrdner + QStringLiteral("/versuch.qor"), QStringLiteral("/proc/versuch.qor"),
                                ordner.filePath(QStringLiteral("fehlt/versuch.qor")), ordner.path()}) {
        Rahmen r;
        const std::vector<char> vorher = r.zustand();
        r.speichern(pfad);
        EXPECT_EQ(r.antworten.meldungen, std::vector<Meldungsanfrage>{dateifehler(QStringLiteral("Fehler beim Speichern der Datei"))})
            << pfad.toStdString();
        EXPECT_FALSE(QFileInfo(pfad).isFile()) << pfad.toStdString();
        EXPECT_EQ(r.zustand(), vorher);
    }
}

// The disk runs full while the file is written: the message, and the file
// saved before is still there, byte for byte, with nothing left beside it.
TEST(Einstellungen, SchreibfehlerLaesstDieAlteDateiStehen) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.qor"));
    Rahmen r;
    r.speichern(pfad);
    const std::vector<char> alt = lies(pfad);
    ASSERT_EQ(alt.size(), EINSTELLUNGSBYTES);

    unbequemerZustand(r.rahmen);
    // Files of this process may grow to 1000 bytes only; a longer write
    // fails with EFBIG instead of ending the process.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = vorher;
    knapp.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    r.speichern(pfad);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    EXPECT_EQ(r.antworten.meldungen, std::vector<Meldungsanfrage>{dateifehler(QStringLiteral("Fehler beim Speichern der Datei"))});
    EXPECT_EQ(lies(pfad), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.qor")});

    // With room again the same save goes through and replaces it.
    r.antworten.meldungen.clear();
    r.speichern(pfad);
    EXPECT_TRUE(r.antworten.meldungen.empty());
    EXPECT_EQ(lies(pfad), r.zustand());
}

// "signalwerk DATEI.qor": the first argument after the program's name, byte
// for byte, whatever character set its name is in.
TEST(Befehlszeile, DateiIstDasErsteArgument) {
    const struct {
        std::vector<const char*> argumente;
        QByteArray datei;
    } faelle[] = {
        {{"signalwerk"}, QByteArray()},
        {{"signalwerk", "versuch.qor"}, "versuch.qor"},
        {{"signalwerk", "/home/\xc3\xa4 b/x.qor", "y.qor"}, "/home/\xc3\xa4 b/x.qor"},
        {{"signalwerk", "l\xe4rm.qor"}, "l\xe4rm.qor"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(startdatei(static_cast<int>(f.argumente.size()), f.argumente.data()), f.datei)
            << f.argumente.back();
    }
}

// A name in Latin-1 on a system whose locale is UTF-8, as an older archive
// unpacks it: the file loads; one that is missing is named with the byte
// that is no UTF-8 shown as \xE4.
TEST(Befehlszeile, NameInLatin1) {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.path()) + "/l\xe4rm.qor";
    std::vector<char> gespeichert;
    {
        Rahmen r;
        unbequemerZustand(r.rahmen);
        gespeichert = r.zustand();
    }
    {
        FILE* f = std::fopen(pfad.constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(gespeichert.data(), 1, gespeichert.size(), f);
        std::fclose(f);
    }
    ModaleSchliessen schliesser;
    {
        Antwortvorrat antworten;
        const char* argv[] = {"signalwerk", pfad.constData()};
        auto rahmen = starteRahmen(*qApp, startdatei(2, argv));
        EXPECT_EQ(antworten.meldungen.size(), 1U); // the start-up guide alone
        EXPECT_EQ(ohneFlaggen(bild(*rahmen)), ohneFlaggen(gespeichert));
        // No QString leads back to the name: an entry for it in the files
        // used last could never be opened.
        for (const QString& eintrag : rahmen->zuletzt().dateien()) {
            EXPECT_FALSE(eintrag.contains(QStringLiteral("rm.qor"))) << eintrag.toStdString();
        }
    }
    {
        Antwortvorrat antworten;
        auto rahmen = starteRahmen(*qApp, QFile::encodeName(ordner.path()) + "/s\xfc\xdf.qor");
        ASSERT_EQ(antworten.meldungen.size(), 2U);
        EXPECT_EQ(antworten.meldungen[1],
                  dateifehler(QStringLiteral("Datei nicht gefunden:\n") + ordner.path() + QStringLiteral("/s\\xFC\\xDF.qor")));
    }
}

// The file named at start is loaded as "&Laden" loads it, after the start-up
// guide: a good file brings its state and windows back, as a step to undo;
// a missing file and a FIFO (which must not be waited for) give the load's
// message and leave the start-up state.
TEST(Befehlszeile, StartMitDatei) {
    QTemporaryDir ordner;
    const QString gut = ordner.filePath(QStringLiteral("gut.qor"));
    const QString fifo = ordner.filePath(QStringLiteral("fifo.qor"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::vector<char> bild;
    {
        Rahmen r;
        unbequemerZustand(r.rahmen);
        bild = r.zustand();
    }
    schreibe(gut, bild);

    ModaleSchliessen schliesser;

    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.qor"));
    const struct {
        QString datei;
        bool geladen;
        QString meldung;
    } faelle[] = {{gut, true, {}},
                  {fehlt, false, QStringLiteral("Datei nicht gefunden:\n") + fehlt},
                  {fifo, false, QStringLiteral("Datei kann nicht gelesen werden:\n") + fifo}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        Antwortvorrat antworten;
        auto rahmen = starteRahmen(*qApp, QFile::encodeName(f.datei));
        ASSERT_FALSE(antworten.meldungen.empty());
        EXPECT_EQ(antworten.meldungen[0].titel, QStringLiteral("Kurzanleitung QOR"));
        EXPECT_EQ(rahmen->letzteDatei(), f.datei);
        const std::vector<char> jetzt = schreibeEinstellungen(
            {rahmen->saetze(), rahmen->ausgabeoptionen(), rahmen->komplexoptionen(), rahmen->fenster().offen});
        if (f.geladen) {
            EXPECT_EQ(antworten.meldungen.size(), 1U);
            EXPECT_EQ(ohneFlaggen(jetzt), ohneFlaggen(bild));
            // The load is a step to undo, as from the menu: Ctrl+Z brings
            // the start-up values back.
            rahmen->befehl(RUECKGAENGIG_ID);
            EXPECT_EQ(rahmen->saetze()[0].modulator.traegerfrequenz, startwerte(1).modulator.traegerfrequenz);
            EXPECT_EQ(rahmen->saetze()[1].aktiv, 0);
        } else {
            const std::vector<Meldungsanfrage> danach(antworten.meldungen.begin() + 1, antworten.meldungen.end());
            EXPECT_EQ(danach, std::vector<Meldungsanfrage>{dateifehler(f.meldung)});
            EXPECT_EQ(rahmen->saetze()[1].aktiv, 0);
            for (std::int32_t offen : rahmen->fenster().offen) {
                EXPECT_EQ(offen, 0);
            }
        }
    }
}
