#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/MainFrm.h"

using namespace signalwerk;

namespace {

constexpr int OEFFNEN[] = {146, 147, 148, 149, 150, 151, 153};
constexpr int SCHLIESSEN[] = {155, 156, 157, 158, 159, 160, 161};

struct Rahmen {
    Rahmen() {
        rahmen.modalAusfuehren = [this](QDialog& d) { dialoge.push_back(d.metaObject()->className()); };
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
                           "Ortskurve - Äquivalentes Tiefpaßsignal von r(t)", "Besselfunktionen"};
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
