// The reference cursor in a real time window and spectrum window: Shift +
// left click sets it where the measurement cursor snapped to, the readout
// adds the differences, Shift + click on it or Escape removes it, every
// change that keeps the axis keeps it on its time or frequency, and the
// exported picture holds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <optional>

#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"
#include "tests/markierer.h"
#include "tests/plots/sichtbaresfenster.h"

namespace signalwerk {
namespace {

// Whether the picture holds the reference cursor's dashed line at x.
bool bezugslinieBei(const Zeichenflaeche& f, int x) {
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.art == Zeichenart::Linie && a.stift.art == Linienart::Gestrichelt && a.punkte.size() == 2 &&
            a.punkte[0] == QPoint(x, 8100) && a.punkte[1] == QPoint(x, -8100)) {
            return true;
        }
    }
    return false;
}

bool irgendeineBezugslinie(const Zeichenflaeche& f) {
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.art == Zeichenart::Linie && a.stift.art == Linienart::Gestrichelt && a.punkte.size() == 2 &&
            a.punkte[0].y() == 8100 && a.punkte[1].y() == -8100) {
            return true;
        }
    }
    return false;
}

void umschaltKlick(QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, p); }

// The picture renewed and recorded afresh.
template <typename Anzeige>
const Zeichenflaeche& neuesBild(Anzeige* a) {
    a->flaeche().leereAufzeichnung();
    a->neuZeichnen();
    a->bildAktualisieren();
    return a->flaeche();
}

// Whether the picture as exported holds the reference line at x.
bool exportHatBezugslinie(Plotanzeige& a, int x) {
    Zeichenflaeche f(a.size());
    f.setzeAufzeichnung(true);
    a.bild().teile.at(0).zeichne(f);
    return bezugslinieBei(f, x);
}

struct Zeitfenster : SichtbaresFenster<CZeitsignal1> {
    Zeitfenster() {
        rahmen.saetze()[1].aktiv = 1;
        zeige({900, 600}, {700, 450});
    }

    // Shift + click at time t (in 1/1000 ms) sets the reference there.
    void bezugSetzen(int t) {
        QTest::mouseMove(anzeige, pixelBei(t));
        umschaltKlick(anzeige, pixelBei(t));
    }

    // What the readout's differences should say, the measurement cursor at
    // the sample `j` of the line it stands on.
    Differenzanzeige differenzenZumBezug(const Cursorablesung& bezug, int j) {
        const Abtastsignal& q1 = rahmen.saetze()[0].signale.q;
        const Abtastsignal& q2 = rahmen.saetze()[1].signale.q;
        return zeitdifferenzen({j, 0, q1.t[j] * 1000.0, q1.wert[j], q2.wert[j]}, bezug, true, true);
    }
};

// The differences as the screen shows them with Markierer installed.
QString markiert(const Bildschirmtext& text) {
    std::string s;
    for (const Textstueck& t : text.stuecke) {
        std::string quelle = "<";
        quelle.append(t.quelle.text).push_back('>');
        s += ausfuellen(quelle, t.argumente);
    }
    return QString::fromStdString(s);
}

// The differences' texts go through the translation, their numbers put in
// afterwards.
TEST(Bezugscursor, DifferenzenUebersetzt) {
    Zeitfenster z;
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    z.bezugSetzen(6000);
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    Markierer markierer("Bezugscursor");
    ASSERT_TRUE(QCoreApplication::installTranslator(&markierer));
    z.anzeige->flaeche().leereAufzeichnung();
    QTest::mouseMove(z.anzeige, z.pixelBei(15000));
    QCoreApplication::removeTranslator(&markierer);
    const Differenzanzeige d = z.differenzenZumBezug(*z.anzeige->bezug(), z.anzeige->letzteCursorposition() / 15);
    ASSERT_EQ(d.kopf.stuecke.size(), 2U);
    for (const Bildschirmtext* t : {&d.kopf, &d.saetze[0], &d.saetze[1]}) {
        EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), markiert(*t))) << markiert(*t).toStdString();
    }
}

