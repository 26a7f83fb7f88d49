#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QPushButton>

#include <algorithm>

#include "frame/MainFrm.h"
#include "animation/Komplexfenster.h"
#include "platform/zeichnen/zeichenflaechenwidget.h"
#include "plots/Spektrum.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

constexpr int OEFFNEN[] = {146, 147, 148, 149, 150, 151, 153};
constexpr int SCHLIESSEN[] = {155, 156, 157, 158, 159, 160, 161};

struct Rahmen {
    Rahmen() {
        Rahmenprobe::dialogeMerken(rahmen, dialoge);
        rahmen.resize(1200, 900);
        rahmen.show();
    }
    bool aktiv(int id) {
        rahmen.aktualisiereBefehle();
        return rahmen.aktion(id)->isEnabled();
    }
    // 'o' open, '-' closed, for windows 1..6 and Bessel
    std::string flaggen() {
        std::string s;
        for (std::int32_t f : rahmen.fenster().offen) {
            s += f == 1 ? 'o' : f == 0 ? '-' : '?';
        }
        return s;
    }
    CMainFrame rahmen;
    std::vector<QString> dialoge;
};

} // namespace

TEST(Fensterbefehle, OeffnenUndSchliessenJedesFensters) {
    const char* titel[] = {"Zeitsignal1", "Zeitsignal2", "Spektrum1", "Spektrum2",
                           "Fenster 5 : Zeigerdiagramm - Analytisches Signal von r(t)",
                           // the locus window puts its number before the title it is created with
                           "Fenster 6 : Ortskurve - Äquivalentes Tiefpaßsignal von r(t)", "Besselfunktionen"};
    Rahmen r;
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        EXPECT_TRUE(r.aktiv(OEFFNEN[n])) << n;
        EXPECT_FALSE(r.aktiv(SCHLIESSEN[n])) << n;
        r.rahmen.befehl(OEFFNEN[n]);
        ASSERT_EQ(r.rahmen.fenster().offen[n], 1) << n;
        QMdiSubWindow* f = r.rahmen.fenster().zeiger[n];
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(titel[n]));
        EXPECT_FALSE(f->windowIcon().isNull());
        EXPECT_FALSE(r.aktiv(OEFFNEN[n])) << n;
        EXPECT_TRUE(r.aktiv(SCHLIESSEN[n])) << n;
        // opening again neither creates nor moves it
        const QRect platz = f->geometry();
        r.rahmen.befehl(OEFFNEN[n]);
        EXPECT_EQ(r.rahmen.fenster().zeiger[n], f);
        EXPECT_EQ(f->geometry(), platz);
    }
    EXPECT_EQ(r.rahmen.arbeitsflaeche()->subWindowList().size(), FENSTERANZAHL);
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        r.rahmen.befehl(SCHLIESSEN[n]);
        EXPECT_EQ(r.rahmen.fenster().offen[n], 0);
        EXPECT_EQ(r.rahmen.fenster().zeiger[n], nullptr);
        r.rahmen.befehl(SCHLIESSEN[n]); // closing a closed window does nothing
    }
    EXPECT_EQ(r.rahmen.arbeitsflaeche()->subWindowList().size(), 0);
}

// Closed by its own close box: the window clears its own entry.
TEST(Fensterbefehle, EigenesSchliessfeldRaeumtDieTabelleAuf) {
    Rahmen r;
    r.rahmen.befehl(147);
    r.rahmen.befehl(148);
    r.rahmen.fenster().zeiger[1]->close();
    EXPECT_EQ(r.flaggen(), "--o----");
    EXPECT_EQ(r.rahmen.fenster().zeiger[1], nullptr);
    EXPECT_TRUE(r.aktiv(147));
    EXPECT_FALSE(r.aktiv(156));
    r.rahmen.arbeitsflaeche()->closeAllSubWindows();
    EXPECT_EQ(r.flaggen(), "-------");
    EXPECT_FALSE(r.aktiv(154));
}

TEST(Fensterbefehle, AlleOeffnenUndSchliessenFreigabe) {
    const struct {
        const char* offen; // windows to open first
        bool alleOeffnen;
        bool alleSchliessen; // also Verkleinern and Wiederherstellen
    } faelle[] = {
        {"", true, false},
        {"123456", false, true},
        {"B", true, true},
        {"1234567", false, true}, // "7" stands for Bessel
        {"12345", true, true},
    };
    for (const auto& f : faelle) {
        Rahmen r;
        for (const char* c = f.offen; *c; ++c) {
            r.rahmen.befehl(*c == 'B' || *c == '7' ? 153 : OEFFNEN[*c - '1']);
        }
        EXPECT_EQ(r.aktiv(145), f.alleOeffnen) << f.offen;
        for (int id : {154, 32848, 32849}) {
            EXPECT_EQ(r.aktiv(id), f.alleSchliessen) << f.offen << " " << id;
        }
        EXPECT_TRUE(r.aktiv(152));
        const bool angeordnet = *f.offen != '\0';
        for (int id : {57650, 57651, 57652}) {
            EXPECT_EQ(r.aktiv(id), angeordnet) << f.offen << " " << id;
        }
    }
}

