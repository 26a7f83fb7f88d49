/*
 * Tests the spectrum windows 3 and 4 by turning on the drawing surface's record, painting, and
 * comparing the recorded strokes, in logical units, with values worked out from chosen line
 * spectra. The helpers write selected lines into a Linienspektrum, pick strokes out of the record
 * by pen colour and style, and paint a Spektrumanzeige built on its own without a main frame.
 * SpektrumFenster gives each test a Testrahmen whose options for window 3 or 4 are edited between
 * paints. Further groups check the titles, the Bessel and Werte buttons, the measuring cursor's
 * readout and its shared memory, and that absurd option records still paint with bounded
 * coordinates.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "core/berechnung.h"
#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "plots/Achse1.h"
#include "plots/Cursor.h"
#include "plots/Spektrum.h"
#include "tests/markierer.h"
#include "tests/plots/testrahmen.h"

using namespace signalwerk;

namespace {

// Pen colours the record is filtered by: the tests expect blue strokes for parameter set 1, red
// for set 2, and dark grey for the axes (solid) and for the construction paths of the complex view
// (dotted).
const QColor BLAU(0, 0, 255);
const QColor ROT(255, 0, 0);
const QColor DUNKELGRAU(63, 63, 63);


// Only the lines given, at index k = 2 f: (k, re, im).
void setzeLinien(Linienspektrum& s, std::initializer_list<std::tuple<int, float, float>> linien) {
    // Every index first gets the frequency 0.5 k kHz and a zero value, so lines left from start-up
    // or an earlier call vanish; k = 20 is 10 kHz.
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        s.f[k] = 0.5F * static_cast<float>(k);
        s.re[k] = 0;
        s.im[k] = 0;
    }
    // Only then are the listed lines written; an empty list leaves the whole buffer at zero, which
    // some tests use to clear a buffer.
    for (const auto& [k, re, im] : linien) {
        s.re[k] = re;
        s.im[k] = im;
    }
}

// One straight stroke in logical coordinates; defaulted == lets whole vectors of strokes be
// compared in one EXPECT_EQ.
struct Strich {
    QPoint von;
    QPoint bis;
    friend bool operator==(const Strich&, const Strich&) = default;
};

// Lets googletest print a failing stroke as (x,y)->(x,y) instead of raw bytes.
void PrintTo(const Strich& s, std::ostream* os) {
    *os << "(" << s.von.x() << "," << s.von.y() << ")->(" << s.bis.x() << "," << s.bis.y() << ")";
}

// The strokes of the record drawn with a pen of this colour and style.
std::vector<Strich> striche(const Zeichenflaeche& f, QColor farbe, Linienart art = Linienart::Durchgezogen) {
    std::vector<Strich> ergebnis;
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.stift.farbe != farbe || a.stift.art != art) {
            continue;
        }
        // A single line gives one stroke from its two points.
        if (a.art == Zeichenart::Linie) {
            ergebnis.push_back({a.punkte[0], a.punkte[1]});
        } else if (a.art == Zeichenart::Linienzug) {
            for (std::size_t i = 1; i < a.punkte.size(); ++i) {
                ergebnis.push_back({a.punkte[i - 1], a.punkte[i]});
            }
        }
    }
    return ergebnis;
}

// The construction paths the complex view draws for each line: first along the oblique imaginary
// axis, then upwards by the real part.
std::vector<Strich> konstruktion(const Zeichenflaeche& f) { return striche(f, DUNKELGRAU, Linienart::Gepunktet); }

// The drawing area of window 3 or 4 on its own, painted on request with the
// record on.
struct Fenster {
    // Builds only the drawing widget, for window 3 or (with Spektrum2) window 4, at a fixed size
    // and with recording on from the start, so no main frame or MDI area is needed.
    explicit Fenster(Testrahmen& rahmen, Fensterart art = Fensterart::Spektrum1, QSize groesse = {900, 550})
        : anzeige(std::make_unique<Spektrumanzeige>(rahmen, art)) {
        anzeige->resize(groesse);
        anzeige->flaeche().setzeAufzeichnung(true);
    }
    // The record is emptied first, so the returned surface holds only the calls of this one paint;
    // options changed before the call show up in it.
    const Zeichenflaeche& zeichne() {
        anzeige->flaeche().leereAufzeichnung();
        anzeige->neuZeichnen();
        anzeige->bildAktualisieren();
        return anzeige->flaeche();
    }
    // Owned here, so the widget has to be taken out of any Qt parent before this struct is
    // destroyed, as the minimised case does.
    std::unique_ptr<Spektrumanzeige> anzeige;
};

class SpektrumFenster : public ::testing::Test {
protected:
    // fensterMitIndex takes a zero-based index, so window 3 is index 2; the options are returned
    // by reference, so edits apply at the next paint.
    Ausgabeoptionen& optionen(int fenster = 3) { return rahmen.ausgabeoptionenVon(fensterMitIndex(fenster - 1)); }
    Testrahmen rahmen;
};

} // namespace

// --- Start-up picture ------------------------------------------------------------

TEST(SpektrumStart, Fenster3ZeigtQMitKonjugiertemSpiegel) {
    // The whole main frame is built here, so start-up computation and window creation are
    // exercised together.
    CMainFrame hauptfenster;
    hauptfenster.resize(1200, 900);
    // The test expects command 148 to leave a CSpektrum1 in table slot 2.
    hauptfenster.befehl(148);
    // qobject_cast yields nullptr for any other type, which the ASSERT catches before the pointer
    // is used.
    auto* fenster = qobject_cast<CSpektrum1*>(hauptfenster.fenster().zeiger[2]);
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Spektrum1"));
    Spektrumanzeige* anzeige = fenster->anzeige();
    ASSERT_NE(anzeige, nullptr);
    EXPECT_EQ(anzeige->fenster(), Fensterart::Spektrum1);
    // Recording is switched on before the forced paint, so the record holds exactly the start-up
    // picture.
    anzeige->resize(900, 550);
    anzeige->flaeche().setzeAufzeichnung(true);
    anzeige->neuZeichnen();
    anzeige->bildAktualisieren();
    // The title set at construction is replaced by the window-number title only once a paint has
    // run.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Fenster 3: Spektrum Q(f) (komplex)"));

    // The source is one cosine of 0.8 V at 5 kHz: the line 0.4 at index 10.
    const Linienspektrum& Q = hauptfenster.saetze()[0].signale.Q;
    // Exactly one nonzero line is allowed, at index 10 (5 kHz).
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        ASSERT_EQ(Q.re[k] != 0 || Q.im[k] != 0, k == 10) << k;
    }
    ASSERT_NEAR(Q.re[10], 0.4, 1e-6);
    // At a range of ±0.5 V a real part scales by 16000 per volt (0.4 gives 6400), the imaginary
    // part by 8000 along the oblique axis; 5 kHz lies at 5 × 16000 / 120 ≈ 666.
    const int hoehe = static_cast<int>(std::trunc(Q.re[10] * 16000.0));
    const int schraeg = static_cast<int>(std::trunc(Q.im[10] * 8000.0));
    const Zeichenflaeche& f = anzeige->flaeche();
    // The +5 kHz line ends at (666 - s, h - s); its mirror at -666 is the conjugate, so the
    // oblique shift changes sign and it ends at (-666 + s, h + s).
    EXPECT_EQ(striche(f, BLAU), (std::vector<Strich>{{{666, 0}, {666 - schraeg, hoehe - schraeg}},
                                                     {{-666, 0}, {-666 + schraeg, hoehe + schraeg}}}));
    // Four dotted segments: two per line, one along the oblique axis and one upwards.
    EXPECT_EQ(konstruktion(f).size(), 4U);
    EXPECT_TRUE(striche(f, ROT).empty());
    // The perspective axes: the oblique imaginary axis through the origin.
    const auto achsen = striche(f, DUNKELGRAU);
    // Other dark-grey strokes exist as well, so only the presence of this one oblique stroke
    // through the origin is checked.
    EXPECT_NE(std::find(achsen.begin(), achsen.end(), Strich{{4400, 4400}, {-5200, -5200}}), achsen.end());

    // On the screen: the stem is blue half-way up.
    Zeichenflaeche sonde(anzeige->size());
    abbildungMitte(sonde, sonde.clientgroesse(), SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    EXPECT_EQ(f.clientpixel(sonde.zuGeraet(QPoint(666, 3200))), BLAU);
    EXPECT_EQ(f.clientpixel(sonde.zuGeraet(QPoint(-666, 3200))), BLAU);
}

// --- One line in every representation ------------------------------------------------

TEST_F(SpektrumFenster, EineLinieInJederDarstellung) {
    // 0.1 + 0.05j at 10 kHz, range +-120 kHz, +-0.5, set 1 alone.
    struct Fall {
        int darstellung;
        std::vector<Strich> pfade; // dotted construction paths
        std::vector<Strich> linien; // blue, in drawing order
    };
    // Worked for 0.1 + 0.05j at 10 kHz (x 1333): the imaginary part moves 0.05 × 8000 = 400 left
    // and down, the real part 0.1 × 16000 = 1600 up, so the path is
    // (1333,0)→(933,-400)→(933,1200). The mirror at -1333 is the conjugate: 400 right and up,
    // ending at (-933, 2000). Betrag |0.1 + 0.05j| × 16000 ≈ 1788.9 is cut to 1788; the imaginary
    // part alone gives +800 and, mirrored, -800.
    const std::vector<Fall> faelle = {
        {DARSTELLUNG_KOMPLEX,
         {{{1333, 0}, {933, -400}}, {{933, -400}, {933, 1200}}, {{-1333, 0}, {-933, 400}}, {{-933, 400}, {-933, 2000}}},
         {{{1333, 0}, {933, 1200}}, {{-1333, 0}, {-933, 2000}}}},
        {DARSTELLUNG_BETRAG, {}, {{{1333, 0}, {1333, 1788}}, {{-1333, 0}, {-1333, 1788}}}},
        {DARSTELLUNG_REALTEIL, {}, {{{1333, 0}, {1333, 1600}}, {{-1333, 0}, {-1333, 1600}}}},
        {DARSTELLUNG_IMAGINAERTEIL, {}, {{{1333, 0}, {1333, 800}}, {{-1333, 0}, {-1333, -800}}}},
    };
    // Set 1 computed and active, set 2 off: a single diagram centred on y = 0, everything in blue.
    rahmen.allesRechnenUndAktivieren(true, false);
    // The line is written after allesRechnenUndAktivieren, and the paints below are expected to
    // draw exactly this value.
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 0.1F, 0.05F}});
    Fenster fenster(rahmen);
    // One widget is reused; only darstellungII changes between the paints.
    for (const Fall& fall : faelle) {
        optionen().darstellungII = fall.darstellung;
        const Zeichenflaeche& f = fenster.zeichne();
        EXPECT_EQ(konstruktion(f), fall.pfade) << fall.darstellung;
        EXPECT_EQ(striche(f, BLAU), fall.linien) << fall.darstellung;
        // With set 2 inactive nothing may be red in any representation.
        EXPECT_TRUE(striche(f, ROT).empty());
    }
    // In the complex representation both paths come before both coloured lines.
    optionen().darstellungII = DARSTELLUNG_KOMPLEX;
    const Zeichenflaeche& f = fenster.zeichne();
    // Keeps, in record order, only blue or dotted calls and notes whether each was dotted.
    std::vector<bool> gepunktet;
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.stift.farbe == BLAU || a.stift.art == Linienart::Gepunktet) {
            gepunktet.push_back(a.stift.art == Linienart::Gepunktet);
        }
    }
    // Four dotted calls, then the two blue lines: the paths go down first, so the coloured lines
    // are painted over them.
    EXPECT_EQ(gepunktet, (std::vector<bool>{true, true, true, true, false, false}));
}

TEST_F(SpektrumFenster, NurSatz2AktivZeichnetRotAufEinerNulllinie) {
    // Only set 2 active: it gets the single centred diagram, at full height, in red.
    rahmen.allesRechnenUndAktivieren(false, true);
    setzeLinien(rahmen.satz(2).signale.Q, {{20, 0.1F, 0.05F}});
    // Set 1 gets a different line, at 20 kHz, so drawing it by mistake would show up as extra
    // strokes.
    setzeLinien(rahmen.satz(1).signale.Q, {{40, 0.3F, 0.0F}}); // inactive: not drawn
    optionen().darstellungII = DARSTELLUNG_BETRAG;
    Fenster fenster(rahmen);
    const Zeichenflaeche& f = fenster.zeichne();
    // The same 1788 as with set 1 alone: a single diagram keeps the full scale whichever set it
    // shows.
    EXPECT_EQ(striche(f, ROT), (std::vector<Strich>{{{1333, 0}, {1333, 1788}}, {{-1333, 0}, {-1333, 1788}}}));
    EXPECT_TRUE(striche(f, BLAU).empty());
}

TEST_F(SpektrumFenster, BeideSaetzeInZweiDiagrammen) {
    // Set 1: 0.125 + 0.0625j at 10 kHz (upper diagram, zero line 5000), set 2:
    // 0.25 - 0.125j at 20 kHz (lower diagram, zero line -5000); half the heights.
    struct Fall {
        int darstellung;
        std::vector<Strich> blau;
        std::vector<Strich> rot;
        std::vector<Strich> pfade;
    };
    // With two diagrams each set has half the scale: 8000 per volt upwards, 4000 along the oblique
    // axis. Set 1 Betrag: 0.1398 × 8000 ≈ 1118 above 5000 gives 6118. Set 2 at 20 kHz (x 2666):
    // 0.2795 × 8000 ≈ 2236 above -5000 gives -2763.9, expected as -2763. Complex set 2: im -0.125
    // moves 500 right and up to (3166, -4500), then 0.25 × 8000 = 2000 up to -2500.
    const std::vector<Fall> faelle = {
        {DARSTELLUNG_BETRAG,
         {{{1333, 5000}, {1333, 6118}}, {{-1333, 5000}, {-1333, 6118}}},
         {{{2666, -5000}, {2666, -2763}}, {{-2666, -5000}, {-2666, -2763}}},
         {}},
        {DARSTELLUNG_IMAGINAERTEIL,
         {{{1333, 5000}, {1333, 5500}}, {{-1333, 5000}, {-1333, 4500}}},
         {{{2666, -5000}, {2666, -6000}}, {{-2666, -5000}, {-2666, -4000}}},
         {}},
        {DARSTELLUNG_KOMPLEX,
         {{{1333, 5000}, {1083, 5750}}, {{-1333, 5000}, {-1083, 6250}}},
         {{{2666, -5000}, {3166, -2500}}, {{-2666, -5000}, {-3166, -3500}}},
         {{{1333, 5000}, {1083, 4750}},
          {{1083, 4750}, {1083, 5750}},
          {{-1333, 5000}, {-1083, 5250}},
          {{-1083, 5250}, {-1083, 6250}},
          {{2666, -5000}, {3166, -4500}},
          {{3166, -4500}, {3166, -2500}},
          {{-2666, -5000}, {-3166, -5500}},
          {{-3166, -5500}, {-3166, -3500}}}},
    };
    // Both sets computed and active, so the area is split into an upper and a lower diagram.
    rahmen.allesRechnenUndAktivieren(true, true);
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 0.125F, 0.0625F}});
    setzeLinien(rahmen.satz(2).signale.Q, {{40, 0.25F, -0.125F}});
    Fenster fenster(rahmen);
    for (const Fall& fall : faelle) {
        optionen().darstellungII = fall.darstellung;
        const Zeichenflaeche& f = fenster.zeichne();
        EXPECT_EQ(striche(f, BLAU), fall.blau) << fall.darstellung;
        EXPECT_EQ(striche(f, ROT), fall.rot) << fall.darstellung;
        EXPECT_EQ(konstruktion(f), fall.pfade) << fall.darstellung;
        // set 1 is drawn completely before set 2
        int letzteBlaue = -1;
        int ersteRote = -1;
        // Only calls of kind Linie are scanned, so the stems must be separate line calls; if no
        // red line is found ersteRote stays -1 and the check below fails.
        for (int i = 0; i < static_cast<int>(f.aufzeichnung().size()); ++i) {
            if (f.aufzeichnung()[i].art != Zeichenart::Linie) {
                continue;
            }
            const QColor c = f.aufzeichnung()[i].stift.farbe;
            if (c == BLAU) {
                letzteBlaue = i;
            } else if (c == ROT && ersteRote < 0) {
                ersteRote = i;
            }
        }
        EXPECT_LT(letzteBlaue, ersteRote);
    }
}

TEST_F(SpektrumFenster, HoheLinieEndetAmRandDesOrdinatenbereichs) {
    // +-0.0625 V: a real part of 1 V would be 128000 units tall; the line
    // ends at the edge of the range (8000, or 9000 in the upper of two
    // diagrams). The complex line keeps its direction towards its true end
    // (-30666, 96000) and ends where it leaves the range.
    rahmen.allesRechnenUndAktivieren(true, false);
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 1.0F, 0.5F}});
    // ±0.0625 V scales 8000 / 0.0625 = 128000 units per volt, so a real part of 1 V would be
    // 128000 units tall.
    optionen().ordinateMax = 0.0625F;
    optionen().ordinateMin = -0.0625F;
    Fenster fenster(rahmen);
    optionen().darstellungII = DARSTELLUNG_REALTEIL;
    // Real part and Betrag are both cut at the top of the range, 8000.
    EXPECT_EQ(striche(fenster.zeichne(), BLAU)[0], (Strich{{1333, 0}, {1333, 8000}}));
    optionen().darstellungII = DARSTELLUNG_BETRAG;
    EXPECT_EQ(striche(fenster.zeichne(), BLAU)[0], (Strich{{1333, 0}, {1333, 8000}}));
    optionen().darstellungII = DARSTELLUNG_KOMPLEX;
    // The true complex end lies at (1333 - 32000, 96000); y reaches 8000 a twelfth of the way, at
    // x = 1333 - 32000 / 12 ≈ -1333.
    EXPECT_EQ(striche(fenster.zeichne(), BLAU)[0], (Strich{{1333, 0}, {-1333, 8000}}));
    rahmen.satz(2).aktiv = 1;
    optionen().darstellungII = DARSTELLUNG_REALTEIL;
    EXPECT_EQ(striche(fenster.zeichne(), BLAU)[0], (Strich{{1333, 5000}, {1333, 9000}}));
}

// Lines far taller than the range, upwards and downwards and along the
// oblique axis, in every representation: no stroke of a line or of its
// construction path leaves its diagram's ordinate range, where the axes'
// end labels and the title stand.
TEST_F(SpektrumFenster, KeinStrichJenseitsDesOrdinatenbereichs) {
    struct Bereich {
        int unten, oben;
    };
    struct Fall {
        bool beide;
        Bereich satz1, satz2;
    };
    // One diagram spans ±8000 around 0; with two, set 1 spans 1000..9000 and set 2 -9000..-1000,
    // leaving a gap around y = 0.
    const Fall faelle[] = {{false, {-8000, 8000}, {}}, {true, {1000, 9000}, {-9000, -1000}}};
    rahmen.allesRechnenUndAktivieren(true, false);
    // At ±0.0625 V lines of 1–2 V are 16 to 32 times too tall, upwards or downwards; index 60 is
    // almost purely imaginary, so it leaves the range along the oblique axis.
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 1.0F, 0.5F}, {40, -1.0F, -0.25F}, {60, 0.03F, 2.0F}});
    setzeLinien(rahmen.satz(2).signale.Q, {{30, 0.75F, -0.5F}, {50, -2.0F, 1.0F}});
    optionen().ordinateMax = 0.0625F;
    optionen().ordinateMin = -0.0625F;
    Fenster fenster(rahmen);
    // Checks every endpoint against the range and also that at least one touches an edge, so a set
    // whose tall lines were dropped instead of cut fails.
    auto innerhalb = [](const std::vector<Strich>& s, Bereich b) {
        bool amRand = false;
        for (const Strich& strich : s) {
            for (QPoint p : {strich.von, strich.bis}) {
                EXPECT_GE(p.y(), b.unten) << p.x();
                EXPECT_LE(p.y(), b.oben) << p.x();
                amRand = amRand || p.y() == b.unten || p.y() == b.oben;
            }
        }
        EXPECT_TRUE(amRand) << "the tall lines are cut, not left out";
    };
    for (const Fall& fall : faelle) {
        // The same widget switches between one and two diagrams through the second set's aktiv
        // flag.
        rahmen.satz(2).aktiv = fall.beide ? 1 : 0;
        for (int darstellung : {DARSTELLUNG_KOMPLEX, DARSTELLUNG_BETRAG, DARSTELLUNG_REALTEIL,
                                DARSTELLUNG_IMAGINAERTEIL}) {
            SCOPED_TRACE(testing::Message() << "beide " << fall.beide << ", Darstellung " << darstellung);
            optionen().darstellungII = darstellung;
            // Each paint runs with the current flag and representation; SCOPED_TRACE names them in
            // any failure.
            const Zeichenflaeche& f = fenster.zeichne();
            innerhalb(striche(f, BLAU), fall.satz1);
            if (fall.beide) {
                innerhalb(striche(f, ROT), fall.satz2);
            }
            if (darstellung == DARSTELLUNG_KOMPLEX) {
                // the paths of set 1 start above the gap between two diagrams, set 2's below
                std::vector<Strich> pfade1;
                std::vector<Strich> pfade2;
                for (const Strich& s : konstruktion(f)) {
                    (fall.beide && s.von.y() < 0 ? pfade2 : pfade1).push_back(s);
                }
                innerhalb(pfade1, fall.satz1);
                if (fall.beide) {
                    innerhalb(pfade2, fall.satz2);
                }
            }
        }
    }
}

// --- Which lines, which buffer ----------------------------------------------------------

TEST_F(SpektrumFenster, AnalytischesSignalOhneNegativeFrequenzen) {
    // Start-up set 1: S has 0.2, 0.5, 0.2 at 45, 50, 55 kHz; its analytic
    // spectrum twice that, and nothing below 0 kHz.
    optionen().signalwahl = SENDESIGNAL;
    // darstellungI selects the analytic buffer; the x positions below show the range is ±120 kHz.
    optionen().darstellungI = DARSTELLUNG_ANALYTISCH;
    optionen().darstellungII = DARSTELLUNG_BETRAG;
    Fenster fenster(rahmen);
    const Zeichenflaeche& f = fenster.zeichne();
    // The test frame counts one computation for this single paint.
    EXPECT_EQ(rahmen.berechnungen, 1);
    const auto linien = striche(f, BLAU);
    ASSERT_EQ(linien.size(), 3U);
    // 45, 50 and 55 kHz at 16000 / 120 units per kHz lie at 6000, 6666 and 7333; exactly three
    // lines means no mirror at negative frequencies.
    EXPECT_EQ(linien[0].von, QPoint(6000, 0));
    EXPECT_EQ(linien[1].von, QPoint(6666, 0));
    EXPECT_EQ(linien[2].von, QPoint(7333, 0));
    // 0.4 × 16000 = 6400; NEAR allows one unit for float rounding.
    EXPECT_NEAR(linien[0].bis.y(), 6400, 1);
    EXPECT_EQ(linien[1].bis.y(), 8000); // 1.0 of +-0.5 ends at the top of the range
    EXPECT_NEAR(linien[2].bis.y(), 6400, 1);
}

TEST_F(SpektrumFenster, PufferNachSignalUndDarstellung) {
    // Each buffer of set 1 gets its own line; the window must draw the one
    // the record chooses, mirrored only for darstellungI 0.
    rahmen.allesRechnenUndAktivieren(true, false);
    Signalsatz& s = rahmen.satz(1).signale;
    // Each buffer gets its line at its own index, so the x position of the drawn line tells which
    // buffer was read.
    setzeLinien(s.Q, {{2, 0.1F, 0}});
    setzeLinien(s.S, {{4, 0.1F, 0}});
    setzeLinien(s.R, {{6, 0.1F, 0}});
    setzeLinien(s.V, {{8, 0.1F, 0}});
    setzeLinien(s.VMinusQ, {{10, 0.1F, 0}});
    setzeLinien(s.SAnalytisch, {{12, 0.1F, 0}});
    setzeLinien(s.RAnalytisch, {{14, 0.1F, 0}});
    // The plus and minus halves share an index, so the low-pass view draws them as a line and its
    // mirror at ±f.
    setzeLinien(s.STiefpassPlus, {{16, 0.1F, 0}});
    setzeLinien(s.STiefpassMinus, {{16, 0.1F, 0}});
    setzeLinien(s.RTiefpassPlus, {{18, 0.1F, 0}});
    setzeLinien(s.RTiefpassMinus, {{18, 0.1F, 0}});
    struct Fall {
        int signalwahl;
        int darstellungI;
        int k;       // the line drawn
        bool spiegel; // and its mirror at -f
    };
    // signalwahl 0–4 picks Q, S, R, V, V−Q. darstellungI 1 reads the low-pass halves and 2 the
    // analytic buffer, but only for S and R; other signals, and out-of-range darstellungI such as
    // 3 or -1, draw the plain buffer without a mirror.
    const std::vector<Fall> faelle = {
        {0, 0, 2, true},   {0, 1, 2, false},  {0, 2, 2, false},  {1, 0, 4, true},   {1, 1, 16, true},
        {1, 2, 12, false}, {2, 0, 6, true},   {2, 1, 18, true},  {2, 2, 14, false}, {3, 0, 8, true},
        {3, 2, 8, false},  {4, 0, 10, true},  {4, 1, 10, false}, {1, 3, 4, false},  {2, -1, 6, false},
    };
    optionen().darstellungII = DARSTELLUNG_REALTEIL;
    Fenster fenster(rahmen);
    for (const Fall& fall : faelle) {
        optionen().signalwahl = fall.signalwahl;
        optionen().darstellungI = fall.darstellungI;
        // Index k lies at 0.5 k kHz, 16000 / 120 units per kHz: k = 16 is 8 kHz at 1066.7, cut to
        // 1066 by the int conversion; the height is 0.1 × 16000 = 1600.
        const int x = static_cast<int>(fall.k * 0.5 * 16000 / 120);
        std::vector<Strich> erwartet = {{{x, 0}, {x, 1600}}};
        if (fall.spiegel) {
            erwartet.push_back({{-x, 0}, {-x, 1600}});
        }
        EXPECT_EQ(striche(fenster.zeichne(), BLAU), erwartet) << fall.signalwahl << " " << fall.darstellungI;
    }
}

TEST_F(SpektrumFenster, FrequenzbereichUeberspringtLinienAusserhalb) {
    // -30 .. 50 kHz: x0 = -4000, 400 units per kHz. 55 kHz would lie at
    // 18000: neither it nor its mirror is drawn; the mirror of 45 kHz lies
    // at -22000, beyond the left end, and is drawn.
    rahmen.allesRechnenUndAktivieren(true, false);
    // Index 90 is 45 kHz and index 110 is 55 kHz, with real parts 0.2 and 0.3.
    setzeLinien(rahmen.satz(1).signale.Q, {{90, 0.2F, 0}, {110, 0.3F, 0}});
    optionen().abszisseMin = -30;
    optionen().abszisseMax = 50;
    optionen().darstellungII = DARSTELLUNG_REALTEIL;
    Fenster fenster(rahmen);
    // 45 kHz lies at -4000 + 45 × 400 = 14000 with height 0.2 × 16000 = 3200; the 0.3 line at 55
    // kHz is absent.
    EXPECT_EQ(striche(fenster.zeichne(), BLAU),
              (std::vector<Strich>{{{14000, 0}, {14000, 3200}}, {{-22000, 0}, {-22000, 3200}}}));
    // The limit is 16100 once truncated: 40.25 kHz at 16100 is drawn, 40.5 at 16200 is not.
    optionen().abszisseMin = -40;
    optionen().abszisseMax = 40;
    setzeLinien(rahmen.satz(1).signale.Q, {{80, 0.2F, 0}, {81, 0.3F, 0}});
    // Only index 80 is moved; index 81 keeps 40.5 kHz from setzeLinien, so the two lines straddle
    // the limit.
    rahmen.satz(1).signale.Q.f[80] = 40.25F;
    EXPECT_EQ(striche(fenster.zeichne(), BLAU),
              (std::vector<Strich>{{{16100, 0}, {16100, 3200}}, {{-16100, 0}, {-16100, 3200}}}));
}

TEST_F(SpektrumFenster, AequivalenterTiefpassAusBeidenHaelften) {
    // Plus half 0.1 + 0.05j at 2 kHz; the minus half stores 0.2 + 0.1j at
    // 2 kHz for the true line 0.2 - 0.1j at -2 kHz. Index 6 has only a minus line.
    rahmen.allesRechnenUndAktivieren(true, false);
    Signalsatz& s = rahmen.satz(1).signale;
    // Index 4 is 2 kHz, at x = 266 on the ±120 kHz range.
    setzeLinien(s.STiefpassPlus, {{4, 0.1F, 0.05F}});
    setzeLinien(s.STiefpassMinus, {{4, 0.2F, 0.1F}, {6, 0.1F, 0}});
    optionen().signalwahl = SENDESIGNAL;
    optionen().darstellungI = DARSTELLUNG_TIEFPASS;
    Fenster fenster(rahmen);
    struct Fall {
        int darstellung;
        std::vector<Strich> linien;
        std::vector<Strich> pfade;
    };
    // The plus line at 266 has real 1600 and imaginary 800. The stored minus value 0.2 + 0.1j is
    // drawn at -266 as its conjugate: real 3200, imaginary -1600. Index 6 (x 400) has a
    // zero-length plus stem and a minus stem of 1600. In the complex view the minus path moves 800
    // right and up to (533, 800), then 3200 up to 4000.
    const std::vector<Fall> faelle = {
        {DARSTELLUNG_IMAGINAERTEIL,
         {{{266, 0}, {266, 800}}, {{-266, 0}, {-266, -1600}}, {{400, 0}, {400, 0}}, {{-400, 0}, {-400, 0}}},
         {}},
        {DARSTELLUNG_REALTEIL,
         {{{266, 0}, {266, 1600}}, {{-266, 0}, {-266, 3200}}, {{400, 0}, {400, 0}}, {{-400, 0}, {-400, 1600}}},
         {}},
        {DARSTELLUNG_KOMPLEX,
         {{{266, 0}, {-133, 1200}}, {{-266, 0}, {533, 4000}}, {{400, 0}, {400, 0}}, {{-400, 0}, {-400, 1600}}},
         {{{266, 0}, {-133, -400}},
          {{-133, -400}, {-133, 1200}},
          {{-266, 0}, {533, 800}},
          {{533, 800}, {533, 4000}},
          {{400, 0}, {400, 0}},
          {{400, 0}, {400, 0}},
          {{-400, 0}, {-400, 0}},
          {{-400, 0}, {-400, 1600}}}},
    };
    for (const Fall& fall : faelle) {
        optionen().darstellungII = fall.darstellung;
        const Zeichenflaeche& f = fenster.zeichne();
        EXPECT_EQ(striche(f, BLAU), fall.linien) << fall.darstellung;
        EXPECT_EQ(konstruktion(f), fall.pfade) << fall.darstellung;
    }
    // Both sets: set 1 above in blue, then set 2 below in red.
    rahmen.satz(2).aktiv = 1;
    setzeLinien(rahmen.satz(2).signale.STiefpassPlus, {{2, 0.375F, 0}});
    // An empty list clears set 2's minus half, so its mirror at -133 is a zero-length stem on
    // -5000.
    setzeLinien(rahmen.satz(2).signale.STiefpassMinus, {});
    optionen().darstellungII = DARSTELLUNG_REALTEIL;
    const Zeichenflaeche& f = fenster.zeichne();
    EXPECT_EQ(striche(f, BLAU), (std::vector<Strich>{{{266, 5000}, {266, 5800}},
                                                     {{-266, 5000}, {-266, 6600}},
                                                     {{400, 5000}, {400, 5000}},
                                                     {{-400, 5000}, {-400, 5800}}}));
    // 0.375 × 8000 = 3000 above -5000 ends at -2000; index 2 is 1 kHz at x 133.
    EXPECT_EQ(striche(f, ROT), (std::vector<Strich>{{{133, -5000}, {133, -2000}}, {{-133, -5000}, {-133, -5000}}}));
}

// --- Titles ------------------------------------------------------------------------------------

TEST(SpektrumTitel, AlleTitelFuerFenster3UndEinigeFuer4) {
    // Expected titles for window 3 with darstellungI 0: rows by signalwahl 0–4, columns by
    // darstellungII 0–3.
    const char* fenster3[5][4] = {
        {"Fenster 3: Spektrum Q(f) (komplex)", "Fenster 3: Spektrum Q(f) (Betrag)",
         "Fenster 3: Spektrum Q(f) (Realteil)", "Fenster 3: Spektrum Q(f) (Imaginärteil)"},
        {"Fenster 3: Spektrum S(f) (komplex)", "Fenster 3: Spektrum S(f) (Betrag)",
         "Fenster 3: Spektrum S(f) (Realteil)", "Fenster 3: Spektrum S(f) (Imaginärteil)"},
        {"Fenster 3: Spektrum R(f) (komplex)", "Fenster 3: Spektrum R(f) (Betrag)",
         "Fenster 3: Spektrum R(f) (Realteil)", "Fenster 3: Spektrum R(f) (Imaginärteil)"},
        {"Fenster 3: Spektrum V(f) (komplex)", "Fenster 3: Spektrum V(f) (Betrag)",
         "Fenster 3: Spektrum V(f) (Realteil)", "Fenster 3: Spektrum V(f) (Imaginärteil)"},
        {"Fenster 3: Differenzspektrum V(f)-Q(f) (komplex)", "Fenster 3: Differenzspektrum V(f)-Q(f) (Betrag)",
         "Fenster 3: Differenzspektrum V(f)-Q(f) (Realteil)",
         "Fenster 3: Differenzspektrum V(f)-Q(f) (Imaginärteil)"},
    };
    // One options record is reused; each case sets all three fields the title depends on.
    Ausgabeoptionen o;
    for (int s = 0; s < 5; ++s) {
        for (int d = 0; d < 4; ++d) {
            o.signalwahl = s;
            o.darstellungII = d;
            o.darstellungI = 0;
            EXPECT_EQ(spektrumtitel(3, o), QString::fromUtf8(fenster3[s][d])) << s << " " << d;
        }
    }
    struct Fall {
        int fenster, signalwahl, darstellungII, darstellungI;
        const char* titel; // "" keeps the title
    };
    // Out-of-range signalwahl or darstellungII gives an empty string, except that darstellungI 1
    // or 2 with S or R names the view by itself, so darstellungII 9 is then ignored.
    const std::vector<Fall> faelle = {
        {3, 1, 0, 1, "Fenster 3: Spektrum S(f) (äquivalenter TP)"},
        {3, 1, 3, 2, "Fenster 3: Spektrum S(f) (analytisches Signal)"},
        {3, 2, 1, 1, "Fenster 3: Spektrum R(f) (äquivalenter TP)"},
        {3, 2, 2, 2, "Fenster 3: Spektrum R(f) (analytisches Signal)"},
        {4, 0, 0, 0, "Fenster 4: Spektrum Q(f) (komplex)"},
        {4, 1, 3, 0, "Fenster 4: Spektrum S(f) (Imaginärteil)"},
        {4, 2, 0, 1, "Fenster 4: Spektrum R(f) (äquivalenter TP)"},
        {4, 1, 1, 2, "Fenster 4: Spektrum S(f) (analytisches Signal)"},
        {4, 4, 1, 0, "Fenster 4: Differenzspektrum V(f)-Q(f) (Betrag)"},
        // Darstellung I only renames S and R.
        {3, 0, 1, 1, "Fenster 3: Spektrum Q(f) (Betrag)"},
        {4, 3, 2, 2, "Fenster 4: Spektrum V(f) (Realteil)"},
        {3, 1, 2, 3, "Fenster 3: Spektrum S(f) (Realteil)"},
        // out of range
        {3, 0, 4, 0, ""},
        {3, 3, -1, 0, ""},
        {3, 5, 0, 0, ""},
        {3, -1, 1, 1, ""},
        {3, 1, 9, 1, "Fenster 3: Spektrum S(f) (äquivalenter TP)"},
    };
    for (const Fall& fall : faelle) {
        o.signalwahl = fall.signalwahl;
        o.darstellungII = fall.darstellungII;
        o.darstellungI = fall.darstellungI;
        EXPECT_EQ(spektrumtitel(fall.fenster, o), QString::fromUtf8(fall.titel))
            << fall.fenster << " " << fall.signalwahl << " " << fall.darstellungII << " " << fall.darstellungI;
    }
}

TEST_F(SpektrumFenster, TitelImRahmenfensterUndUnveraendertOhneTabelleneintrag) {
    Fenstertabelle tabelle;
    // Registered by hand in slot 3 with its open flag set, so the destructor's effect on the table
    // can be checked.
    auto* fenster = new CSpektrum2(tabelle, rahmen);
    tabelle.zeiger[3] = fenster;
    tabelle.offen[3] = 1;
    // Until a paint runs, the title is the one set at construction.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Spektrum2"));
    fenster->anzeige()->bildAktualisieren();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Fenster 4: Spektrum S(f) (komplex)"));
    // darstellungII 7 has no title, so the title from the previous paint stays.
    optionen(4).darstellungII = 7;
    fenster->anzeige()->neuZeichnen();
    fenster->anzeige()->bildAktualisieren();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Fenster 4: Spektrum S(f) (komplex)"));
    // Deleting the window clears its table slot and its open flag.
    delete fenster;
    EXPECT_EQ(tabelle.offen[3], 0);
    EXPECT_EQ(tabelle.zeiger[3], nullptr);
}

// --- Paint without sets, minimised, without a signal -----------------------------------------------

TEST_F(SpektrumFenster, OhneAktivenSatzOhneSignalOderVerkleinertNichtsGezeichnet) {
    Fenster fenster(rahmen);
    fenster.zeichne();
    // With the start-up options set 1 is active and the paint records axes and lines.
    EXPECT_FALSE(fenster.anzeige->flaeche().aufzeichnung().empty()); // axes and lines

    // No active set: the paint still computes (count 2) but records nothing.
    rahmen.satz(1).aktiv = 0;
    EXPECT_TRUE(fenster.zeichne().aufzeichnung().empty());
    EXPECT_EQ(rahmen.berechnungen, 2);

    rahmen.satz(1).aktiv = 1;
    // signalwahl 5 is out of range: computed again (count 3), nothing drawn.
    optionen().signalwahl = 5;
    EXPECT_TRUE(fenster.zeichne().aufzeichnung().empty());
    EXPECT_EQ(rahmen.berechnungen, 3);

    optionen().signalwahl = 0;
    QMdiArea bereich;
    bereich.resize(800, 600);
    QMdiSubWindow* rahmenfenster = bereich.addSubWindow(fenster.anzeige.get());
    bereich.show();
    // Minimised, the widget is neither computed nor drawn: the counter stays at 3.
    rahmenfenster->showMinimized();
    EXPECT_TRUE(fenster.zeichne().aufzeichnung().empty());
    EXPECT_EQ(rahmen.berechnungen, 3);
    // The widget is taken back out of the sub-window and its parent cleared, so bereich, destroyed
    // first, does not delete the widget the unique_ptr in fenster still owns.
    rahmenfenster->setWidget(nullptr);
    fenster.anzeige->setParent(nullptr);
}

// --- Buttons -------------------------------------------------------------------------------------

TEST_F(SpektrumFenster, KnoepfeInDerUnterenRechtenEckeFolgenDerGroesse) {
    Fenster fenster(rahmen, Fensterart::Spektrum1, {700, 400});
    // Both buttons are looked up by object name among the widget's children.
    auto* bessel = fenster.anzeige->findChild<QPushButton*>(QStringLiteral("20"));
    auto* werte = fenster.anzeige->findChild<QPushButton*>(QStringLiteral("21"));
    ASSERT_NE(bessel, nullptr);
    ASSERT_NE(werte, nullptr);
    EXPECT_EQ(bessel->text(), QStringLiteral("Bessel"));
    EXPECT_EQ(werte->text(), QStringLiteral("Werte"));
    EXPECT_TRUE(bessel->isVisibleTo(fenster.anzeige.get()));
    EXPECT_TRUE(werte->isVisibleTo(fenster.anzeige.get()));
    // At each size both are 60 × 25 in the lower right corner, Bessel directly above Werte.
    for (const QSize groesse : {QSize(700, 400), QSize(500, 300), QSize(1021, 613)}) {
        fenster.anzeige->resize(groesse);
        fenster.zeichne();
        const int w = groesse.width();
        const int h = groesse.height();
        EXPECT_EQ(bessel->geometry(), QRect(w - 60, h - 50, 60, 25)) << w;
        EXPECT_EQ(werte->geometry(), QRect(w - 60, h - 25, 60, 25)) << w;
    }
    // On the screen they move as soon as the size changes, before any paint.
    fenster.anzeige->show();
    fenster.anzeige->resize(640, 480);
    // Shown, the buttons follow the resize itself: 640 - 60 = 580 and 480 - 25 = 455.
    EXPECT_EQ(werte->geometry().topLeft(), QPoint(580, 455));
}

TEST(SpektrumKnoepfe, BesselOeffnetUndAktiviertDasBesselfenster) {
    CMainFrame hauptfenster;
    hauptfenster.resize(1200, 900);
    hauptfenster.show();
    // The test expects command 149 to leave a CSpektrum2 in table slot 3.
    hauptfenster.befehl(149);
    auto* spektrum = qobject_cast<CSpektrum2*>(hauptfenster.fenster().zeiger[3]);
    ASSERT_NE(spektrum, nullptr);
    auto* knopf = spektrum->anzeige()->findChild<QPushButton*>(QStringLiteral("20"));
    ASSERT_NE(knopf, nullptr);

    // The first click opens the Bessel window as a second sub-window.
    knopf->click();
    ASSERT_EQ(hauptfenster.fenster().offen[BESSELFENSTER], 1);
    QMdiSubWindow* bessel = hauptfenster.fenster().zeiger[BESSELFENSTER];
    ASSERT_NE(bessel, nullptr);
    EXPECT_EQ(hauptfenster.arbeitsflaeche()->subWindowList().size(), 2);

    // With the spectrum active again, a second click must reuse the same Bessel sub-window and
    // activate it rather than open another.
    hauptfenster.arbeitsflaeche()->setActiveSubWindow(spektrum);
    ASSERT_EQ(hauptfenster.arbeitsflaeche()->activeSubWindow(), spektrum);
    knopf->click();
    EXPECT_EQ(hauptfenster.fenster().zeiger[BESSELFENSTER], bessel);
    EXPECT_EQ(hauptfenster.arbeitsflaeche()->subWindowList().size(), 2);
    EXPECT_EQ(hauptfenster.arbeitsflaeche()->activeSubWindow(), bessel);
}

TEST(SpektrumKnoepfe, WerteZeigtDieKennwerteDesGezeigtenSignals) {
    struct Fall {
        int fenster;
        int signalwahl;
        const char* text; // nullptr: no box
        const char* titel;
    };
    // signalwahl 1 and 2 report a power factor for S or R; 0 and 4 get a note that the figures
    // make no sense; 6 is out of range and gets no box at all.
    const std::vector<Fall> faelle = {
        {4, 1, "Parametersatz 1:\nLeistungsfaktor für S(f):\t0.242 \n", "Sendesignal"},
        {3, 2, "Parametersatz 1:\nLeistungsfaktor für R(f):\t0.242 \n", "Empfangssignal"},
        {3, 0, "Die Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n", "Quellensignal"},
        {4, 4, "Die Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n", "Differenzsignal"},
        {3, 6, nullptr, nullptr},
    };
    CMainFrame hauptfenster;
    hauptfenster.resize(1200, 900);
    hauptfenster.befehl(148);
    hauptfenster.befehl(149);
    for (const Fall& fall : faelle) {
        // The options are indexed by window number minus one.
        hauptfenster.ausgabeoptionen()[fall.fenster - 1].signalwahl = fall.signalwahl;
        auto* anzeige = qobject_cast<Spektrumanzeige*>(hauptfenster.fenster().zeiger[fall.fenster - 1]->widget());
        ASSERT_NE(anzeige, nullptr);
        anzeige->neuZeichnen();
        anzeige->bildAktualisieren(); // the figures come from the buffers of the last paint
        // Declared inside the loop, so each case sees only the requests of its own click.
        Antwortvorrat antworten;
        anzeige->findChild<QPushButton*>(QStringLiteral("21"))->click();
        if (!fall.text) {
            EXPECT_TRUE(antworten.meldungen.empty()) << fall.signalwahl;
            continue;
        }
        ASSERT_EQ(antworten.meldungen.size(), 1U) << fall.signalwahl;
        EXPECT_EQ(antworten.meldungen[0], (Meldungsanfrage{QString::fromUtf8(fall.text), QString::fromUtf8(fall.titel),
                                                           Symbol::Information, Knoepfe::Ok}));
    }
}

// The box's caption and every block of the figures go through the
// translation; the figures themselves are put in afterwards.
TEST(SpektrumKnoepfe, WerteZeigtDieKennwerteUebersetzt) {
    CMainFrame hauptfenster;
    hauptfenster.resize(1200, 900);
    hauptfenster.befehl(148);
    hauptfenster.befehl(149);
    hauptfenster.ausgabeoptionen()[3].signalwahl = 1;
    auto* anzeige = qobject_cast<Spektrumanzeige*>(hauptfenster.fenster().zeiger[3]->widget());
    ASSERT_NE(anzeige, nullptr);
    anzeige->neuZeichnen();
    anzeige->bildAktualisieren();
    // The Markierer is installed only around the click and removed before the checks, so it
    // touches no other text.
    Markierer markierer("Kennwerte");
    ASSERT_TRUE(QCoreApplication::installTranslator(&markierer));
    Antwortvorrat antworten;
    anzeige->findChild<QPushButton*>(QStringLiteral("21"))->click();
    QCoreApplication::removeTranslator(&markierer);
    ASSERT_EQ(antworten.meldungen.size(), 1U);
    // Caption and text come back wrapped in angle brackets, showing both went through the
    // translation.
    EXPECT_EQ(antworten.meldungen[0].titel, QStringLiteral("<Sendesignal>"));
    EXPECT_EQ(antworten.meldungen[0].text, QString::fromUtf8("<Parametersatz 1:\nLeistungsfaktor für S(f):\t0.242 \n>"));
}

// --- Cursor ------------------------------------------------------------------------------------

namespace {

// Turns a logical point into client pixels with the same centred mapping the window uses, then
// sends a plain mouse move with no buttons held.
void mausNach(Spektrumanzeige& anzeige, QPoint logisch) {
    Zeichenflaeche sonde(anzeige.size());
    abbildungMitte(sonde, sonde.clientgroesse(), SPEKTRUM_AUSDEHNUNG_X, SPEKTRUM_AUSDEHNUNG_Y);
    const QPointF punkt = sonde.zuGeraet(logisch);
    QMouseEvent ereignis(QEvent::MouseMove, punkt, anzeige.mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&anzeige, &ereignis);
}

void taste(Spektrumanzeige& anzeige, int code) {
    QKeyEvent ereignis(QEvent::KeyPress, code, Qt::NoModifier);
    QCoreApplication::sendEvent(&anzeige, &ereignis);
}

// Surrounding spaces are ignored when comparing the drawn text.
bool zeigtText(const Zeichenflaeche& f, const QString& text) {
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.art == Zeichenart::Text && a.text.trimmed() == text) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(SpektrumFenster, CursorLiestDenGezeigtenPufferAb) {
    // Line 20 (10 kHz) differs in every buffer the cursor might read; at
    // -10.3 kHz it must show the line the picture shows there.
    rahmen.allesRechnenUndAktivieren(true, false);
    Signalsatz& s = rahmen.satz(1).signale;
    setzeLinien(s.S, {{20, 0.111F, 0.222F}});
    setzeLinien(s.SAnalytisch, {{20, 0.333F, 0.444F}});
    setzeLinien(s.STiefpassPlus, {{20, 0.555F, 0.666F}});
    setzeLinien(s.STiefpassMinus, {{20, 0.777F, 0.888F}});
    setzeLinien(s.Q, {{20, 0.123F, 0.321F}});
    struct Fall {
        int signalwahl;
        int darstellungI;
        const char* re;
        const char* im;
    };
    const std::vector<Fall> faelle = {
        {1, 0, "0.111", "-0.222"},
        {1, 2, "0.333", "-0.444"},
        {1, 1, "0.777", "-0.888"},
        {0, 1, "0.123", "-0.321"},
    };
    Fenster fenster(rahmen);
    for (const Fall& fall : faelle) {
        // The cursor memory is cleared so each case starts from the same place.
        rahmen.cursorgedaechtnisse() = {};
        optionen().signalwahl = fall.signalwahl;
        optionen().darstellungI = fall.darstellungI;
        fenster.zeichne();
        ASSERT_TRUE(fenster.anzeige->cursorAktiv());
        // The record is emptied after the paint, so only what the mouse move draws is checked.
        fenster.anzeige->flaeche().leereAufzeichnung();
        mausNach(*fenster.anzeige, QPoint(-1373, 0));
        const Zeichenflaeche& f = fenster.anzeige->flaeche();
        EXPECT_TRUE(zeigtText(f, QString::fromLatin1(fall.re))) << fall.signalwahl << " " << fall.darstellungI;
        EXPECT_TRUE(zeigtText(f, QString::fromLatin1(fall.im))) << fall.signalwahl << " " << fall.darstellungI;
        EXPECT_EQ(fenster.anzeige->letzteCursorposition(), -1333);
    }
    // Every key reaches the cursor, not only the arrows: it redraws in place.
    fenster.anzeige->flaeche().leereAufzeichnung();
    // A letter key redraws the cursor without moving it.
    taste(*fenster.anzeige, Qt::Key_A);
    EXPECT_FALSE(fenster.anzeige->flaeche().aufzeichnung().empty());
    EXPECT_EQ(fenster.anzeige->letzteCursorposition(), -1333);
    // The right arrow moves one line: -10 kHz to -9.5 kHz, -1266.7 cut to -1266.
    taste(*fenster.anzeige, Qt::Key_Right);
    EXPECT_EQ(fenster.anzeige->letzteCursorposition(), -1266);
}

// The readout's labels go through the translation, its numbers do not.
TEST_F(SpektrumFenster, CursoranzeigeUebersetzt) {
    rahmen.allesRechnenUndAktivieren(true, false);
    setzeLinien(rahmen.satz(1).signale.S, {{20, 0.111F, 0.222F}});
    optionen().signalwahl = 1;
    optionen().darstellungI = 0;
    Fenster fenster(rahmen);
    fenster.zeichne();
    ASSERT_TRUE(fenster.anzeige->cursorAktiv());
    Markierer markierer("Messcursor");
    ASSERT_TRUE(QCoreApplication::installTranslator(&markierer));
    fenster.anzeige->flaeche().leereAufzeichnung();
    mausNach(*fenster.anzeige, QPoint(-1373, 0));
    QCoreApplication::removeTranslator(&markierer);
    const Zeichenflaeche& f = fenster.anzeige->flaeche();
    // Labels come back in angle brackets, the value 0.111 unchanged.
    for (const char* text : {"<f[kHz] =>", "<Betrag =>", "<Phase =>", "0.111"}) {
        EXPECT_TRUE(zeigtText(f, QString::fromLatin1(text))) << text;
    }
    // The untranslated label must not be drawn as well.
    EXPECT_FALSE(zeigtText(f, QStringLiteral("Betrag =")));
}

// The spectrum cursor's memory belongs to the frame, not to a window: an
// arrow key in window 4 goes on from the line window 3's cursor stood on;
// another frame starts at line 0.
TEST_F(SpektrumFenster, FensterDreiUndVierTeilenDasGedaechtnisDesCursors) {
    rahmen.allesRechnenUndAktivieren(true, false);
    Fenster drei(rahmen, Fensterart::Spektrum1);
    Fenster vier(rahmen, Fensterart::Spektrum2);
    drei.zeichne();
    vier.zeichne();
    ASSERT_TRUE(drei.anzeige->cursorAktiv());
    ASSERT_TRUE(vier.anzeige->cursorAktiv());
    mausNach(*drei.anzeige, QPoint(1373, 0)); // 10.3 kHz in window 3's range: line 20
    // The expected position is computed through window 3's own frequency scale, so it holds for
    // whatever range window 3 has.
    ASSERT_EQ(drei.anzeige->letzteCursorposition(), logisch(frequenzskala(optionen(3)).position(10.0)));
    taste(*vier.anzeige, Qt::Key_Right);
    EXPECT_EQ(vier.anzeige->letzteCursorposition(), logisch(frequenzskala(optionen(4)).position(10.5)));

    Testrahmen anderer;
    anderer.allesRechnenUndAktivieren(true, false);
    Fenster eigenes(anderer, Fensterart::Spektrum2);
    eigenes.zeichne();
    taste(*eigenes.anzeige, Qt::Key_Right);
    EXPECT_EQ(eigenes.anzeige->letzteCursorposition(),
              logisch(frequenzskala(anderer.ausgabeoptionenVon(Fensterart::Spektrum2)).position(0.5)));
}

// --- Records as a settings file can leave them ----------------------------------------------

TEST_F(SpektrumFenster, UnsinnigeOptionenZeichnenOhneAbsturz) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float groesst = std::numeric_limits<float>::max();
    struct Bereich {
        float fmin, fmax, ymin, ymax;
    };
    // Ranges that are empty, reversed, NaN, infinite, huge, or very narrow, for both axes.
    const std::vector<Bereich> bereiche = {
        {-120, 120, -0.5F, 0.5F},   {-120, 120, 0.5F, 0.5F},     {50, 50, -0.5F, 0.5F},
        {-120, 120, 0.5F, -0.5F},   {120, -120, -0.5F, 0.5F},    {nan, 120, -0.5F, 0.5F},
        {-120, nan, -0.5F, 0.5F},   {-120, 120, nan, 0.5F},      {-120, 120, -0.5F, nan},
        {-inf, 120, -0.5F, 0.5F},   {-120, inf, -0.5F, 0.5F},    {-120, 120, -inf, 0.5F},
        {-120, 120, -0.5F, inf},    {-inf, inf, -inf, inf},      {-1e30F, 1e30F, -1e30F, 1e30F},
        {1e30F, 1e30F, 1e30F, 1e30F}, {-groesst, groesst, -groesst, groesst},
        {-120, 120, 1.0F, 1.0000001F}, {100, 100.00001F, -1e-30F, 1e-30F},
        {-120, 120, 1e-38F, 2e-38F},  {0, 1e-38F, -0.5F, 0.5F},
    };
    // Option triples within and well outside their ranges, including the int limits.
    const std::vector<std::tuple<int, int, int>> wahlen = {
        // signalwahl, darstellungII, darstellungI
        {0, 0, 0}, {1, 1, 1}, {2, 0, 1}, {1, 3, 2}, {4, 2, 0},
        {0, 4, 0}, {1, -1, 1}, {-1, 0, 0}, {5, 1, 0}, {std::numeric_limits<int>::max(), 0, 0},
        {1, std::numeric_limits<int>::min(), 9}, {2, 2, -7},
    };
    rahmen.allesRechnenUndAktivieren(true, true);
    // Every line of every buffer set, some of them not finite.
    for (Parametersatz* p : {&rahmen.satz(1), &rahmen.satz(2)}) {
        for (Linienspektrum* s : {&p->signale.Q, &p->signale.S, &p->signale.R, &p->signale.V, &p->signale.VMinusQ,
                                  &p->signale.SAnalytisch, &p->signale.RAnalytisch, &p->signale.STiefpassPlus,
                                  &p->signale.STiefpassMinus, &p->signale.RTiefpassPlus, &p->signale.RTiefpassMinus}) {
            for (int k = 0; k < SPEKTRALLINIEN; ++k) {
                // Every seventh real part and every eleventh imaginary part is the largest float,
                // the rest small; then one NaN and one infinity per buffer.
                s->re[k] = k % 7 == 0 ? groesst : 0.25F;
                s->im[k] = k % 11 == 0 ? -groesst : -0.125F;
            }
            s->re[5] = nan;
            s->im[6] = inf;
        }
    }
    // A small widget, so huge logical values meet a small pixel area.
    Fenster fenster(rahmen, Fensterart::Spektrum1, {300, 200});
    for (const bool beide : {false, true}) {
        rahmen.satz(2).aktiv = beide ? 1 : 0;
        for (const Bereich& b : bereiche) {
            for (const auto& [signal, darstellungII, darstellungI] : wahlen) {
                Ausgabeoptionen& o = optionen();
                // Each combination starts from window 3's start-up options, index 2, so no setting
                // carries over from the previous one.
                o = ausgabeoptionenStartwerte()[2];
                o.abszisseMin = b.fmin;
                o.abszisseMax = b.fmax;
                o.ordinateMin = b.ymin;
                o.ordinateMax = b.ymax;
                o.signalwahl = signal;
                o.darstellungII = darstellungII;
                o.darstellungI = darstellungI;
                const Zeichenflaeche& f = fenster.zeichne();
                for (const Zeichenaufruf& a : f.aufzeichnung()) {
                    for (const QPoint& p : a.punkte) {
                        // Painting must finish, and every recorded point must stay within 1e9 in
                        // magnitude on both axes.
                        ASSERT_LE(std::abs(static_cast<long long>(p.x())), 1'000'000'000LL);
                        ASSERT_LE(std::abs(static_cast<long long>(p.y())), 1'000'000'000LL);
                    }
                }
            }
        }
    }
    // A range upside down draws the stems downwards.
    rahmen.satz(2).aktiv = 0;
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 0.1F, 0}});
    Ausgabeoptionen& o = optionen();
    o = ausgabeoptionenStartwerte()[2];
    o.ordinateMin = 0.5F;
    // Min above max reverses the axis: 0.1 gives -1600 instead of +1600.
    o.ordinateMax = -0.5F;
    o.darstellungII = DARSTELLUNG_REALTEIL;
    EXPECT_EQ(striche(fenster.zeichne(), BLAU),
              (std::vector<Strich>{{{1333, 0}, {1333, -1600}}, {{-1333, 0}, {-1333, -1600}}}));
    // Without a usable range no lines at all; a line that is not a number is left out.
    o.ordinateMax = 0.5F;
    EXPECT_TRUE(striche(fenster.zeichne(), BLAU).empty());
    o.ordinateMin = -0.5F;
    // A NaN frequency limit also leaves no lines.
    o.abszisseMax = nan;
    EXPECT_TRUE(striche(fenster.zeichne(), BLAU).empty());
    o.abszisseMax = 120;
    // Index 30 (NaN real part) and index 40 (infinite imaginary part) are both left out even in
    // the real-part view; only index 20 remains.
    setzeLinien(rahmen.satz(1).signale.Q, {{20, 0.1F, 0}, {30, nan, 0}, {40, 0.1F, inf}});
    EXPECT_EQ(striche(fenster.zeichne(), BLAU),
              (std::vector<Strich>{{{1333, 0}, {1333, 1600}}, {{-1333, 0}, {-1333, 1600}}}));
}