TEST(Bezugscursor, ZeitfensterSetzenDifferenzenUndEntfernen) {
    Zeitfenster z;
    ASSERT_TRUE(z.anzeige->cursorAktiv());
    const Abtastsignal& q1 = z.rahmen.saetze()[0].signale.q;
    const Abtastsignal& q2 = z.rahmen.saetze()[1].signale.q;

    z.bezugSetzen(6000);
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    const Cursorablesung bezug = *z.anzeige->bezug();
    const int i = bezug.index;
    EXPECT_EQ(bezug.x, z.anzeige->letzteCursorposition());
    EXPECT_EQ(bezug.wert1, q1.wert[i]);
    EXPECT_EQ(bezug.wert2, q2.wert[i]);
    EXPECT_TRUE(bezugslinieBei(neuesBild(z.anzeige), bezug.x));
    EXPECT_TRUE(exportHatBezugslinie(*z.anzeige, bezug.x));

    // The measurement cursor elsewhere: the readout holds both the values
    // and their differences to the reference.
    z.anzeige->flaeche().leereAufzeichnung();
    QTest::mouseMove(z.anzeige, z.pixelBei(15000));
    const int j = z.anzeige->letzteCursorposition() / 15;
    ASSERT_NE(i, j);
    const Differenzanzeige d = z.differenzenZumBezug(bezug, j);
    EXPECT_NE(deutsch(d.kopf).find("1/\u0394t"), std::string::npos);
    EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QString::fromStdString(deutsch(d.kopf))));
    EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QString::fromStdString(deutsch(d.saetze[0]))));
    EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QString::fromStdString(deutsch(d.saetze[1]))));

    // Shift + click elsewhere moves it; on it, it goes.
    umschaltKlick(z.anzeige, z.pixelBei(15000));
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    EXPECT_EQ(z.anzeige->bezug()->index, j);
    QTest::mouseMove(z.anzeige, z.pixelBei(15000));
    umschaltKlick(z.anzeige, z.pixelBei(15000));
    EXPECT_FALSE(z.anzeige->bezug().has_value());
    EXPECT_FALSE(irgendeineBezugslinie(neuesBild(z.anzeige)));

    // Escape removes it too; a plain click sets nothing.
    umschaltKlick(z.anzeige, z.pixelBei(6000));
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    QTest::keyClick(z.anzeige, Qt::Key_Escape);
    EXPECT_FALSE(z.anzeige->bezug().has_value());
    QTest::mouseClick(z.anzeige, Qt::LeftButton, Qt::NoModifier, z.pixelBei(6000));
    EXPECT_FALSE(z.anzeige->bezug().has_value());
}

// Beyond the shown time the measurement line stays behind with no readout:
// no differences are shown there and no reference is set there.
TEST(Bezugscursor, AusserhalbDesBereichsKeineDifferenzUndKeinBezug) {
    Zeitfenster z;
    QTest::mouseMove(z.anzeige, z.pixelBei(6000));
    umschaltKlick(z.anzeige, z.pixelBei(6000));
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    const Cursorablesung bezug = *z.anzeige->bezug();
    z.anzeige->bildAktualisieren();
    z.anzeige->flaeche().leereAufzeichnung();
    QTest::mouseMove(z.anzeige, z.pixelBei(31500));
    for (const Zeichenaufruf& a : z.anzeige->flaeche().aufzeichnung()) {
        EXPECT_FALSE(a.art == Zeichenart::Text && a.text.contains(QString::fromUtf8("\u0394"))) << a.text.toStdString();
    }
    umschaltKlick(z.anzeige, z.pixelBei(31500));
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    EXPECT_EQ(*z.anzeige->bezug(), bezug);
}

