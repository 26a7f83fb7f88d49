#include "plots/Zeitsignal.h"
#include "tests/plots/sichtbaresfenster.h"
#include "tests/plots/testrahmen.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/berechnung.h"
#include "plots/Achse1.h"
#include "plots/Cursor.h"

namespace signalwerk {
namespace {

const QColor BLAU(0, 0, 255);
const QColor ROT(255, 0, 0);
constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
constexpr float UNENDLICH = std::numeric_limits<float>::infinity();


// Time window 1 or 2, not shown, with its drawing calls recorded.
struct Zeitfenster {
    explicit Zeitfenster(int nummer, QSize groesse = QSize(720, 400)) {
        if (nummer == 1) {
            fenster = std::make_unique<CZeitsignal1>(tabelle, rahmen);
        } else {
            fenster = std::make_unique<CZeitsignal2>(tabelle, rahmen);
        }
        anzeige = qobject_cast<Zeitsignalanzeige*>(fenster->widget());
        anzeige->resize(groesse);
        anzeige->flaeche().setzeAufzeichnung(true);
    }
    Ausgabeoptionen& optionen() { return anzeige->optionen(); }
    void zeichnen() {
        anzeige->flaeche().leereAufzeichnung();
        anzeige->neuZeichnen();
        anzeige->bildAktualisieren();
    }
    // The curves in drawing order (the axes are black).
    std::vector<Zeichenaufruf> kurven() const {
        std::vector<Zeichenaufruf> k;
        for (const Zeichenaufruf& a : anzeige->flaeche().aufzeichnung()) {
            if (a.art == Zeichenart::Linienzug && (a.stift.farbe == BLAU || a.stift.farbe == ROT)) {
                k.push_back(a);
            }
        }
        return k;
    }
    const Abtastsignal& q(int satz) { return rahmen.saetze()[satz].signale.q; }

    Testrahmen rahmen;
    Fenstertabelle tabelle;
    std::unique_ptr<CKindfenster> fenster;
    Zeitsignalanzeige* anzeige = nullptr;
};

int zaehle(const QImage& bild, QColor farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += bild.pixelColor(x, y) == farbe;
        }
    }
    return n;
}

