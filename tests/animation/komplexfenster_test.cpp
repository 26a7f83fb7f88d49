// Windows 5 and 6 on the offscreen screen: layout, buttons, steps drawn in
// XOR, trace pixels and trace lines, scale changes and the locus warning.
// Timer messages are delivered by hand, so that every step is the test's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QTest>

#include <cmath>
#include <memory>
#include <set>

#include "animation/Komplexfenster.h"
#include "animation/Verlaufsscheibe.h"
#include "animation/Zeigerscheibe.h"
#include "plots/Achse1.h"
#include "platform/dialogdienst.h"
#include "tests/plots/testrahmen.h"

namespace signalwerk {
namespace {

struct Fenster {
    // Window 5 or 6 with the sets named active, laid out and painted once.
    Fenster(Fensterart art, bool aktiv1, bool aktiv2, Komplexoptionen o = {1, 2.0F, 1, 0, 0, 1}) {
        rahmen.satz(1).aktiv = aktiv1 ? 1 : 0;
        rahmen.satz(2).aktiv = aktiv2 ? 1 : 0;
        rahmen.komplex = {o, o};
        flaeche.resize(900, 700);
        if (art == Fensterart::Zeigerdiagramm)
            mdi = new CKomp(tabelle, rahmen);
        else
            mdi = new COrt(tabelle, rahmen);
        flaeche.addSubWindow(mdi);
        mdi->resize(820, 620);
        flaeche.show();
        mdi->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&flaeche));
        neu();
    }
    ~Fenster() { delete mdi; }

    Komplexfenster& inhalt() { return *static_cast<Komplexfenster*>(mdi->widget()); }
    Zeigerscheibe& diagramm(Satz satz) { return inhalt().diagramm(satz); }
    Verlaufsscheibe& verlauf(Satz satz) { return inhalt().verlauf(satz); }

    // The layout and the paints it asks for, now.
    void neu() {
        QCoreApplication::processEvents();
        if (inhalt().anordnungFaellig())
            inhalt().anordnen();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            if (!diagramm(satz).isHidden())
                diagramm(satz).bildAktualisieren();
            if (!verlauf(satz).isHidden())
                verlauf(satz).bildAktualisieren();
        }
    }
    void takt(int scheibe = 1) { inhalt().timernachricht(scheibe); }

    Testrahmen rahmen;
    Fenstertabelle tabelle;
    QMdiArea flaeche;
    CKindfenster* mdi = nullptr;
};

QPoint logisch(Zeigerpunkt p, float maxBetrag) {
    return {zeigerLogisch(p.real(), maxBetrag), zeigerLogisch(p.imag(), maxBetrag)};
}

// The client pixel where a diagram pane draws a value.
QPoint clientpunkt(const Zeigerscheibe& s, Zeigerpunkt p, float maxBetrag) {
    Zeichenflaeche f(s.size());
    abbildungMitte(f, s.size(), 10000, 10000);
    return f.zuGeraet(logisch(p, maxBetrag));
}

// Draws the moving part of the pane's picture once more in XOR, which
// removes it (window 6's carrier stands and stays).
void entferneBild(Zeigerscheibe& s, Fensterart art, float maxBetrag) {
    Zeichenflaeche& f = s.direkteFlaeche();
    abbildungMitte(f, s.size(), 10000, 10000);
    f.setzeRasteroperation(Rasteroperation::Xor);
    zeichneZeigerbild(f, s.kette(), art == Fensterart::Zeigerdiagramm ? Bildteile{} : Bildteile{false, false},
                      maxBetrag);
}