// The reference stays on its sample through every change that keeps the
// time axis: it stands at the same time, reads what the signals read there
// now, and the differences are taken to it.
TEST(Bezugscursor, BleibtAufSeinerZeitBeiJederAenderung) {
    const struct {
        const char* name;
        std::function<void(Zeitfenster&)> aendere;
    } faelle[] = {
        {"größer gezogen", [](Zeitfenster& z) { z.fenster->resize(820, 520); }},
        {"verschoben", [](Zeitfenster& z) { z.fenster->move(z.fenster->pos() + QPoint(60, 40)); }},
        {"alle Fenster erneuert", [](Zeitfenster& z) { z.anzeige->aktualisieren(); }},
        {"anderes Signal",
         [](Zeitfenster& z) {
             z.anzeige->optionen().signalwahl = SENDESIGNAL;
             z.anzeige->aktualisieren();
         }},
        {"anderer Parameter",
         [](Zeitfenster& z) {
             z.rahmen.satz(1).modulator.traegerfrequenz = 41.5F;
             z.rahmen.satz(1).modulator.geaendert = 1;
             z.anzeige->aktualisieren();
         }},
        {"Abszisse gedehnt",
         [](Zeitfenster& z) {
             z.anzeige->optionen().abszisseMax *= 0.5F;
             z.anzeige->aktualisieren();
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zeitfenster z;
        z.anzeige->optionen().signalwahl = EMPFANGSSIGNAL;
        z.anzeige->aktualisieren();
        neuesBild(z.anzeige);
        QTest::mouseMove(z.anzeige, z.pixelBei(6000));
        umschaltKlick(z.anzeige, z.pixelBei(6000));
        ASSERT_TRUE(z.anzeige->bezug().has_value());
        const Cursorablesung vorher = *z.anzeige->bezug();

        fall.aendere(z);
        QApplication::processEvents();
        const Zeichenflaeche& bild = neuesBild(z.anzeige);
        const std::optional<Cursorablesung> bezug = z.anzeige->bezug();
        if (!bezug) {
            ADD_FAILURE() << "the reference is gone";
            continue;
        }
        EXPECT_EQ(bezug->index, vorher.index);
        EXPECT_EQ(bezug->position, vorher.position);
        const Abtastsignal& signal =
            *gewaehltesZeitsignal(z.rahmen.saetze()[0].signale, z.anzeige->optionen().signalwahl);
        EXPECT_EQ(bezug->wert1, signal.wert[bezug->index]);
        EXPECT_TRUE(bezugslinieBei(bild, bezug->x));

        z.anzeige->flaeche().leereAufzeichnung();
        QTest::mouseMove(z.anzeige, z.pixelBei(20000));
        const int j = z.rahmen.cursor.zeit.index;
        const Abtastsignal& signal2 =
            *gewaehltesZeitsignal(z.rahmen.saetze()[1].signale, z.anzeige->optionen().signalwahl);
        const Cursorablesung mess{j, 0, signal.t[j] * 1000.0, signal.wert[j], signal2.wert[j]};
        const Differenzanzeige d = zeitdifferenzen(mess, *bezug, true, true);
        EXPECT_TRUE(enthaeltText(z.anzeige->flaeche(), QString::fromStdString(deutsch(d.kopf)))) << deutsch(d.kopf);
    }
}

// An abscissa that no longer reaches the reference's time hides it: no
// line, no differences. It is still set and shows again where the range
// holds it again; Escape removes it even while hidden.
TEST(Bezugscursor, AusserhalbDerAbszisseVerborgenNichtVerloren) {
    Zeitfenster z;
    QTest::mouseMove(z.anzeige, z.pixelBei(15000));
    umschaltKlick(z.anzeige, z.pixelBei(15000));
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    const Cursorablesung vorher = *z.anzeige->bezug();
    const float abszisse = z.anzeige->optionen().abszisseMax;

    z.anzeige->optionen().abszisseMax = abszisse / 4;
    z.anzeige->aktualisieren();
    EXPECT_FALSE(irgendeineBezugslinie(neuesBild(z.anzeige)));
    EXPECT_TRUE(z.anzeige->hatBezug());
    EXPECT_FALSE(z.anzeige->bezug().has_value());
    z.anzeige->flaeche().leereAufzeichnung();
    QTest::mouseMove(z.anzeige, z.pixelBei(6000));
    for (const Zeichenaufruf& a : z.anzeige->flaeche().aufzeichnung()) {
        EXPECT_FALSE(a.art == Zeichenart::Text && a.text.contains(QString::fromUtf8("\u0394"))) << a.text.toStdString();
    }

    z.anzeige->optionen().abszisseMax = abszisse;
    z.anzeige->aktualisieren();
    EXPECT_TRUE(bezugslinieBei(neuesBild(z.anzeige), vorher.x));
    EXPECT_EQ(z.anzeige->bezug(), vorher);

    z.anzeige->optionen().abszisseMax = abszisse / 4;
    z.anzeige->aktualisieren();
    QTest::keyClick(z.anzeige, Qt::Key_Escape);
    EXPECT_FALSE(z.anzeige->hatBezug());
}

// The first Shift + click into a window that is not the active one
// activates it and sets the reference there.
TEST(Bezugscursor, ErsterKlickInsInaktiveFensterZaehlt) {
    Zeitfenster z;
    auto* anderes = new CZeitsignal2(z.tabelle, z.rahmen);
    z.flaeche.addSubWindow(anderes);
    anderes->resize(300, 200);
    anderes->show();
    z.flaeche.setActiveSubWindow(anderes);
    anderes->anzeige()->setFocus();
    QApplication::processEvents();
    ASSERT_NE(z.flaeche.activeSubWindow(), z.fenster);

    QTest::mouseMove(z.anzeige, z.pixelBei(9000));
    umschaltKlick(z.anzeige, z.pixelBei(9000));
    EXPECT_EQ(z.flaeche.activeSubWindow(), z.fenster);
    ASSERT_TRUE(z.anzeige->bezug().has_value());
    EXPECT_TRUE(bezugslinieBei(neuesBild(z.anzeige), z.anzeige->bezug()->x));
}

// The head line of the time differences never covers a label of the
// axes, at any window size; in a window about 500 pixels high and wide
// enough, the top number of the ordinate lies where that line used to be.
TEST(Bezugscursor, DifferenzenLassenDieAchsenbeschriftungFrei) {
    const Ausgabeoptionen o = ausgabeoptionenStartwerte()[0];
    const Differenzanzeige d = zeitdifferenzen({900, 0, 0.45, 0.1, 0.2}, {100, 0, 0.05, 0.3, 0.4}, true, true);
    const struct {
        QSize groesse;
        bool lageBedeckteSie; // the unmoved head line covered a label
    } faelle[] = {
        {{1000, 500}, true}, {{1200, 480}, true}, {{900, 520}, true}, {{700, 500}, false},
        {{600, 400}, false}, {{1100, 560}, true}, {{1000, 700}, false}, {{1400, 900}, false},
        {{500, 260}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.groesse.width() << "x" << fall.groesse.height());
        Zeichenflaeche f(fall.groesse);
        const Cursoranzeige anzeige = zeitdifferenzenanzeige(f, o, d, true);
        const Anzeigemass m = anzeigemass(f);
        abbildungZeit(f, fall.groesse, ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
        const std::vector<Pixelfeld> beschriftungen = beschriftungsfelder(f, achsenlayoutZeit(o, EINHEIT_ZEIT));
        ASSERT_FALSE(beschriftungen.empty());
        const Pixelfeld kopf = anzeigefeld(anzeige.at(0), m);
        const Pixelfeld ungerueckt = anzeigefeld(differenzenanzeige(fall.groesse.height(), d, false, true).at(0), m);
        bool bedeckt = false;
        for (const Pixelfeld& b : beschriftungen) {
            EXPECT_FALSE(kopf.schneidet(b)) << b.links << "," << b.oben << " " << b.rechts << "," << b.unten;
            bedeckt = bedeckt || ungerueckt.schneidet(b);
        }
        EXPECT_EQ(bedeckt, fall.lageBedeckteSie);
    }
}

struct Spektralfenster : SichtbaresFenster<CSpektrum1> {
    Spektralfenster() {
        rahmen.saetze()[1].aktiv = 1;
        zeige({900, 600}, {700, 450});
    }
    // The client pixel at frequency f (kHz) of the spectrum cursor's mapping.
    QPoint pixelBeiFrequenz(double f) const {
        Zeichenflaeche m(anzeige->size());
        abbildungMitte(m, m.clientgroesse(), 18000, 11000);
        m.setzeFensterursprung(0, 0);
        const Frequenzskala s = frequenzskala(anzeige->optionen());
        return m.zuGeraet(QPoint(static_cast<int>(f / s.halbeSpanne * 16000 + s.null), 0));
    }
};

// The start-up S(f) of set 1: the carrier 0.5 at 50 kHz, a sideband 0.2 at
// 55 kHz.
TEST(Bezugscursor, SpektrumfensterDifferenzDerGezeigtenWerte) {
    Spektralfenster s;
    ASSERT_TRUE(s.anzeige->cursorAktiv());
    s.anzeige->optionen().signalwahl = SENDESIGNAL;
    s.anzeige->optionen().darstellungII = 1; // magnitude
    s.anzeige->aktualisieren();
    s.anzeige->bildAktualisieren();
    QTest::mouseMove(s.anzeige, s.pixelBeiFrequenz(50.2));
    umschaltKlick(s.anzeige, s.pixelBeiFrequenz(50.2));
    ASSERT_TRUE(s.anzeige->bezug().has_value());
    EXPECT_EQ(s.anzeige->bezug()->position, 50.0);
    EXPECT_NEAR(s.anzeige->bezug()->wert1, 0.5, 1e-6);
    EXPECT_TRUE(bezugslinieBei(neuesBild(s.anzeige), s.anzeige->bezug()->x));
    EXPECT_TRUE(exportHatBezugslinie(*s.anzeige, s.anzeige->bezug()->x));

    s.anzeige->flaeche().leereAufzeichnung();
    QTest::mouseMove(s.anzeige, s.pixelBeiFrequenz(55.2));
    EXPECT_TRUE(enthaeltText(s.anzeige->flaeche(), QString::fromUtf8("\u0394f = 5.0 kHz")));
    EXPECT_TRUE(enthaeltText(s.anzeige->flaeche(), QString::fromUtf8("\u0394Betrag1 = -0.300")));
}

// A new frequency range and another representation keep the reference on
// its line: the carrier at 50 kHz, read as the window shows it now.
TEST(Bezugscursor, SpektrumBleibtAufSeinerFrequenz) {
    Spektralfenster s;
    Ausgabeoptionen& o = s.anzeige->optionen();
    o.signalwahl = SENDESIGNAL;
    o.darstellungII = 1; // magnitude
    s.anzeige->aktualisieren();
    s.anzeige->bildAktualisieren();
    QTest::mouseMove(s.anzeige, s.pixelBeiFrequenz(50.2));
    umschaltKlick(s.anzeige, s.pixelBeiFrequenz(50.2));
    ASSERT_TRUE(s.anzeige->bezug().has_value());

    o.abszisseMin = 20.0F;
    o.abszisseMax = 80.0F;
    o.darstellungII = 2; // real part
    s.anzeige->aktualisieren();
    const Zeichenflaeche& bild = neuesBild(s.anzeige);
    const std::optional<Cursorablesung> bezug = s.anzeige->bezug();
    ASSERT_TRUE(bezug.has_value());
    EXPECT_EQ(bezug->position, 50.0);
    EXPECT_EQ(bezug->wert1, s.rahmen.saetze()[0].signale.S.re[100]);
    EXPECT_EQ(bezug->x, logisch(frequenzskala(o).position(50.0)));
    EXPECT_TRUE(bezugslinieBei(bild, bezug->x));
}

} // namespace
} // namespace signalwerk
