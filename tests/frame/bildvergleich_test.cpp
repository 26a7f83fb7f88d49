// The pictures of windows 1 to 4 and of the Bessel window for a fixed set of
// states (start-up, experiments, a loaded file, measurement cursors), pixel
// by pixel against the pictures in tests/frame/bilder. A change of the code
// that moves a single pixel of a plot shows here. After a deliberate change
// of the pictures, run the test once with SIGNALWERK_BILDER_SCHREIBEN=1 in
// the environment: it writes the pictures instead of comparing them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

constexpr int FENSTER[] = {0, 1, 2, 3, BESSELFENSTER};

struct Rahmen {
    Rahmen() {
        Rahmenprobe::modalAusfuehren(rahmen) = [](QDialog&) {};
        rahmen.resize(1200, 900);
        rahmen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
    }
    Plotanzeige& anzeige(int n) {
        rahmen.oeffneFenster(n);
        QMdiSubWindow* fenster = rahmen.fenster().zeiger[n];
        fenster->showNormal();
        fenster->resize(600, 420);
        auto* a = qobject_cast<Plotanzeige*>(fenster->widget());
        a->bildAktualisieren();
        return *a;
    }
    CMainFrame rahmen;
    Antwortvorrat antworten;
};

// Moves the window's measurement cursor to a fixed place and one step on
// with the arrow key. The picture is taken before another window takes the
// focus, which renews it without the cursor.
void cursorSetzen(Plotanzeige& a) {
    a.optionen().cursorSetzen = 1;
    a.neuZeichnen();
    a.bildAktualisieren();
    QTest::mouseMove(&a, QPoint(a.width() / 3, a.height() / 2));
    QTest::keyClick(&a, Qt::Key_Right);
}

struct Zustand {
    const char* name;
    std::function<void(Rahmen&)> herstellen;
    bool mitCursor = false;
};

const Zustand ZUSTAENDE[] = {
    {"start", [](Rahmen&) {}},
    {"f1", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_1); }},
    {"f3", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_3); }},
    {"f5", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_5); }},
    {"f7", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_7); }},
    {"f9", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_9); }},
    {"f11", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_11); }},
    {"datei",
     [](Rahmen& r) {
         // Experiment 8 with set 2 switched on beside it, saved and loaded
         // into a frame that starts afresh.
         QTemporaryDir ordner;
         const QString pfad = ordner.filePath("zustand.qor");
         {
             Rahmen quelle;
             quelle.rahmen.befehl(VERSUCH_8);
             quelle.rahmen.befehl(SATZ2_AKTIV);
             quelle.antworten.dateiBeantworten(pfad);
             quelle.rahmen.befehl(SPEICHERN);
         }
         r.antworten.dateiBeantworten(pfad);
         r.rahmen.befehl(LADEN);
     }},
    {"cursor", [](Rahmen&) {}, true},
    {"f4cursor", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_4); }, true},
    {"f10cursor", [](Rahmen& r) { r.rahmen.befehl(VERSUCH_10); }, true},
};

QString bildpfad(const char* zustand, int fenster) {
    return QDir(QStringLiteral(SIGNALWERK_BILDER)).filePath(QStringLiteral("%1_%2.png").arg(zustand).arg(fenster + 1));
}

// The first differing pixel, described; empty when the pictures are equal.
std::string unterschied(const QImage& ist, const QImage& soll) {
    if (ist.size() != soll.size())
        return "size " + std::to_string(ist.width()) + "x" + std::to_string(ist.height()) + " instead of " +
               std::to_string(soll.width()) + "x" + std::to_string(soll.height());
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

TEST(Bildvergleich, FensterbilderGleichenDenReferenzbildern) {
    const bool schreiben = qEnvironmentVariableIntValue("SIGNALWERK_BILDER_SCHREIBEN") == 1;
    for (const Zustand& z : ZUSTAENDE) {
        SCOPED_TRACE(z.name);
        Rahmen r;
        z.herstellen(r);
        for (int n : FENSTER) {
            SCOPED_TRACE(n + 1);
            Plotanzeige& a = r.anzeige(n);
            if (z.mitCursor)
                cursorSetzen(a);
            const QImage ist = a.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString pfad = bildpfad(z.name, n);
            if (schreiben) {
                ASSERT_TRUE(ist.save(pfad));
                continue;
            }
            const QImage soll = QImage(pfad).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(soll.isNull()) << pfad.toStdString();
            EXPECT_EQ(unterschied(ist, soll), "") << pfad.toStdString();
        }
    }
}

} // namespace