// A mouse move delivered to the window at once, without the event loop.
void mausBewegen(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// --- Title -------------------------------------------------------------------

TEST(ZeitTitel, NachSignalwahlInBeidenFenstern) {
    struct Fall {
        int fenster;
        int signalwahl;
        const char* titel;
    };
    const Fall faelle[] = {
        {1, 0, "Fenster 1: Quellensignal q(t)"},
        {1, 1, "Fenster 1: Sendesignal s(t)"},
        {1, 2, "Fenster 1: Empfangssignal r(t)"},
        {1, 3, "Fenster 1: Sinkensignal v(t)"},
        {1, 4, "Fenster 1: Differenzsignal v(t)-q(t)"},
        {2, 0, "Fenster 2: Quellensignal q(t)"},
        {2, 1, "Fenster 2: Sendesignal s(t)"},
        {2, 2, "Fenster 2: Empfangssignal r(t)"},
        {2, 3, "Fenster 2: Sinkensignal v(t)"},
        {2, 4, "Fenster 2: Differenzsignal v(t)-q(t)"},
        // No signal: the title the window had stays, and no curve is drawn.
        {1, -1, "Zeitsignal1"},
        {1, 5, "Zeitsignal1"},
        {2, 1000, "Zeitsignal2"},
    };
    for (const Fall& fall : faelle) {
        Zeitfenster z(fall.fenster);
        z.rahmen.saetze()[1].aktiv = 1;
        z.optionen().signalwahl = fall.signalwahl;
        z.zeichnen();
        EXPECT_EQ(z.fenster->windowTitle().toStdString(), fall.titel) << fall.fenster << " " << fall.signalwahl;
        const bool signal = fall.signalwahl >= 0 && fall.signalwahl <= 4;
        EXPECT_EQ(z.kurven().size(), signal ? 2U : 0U) << fall.fenster << " " << fall.signalwahl;
    }
}

TEST(ZeitTitel, UngueltigeWahlBehaeltDenLetztenTitel) {
    Zeitfenster z(1);
    z.optionen().signalwahl = 3;
    z.zeichnen();
    z.optionen().signalwahl = 9;
    z.zeichnen();
    EXPECT_EQ(z.fenster->windowTitle(), QStringLiteral("Fenster 1: Sinkensignal v(t)"));
    EXPECT_TRUE(z.kurven().empty());
}

TEST(ZeitTitel, GezeichneterPufferFolgtDerSignalwahl) {
    // s(t) of the start values is an AM signal, q(t) a 5 kHz cosine: the
    // curves differ, and each must come from its own buffer.
    Zeitfenster z(1);
    for (int wahl = 0; wahl <= 4; ++wahl) {
        z.optionen().signalwahl = wahl;
        z.zeichnen();
        const auto kurven = z.kurven();
        ASSERT_EQ(kurven.size(), 1U);
        const Signalsatz& s = z.rahmen.saetze()[0].signale;
        const Abtastsignal* erwartet[] = {&s.q, &s.s, &s.r, &s.v, &s.vMinusQ};
        // Default range -2..2 V: y = w * 4000.
        for (int i : {0, 37, 1000, 2000}) {
            EXPECT_EQ(kurven[0].punkte[i].y(), static_cast<int>(erwartet[wahl]->wert[i] * 4000.0)) << wahl << " " << i;
        }
    }
}

// --- The curve -----------------------------------------------------------------

TEST(ZeitVerlauf, PunktzahlUndEndeNachDerDauer) {
    struct Fall {
        float dauer;
        int punkte;
        int letztesX;
    };
    const Fall faelle[] = {
        // The float sample time of 0.1 ms lies just below 1e-4 s.
        {0.1F, 201, 29999},
        // 0.7 typed is the float just below 0.7; still the sample at 0.7 ms
        // is the last one (it maps to 29999.99 units).
        {0.7F, 1401, 29999},
        {1.0F, 2001, 30000},
        {2.0F, 4001, 30000},
    };
    for (const Fall& fall : faelle) {
        Zeitfenster z(1);
        z.optionen().abszisseMax = fall.dauer;
        z.zeichnen();
        const auto kurven = z.kurven();
        ASSERT_EQ(kurven.size(), 1U) << fall.dauer;
        EXPECT_EQ(kurven[0].stift.farbe, BLAU);
        EXPECT_EQ(kurven[0].stift.breite, 1);
        EXPECT_EQ(kurven[0].stift.art, Linienart::Durchgezogen);
        ASSERT_EQ(static_cast<int>(kurven[0].punkte.size()), fall.punkte) << fall.dauer;
        EXPECT_EQ(kurven[0].punkte.front().x(), 0) << fall.dauer;
        EXPECT_EQ(kurven[0].punkte.back().x(), fall.letztesX) << fall.dauer;
        EXPECT_EQ(zeitpunkteImBild(fall.dauer), fall.punkte);
    }
}

TEST(ZeitVerlauf, KoordinatenAbgeschnittenNachDerAbbildung) {
    // 0.5 ms shown: 60 000 000 units per second; range -0.5 .. 1.5 V: hw = 1,
    // centre c = 0.5, so y = (w - 0.5) * 8000.
    Ausgabeoptionen o = ausgabeoptionenStartwerte()[0];
    o.abszisseMax = 0.5F;
    o.ordinateMax = 1.5F;
    o.ordinateMin = -0.5F;
    auto signal = std::make_unique<Abtastsignal>();
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        signal->t[i] = static_cast<float>(i * 5e-7);
    }
    signal->wert[0] = 1.5F;   // top of the range
    signal->wert[1] = -0.5F;  // bottom
    signal->wert[2] = 0.3F;   // -1599.9999: truncated toward zero
    signal->wert[3] = 0.75F;  // 2000
    signal->wert[4] = -3.5F;  // outside the range, not clipped: -32000
    signal->wert[500] = 0.5F; // the zero of this scale

    Zeichenflaeche f(QSize(400, 300));
    abbildungZeit(f, f.clientgroesse(), 18000, 10000);
    f.setzeAufzeichnung(true);
    EXPECT_EQ(zeichneZeitverlauf(f, o, signal->t, signal->wert, Satz::Zwei), 1001);
    ASSERT_EQ(f.aufzeichnung().size(), 1U);
    const Zeichenaufruf& zug = f.aufzeichnung()[0];
    EXPECT_EQ(zug.art, Zeichenart::Linienzug);
    EXPECT_EQ(zug.stift.farbe, ROT);
    ASSERT_EQ(zug.punkte.size(), 1001U);
    // x = 6e7 * t with the float sample times: 5e-7 s is 4.99999999e-7 as a
    // float (29.9999999 units, truncated to 29), 1.5e-6 s is 1.50000005e-6.
    EXPECT_EQ(zug.punkte[0], QPoint(0, 8000));
    EXPECT_EQ(zug.punkte[1], QPoint(29, -8000));
    EXPECT_EQ(zug.punkte[2], QPoint(59, -1599));
    EXPECT_EQ(zug.punkte[3], QPoint(90, 2000));
    EXPECT_EQ(zug.punkte[4], QPoint(119, -32000));
    EXPECT_EQ(zug.punkte[500], QPoint(15000, 0));
    EXPECT_EQ(zug.punkte[1000], QPoint(30000, -4000));
    // The pen that was selected before is selected again.
    EXPECT_EQ(f.stift(), Stift{});
}