TEST(Fensterbefehle, AlleOeffnenLaesstOffeneStehenUndZeigtDieUebersicht) {
    Rahmen r;
    r.rahmen.befehl(147);
    r.rahmen.befehl(150);
    QMdiSubWindow* zwei = r.rahmen.fenster().zeiger[1];
    QMdiSubWindow* fuenf = r.rahmen.fenster().zeiger[4];
    zwei->move(300, 200);
    const QRect platz = zwei->geometry();
    r.rahmen.befehl(145);
    EXPECT_EQ(r.flaggen(), "oooooo-");
    EXPECT_EQ(r.rahmen.fenster().zeiger[1], zwei);
    EXPECT_EQ(r.rahmen.fenster().zeiger[4], fuenf);
    EXPECT_EQ(zwei->geometry(), platz);
    EXPECT_EQ(r.dialoge, std::vector<QString>{"signalwerk::CParameterDlg"});
    r.rahmen.befehl(154);
    EXPECT_EQ(r.flaggen(), "-------");
}

TEST(Fensterbefehle, VerkleinernUndWiederherstellen) {
    Rahmen r;
    for (int id : {146, 148, 153}) {
        r.rahmen.befehl(id);
    }
    r.rahmen.fenster().zeiger[2]->showMinimized(); // minimised by the user
    r.rahmen.befehl(32848);
    for (int n : {0, 2, 6}) {
        EXPECT_TRUE(r.rahmen.fenster().zeiger[n]->isMinimized()) << n;
    }
    EXPECT_EQ(r.flaggen(), "o-o---o");
    r.rahmen.befehl(32849);
    for (int n : {0, 2, 6}) {
        EXPECT_FALSE(r.rahmen.fenster().zeiger[n]->isMinimized()) << n;
    }
}

TEST(Fensterbefehle, UntereinanderUndNebeneinander) {
    Rahmen r;
    for (int id : {146, 148, 151}) {
        r.rahmen.befehl(id);
    }
    const QRect flaeche = r.rahmen.arbeitsflaeche()->viewport()->rect();
    r.rahmen.befehl(57651);
    int oben = 0;
    for (int n : {0, 2, 5}) {
        const QRect g = r.rahmen.fenster().zeiger[n]->geometry();
        EXPECT_EQ(g.top(), oben) << n;
        EXPECT_EQ(g.width(), flaeche.width()) << n;
        oben = g.bottom() + 1;
    }
    EXPECT_EQ(oben, flaeche.height());
    r.rahmen.befehl(57652);
    int links = 0;
    for (int n : {0, 2, 5}) {
        const QRect g = r.rahmen.fenster().zeiger[n]->geometry();
        EXPECT_EQ(g.left(), links) << n;
        EXPECT_EQ(g.height(), flaeche.height()) << n;
        links = g.right() + 1;
    }
}

// Six windows form a grid in the order they were opened: three columns of
// two side by side, three rows of two one above the other. A minimised
// window keeps out of it.
TEST(Fensterbefehle, SechsFensterImGitter) {
    Rahmen r;
    for (int id : {151, 146, 147, 148, 149, 150, 153}) {
        r.rahmen.befehl(id);
    }
    r.rahmen.fenster().zeiger[BESSELFENSTER]->showMinimized();
    const QRect flaeche = r.rahmen.arbeitsflaeche()->viewport()->rect();
    const int reihenfolge[] = {5, 0, 1, 2, 3, 4};
    auto platz = [&](int i) { return r.rahmen.fenster().zeiger[reihenfolge[i]]->geometry(); };
    r.rahmen.befehl(57652);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(platz(i).left(), flaeche.width() * (i / 2) / 3) << i;
        EXPECT_EQ(platz(i).top(), flaeche.height() * (i % 2) / 2) << i;
    }
    r.rahmen.befehl(57651);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(platz(i).top(), flaeche.height() * (i / 2) / 3) << i;
        EXPECT_EQ(platz(i).left(), flaeche.width() * (i % 2) / 2) << i;
    }
    EXPECT_TRUE(r.rahmen.fenster().zeiger[BESSELFENSTER]->isMinimized());
}