// The pixels where two images differ, above the readout row.
std::set<std::pair<int, int>> unterschiede(const QImage& a, const QImage& b, int readoutOben) {
    std::set<std::pair<int, int>> u;
    for (int y = 0; y < std::min(a.height(), readoutOben); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                u.insert({x, y});
    return u;
}

struct Xorfall {
    Fensterart art;
    Satz satz;
    bool aktiv1, aktiv2;
    QColor spurfarbe;
};

// Each step removes the previous picture exactly: after any number of steps
// the pane holds its axes plus the current picture, and with the trace on,
// exactly one pixel at every former tip, of the set's trace colour.
TEST(Komplexfenster, SchrittEntferntDasVorigeBildGenau) {
    const Xorfall faelle[] = {
        {Fensterart::Zeigerdiagramm, Satz::Eins, true, false, Farbtabelle[3]},
        {Fensterart::Zeigerdiagramm, Satz::Zwei, true, true, Farbtabelle[3]},
        {Fensterart::Ortskurve, Satz::Eins, true, true, Farbtabelle[3]},
        {Fensterart::Ortskurve, Satz::Zwei, false, true, Farbtabelle[20]},
    };
    for (const Xorfall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << (fall.art == Fensterart::Zeigerdiagramm ? "Fenster 5" : "Fenster 6")
                                        << " Satz " << nummer(fall.satz));
        Fenster w(fall.art, fall.aktiv1, fall.aktiv2, {0, 2.0F, 1, 1, 0, 1});
        Zeigerscheibe& s = w.diagramm(fall.satz);
        ASSERT_FALSE(s.isHidden());
        const int readout = s.height() - 2 * s.flaeche().textmetrik().hoehe;
        const QImage gemalt = s.flaeche().bild().copy();
        entferneBild(s, fall.art, 2.0F);
        const QImage achsen = s.flaeche().bild().copy();
        ASSERT_FALSE(unterschiede(gemalt, achsen, readout).empty()); // a picture was there
        entferneBild(s, fall.art, 2.0F);
        EXPECT_TRUE(unterschiede(gemalt, s.flaeche().bild(), readout).empty()); // XOR twice: the same

        std::set<std::pair<int, int>> spitzen;
        for (int i = 0; i < 40; ++i) {
            const QPoint p = clientpunkt(s, s.kette().spitze, 2.0F);
            spitzen.insert({p.x(), p.y()});
            // the buttons of pane 1 drive both sets while set 1 is active
            w.diagramm(fall.aktiv1 ? Satz::Eins : Satz::Zwei).knopf(Knopf::Step)->click();
            w.takt(fall.aktiv1 ? 1 : 3);
        }
        entferneBild(s, fall.art, 2.0F);
        const auto u = unterschiede(achsen, s.flaeche().bild(), readout);
        for (const auto& [x, y] : u) {
            EXPECT_TRUE(spitzen.count({x, y})) << x << "," << y;
            EXPECT_EQ(s.flaeche().clientpixel({x, y}), fall.spurfarbe) << x << "," << y;
        }
        EXPECT_GE(u.size(), 2u); // the tip has moved and left its pixels
    }
}

// Without the trace nothing but the picture changes.
TEST(Komplexfenster, OhneSpurBleibtNurDieAchse) {
    for (Fensterart art : {Fensterart::Zeigerdiagramm, Fensterart::Ortskurve}) {
        Fenster w(art, true, true, {0, 2.0F, 1, 0, 0, 1});
        Zeigerscheibe& s = w.diagramm(Satz::Eins);
        const int readout = s.height() - 2 * s.flaeche().textmetrik().hoehe;
        entferneBild(s, art, 2.0F);
        const QImage achsen = s.flaeche().bild().copy();
        entferneBild(s, art, 2.0F);
        w.diagramm(Satz::Eins).knopf(Knopf::Start)->click();
        for (int i = 0; i < 25; ++i)
            w.takt();
        entferneBild(s, art, 2.0F);
        EXPECT_TRUE(unterschiede(achsen, s.flaeche().bild(), readout).empty());
    }
}

// "Step" five times after a paint: t = 0.0002 .. 0.0010 ms on the screen.
TEST(Komplexfenster, FuenfEinzelschritteUndIhreZeit) {
    Fenster w(Fensterart::Zeigerdiagramm, true, false);
    Zeigerscheibe& s = w.diagramm(Satz::Eins);
    EXPECT_EQ(s.zeitanzeige(), "");
    s.flaeche().setzeAufzeichnung(true);
    QStringList gezeigt;
    for (int i = 0; i < 5; ++i) {
        s.knopf(Knopf::Step)->click();
        w.takt();
        w.takt(); // nothing more without another press
        gezeigt << s.zeitanzeige();
    }
    EXPECT_EQ(gezeigt, QStringList({"0.0002", "0.0004", "0.0006", "0.0008", "0.0010"}));
    QStringList texte;
    for (const Zeichenaufruf& a : s.flaeche().aufzeichnung())
        if (a.art == Zeichenart::Text)
            texte << a.text;
    EXPECT_EQ(texte.size(), 10); // seven blanks, then the number
    EXPECT_EQ(texte.front(), "       ");
    EXPECT_EQ(texte.back(), "0.0010");
    EXPECT_EQ(w.inhalt().schritte(Satz::Eins), 5);
}