// Records as a loaded settings file can leave them: the curve must neither
// divide by zero, nor convert an unfit float to an integer, nor hang, and
// never draw more points than a buffer holds.
struct Schlechter {
    const char* name;
    float abszisseMax, ordinateMax, ordinateMin;
    int punkte; // of the curve; -1: any number from 0 to 4101
};

const Schlechter SCHLECHTE_ZEITOPTIONEN[] = {
    {"Dauer 0", 0.0F, 2.0F, -2.0F, 0},
    {"Dauer negativ", -1.0F, 2.0F, -2.0F, 0},
    {"Dauer ganz wenig negativ", -1e-6F, 2.0F, -2.0F, 0},
    {"Dauer riesig negativ", -1e30F, 2.0F, -2.0F, 0},
    {"Dauer NaN", NAN_F, 2.0F, -2.0F, 0},
    {"Dauer unendlich", UNENDLICH, 2.0F, -2.0F, 0},
    {"Dauer 1e30", 1e30F, 2.0F, -2.0F, ZEITPUNKTE},
    {"Dauer groesste float", 3.4e38F, 2.0F, -2.0F, ZEITPUNKTE},
    {"Dauer 2.05 ms, der ganze Puffer", 2.05F, 2.0F, -2.0F, ZEITPUNKTE},
    {"Dauer winzig", 1e-30F, 2.0F, -2.0F, 1},
    {"Dauer denormal", 1e-44F, 2.0F, -2.0F, 1},
    {"leerer Ordinatenbereich", 1.0F, 1.0F, 1.0F, 0},
    {"Ordinate vertauscht", 1.0F, -2.0F, 2.0F, 2001},
    {"Ordinate NaN", 1.0F, NAN_F, -2.0F, 0},
    {"Ordinate unendlich", 1.0F, UNENDLICH, -UNENDLICH, 0},
    {"Ordinate 1e30", 1.0F, 1e30F, -1e30F, 2001},
    {"Ordinate groesste float", 1.0F, 3.4e38F, -3.4e38F, 2001},
    {"Ordinate winzig", 1.0F, 1e-30F, -1e-30F, 2001},
    {"Ordinate weit weg von 0", 1.0F, 1e30F, 0.9e30F, 2001},
};

