// The measurement cursor without a window: where the line snaps to for a
// pointer or a key, what the routine remembers, and the readouts' texts and
// places.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "plots/layout/messcursor.h"
#include "tests/plots/layout/optionen.h"

namespace signalwerk {
namespace {

using B = Cursorbewegung;

std::vector<float> zeiten() {
    std::vector<float> t(ZEITPUNKTE);
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        t[i] = abtastzeit(i);
    }
    return t;
}

// eta from 0 in steps of 0.005, summed in single precision as the Bessel
// table does.
std::vector<float> etawerte() {
    std::vector<float> eta(ZEITPUNKTE);
    float e = 0;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        eta[i] = e;
        e += 0.005F;
    }
    return eta;
}

TEST(Messcursor, AbtastungenUnterZeigerUndTasten) {
    const std::vector<float> t = zeiten();
    const std::vector<float> eta = etawerte();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Fall {
        const char* name;
        bool bessel;
        float T;         // abszisseMax: ms, or the eta range
        int startindex;  // remembered before the call
        int startx;      // remembered x before the call
        Cursorschritt s; // event, pointer x, xAlt
        int index;       // remembered after the call
        Cursorlage lage;
    };
    const Fall faelle[] = {
        // T = 1 ms: 15 units per sample; 15007 / 15 + 0.5 truncates to 1000 (0.5 ms).
        {"Zeiger", false, 1, 0, 0, {B::Maus, 15007, 0}, 1000, {15000, true, true}},
        {"Zeiger knapp vor der Mitte", false, 1, 0, 0, {B::Maus, 15007 - 15, 0}, 999, {14985, true, true}},
        {"rechts", false, 1, 1000, 15000, {B::Rechts, 0, 15000}, 1001, {15015, true, true}},
        {"links", false, 1, 1000, 15000, {B::Links, 0, 15000}, 999, {14985, true, true}},
        {"links am Anfang", false, 1, 0, 0, {B::Links, 0, 0}, 0, {0, true, true}},
        // T = 2 ms: 7.5 units per sample.
        {"2 ms", false, 2, 0, 0, {B::Maus, 15000, 0}, 2000, {15000, true, true}},
        // Right of 30000 a sample exists, but beyond the time shown: the line stays.
        {"rechts vom Bereich", false, 1, 1000, 15000, {B::Maus, 32200, 15000}, 2147, {15000, false, false}},
        // Left of 0 no sample: the remembered line is drawn again, no readout.
        {"links vom Bereich", false, 1, 1000, 15000, {B::Maus, -3000, 15000}, -199, {15000, true, false}},
        // No usable time scale: nothing changes but the remembered x.
        {"Zeit 0", false, 0, 7, 123, {B::Maus, 15000, 4321}, 7, {4321, false, false}},
        {"Zeit NaN", false, nan, 7, 123, {B::Rechts, 15000, 4321}, 7, {4321, false, false}},
        // Bessel window, eta 0 .. 10: 0.005 per sample, 15 units per sample.
        {"Bessel Zeiger", true, 10, 0, 0, {B::Maus, 7200, 0}, 480, {7200, true, true}},
        {"Bessel rechts", true, 10, 480, 7200, {B::Rechts, 0, 7200}, 481, {7215, true, true}},
        {"Bessel andere Taste", true, 10, 481, 7215, {B::Keine, 0, 7215}, 481, {7215, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Cursorgedaechtnis g;
        g.index = f.startindex;
        g.x = f.startx;
        const Abtastachse achse = f.bessel ? Abtastachse{abtastabszisse(BESSELRASTER, f.T), eta.data()}
                                           : Abtastachse{abtastabszisse(ZEITRASTER, f.T), t.data()};
        const Cursorlage lage = abtastcursor(g, f.s, achse);
        EXPECT_EQ(g.index, f.index);
        // The line snaps to within a unit of the sample's exact place.
        EXPECT_NEAR(lage.x, f.lage.x, 1);
        EXPECT_EQ(lage.zeichnen, f.lage.zeichnen);
        EXPECT_EQ(lage.anzeigen, f.lage.anzeigen);
        EXPECT_EQ(g.x, lage.x); // the line's x is what is remembered
    }
}

// Lines as the spectrum windows get them: 0.5 kHz apart, line 20 (10 kHz)
// with 0.1 + 0.05j in set 1 and -0.2 + 0.1j in set 2.
struct Spektren {
    Linienspektrum s1, s2;
    Spektren() {
        leeresSpektrum(s1);
        leeresSpektrum(s2);
        s1.re[20] = 0.1F;
        s1.im[20] = 0.05F;
        s2.re[20] = -0.2F;
        s2.im[20] = 0.1F;
        s1.re[21] = 0.3F;
    }
};

TEST(Messcursor, LinienUnterZeigerUndTasten) {
    const Spektren sp;
    struct Fall {
        const char* name;
        float fmin, fmax;
        int startindex;
        Cursorschritt s;
        int index;
        Cursorlage lage;
        double frequenz, re1, im1, re2, im2; // remembered afterwards
    };
    const Fall faelle[] = {
        // +-120 kHz: 0 kHz at x 0, 16000 / 120 units per kHz; 1373 is 10.3 kHz.
        {"Zeiger", -120, 120, 0, {B::Maus, 1373, 0}, 20, {1333, true, true}, 10, 0.1, 0.05, -0.2, 0.1},
        // The mirrored line: -f and the conjugate values.
        {"Spiegellinie", -120, 120, 0, {B::Maus, -1373, 0}, -20, {-1333, true, true}, -10, 0.1, -0.05, -0.2, -0.1},
        {"rechts", -120, 120, 20, {B::Rechts, 0, 1333}, 21, {1400, true, true}, 10.5, 0.3, 0, 0, 0},
        {"links ueber Null", -120, 120, 0, {B::Links, 0, 0}, -1, {-66, true, true}, -0.5, 0, 0, 0, 0},
        {"links an der Grenze", -120, 120, -240, {B::Links, 0, 0}, -240, {-16000, true, true}, -120, 0, 0, 0, 0},
        {"rechts an der Grenze", -120, 120, 240, {B::Rechts, 0, 0}, 240, {16000, true, true}, 120, 0, 0, 0, 0},
        {"rechts vom groessten int", -120, 120, INT_MAX, {B::Rechts, 0, 0}, 240, {16000, true, true}, 120, 0, 0, 0,
         0},
        {"links vom kleinsten int", -120, 120, INT_MIN, {B::Links, 0, 0}, -240, {-16000, true, true}, -120, 0, 0, 0,
         0},
        {"andere Taste", -120, 120, 20, {B::Keine, 0, 777}, 20, {1333, true, true}, 10, 0.1, 0.05, -0.2, 0.1},
        // -30 .. 50 kHz: 0 kHz at -4000, 400 units per kHz.
        {"asymmetrisch", -30, 50, 0, {B::Maus, 120, 0}, 20, {0, true, true}, 10, 0.1, 0.05, -0.2, 0.1},
        // Line 240 (120 kHz) would stand at 44000: the line stays where it was.
        {"jenseits der Achse", -30, 50, 239, {B::Rechts, 0, 0}, 240, {0, false, false}, 120, 0, 0, 0, 0},
        {"leerer Bereich", 50, 50, 20, {B::Maus, 1373, 555}, 20, {555, false, false}, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Cursorgedaechtnis g;
        g.index = f.startindex;
        const Cursorlage lage = linienCursor(g, f.s, ausgabeoptionen(f.fmin, f.fmax, 0.5F, -0.5F),
                                             {sp.s1, sp.s2, sp.s1, sp.s2});
        EXPECT_EQ(g.index, f.index);
        EXPECT_EQ(lage, f.lage);
        EXPECT_EQ(g.x, lage.x);
        EXPECT_DOUBLE_EQ(g.frequenz, f.frequenz);
        EXPECT_NEAR(g.re1, f.re1, 1e-7);
        EXPECT_NEAR(g.im1, f.im1, 1e-7);
        EXPECT_NEAR(g.re2, f.re2, 1e-7);
        EXPECT_NEAR(g.im2, f.im2, 1e-7);
    }
}

TEST(Messcursor, TiefpassLiestDieMinushaelfteKonjugiert) {
    // The minus half stores its imaginary parts negated: the reading is the
    // true line at -f.
    Linienspektrum plus, minus, leer;
    leeresSpektrum(plus);
    leeresSpektrum(minus);
    leeresSpektrum(leer);
    plus.re[20] = 0.4F;
    plus.im[20] = -0.1F;
    minus.re[20] = 0.3F;
    minus.im[20] = 0.2F;
    const Ausgabeoptionen o = ausgabeoptionen(-120, 120, 0.5F, -0.5F);
    Cursorgedaechtnis g;
    EXPECT_EQ(linienCursor(g, {B::Maus, -1373, 0}, o, {plus, leer, minus, leer}), (Cursorlage{-1333, true, true}));
    EXPECT_DOUBLE_EQ(g.frequenz, -10);
    EXPECT_FLOAT_EQ(g.re1, 0.3F);
    EXPECT_FLOAT_EQ(g.im1, -0.2F);
    EXPECT_EQ(linienCursor(g, {B::Maus, 1373, -1333}, o, {plus, leer, minus, leer}), (Cursorlage{1333, true, true}));
    EXPECT_DOUBLE_EQ(g.frequenz, 10);
    EXPECT_FLOAT_EQ(g.re1, 0.4F);
    EXPECT_FLOAT_EQ(g.im1, -0.1F);
}

// --- Readouts --------------------------------------------------------------------------------

// A field as one line: "text | x | y | colour | blanked width | alignment",
// places as basis+a*k+ht*n.
std::string zeile(const Anzeigefeld& f) {
    auto mass = [](const Textmass& m) {
        return std::to_string(static_cast<int>(m.basis)) + "+" + std::to_string(static_cast<int>(m.a)) + "a+" +
               std::to_string(static_cast<int>(m.ht)) + "h";
    };
    const char* farbe = f.farbe.art == Anzeigefarbe::Art::Schwarz ? "schwarz"
                        : f.farbe.art == Anzeigefarbe::Art::Satz  ? "satz"
                                                                  : "J";
    const std::string nummer = f.farbe.art == Anzeigefarbe::Art::Schwarz ? "" : std::to_string(f.farbe.nummer);
    return deutsch(f.text) + " | " + mass(f.x) + " | " + mass(f.y) + " | " + farbe + nummer + " | " + std::to_string(f.zeichen) +
           (f.ausrichtung == Textausrichtung::Rechts ? " | rechts" : "");
}

// Differences with the given texts; an empty one is a set without a line.
Differenzanzeige differenz(const std::string& kopf, const std::string& satz1, const std::string& satz2) {
    Differenzanzeige d;
    d.kopf = unuebersetzt(kopf);
    if (!satz1.empty()) {
        d.saetze[0] = unuebersetzt(satz1);
    }
    if (!satz2.empty()) {
        d.saetze[1] = unuebersetzt(satz2);
    }
    return d;
}

std::vector<std::string> zeilen(const Cursoranzeige& a) {
    std::vector<std::string> r;
    for (const Anzeigefeld& f : a) {
        r.push_back(zeile(f));
    }
    return r;
}

TEST(Messcursor, Anzeigen) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        Cursoranzeige anzeige;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"Zeit, Satz 1",
         zeitanzeige(0.5, 0.25, -1, true, false),
         {"Abszisse = | 0+2a+0h | 0+0a+0h | schwarz | 0", "0.5000 | 0+13a+0h | 0+0a+0h | schwarz | 7",
          "Ordinate1 = | 0+20a+0h | 0+0a+0h | satz0 | 0", " 0.250 | 0+31a+0h | 0+0a+0h | satz0 | 9"}},
        {"Zeit, Satz 2 in der zweiten Zeile",
         zeitanzeige(0.05, 0, -inf, false, true),
         {"Abszisse = | 0+2a+0h | 0+0a+0h | schwarz | 0", "0.0500 | 0+13a+0h | 0+0a+0h | schwarz | 7",
          "Ordinate2 = | 0+20a+0h | 0+0a+1h | satz1 | 0", "  -inf | 0+31a+0h | 0+0a+1h | satz1 | 9"}},
        // 0.1 + 0.05j: magnitude sqrt(0.0125) = 0.112, phase atan(0.5) = 26.6 degrees;
        // set 2's block beside the lower diagram at half the height.
        {"Spektrum, beide Saetze",
         spektrumanzeige(700, -10, 0.1, 0.05, -0.2, 0.1, true, true),
         {"f[kHz] = | 0+2a+0h | 700+0a+-1h | schwarz | 0", "-10.0 | 0+11a+0h | 700+0a+-1h | schwarz | 9",
          "Re1 = | 0+2a+0h | 0+0a+0h | satz0 | 0", "0.100 | 0+8a+0h | 0+0a+0h | satz0 | 10",
          "Im1 = | 0+2a+0h | 0+0a+1h | satz0 | 0", "0.050 | 0+8a+0h | 0+0a+1h | satz0 | 10",
          "Betrag = | 0+18a+0h | 0+0a+0h | satz0 | 0", "0.112 | 0+27a+0h | 0+0a+0h | satz0 | 9",
          "Phase = | 0+18a+0h | 0+0a+1h | satz0 | 0", "26.6 | 0+27a+0h | 0+0a+1h | satz0 | 9",
          "Re2 = | 0+2a+0h | 350+0a+0h | satz1 | 0", "-0.200 | 0+8a+0h | 350+0a+0h | satz1 | 10",
          "Im2 = | 0+2a+0h | 350+0a+1h | satz1 | 0", "0.100 | 0+8a+0h | 350+0a+1h | satz1 | 10",
          "Betrag = | 0+18a+0h | 350+0a+0h | satz1 | 0", "0.224 | 0+27a+0h | 350+0a+0h | satz1 | 9",
          "Phase = | 0+18a+0h | 350+0a+1h | satz1 | 0", "153.4 | 0+27a+0h | 350+0a+1h | satz1 | 9"}},
        // Only set 2: its block at the top; a zero line has phase 0.
        {"Spektrum, nur Satz 2",
         spektrumanzeige(701, 0, 1, 1, 0, 0, false, true),
         {"f[kHz] = | 0+2a+0h | 701+0a+-1h | schwarz | 0", "0.0 | 0+11a+0h | 701+0a+-1h | schwarz | 9",
          "Re2 = | 0+2a+0h | 0+0a+0h | satz1 | 0", "0.000 | 0+8a+0h | 0+0a+0h | satz1 | 10",
          "Im2 = | 0+2a+0h | 0+0a+1h | satz1 | 0", "0.000 | 0+8a+0h | 0+0a+1h | satz1 | 10",
          "Betrag = | 0+18a+0h | 0+0a+0h | satz1 | 0", "0.000 | 0+27a+0h | 0+0a+0h | satz1 | 9",
          "Phase = | 0+18a+0h | 0+0a+1h | satz1 | 0", "0.0 | 0+27a+0h | 0+0a+1h | satz1 | 9"}},
        {"Bessel",
         besselanzeige(2.4, {0.0025, 0.52, 0.431, 0.198, 0.064}),
         {"Abszisse = | 0+10a+0h | 0+0a+0h | schwarz | 0 | rechts", "2.4000 | 0+17a+0h | 0+0a+0h | schwarz | 7 | rechts",
          "J0:  | 0+30a+0h | 0+0a+0h | J0 | 0 | rechts", " 0.003 | 0+36a+0h | 0+0a+0h | J0 | 6 | rechts",
          "J1:  | 0+30a+0h | 0+0a+1h | J1 | 0 | rechts", " 0.520 | 0+36a+0h | 0+0a+1h | J1 | 6 | rechts",
          "J2:  | 0+30a+0h | 0+0a+2h | J2 | 0 | rechts", " 0.431 | 0+36a+0h | 0+0a+2h | J2 | 6 | rechts",
          "J3:  | 0+30a+0h | 0+0a+3h | J3 | 0 | rechts", " 0.198 | 0+36a+0h | 0+0a+3h | J3 | 6 | rechts",
          "J4:  | 0+30a+0h | 0+0a+4h | J4 | 0 | rechts", " 0.064 | 0+36a+0h | 0+0a+4h | J4 | 6 | rechts"}},
        // Differences: in time windows below the readout, one line per set.
        {"Differenzen Zeit",
         differenzenanzeige(600, differenz("K", "S1", "S2"), false, true),
         {"K | 0+2a+0h | 0+0a+2h | schwarz | 36", "S1 | 0+42a+0h | 0+0a+0h | satz0 | 18",
          "S2 | 0+42a+0h | 0+0a+1h | satz1 | 18"}},
        // In spectrum windows beside the values; set 2 lower only when set 1 shows too.
        {"Differenzen Spektrum",
         differenzenanzeige(600, differenz("K", "S1", "S2"), true, true),
         {"K | 0+22a+0h | 600+0a+-1h | schwarz | 36", "S1 | 0+38a+0h | 0+0a+0h | satz0 | 18",
          "S2 | 0+38a+0h | 300+0a+0h | satz1 | 18"}},
        {"Differenzen Spektrum, nur Satz 2",
         differenzenanzeige(600, differenz("K", "", "S2"), true, false),
         {"K | 0+22a+0h | 600+0a+-1h | schwarz | 36", "S2 | 0+38a+0h | 0+0a+0h | satz1 | 18"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zeilen(f.anzeige), f.erwartet);
    }
}

// A readout text that would cover a label of the axes goes down to just
// below it, past every label it meets on the way; one that covers none
// stays. Font: 10 pixels a character, 20 a line; the head line of the time
// differences (36 characters blanked) covers 20..380 by 40..60.
TEST(Messcursor, AnzeigeWeichtDenBeschriftungenAus) {
    const Anzeigemass m{10, 20};
    const struct {
        const char* name;
        std::vector<Pixelfeld> frei;
        double oben; // where the head line ends up
    } faelle[] = {
        {"nichts im Weg", {}, 40},
        {"Beschriftung links daneben", {{0, 45, 19, 58}}, 40},
        {"Beschriftung darüber, berührt nur", {{30, 25, 60, 40}}, 40},
        {"oberste Ordinatenzahl in der Zeile", {{40, 52, 70, 66}}, 66},
        {"reicht von oben herein", {{40, 30, 70, 41}}, 41},
        {"zwei übereinander", {{40, 52, 70, 66}, {300, 70, 340, 90}}, 90},
        {"die zweite erst nach dem Ausweichen im Weg", {{300, 70, 340, 90}, {40, 52, 70, 66}}, 90},
        {"weiter unten, nicht im Weg", {{40, 62, 70, 76}}, 40},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Cursoranzeige z = differenzenanzeige(500, differenz("\u0394t = 0.1000 ms   1/\u0394t = 10.000 kHz", "S1", "S2"),
                                             false, true);
        const Cursoranzeige vorher = z;
        freihalten(z, m, f.frei);
        ASSERT_EQ(z.size(), 3U);
        const Pixelfeld kopf = anzeigefeld(z[0], m);
        EXPECT_EQ(kopf.oben, f.oben);
        EXPECT_EQ(kopf.links, 20);
        EXPECT_EQ(kopf.rechts, 380);
        for (const Pixelfeld& p : f.frei) {
            EXPECT_FALSE(kopf.schneidet(p));
        }
        // The lines per set stand far right of every label here.
        EXPECT_EQ(z[1].y, vorher[1].y);
        EXPECT_EQ(z[2].y, vorher[2].y);
    }
}

} // namespace
} // namespace signalwerk