// A run stops by itself after showing tick 999.
TEST(Komplexfenster, LaufEndetNachTakt999) {
    Fenster w(Fensterart::Ortskurve, true, false);
    w.diagramm(Satz::Eins).knopf(Knopf::Start)->click();
    w.inhalt().zustand().takt1 = 999;
    w.takt();
    EXPECT_EQ(w.diagramm(Satz::Eins).zeitanzeige(), "1.9980");
    EXPECT_EQ(w.inhalt().zustand().laeuft1, 0);
    w.takt();
    EXPECT_EQ(w.diagramm(Satz::Eins).zeitanzeige(), "1.9980");
}

// The panes by active sets; pane 3 has its own buttons and timer only when
// set 2 is alone.
TEST(Komplexfenster, ScheibenKnoepfeUndTimer) {
    {
        Fenster w(Fensterart::Zeigerdiagramm, true, true);
        const QSize g = w.inhalt().size();
        EXPECT_EQ(w.diagramm(Satz::Eins).geometry(), QRect(0, 0, g.width() / 2, g.height() / 2));
        EXPECT_EQ(w.verlauf(Satz::Zwei).geometry(), QRect(g.width() / 2, g.height() / 2, g.width() / 2, g.height() / 2));
        EXPECT_TRUE(w.diagramm(Satz::Eins).knopf(Knopf::Reset)->isVisible());
        EXPECT_FALSE(w.diagramm(Satz::Zwei).knopf(Knopf::Reset)->isVisible());
        EXPECT_TRUE(w.diagramm(Satz::Eins).timerLaeuft());
        EXPECT_FALSE(w.diagramm(Satz::Zwei).timerLaeuft());
        EXPECT_EQ(w.diagramm(Satz::Eins).timerperiode(), 191);
        EXPECT_EQ(w.diagramm(Satz::Eins).knopf(Knopf::Step)->geometry(), QRect(0, 75, 55, 25));
    }
    {
        Fenster w(Fensterart::Ortskurve, false, true, {0, 2.0F, 20, 0, 0, 1});
        EXPECT_TRUE(w.diagramm(Satz::Eins).isHidden());
        EXPECT_EQ(w.diagramm(Satz::Zwei).geometry(), QRect(QPoint(0, 0), w.inhalt().size()));
        EXPECT_TRUE(w.verlauf(Satz::Zwei).isHidden());
        EXPECT_TRUE(w.diagramm(Satz::Zwei).knopf(Knopf::Start)->isVisible());
        EXPECT_EQ(w.diagramm(Satz::Zwei).knopf(Knopf::Start)->objectName(), "185");
        EXPECT_TRUE(w.diagramm(Satz::Zwei).timerLaeuft());
        EXPECT_EQ(w.diagramm(Satz::Zwei).timerperiode(), 1);
        w.diagramm(Satz::Zwei).knopf(Knopf::Step)->click();
        w.takt(3);
        EXPECT_EQ(w.diagramm(Satz::Zwei).zeitanzeige(), "0.0020");
    }
}