TEST(ZeitVerlauf, UnbrauchbareOptionenZeichnenBegrenzt) {
    auto signal = std::make_unique<Abtastsignal>();
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        signal->t[i] = static_cast<float>(i * 5e-7);
        signal->wert[i] = std::sin(i * 0.01F);
    }
    // Values a broken chain could leave in a buffer.
    signal->wert[1] = NAN_F;
    signal->wert[2] = UNENDLICH;
    signal->wert[3] = -3.4e38F;
    for (const Schlechter& fall : SCHLECHTE_ZEITOPTIONEN) {
        Ausgabeoptionen o = ausgabeoptionenStartwerte()[0];
        o.abszisseMax = fall.abszisseMax;
        o.ordinateMax = fall.ordinateMax;
        o.ordinateMin = fall.ordinateMin;
        Zeichenflaeche f(QSize(300, 200));
        abbildungZeit(f, f.clientgroesse(), 18000, 10000);
        f.setzeAufzeichnung(true);
        const int n = zeichneZeitverlauf(f, o, signal->t, signal->wert, Satz::Eins);
        EXPECT_EQ(n, fall.punkte) << fall.name;
        std::size_t gezeichnet = 0;
        for (const Zeichenaufruf& a : f.aufzeichnung()) {
            gezeichnet += a.punkte.size();
        }
        EXPECT_EQ(gezeichnet, static_cast<std::size_t>(n)) << fall.name;
    }
}

TEST(ZeitVerlauf, VertauschteOrdinateStehtKopf) {
    // A record with ordinateMin above ordinateMax is used as it is.
    Zeitfenster z(1);
    z.optionen().ordinateMax = -2.0F;
    z.optionen().ordinateMin = 2.0F;
    z.zeichnen();
    const auto kurven = z.kurven();
    ASSERT_EQ(kurven.size(), 1U);
    EXPECT_EQ(kurven[0].punkte[0].y(), static_cast<int>(z.q(0).wert[0] * -4000.0));
}

TEST(ZeitVerlauf, PunktzahlAusDerDauerBleibtImPuffer) {
    const float dauern[] = {-UNENDLICH, -3.4e38F, -1.0F, -0.0005F, -1e-45F, -0.0F, 0.0F, 1e-45F,
                            0.0004F,    0.0005F,  2.0F,  2.05F,    2.0501F, 1e10F, 3.4e38F, UNENDLICH, NAN_F};
    for (float dauer : dauern) {
        const int n = zeitpunkteImBild(dauer);
        EXPECT_GE(n, 0) << dauer;
        EXPECT_LE(n, ZEITPUNKTE) << dauer;
    }
    EXPECT_EQ(zeitpunkteImBild(0.0004F), 1);
    EXPECT_EQ(zeitpunkteImBild(0.0005F), 2);
    EXPECT_EQ(zeitpunkteImBild(2.05F), ZEITPUNKTE);
    EXPECT_EQ(zeitpunkteImBild(NAN_F), 0);
}

TEST(ZeitFenster, UnbrauchbareOptionenMaltDasGanzeFenster) {
    for (const Schlechter& fall : SCHLECHTE_ZEITOPTIONEN) {
        for (int wahl : {0, 4, 7}) {
            Zeitfenster z(2, QSize(500, 300));
            z.rahmen.saetze()[1].aktiv = 1;
            Ausgabeoptionen& o = z.optionen();
            o.signalwahl = wahl;
            o.abszisseMax = fall.abszisseMax;
            o.abszisseMin = -fall.abszisseMax;
            o.ordinateMax = fall.ordinateMax;
            o.ordinateMin = fall.ordinateMin;
            z.zeichnen();
            EXPECT_EQ(z.rahmen.berechnungen, 1) << fall.name;
            for (const Zeichenaufruf& kurve : z.kurven()) {
                EXPECT_LE(kurve.punkte.size(), static_cast<std::size_t>(ZEITPUNKTE)) << fall.name;
                if (fall.punkte >= 0) {
                    EXPECT_EQ(kurve.punkte.size(), static_cast<std::size_t>(fall.punkte)) << fall.name;
                }
            }
        }
    }
}