// Opened one by one, the windows cascade: each one title bar below and to
// the right of the one before, at two thirds of the area, never smaller than
// its plot needs.
TEST(Fensterbefehle, NeueFensterKaskadieren) {
    Rahmen r;
    const QRect flaeche = r.rahmen.arbeitsflaeche()->viewport()->rect();
    QRect vorher;
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        r.rahmen.befehl(OEFFNEN[n]);
        const QMdiSubWindow* f = r.rahmen.fenster().zeiger[n];
        const QRect g = f->geometry();
        EXPECT_TRUE(flaeche.contains(g)) << n;
        EXPECT_GE(g.width(), std::min(f->sizeHint().width(), flaeche.width())) << n;
        EXPECT_GE(g.height(), std::min(f->sizeHint().height(), flaeche.height())) << n;
        EXPECT_GE(g.width(), flaeche.width() * 2 / 3) << n;
        if (n == 0) {
            EXPECT_EQ(g.topLeft(), QPoint(0, 0));
        } else {
            const int stufe = g.left() - vorher.left();
            EXPECT_GT(stufe, 10) << n;
            EXPECT_EQ(g.top() - vorher.top(), stufe) << n;
        }
        vorher = g;
    }
}

// The Bessel window opened by window 4's button leaves both of its buttons
// uncovered.
TEST(Fensterbefehle, BesselAusFenster4LaesstDessenKnoepfeFrei) {
    Rahmen r;
    for (int id : {146, 147, 148, 149}) {
        r.rahmen.befehl(id);
    }
    auto* spektrum = static_cast<CSpektrum2*>(r.rahmen.fenster().zeiger[3]);
    spektrum->anzeige()->besselknopf()->click();
    ASSERT_EQ(r.rahmen.fenster().offen[BESSELFENSTER], 1);
    const QWidget* flaeche = r.rahmen.arbeitsflaeche()->viewport();
    const QRect bessel = r.rahmen.fenster().zeiger[BESSELFENSTER]->geometry();
    EXPECT_TRUE(flaeche->rect().contains(bessel));
    for (const QPushButton* k : {spektrum->anzeige()->besselknopf(), spektrum->anzeige()->werteknopf()}) {
        const QRect knopf(flaeche->mapFromGlobal(k->mapToGlobal(QPoint(0, 0))), k->size());
        EXPECT_FALSE(bessel.intersects(knopf)) << k->text().toStdString();
    }
}

// The printer set-up sets up the printer and nothing else: a page set-up
// dialog, no print dialog.
TEST(Fensterbefehle, DruckereinrichtungIstDieSeiteneinrichtung) {
    Rahmen r;
    r.rahmen.befehl(57606);
    EXPECT_EQ(r.dialoge, std::vector<QString>{QStringLiteral("QPageSetupDialog")});
}

// Refresh invalidates and resets the measurement cursors; it never opens,
// closes or moves a window.
TEST(Fensterbefehle, AktualisierungSetztNurDieCursorZurueck) {
    Rahmen r;
    for (Ausgabeoptionen& o : r.rahmen.ausgabeoptionen()) {
        o.cursorSichtbar = 1;
    }
    r.rahmen.befehl(149);
    r.rahmen.alleFensterAktualisieren();
    EXPECT_EQ(r.flaggen(), "---o---");
    for (const Ausgabeoptionen& o : r.rahmen.ausgabeoptionen()) {
        EXPECT_EQ(o.cursorSichtbar, 0);
    }
}

// A change of a parameter set restarts the pictures of windows 5 and 6.
TEST(Fensterbefehle, AktualisierungBeginntDieZeigerbilderNeu) {
    Rahmen r;
    r.rahmen.befehl(150);
    r.rahmen.befehl(151);
    for (int n : {4, 5}) {
        auto* inhalt = qobject_cast<Komplexfenster*>(r.rahmen.fenster().zeiger[n]->widget());
        ASSERT_NE(inhalt, nullptr);
        inhalt->anordnen();
        EXPECT_FALSE(inhalt->anordnungFaellig());
    }
    r.rahmen.alleFensterAktualisieren();
    for (int n : {4, 5})
        EXPECT_TRUE(qobject_cast<Komplexfenster*>(r.rahmen.fenster().zeiger[n]->widget())->anordnungFaellig()) << n;
}

// The Bessel window shows no parameter set: refreshing all windows renews
// the images of windows 1 to 6 and leaves the Bessel picture as it is.
TEST(Fensterbefehle, AktualisierungLaesstDasBesselbildStehen) {
    Rahmen r;
    r.rahmen.befehl(OEFFNEN[0]);
    r.rahmen.befehl(OEFFNEN[6]);
    auto bild = [&r](int n) {
        auto* w = qobject_cast<ZeichenflaechenWidget*>(r.rahmen.fenster().zeiger[n]->widget());
        w->bildAktualisieren(); // what the next paint event does first
        return w->flaeche().bild().cacheKey();
    };
    const qint64 zeitfenster = bild(0);
    const qint64 bessel = bild(6);
    r.rahmen.alleFensterAktualisieren();
    EXPECT_NE(bild(0), zeitfenster);
    EXPECT_EQ(bild(6), bessel);
}