// Set 1 switched off while the window is open: the layout hides pane 1 and
// must stop its timer too, or the hidden pane's messages use up every
// "Step" meant for set 2. Each message comes from a pane whose timer runs,
// the hidden one first, as the event loop may deliver them.
TEST(Komplexfenster, StepFuerSatz2NachdemSatz1AusGeht) {
    for (Fensterart art : {Fensterart::Zeigerdiagramm, Fensterart::Ortskurve}) {
        SCOPED_TRACE(art == Fensterart::Zeigerdiagramm ? "Fenster 5" : "Fenster 6");
        Fenster w(art, true, false);
        ASSERT_TRUE(w.diagramm(Satz::Eins).timerLaeuft());
        w.rahmen.satz(2).aktiv = 1;
        w.inhalt().ungueltig();
        w.neu();
        w.rahmen.satz(1).aktiv = 0;
        w.inhalt().ungueltig();
        w.neu();
        ASSERT_TRUE(w.diagramm(Satz::Eins).isHidden());
        EXPECT_FALSE(w.diagramm(Satz::Eins).timerLaeuft());
        EXPECT_TRUE(w.diagramm(Satz::Zwei).timerLaeuft());

        QStringList gezeigt;
        for (int i = 0; i < 5; ++i) {
            w.diagramm(Satz::Zwei).knopf(Knopf::Step)->click();
            for (Satz satz : {Satz::Eins, Satz::Zwei})
                if (w.diagramm(satz).timerLaeuft())
                    w.takt(w.diagramm(satz).scheibe());
            gezeigt << w.diagramm(Satz::Zwei).zeitanzeige();
        }
        EXPECT_EQ(gezeigt.join(' ').toStdString(), art == Fensterart::Zeigerdiagramm
                                                      ? "0.0002 0.0004 0.0006 0.0008 0.0010"
                                                      : "0.0020 0.0040 0.0060 0.0080 0.0100");
    }
}

// Window 6's trace pane shows its last time label ("2.0") and "[t in ms]"
// whole, at the size the window opens with and larger or smaller.
TEST(Komplexfenster, OrtsverlaufZeigtDieLetztenBeschriftungenGanz) {
    for (QSize groesse : {QSize(820, 620), QSize(940, 620), QSize(560, 420), QSize(1300, 800)}) {
        SCOPED_TRACE(testing::Message() << groesse.width() << "x" << groesse.height());
        Fenster w(Fensterart::Ortskurve, true, false);
        w.mdi->resize(groesse);
        w.neu();
        Verlaufsscheibe& v = w.verlauf(Satz::Eins);
        v.flaeche().setzeAufzeichnung(true);
        v.neuZeichnen();
        v.bildAktualisieren();
        QStringList gefunden;
        for (const Zeichenaufruf& a : v.flaeche().aufzeichnung()) {
            if (a.art != Zeichenart::Text || (a.text != "2.0" && a.text != "[t in ms]"))
                continue;
            gefunden << a.text;
            const QFontMetricsF m(zeichenschrift(a.schrift, std::abs(a.umrechnung.massstabY()), 1.0));
            const double mitte = a.umrechnung.zuGeraetF(QPointF(a.punkte.at(0))).x();
            EXPECT_EQ(a.horizontal, HAusrichtung::Mitte);
            EXPECT_LE(mitte + m.horizontalAdvance(a.text) / 2, v.width()) << a.text.toStdString();
        }
        EXPECT_EQ(gefunden, (QStringList{"2.0", "[t in ms]"}));
    }
}