// --- The window's paint ---------------------------------------------------------

TEST(ZeitFenster, SatzFarbenUndReihenfolge) {
    struct Fall {
        int aktiv1, aktiv2;
        std::vector<QColor> farben;
    };
    const Fall faelle[] = {
        {1, 0, {BLAU}},
        {1, 1, {BLAU, ROT}}, // set 2 over set 1
        {0, 1, {ROT}},
        {0, 0, {}},
    };
    for (const Fall& fall : faelle) {
        Zeitfenster z(1);
        z.rahmen.saetze()[0].aktiv = fall.aktiv1;
        z.rahmen.saetze()[1].aktiv = fall.aktiv2;
        z.zeichnen();
        const auto kurven = z.kurven();
        ASSERT_EQ(kurven.size(), fall.farben.size()) << fall.aktiv1 << fall.aktiv2;
        for (std::size_t k = 0; k < kurven.size(); ++k) {
            EXPECT_EQ(kurven[k].stift.farbe, fall.farben[k]);
            EXPECT_EQ(kurven[k].punkte.size(), 2001U);
            const int satz = kurven[k].stift.farbe == BLAU ? 0 : 1;
            EXPECT_EQ(kurven[k].punkte[100].y(), static_cast<int>(z.q(satz).wert[100] * 4000.0));
        }
        EXPECT_EQ(z.fenster->windowTitle(), QStringLiteral("Fenster 1: Quellensignal q(t)"));
    }
}

TEST(ZeitFenster, Satz2DecktSatz1ImBild) {
    // Both sets alike: the red curve lies on the blue one and hides it.
    Zeitfenster z(1);
    Parametersaetze& s = z.rahmen.saetze();
    s[1] = s[0];
    s[1].aktiv = 1;
    alleFlagsSetzen(s[1]);
    z.zeichnen();
    const QImage& bild = z.anzeige->flaeche().bild();
    EXPECT_GT(zaehle(bild, ROT), 500);
    EXPECT_EQ(zaehle(bild, BLAU), 0);

    // Only set 1: the same pixels are blue.
    s[1].aktiv = 0;
    z.zeichnen();
    EXPECT_GT(zaehle(z.anzeige->flaeche().bild(), BLAU), 500);
    EXPECT_EQ(zaehle(z.anzeige->flaeche().bild(), ROT), 0);
}

TEST(ZeitFenster, AchsenStehenVorDerBerechnung) {
    Zeitfenster z(1);
    std::vector<Zeichenaufruf> bisDahin;
    z.rahmen.beimBerechnen = [&] { bisDahin = z.anzeige->flaeche().aufzeichnung(); };
    z.zeichnen();
    ASSERT_EQ(z.rahmen.berechnungen, 1);
    EXPECT_FALSE(bisDahin.empty());
    for (const Zeichenaufruf& a : bisDahin) {
        EXPECT_NE(a.stift.farbe, BLAU);
    }
    EXPECT_EQ(z.kurven().size(), 1U);
    EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QStringLiteral("[t in ms]")));
    EXPECT_FALSE(enthaeltText(z.anzeige->flaeche(), QStringLiteral("[eta]")));
    // The axes come from the window's own record: 0.1 ms shown.
    z.optionen().abszisseMax = 0.1F;
    z.zeichnen();
    EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QStringLiteral("0.100")));
}

TEST(ZeitFenster, JedesFensterMitSeinemDatensatz) {
    // Window 2 draws from record 2 (s(t) by default), window 1 from record 1.
    Zeitfenster z(2);
    z.rahmen.optionen[index(Fensterart::Zeitsignal1)].abszisseMax = 0.1F;
    z.zeichnen();
    EXPECT_EQ(z.fenster->windowTitle(), QStringLiteral("Fenster 2: Sendesignal s(t)"));
    ASSERT_EQ(z.kurven().size(), 1U);
    EXPECT_EQ(z.kurven()[0].punkte.size(), 2001U);
    EXPECT_EQ(&z.anzeige->optionen(), &z.rahmen.optionen[index(Fensterart::Zeitsignal2)]);
}

// --- Cursor in a real window ------------------------------------------------------

// Window 1 in an MDI area on the screen, painted, with set 2 shifted so that
// the two readouts differ.
struct SichtbaresZeitfenster : SichtbaresFenster<CZeitsignal1> {
    SichtbaresZeitfenster() {
        rahmen.saetze()[1].aktiv = 1;
        zeige({900, 600}, {700, 450});
    }
    // The logical x of a sample line at the default 1 ms.
    int linieBei(int i) const {
        return static_cast<int>(3e7 * rahmen.saetze_->at(0).signale.q.t[i]);
    }

};

TEST(ZeitCursor, FolgtMausUndPfeiltastenMitDenWertenBeiderSaetze) {
    SichtbaresZeitfenster z;
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    const Signalsatz& s1 = z.rahmen.saetze()[0].signale;
    const Signalsatz& s2 = z.rahmen.saetze()[1].signale;

    QTest::mouseMove(z.anzeige, z.pixelBei(4000));
    const int x = z.anzeige->letzteCursorposition();
    const int i = static_cast<int>(std::lround(x / 15.0));
    EXPECT_NEAR(x, 4000, 64); // one client pixel is about 40 units here
    EXPECT_EQ(x, z.linieBei(i));
    EXPECT_EQ(z.anzeige->optionen().cursorSichtbar, 1);
    const Zeichenflaeche& f = z.anzeige->flaeche();
    EXPECT_TRUE(enthaeltText(f, QStringLiteral("Abszisse =")));
    EXPECT_TRUE(enthaeltText(f, QString::asprintf("%.4f", s1.q.t[i] * 1000.0)));
    EXPECT_TRUE(enthaeltText(f, QString::asprintf("%6.3f", double(s1.q.wert[i]))));
    EXPECT_TRUE(enthaeltText(f, QString::asprintf("%6.3f", double(s2.q.wert[i]))));
    EXPECT_NE(QString::asprintf("%6.3f", double(s1.q.wert[i])), QString::asprintf("%6.3f", double(s2.q.wert[i])));

    QTest::keyClick(z.anzeige, Qt::Key_Right);
    EXPECT_EQ(z.anzeige->letzteCursorposition(), z.linieBei(i + 1));
    QTest::keyClick(z.anzeige, Qt::Key_Left);
    QTest::keyClick(z.anzeige, Qt::Key_Left);
    EXPECT_EQ(z.anzeige->letzteCursorposition(), z.linieBei(i - 1));

    // Other keys leave the time cursor alone and draw nothing.
    z.anzeige->flaeche().leereAufzeichnung();
    QTest::keyClick(z.anzeige, Qt::Key_Up);
    QTest::keyClick(z.anzeige, Qt::Key_A);
    EXPECT_EQ(z.anzeige->letzteCursorposition(), z.linieBei(i - 1));
    EXPECT_TRUE(z.anzeige->flaeche().aufzeichnung().empty());
}