// The readout "t= ... ms" is as legible as the overview's texts: a cell of
// 18 client pixels (twice the image pixels at a pixel ratio of 2), with
// smoothed glyphs, in both windows, at the paint and at every step.
TEST(Komplexfenster, ZeitanzeigeLesbar) {
    for (Fensterart art : {Fensterart::Zeigerdiagramm, Fensterart::Ortskurve}) {
        SCOPED_TRACE(art == Fensterart::Zeigerdiagramm ? "Fenster 5" : "Fenster 6");
        Fenster w(art, true, false);
        Zeigerscheibe& s = w.diagramm(Satz::Eins);
        s.flaeche().setzeAufzeichnung(true);
        s.neuZeichnen();
        s.bildAktualisieren();
        s.knopf(Knopf::Step)->click();
        w.takt();
        QStringList texte;
        for (const Zeichenaufruf& a : s.flaeche().aufzeichnung()) {
            if (a.art != Zeichenart::Text || a.abbildung != Abbildungsmodus::Text)
                continue;
            texte << a.text;
            EXPECT_EQ(a.schrift.hoehe, 18) << a.text.toStdString();
            EXPECT_TRUE(a.schrift.geglaettet) << a.text.toStdString();
        }
        EXPECT_TRUE(texte.contains("t= "));
        EXPECT_TRUE(texte.contains("ms"));
        EXPECT_FALSE(texte.filter(QStringLiteral("0.00")).isEmpty());

        for (double dpr : {1.0, 2.0}) {
            Zeichenflaeche f(QSize(200, 40), dpr);
            f.waehleSchrift(s.flaeche().aufzeichnung().back().schrift);
            EXPECT_GE(QFontMetrics(zeichenschrift(f.schrift(), 1.0, dpr)).height(),
                      static_cast<int>(17 * dpr));
            // Smoothed: the edges of the glyphs hold greys between black and white.
            f.text(2, 2, QStringLiteral("t= 0.0010 ms"));
            bool grau = false;
            for (int y = 0; y < f.bild().height() && !grau; ++y)
                for (int x = 0; x < f.bild().width() && !grau; ++x) {
                    const QColor c = f.bild().pixelColor(x, y);
                    grau = c != QColor(Qt::black) && c != QColor(Qt::white);
                }
            EXPECT_TRUE(grau) << dpr;
        }
    }
}

// At 1 ms a late timer message stands for the periods missed, at most
// four; a longer pause is dropped, not raced through.
TEST(Komplexfenster, SpaeteTimernachrichtHoltTakteNach) {
    Fenster w(Fensterart::Zeigerdiagramm, true, false, {0, 2.0F, 20, 0, 0, 1});
    Zeigerscheibe& s = w.diagramm(Satz::Eins);
    s.neuZeichnen();
    s.bildAktualisieren(); // arms the timer now, with no message handled since
    ASSERT_EQ(s.timerperiode(), 1);
    constexpr qint64 MS = 1000000;
    EXPECT_EQ(s.faelligeTakte(MS * 4 / 10), 0); // too early
    EXPECT_EQ(s.faelligeTakte(MS), 1);
    EXPECT_EQ(s.faelligeTakte(MS * 46 / 10), 4); // periods 2 .. 5
    EXPECT_EQ(s.faelligeTakte(MS * 51 / 10), 0);
    EXPECT_EQ(s.faelligeTakte(100 * MS), 4);      // and the rest is dropped
    EXPECT_EQ(s.faelligeTakte(101 * MS), 1);
}

// The trace panes draw the value of each tick: window 5 the real part of S
// downwards, 17 units a tick; window 6 the phase or magnitude to the right.
TEST(Komplexfenster, Verlaufslinien) {
    for (Fensterart art : {Fensterart::Zeigerdiagramm, Fensterart::Ortskurve}) {
        Fenster w(art, true, true, {1, 2.0F, 1, 0, 0, 1});
        const bool zeiger = art == Fensterart::Zeigerdiagramm;
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            Verlaufsscheibe& v = w.verlauf(satz);
            ASSERT_FALSE(v.isHidden());
            v.flaeche().setzeAufzeichnung(true);
        }
        w.diagramm(Satz::Eins).knopf(Knopf::Start)->click();
        for (int k = 1; k <= 3; ++k) {
            w.takt();
            for (Satz satz : {Satz::Eins, Satz::Zwei}) {
                const Zeigerkette& kette = w.diagramm(satz).kette();
                float wert = w.inhalt().zustand().wert(satz);
                if (zeiger) {
                    EXPECT_FLOAT_EQ(wert, float(kette.spitze.real()));
                } else {
                    EXPECT_FLOAT_EQ(wert, float(std::abs(kette.spitze)));
                }
                const int w8000 = zeigerLogisch(wert, 2.0F);
                EXPECT_EQ(w.verlauf(satz).letzterPunkt(), zeiger ? QPoint(w8000, -17 * k) : QPoint(16 * k, w8000));
            }
        }
        const Zeichenaufruf& linie = w.verlauf(Satz::Zwei).flaeche().aufzeichnung().back();
        EXPECT_EQ(linie.art, Zeichenart::Linie);
        EXPECT_EQ(linie.stift.farbe, QColor(255, 0, 0));
        EXPECT_EQ(linie.stift.breite, zeiger ? 1 : 3);
        EXPECT_FALSE(linie.xorModus);
        EXPECT_EQ(w.verlauf(Satz::Eins).flaeche().aufzeichnung().back().stift.breite, zeiger ? 1 : 5);
    }
}

// A new maxBetrag rescales diagram and trace at the next layout.
TEST(Komplexfenster, NeuerMaxBetragSkaliertUm) {
    Fenster w(Fensterart::Zeigerdiagramm, true, false, {1, 2.0F, 1, 0, 0, 1});
    const Zeigerpunkt traeger = w.diagramm(Satz::Eins).kette().traeger();
    ASSERT_GT(std::abs(traeger), 0.5);
    w.diagramm(Satz::Eins).flaeche().setzeAufzeichnung(true);
    w.rahmen.komplex[0].maxBetrag = 4.0F;
    w.inhalt().ungueltig();
    w.neu();
    bool traegerGefunden = false;
    for (const Zeichenaufruf& a : w.diagramm(Satz::Eins).flaeche().aufzeichnung())
        if (a.art == Zeichenart::Linie && a.stift.breite == BREITE_TRAEGER) {
            EXPECT_EQ(a.punkte[1], logisch(traeger, 4.0F));
            traegerGefunden = true;
        }
    EXPECT_TRUE(traegerGefunden);
    EXPECT_EQ(w.verlauf(Satz::Eins).letzterPunkt(), QPoint(zeigerLogisch(w.inhalt().zustand().wert1, 4.0F), 0));
}

// "Reset" stops both sets and restarts every picture at t = 0.
TEST(Komplexfenster, ResetBeginntVonVorn) {
    Fenster w(Fensterart::Zeigerdiagramm, true, true);
    w.diagramm(Satz::Eins).knopf(Knopf::Start)->click();
    for (int i = 0; i < 10; ++i)
        w.takt();
    EXPECT_EQ(w.inhalt().zustand().takt2, 11);
    w.diagramm(Satz::Eins).knopf(Knopf::Reset)->click();
    EXPECT_FALSE(w.diagramm(Satz::Eins).timerLaeuft());
    w.neu();
    const Animationszustand& z = w.inhalt().zustand();
    EXPECT_EQ(z.laeuft1 + z.laeuft2, 0);
    EXPECT_EQ(z.takt1, 1);
    EXPECT_EQ(z.takt2, 1);
    EXPECT_EQ(w.diagramm(Satz::Zwei).zeitanzeige(), "");
    EXPECT_TRUE(w.diagramm(Satz::Eins).timerLaeuft());
}

// The carrier alone (AM with a silent source): stepping changes nothing in
// the locus but the readout.
TEST(Komplexfenster, UnmodulierterTraegerStehtImOrtsfenster) {
    Fenster w(Fensterart::Ortskurve, true, false);
    w.rahmen.satz(1).koeffizienten.amplitude[0] = 0.0F;
    alleFlagsSetzen(w.rahmen.satz(1));
    w.inhalt().ungueltig();
    w.neu();
    Zeigerscheibe& s = w.diagramm(Satz::Eins);
    EXPECT_EQ(s.tabelle().anzahlOben + s.tabelle().anzahlUnten, 0);
    const int readout = s.height() - 2 * s.flaeche().textmetrik().hoehe;
    const QImage vorher = s.flaeche().bild().copy();
    s.knopf(Knopf::Start)->click();
    for (int i = 0; i < 30; ++i)
        w.takt();
    EXPECT_TRUE(unterschiede(vorher, s.flaeche().bild(), readout).empty());
    EXPECT_EQ(s.zeitanzeige(), "0.0600");
}