TEST(ZeitCursor, NurNachEinemBildMitCursorSetzenUndNichtNachGroessenaenderung) {
    SichtbaresZeitfenster z;
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    QTest::mouseMove(z.anzeige, z.pixelBei(9000));
    const int x = z.anzeige->letzteCursorposition();
    EXPECT_NEAR(x, 9000, 64);
    ASSERT_EQ(z.anzeige->optionen().cursorSichtbar, 1);

    // A size change renews the picture; the cursor rests until it is painted.
    // (Events go straight to the window here: the event loop would paint.)
    z.anzeige->resize(640, 400);
    EXPECT_FALSE(z.anzeige->cursorAktiv());
    EXPECT_EQ(z.anzeige->optionen().cursorSichtbar, 0);
    z.anzeige->flaeche().leereAufzeichnung();
    mausBewegen(z.anzeige, z.pixelBei(20000));
    QTest::keyClick(z.anzeige, Qt::Key_Right);
    EXPECT_EQ(z.anzeige->letzteCursorposition(), x);
    EXPECT_TRUE(z.anzeige->flaeche().aufzeichnung().empty());

    z.anzeige->bildAktualisieren();
    EXPECT_TRUE(z.anzeige->cursorAktiv());
    EXPECT_EQ(z.anzeige->optionen().cursorSichtbar, 0);
    mausBewegen(z.anzeige, z.pixelBei(20000));
    EXPECT_NEAR(z.anzeige->letzteCursorposition(), 20000, 64);
    EXPECT_EQ(z.anzeige->optionen().cursorSichtbar, 1);

    // Without "Cursor setzten" the next paint leaves the cursor off.
    z.anzeige->optionen().cursorSetzen = 0;
    z.anzeige->aktualisieren();
    z.anzeige->bildAktualisieren();
    EXPECT_FALSE(z.anzeige->cursorAktiv());
    mausBewegen(z.anzeige, z.pixelBei(3000));
    QTest::keyClick(z.anzeige, Qt::Key_Left);
    EXPECT_NEAR(z.anzeige->letzteCursorposition(), 20000, 64);
    EXPECT_EQ(z.anzeige->letzterMauspunkt(), z.pixelBei(3000));
}

TEST(ZeitCursor, OhneSignalNichtsAbzulesen) {
    SichtbaresZeitfenster z;
    QTest::mouseMove(z.anzeige, z.pixelBei(5000));
    const int x = z.anzeige->letzteCursorposition();
    z.anzeige->optionen().signalwahl = 5;
    z.anzeige->aktualisieren();
    z.anzeige->bildAktualisieren();
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    z.anzeige->flaeche().leereAufzeichnung();
    mausBewegen(z.anzeige, z.pixelBei(12000));
    QTest::keyClick(z.anzeige, Qt::Key_Right);
    EXPECT_EQ(z.anzeige->letzteCursorposition(), x);
    EXPECT_TRUE(z.anzeige->flaeche().aufzeichnung().empty());
}

TEST(ZeitCursor, FokusverlustLaesstDenCursorLaufen) {
    SichtbaresZeitfenster z;
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    QTest::mouseMove(z.anzeige, z.pixelBei(6000));
    ASSERT_EQ(z.anzeige->optionen().cursorSichtbar, 1);
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(z.anzeige, &weg);
    EXPECT_TRUE(z.anzeige->cursorAktiv());
    EXPECT_EQ(z.anzeige->optionen().cursorSichtbar, 0);
}

TEST(ZeitFenster, MinimiertWirdNichtsGerechnetUndGezeichnet) {
    SichtbaresZeitfenster z;
    const int vorher = z.rahmen.berechnungen;
    z.fenster->showMinimized();
    z.anzeige->flaeche().leereAufzeichnung();
    z.anzeige->neuZeichnen();
    z.anzeige->bildAktualisieren();
    EXPECT_EQ(z.rahmen.berechnungen, vorher);
    EXPECT_TRUE(z.anzeige->flaeche().aufzeichnung().empty());

    // Restored, it paints again and the cursor follows the record.
    z.fenster->showNormal();
    QApplication::processEvents();
    z.anzeige->bildAktualisieren();
    EXPECT_GT(z.rahmen.berechnungen, vorher);
    EXPECT_TRUE(z.anzeige->cursorAktiv());
}

} // namespace
} // namespace signalwerk