// With the phase correction a carrier phase of 30 degrees draws the same
// locus as 0 degrees: the line angles carry the modulator's phase.
TEST(Komplexfenster, PhasenkorrekturNimmtDieTraegerphaseHeraus) {
    auto spitzen = [](int phase, int korrektur) {
        Fenster w(Fensterart::Ortskurve, true, false, {0, 2.0F, 1, 0, 0, korrektur});
        w.rahmen.satz(1).modulator.traegerphase = phase;
        alleFlagsSetzen(w.rahmen.satz(1));
        w.inhalt().ungueltig();
        w.neu();
        std::vector<Zeigerpunkt> p;
        w.diagramm(Satz::Eins).knopf(Knopf::Start)->click();
        for (int i = 0; i < 50; ++i) {
            w.takt();
            p.push_back(w.diagramm(Satz::Eins).kette().spitze);
        }
        return p;
    };
    const auto null = spitzen(0, 1);
    const auto dreissig = spitzen(30, 1);
    const auto roh = spitzen(30, 0);
    double groessteAbweichung = 0, gedreht = 0;
    for (std::size_t i = 0; i < null.size(); ++i) {
        groessteAbweichung = std::max(groessteAbweichung, std::abs(null[i] - dreissig[i]));
        gedreht = std::max(gedreht, std::abs(null[i] - roh[i]));
    }
    EXPECT_LT(groessteAbweichung, 1e-4);
    EXPECT_GT(gedreht, 0.1); // without the correction the picture turns
}

// The locus window warns when an active set is unmodulated and then stays
// empty; a modulated set gives no warning.
TEST(Komplexfenster, OrtskurvenwarnungUndLeeresFenster) {
    {
        Antwortvorrat antworten;
        Fenster w(Fensterart::Ortskurve, true, false);
        EXPECT_TRUE(antworten.meldungen.empty());
        EXPECT_FALSE(w.diagramm(Satz::Eins).isHidden());
    }
    for (bool zweiterSatzAktiv : {false, true}) {
        Antwortvorrat antworten;
        Testrahmen rahmen;
        rahmen.satz(1).modulator.modulationsart = KEINE_MODULATION;
        rahmen.satz(2).aktiv = zweiterSatzAktiv ? 1 : 0;
        Fenstertabelle tabelle;
        COrt ort(tabelle, rahmen);
        ASSERT_EQ(antworten.meldungen.size(), 1u);
        EXPECT_EQ(antworten.meldungen[0].titel, "Achtung");
        EXPECT_EQ(antworten.meldungen[0].text,
                  QString::fromUtf8("Ortskurve des Äquivalenten Tiefpaßsignals von r(t)\nnur bei modulierten Signalen sinnvoll"));
        ort.inhalt()->anordnen();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            EXPECT_TRUE(ort.inhalt()->diagramm(satz).isHidden());
            EXPECT_TRUE(ort.inhalt()->verlauf(satz).isHidden());
        }
        EXPECT_EQ(rahmen.berechnungen, 0);
        EXPECT_EQ(ort.windowTitle(), QString::fromUtf8("Fenster 6 : Ortskurve - Äquivalentes Tiefpaßsignal von r(t)"));
    }
}

} // namespace
} // namespace signalwerk

namespace signalwerk {
namespace {

// Minimised, the window neither computes nor draws; restored, it starts
// anew at t = 0.
TEST(Komplexfenster, VerkleinertUndWiederhergestellt) {
    Fenster w(Fensterart::Zeigerdiagramm, true, false);
    w.mdi->showMinimized();
    w.rahmen.berechnungen = 0;
    w.inhalt().ungueltig();
    w.neu();
    EXPECT_EQ(w.rahmen.berechnungen, 0);
    w.mdi->showNormal();
    w.neu();
    EXPECT_EQ(w.rahmen.berechnungen, 1);
    EXPECT_FALSE(w.diagramm(Satz::Eins).isHidden());
}

// The right mouse button anywhere in the window opens its display options.
TEST(Komplexfenster, RechtsklickOeffnetDieOptionen) {
    for (Fensterart art : {Fensterart::Zeigerdiagramm, Fensterart::Ortskurve}) {
        Fenster w(art, true, true);
        for (QWidget* ziel : {static_cast<QWidget*>(&w.diagramm(Satz::Zwei)), static_cast<QWidget*>(&w.verlauf(Satz::Eins))}) {
            QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), ziel->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(ziel, &klick);
        }
        EXPECT_EQ(w.rahmen.optionsaufrufe, (std::vector<Fensterart>{art, art}));
    }
}

} // namespace
} // namespace signalwerk
