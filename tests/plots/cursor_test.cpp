/*
 * Tests the cursors of the time, spectrum, low-pass and Bessel plots against a recording surface.
 * Each test builds a Fenster holding a Zeichenflaeche with recording on, an option record and
 * fresh cursor memories. It calls one aktualisiere…Cursor function through Fenster::anfrage and
 * then reads back the recorded drawing calls. Helpers split that record into line strokes, which
 * must be grey XOR strokes from 8100 to -8100, and non-blank texts, which are matched by position,
 * content, colour and alignment. The returned x is fed back as xAlt, so the next call inverts the
 * previous line away before drawing the new one. Several tests also compare rendered pixels.
 */
#include "plots/Cursor.h"

#include "core/zahlen.h"
#include "plots/Achse1.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace signalwerk {
namespace {

// Colours the tests expect: labels in SCHWARZ, set 1 in BLAU, set 2 in ROT, WEISS as the opaque
// background of the blank runs, and CURSORGRAU as the pen of every cursor stroke.
const QColor SCHWARZ(0, 0, 0);
const QColor WEISS(255, 255, 255);
const QColor BLAU(0, 0, 255);
const QColor ROT(255, 0, 0);
const QColor CURSORGRAU(200, 200, 200);

// --- Reading the record ------------------------------------------------------------------

struct Linie {
    // Endpoints, pen and XOR flag copied from one recorded Zeichenart::Linie call.
    QPoint von, bis;
    Stift stift;
    bool xorModus;
};

// Collects every recorded line call in drawing order. at() throws if a line call carries fewer
// than two points, so the test fails instead of reading out of range.
std::vector<Linie> linien(const Zeichenflaeche& f) {
    std::vector<Linie> r;
    for (const Zeichenaufruf& z : f.aufzeichnung())
        if (z.art == Zeichenart::Linie)
            r.push_back({z.punkte.at(0), z.punkte.at(1), z.stift, z.xorModus});
    return r;
}

// x of the cursor strokes in drawing order, each checked to be one.
std::vector<int> cursorstriche(const Zeichenflaeche& f) {
    std::vector<int> xs;
    for (const Linie& l : linien(f)) {
        // A cursor stroke is solid, 20 units wide and grey. Any other recorded line, such as an
        // axis, fails these expectations, so this helper only suits records that should hold
        // nothing but cursor strokes.
        EXPECT_EQ(l.stift, (Stift{CURSORGRAU, 20, Linienart::Durchgezogen}));
        EXPECT_TRUE(l.xorModus);
        // Vertical from y 8100 down to -8100 at the stroke's own x; only x may differ between
        // strokes.
        EXPECT_EQ(l.von, QPoint(l.von.x(), 8100));
        EXPECT_EQ(l.bis, QPoint(l.von.x(), -8100));
        xs.push_back(l.von.x());
    }
    return xs;
}

// One non-blank text call: its anchor, content, horizontal alignment and colour. It also keeps the
// whole recorded call, so tests can check mapping mode, font and vertical alignment.
struct Text {
    QPoint punkt;
    QString text;
    HAusrichtung h;
    QColor farbe;
    Zeichenaufruf aufruf;
};

// The non-blank texts; each must have been preceded by a blank run at the
// same place and alignment.
std::vector<Text> anzeigetexte(const Zeichenflaeche& f) {
    std::vector<Text> r;
    const auto& a = f.aufzeichnung();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Zeichenaufruf& z = a[i];
        // Texts that are empty or only spaces are skipped, so the result holds labels and values
        // only. The blank runs are checked separately by erwarteLeerlaufVor.
        if (z.art != Zeichenart::Text || z.text.trimmed().isEmpty())
            continue;
        r.push_back({z.punkte.at(0), z.text, z.horizontal, z.textfarbe, z});
    }
    return r;
}

// The text at (x, y): its content, or "" if none.
const Text* textBei(const std::vector<Text>& t, QPoint p) {
    // Returns a pointer into t to the first text anchored exactly at p, or nullptr. The pointer is
    // valid only while t lives unchanged.
    for (const Text& x : t)
        if (x.punkt == p)
            return &x;
    return nullptr;
}

void erwarteText(const std::vector<Text>& t, QPoint p, const QString& text, QColor farbe,
                 HAusrichtung h = HAusrichtung::Links) {
    const Text* x = textBei(t, p);
    // A failing ASSERT returns from this helper only, not from the calling test, and skips the
    // checks below that would dereference null.
    ASSERT_NE(x, nullptr) << "no text at (" << p.x() << "," << p.y() << "), expected " << text.toStdString();
    EXPECT_EQ(x->text, text);
    EXPECT_EQ(x->farbe, farbe) << text.toStdString();
    // Alignment defaults to Links; in these tests only the Bessel readout passes Rechts.
    EXPECT_EQ(x->h, h) << text.toStdString();
}

// Values are blanked before they are written: a blank run at the same
// place, in the same alignment, right before the value.
void erwarteLeerlaufVor(const Zeichenflaeche& f, const QString& wert) {
    const auto& a = f.aufzeichnung();
    // The loop starts at 1 so that a[i - 1] exists. Only the first call whose text equals wert is
    // checked. A value recorded as the very first call is never matched and is reported as not
    // written.
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (a[i].art == Zeichenart::Text && a[i].text == wert) {
            EXPECT_EQ(a[i - 1].art, Zeichenart::Text);
            // The run must be non-empty whitespace drawn opaque on white; an empty string does not
            // pass this check.
            EXPECT_TRUE(a[i - 1].text.trimmed().isEmpty() && !a[i - 1].text.isEmpty()) << wert.toStdString();
            EXPECT_EQ(a[i - 1].punkte, a[i].punkte);
            EXPECT_EQ(a[i - 1].horizontal, a[i].horizontal);
            EXPECT_EQ(a[i - 1].hintergrundmodus, Hintergrundmodus::Deckend);
            EXPECT_EQ(a[i - 1].hintergrundfarbe, WEISS);
            return;
        }
    }
    ADD_FAILURE() << "value " << wert.toStdString() << " not written";
}

// Readout metrics: font height 20 in client pixels.
struct Mass {
    int h, a;
};
// Measures on a throwaway 10 x 10 surface with the readout font (height 20, weight 400). The tests
// place texts at multiples of the average character width a and the line height h, so the expected
// positions follow the surface's own metrics rather than fixed pixels.
Mass anzeigemass() {
    Zeichenflaeche f(QSize(10, 10));
    f.waehleSchrift(Schrift{20, 400, false, QString()});
    const Textmetrik m = f.textmetrik();
    return {m.hoehe, m.mittlereZeichenbreite};
}

// --- Data -------------------------------------------------------------------------------------

struct Zeitdaten {
    std::vector<float> t, w1, w2;
    // ZEITPUNKTE samples. t comes from abtastzeit, w1 is the sine of the index in steps of 0.01,
    // and w2 is a ramp from -2.5 rising by 0.001 per sample. Neighbouring samples therefore give
    // different readouts.
    Zeitdaten() : t(ZEITPUNKTE), w1(ZEITPUNKTE), w2(ZEITPUNKTE) {
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            t[i] = abtastzeit(i);
            w1[i] = static_cast<float>(std::sin(i * 0.01));
            w2[i] = static_cast<float>(-2.5 + i * 1e-3);
        }
    }
};

struct Spektren {
    Linienspektrum s1, s2;
    Spektren() {
        s1 = s2 = leeresSpektrum();
        s1.re[20] = 0.1F;
        s1.im[20] = 0.05F;
        s2.re[20] = -0.2F;
        s2.im[20] = 0.1F;
        s1.re[21] = 0.3F;
        s1.re[240] = 0.01F;
        s1.re[0] = 0.25F;
    }
    // Sets each line's frequency from linienfrequenz; the tests then write only the re and im
    // entries they need.
    static Linienspektrum leeresSpektrum() {
        Linienspektrum l;
        for (int k = 0; k < SPEKTRALLINIEN; ++k)
            l.f[k] = linienfrequenz(k);
        return l;
    }
};

struct Besseldaten {
    std::vector<float> eta;
    std::array<std::vector<float>, 5> J;
    // eta starts at 0 and grows by 0.005 in float, so sample 480 lies at about 2.4. Curve J[k] is
    // cos(eta + k) / (k + 1), so the five curves differ at every sample.
    Besseldaten() : eta(ZEITPUNKTE) {
        float e = 0;
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            eta[i] = e;
            e += 0.005F;
        }
        for (int k = 0; k < 5; ++k) {
            J[k].resize(ZEITPUNKTE);
            for (int i = 0; i < ZEITPUNKTE; ++i)
                J[k][i] = static_cast<float>(std::cos(eta[i] + k) / (k + 1));
        }
    }
    // Raw pointers into J for the cursor call. They are valid only while this Besseldaten lives
    // and J is not resized.
    std::array<const float*, 5> zeiger() const {
        return {J[0].data(), J[1].data(), J[2].data(), J[3].data(), J[4].data()};
    }
};

// Takes ymax before ymin. For example, optionen(0, 1, 2, -2) gives an abscissa 0..1 (T = 1 for the
// time cursor) and an ordinate from 2 down to -2.
Ausgabeoptionen optionen(float fmin, float fmax, float ymax, float ymin) {
    Ausgabeoptionen o;
    o.cursorSetzen = 1;
    o.abszisseMin = fmin;
    o.abszisseMax = fmax;
    o.ordinateMax = ymax;
    o.ordinateMin = ymin;
    return o;
}

// A window's surface: mouse positions are client pixels.
struct Fenster {
    Zeichenflaeche f;
    Ausgabeoptionen o;
    // Client-pixel pointer position passed to the cursor functions.
    QPoint maus;
    // The x the previous cursor call returned. Tests copy the return value back here so that the
    // next call can invert the old line.
    int xAlt = 0;
    Cursorgedaechtnisse g; // the frame's memories, fresh for every window here

    // Recording is on from construction, so every drawing call of the cursor functions can be
    // inspected.
    Fenster(QSize client, Ausgabeoptionen opt) : f(client), o(opt) { f.setzeAufzeichnung(true); }

    Cursoranfrage anfrage(Cursorereignis e, int taste = 0) {
        // Each request clears the record, so afterwards it holds only what this one cursor call
        // drew. The pixels drawn so far stay, and the image comparison in
        // NeuesBildEntferntKeineLinieZweimal relies on that.
        f.leereAufzeichnung();
        f.zuruecksetzen(); // the window hands over its surface in the fresh state
        // The request refers to this window's surface, options and memories. What the call changes
        // in o (cursorSichtbar) and g (index and x) is therefore visible to the test afterwards.
        return Cursoranfrage{f, f.clientgroesse(), maus, xAlt, o, g, e, taste};
    }
    // The client pixel under logical x (y of the logical axis) in the given mapping.
    template <typename Abbildung>
    void zeigeAuf(int x, Abbildung abbildung, int ex, int ey) {
        // Applies the mapping to a scratch surface of the same client size and converts logical
        // (x, 0) to device pixels. ex and ey pass through to the mapping unchanged, and the
        // window's own surface is not touched.
        Zeichenflaeche g(f.clientgroesse());
        abbildung(g, f.clientgroesse(), ex, ey);
        maus = g.zuGeraet(QPoint(x, 0));
    }
    template <typename Abbildung>
    int logischesX(Abbildung abbildung, int ex, int ey) {
        // Inverse of zeigeAuf for the current maus. Rounding in the two conversions can make this
        // differ from the x given to zeigeAuf, so tests read it back before relying on it.
        Zeichenflaeche g(f.clientgroesse());
        abbildung(g, f.clientgroesse(), ex, ey);
        return g.zuLogisch(maus).x();
    }
};

class CursorTest : public ::testing::Test {};

// Latin-1 conversion; every literal passed here is plain ASCII.
QString q(const char* s) { return QString::fromLatin1(s); }

// --- The line -------------------------------------------------------------------------------

using CursorLinie = CursorTest;

TEST_F(CursorLinie, XorLinieVerschwindetPixelgenau) {
    struct Fall {
        QSize client;
        double dpr;
    };
    // One and several pixels wide: 20 units at 0.05, 0.1 and 0.2 pixels per unit.
    for (const Fall& fall : {Fall{{1800, 1000}, 1.0}, Fall{{3600, 2000}, 1.0}, Fall{{1800, 1000}, 2.0}}) {
        // The trace value is the device width: 1800, 3600, and 3600 again through a device pixel
        // ratio of 2.
        SCOPED_TRACE(fall.client.width() * fall.dpr);
        Zeichenflaeche f(fall.client, fall.dpr);
        abbildungZeit(f, fall.client, 18000, 10000);
        achsenZeit(f, optionen(0, 1, 2, -2), EINHEIT_ZEIT);
        const QImage bild = f.bild().copy();

        // The last two arguments are the old x and whether it is visible. With visibility 0 only
        // the new line at 15000 is drawn.
        EXPECT_EQ(zeichneCursorlinie(f, 15000, 0, 0), 1);
        EXPECT_NE(f.bild(), bild);
        // Light grey inverted on white: a dark grey band; on the black
        // abscissa: light grey.
        EXPECT_EQ(f.pixel(15000, 4000), QColor(55, 55, 55));
        EXPECT_EQ(f.pixel(15000, 0), CURSORGRAU);
        EXPECT_EQ(f.pixel(15000, 8300), WEISS); // ends at 8100
        const QImage mitLinie = f.bild().copy();

        // Moving: the old line is inverted away, the new one drawn.
        EXPECT_EQ(zeichneCursorlinie(f, 21000, 15000, 1), 1);
        EXPECT_EQ(f.pixel(15000, 4000), WEISS);
        EXPECT_EQ(f.pixel(21000, 4000), QColor(55, 55, 55));
        // A surface that only ever got the line at 21000. Equal pictures show that the XOR move
        // left no trace of the line at 15000.
        Zeichenflaeche nurNeu(fall.client, fall.dpr);
        abbildungZeit(nurNeu, fall.client, 18000, 10000);
        achsenZeit(nurNeu, optionen(0, 1, 2, -2), EINHEIT_ZEIT);
        zeichneCursorlinie(nurNeu, 21000, 0, 0);
        EXPECT_EQ(f.bild(), nurNeu.bild());

        // Drawing the same line once more removes it: the picture is as before.
        zeichneCursorlinie(f, 21000, 0, 0);
        EXPECT_EQ(f.bild(), bild);
        (void)mitLinie;
    }
}

TEST_F(CursorLinie, SichtbarkeitEntscheidetUeberDasEntfernen) {
    Zeichenflaeche f(QSize(1800, 1000));
    abbildungZeit(f, f.clientgroesse(), 18000, 10000);
    f.setzeAufzeichnung(true);
    const Stift vorher{QColor(1, 2, 3), 3, Linienart::Gepunktet};
    f.waehleStift(vorher);

    // With visibility 0 the old x 300 is ignored, giving one stroke. With 1, the old x 600 is
    // stroked again first, which XOR removes it, and then 900 is drawn, giving two strokes in that
    // order.
    EXPECT_EQ(zeichneCursorlinie(f, 600, 300, 0), 1);
    EXPECT_EQ(cursorstriche(f), (std::vector<int>{600}));
    f.leereAufzeichnung();
    EXPECT_EQ(zeichneCursorlinie(f, 900, 600, 1), 1);
    EXPECT_EQ(cursorstriche(f), (std::vector<int>{600, 900}));

    // The pen and raster operation the caller selected are back afterwards, so the grey XOR stroke
    // does not leak into later drawing.
    EXPECT_EQ(f.stift(), vorher);
    EXPECT_EQ(f.rasteroperation(), Rasteroperation::Kopieren);
}

// --- Time cursor ---------------------------------------------------------------------------

using CursorZeit = CursorTest;

TEST_F(CursorZeit, MausWaehltDieNaechsteAbtastung) {
    const Zeitdaten d;
    const Mass m = anzeigemass();
    // 1612 pixels wide: pixel 833 is logical x 15007, and 15007 / 15 + 0.5
    // truncates to sample 1000.
    Fenster w(QSize(1612, 1000), optionen(0, 1, 2, -2));
    w.maus = QPoint(833, 400);
    ASSERT_EQ(w.logischesX(abbildungZeit, 18000, 10000), 15007);

    // The last two flags make set 1 active and set 2 inactive, so no Ordinate2 text appears.
    const int x = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), true,
                                         false);
    EXPECT_EQ(x, 15000); // trunc(3e7 * t[1000])
    EXPECT_EQ(w.g.zeit.index, 1000);
    EXPECT_EQ(w.g.zeit.x, 15000);
    EXPECT_EQ(w.o.cursorSichtbar, 1);
    EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{15000}));

    const auto t = anzeigetexte(w.f);
    erwarteText(t, {2 * m.a, 0}, q("Abszisse ="), SCHWARZ);
    // The abscissa value is t in milliseconds with %.4f. Sample 1000 at 0.5 us per sample is 0.5
    // ms.
    erwarteText(t, {13 * m.a, 0}, q("0.5000"), SCHWARZ);
    erwarteText(t, {20 * m.a, 0}, q("Ordinate1 ="), BLAU);
    erwarteText(t, {31 * m.a, 0}, QString::asprintf("%6.3f", d.w1[1000]), BLAU);
    EXPECT_EQ(textBei(t, {20 * m.a, m.h}), nullptr); // set 2 inactive
    EXPECT_EQ(t.size(), 4u);
    erwarteLeerlaufVor(w.f, q("0.5000"));
    for (const Text& x : t) {
        EXPECT_EQ(x.aufruf.abbildung, Abbildungsmodus::Text);
        EXPECT_EQ(x.aufruf.schrift, (Schrift{20, 400, false, QString()}));
        EXPECT_EQ(x.aufruf.vertikal, VAusrichtung::Oben);
    }
    // The readout is drawn into the picture at the top left.
    bool blau = false;
    // Checks pixels, not only the record: at least one BLAU pixel must lie in the value's box from
    // 31a to 40a and one line high.
    for (int px = 31 * m.a; px < 40 * m.a; ++px)
        for (int py = 0; py < m.h; ++py)
            blau = blau || w.f.clientpixel({px, py}) == BLAU;
    EXPECT_TRUE(blau);
}

TEST_F(CursorZeit, PfeiltastenUndBeideSaetze) {
    const Zeitdaten d;
    const Mass m = anzeigemass();
    struct Schritt {
        int taste;
        int index;
    };
    struct Fall {
        const char* name;
        float T;
        int startpixel; // pointer position in an 1800 x 1000 client (20 units per pixel)
        int startindex;
        std::vector<Schritt> schritte;
    };
    // The origin sits at client x 180, 20 units per pixel. Pixel 930 is (930 - 180) * 20 = 15000,
    // which is 1 ms for T = 1 (sample 2000 for T = 2). Pixel 180 is 0, and pixel 1680 is 30000,
    // the end of a 0.1 ms axis and sample 200.
    const Fall faelle[] = {
        {"1 ms", 1.0F, 930, 1000, {{Qt::Key_Right, 1001}, {Qt::Key_Right, 1002}, {Qt::Key_Left, 1001}}},
        {"2 ms", 2.0F, 930, 2000, {{Qt::Key_Left, 1999}, {Qt::Key_Left, 1998}}},
        {"am Anfang", 1.0F, 180, 0, {{Qt::Key_Right, 1}, {Qt::Key_Left, 0}}},
        {"0.1 ms", 0.1F, 1680, 200, {{Qt::Key_Left, 199}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster w(QSize(1800, 1000), optionen(0, fall.T, 2, -2));
        // Logical units per second, because the 30000-unit abscissa spans T milliseconds: 3e7 for
        // T = 1 and 1.5e7 for T = 2.
        const double k = 30000 / (fall.T * 0.001);
        w.maus = QPoint(fall.startpixel, 500);
        w.xAlt = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(),
                                        true, true);
        ASSERT_EQ(w.g.zeit.index, fall.startindex);
        // The line's x is k * t truncated toward zero by the int cast, not rounded.
        ASSERT_EQ(w.xAlt, static_cast<int>(k * d.t[fall.startindex]));
        for (const Schritt& s : fall.schritte) {
            const int alt = w.xAlt;
            w.xAlt = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Taste, s.taste), d.t.data(), d.w1.data(),
                                            d.w2.data(), true, true);
            EXPECT_EQ(w.g.zeit.index, s.index);
            EXPECT_EQ(w.xAlt, static_cast<int>(k * d.t[s.index]));
            // One sample further: k * 0.5 us units.
            EXPECT_NEAR(std::abs(w.xAlt - alt), k * 5e-7, 1.0);
            // Every key press first strokes the old x, removing it, then the new one.
            EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{alt, w.xAlt}));
            const auto t = anzeigetexte(w.f);
            erwarteText(t, {13 * m.a, 0}, QString::asprintf("%.4f", d.t[s.index] * 1000.0), SCHWARZ);
            erwarteText(t, {31 * m.a, 0}, QString::asprintf("%6.3f", d.w1[s.index]), BLAU);
            // Both sets are active here, so set 2 appears one line height lower, in ROT.
            erwarteText(t, {20 * m.a, m.h}, q("Ordinate2 ="), ROT);
            erwarteText(t, {31 * m.a, m.h}, QString::asprintf("%6.3f", d.w2[s.index]), ROT);
        }
    }
}

TEST_F(CursorZeit, AusserhalbDesBereichsBleibtDieLinie) {
    const Zeitdaten d;
    Fenster w(QSize(1800, 1000), optionen(0, 1, 2, -2));
    w.maus = QPoint(930, 500); // 15000
    w.xAlt = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), true,
                                    false);
    ASSERT_EQ(w.xAlt, 15000);

    // Right of 30000 (a sample exists there, but beyond the time shown):
    // nothing drawn, the line stays.
    w.maus = QPoint(1790, 500); // 32200
    int x = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), true,
                                   false);
    // The returned x stays 15000, so the caller's xAlt keeps pointing at the line still on screen.
    EXPECT_EQ(x, 15000);
    // No line and no non-blank text is recorded.
    EXPECT_TRUE(linien(w.f).empty());
    EXPECT_TRUE(anzeigetexte(w.f).empty());
    EXPECT_EQ(w.g.zeit.x, 15000);

    // Left of 0: no sample; the remembered line is drawn again in place,
    // without a readout.
    w.maus = QPoint(100, 500);
    x = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), true, false);
    EXPECT_EQ(x, 15000);
    // Two strokes at the same x: the old line is inverted away and drawn again, so it stays
    // visible.
    EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{15000, 15000}));
    EXPECT_TRUE(anzeigetexte(w.f).empty());
}

TEST_F(CursorZeit, NeuesBildEntferntKeineLinieZweimal) {
    // A resize renews the picture (the line is gone) and sets cursorSichtbar
    // to 0: the next move draws only the new line.
    const Zeitdaten d;
    Fenster w(QSize(1800, 1000), optionen(0, 1, 2, -2));
    // Rebuilds the picture from scratch (white fill, reset state, mapping, axes). It serves both
    // the window and the expected picture.
    auto bild = [&](Zeichenflaeche& f) {
        f.fuelleAlles(WEISS);
        f.zuruecksetzen();
        abbildungZeit(f, f.clientgroesse(), 18000, 10000);
        achsenZeit(f, w.o, EINHEIT_ZEIT);
    };
    bild(w.f);
    w.maus = QPoint(930, 500);
    // Both sets are inactive, so the comparison below involves only the line and the abscissa
    // readout.
    w.xAlt = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), false,
                                    false);
    bild(w.f);
    // This stands in for the frame's resize handling. With 1 here, the call would stroke the old x
    // onto the fresh picture, where no line is, and leave a stray line.
    w.o.cursorSichtbar = 0;
    // (1230 - 180) * 20 = 21000, which is sample 1400 at 15 units per sample.
    w.maus = QPoint(1230, 500); // 21000: sample 1400
    w.xAlt = aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(), false,
                                    false);
    const int neu = static_cast<int>(3e7 * d.t[1400]);
    EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{neu}));

    // The expected picture gets the same axes, one line at neu and the readout for sample 1400,
    // drawn with the same functions.
    Zeichenflaeche erwartet(w.f.clientgroesse());
    bild(erwartet);
    zeichneCursorlinie(erwartet, neu, 0, 0);
    zeigeZeitWerte(erwartet, d.t[1400] * 1000.0, d.w1[1400], d.w2[1400], false, false);
    EXPECT_EQ(w.f.bild(), erwartet.bild());
}

// --- Spectrum cursor --------------------------------------------------------------------

using CursorSpektrum = CursorTest;

TEST_F(CursorSpektrum, MausAufLinieUndSpiegellinie) {
    const Spektren s;
    const Mass m = anzeigemass();
    struct Fall {
        const char* name;
        int logischX; // pointer (about 10.3 kHz at 16000/120 units per kHz)
        int index;
        int x;
        const char *f, *re, *im, *betrag, *phase;
    };
    const Fall faelle[] = {
        {"+10.3 kHz", 1373, 20, 1333, "10.0", "0.100", "0.050", "0.112", "26.6"},
        {"-10.3 kHz", -1373, -20, -1333, "-10.0", "0.100", "-0.050", "0.112", "-26.6"},
        {"0 kHz", 40, 0, 0, "0.0", "0.250", "0.000", "0.250", "0.0"},
        // A real line's mirror reads a zero imaginary part, not -0.000.
        {"-10.5 kHz", -1420, -21, -1400, "-10.5", "0.300", "0.000", "0.300", "0.0"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Client height 1100 puts the frequency readout on the bottom row, at H - h.
        Fenster w(QSize(1800, 1100), optionen(-120, 120, 0.5F, -0.5F));
        w.zeigeAuf(fall.logischX, abbildungMitte, 18000, 11000);
        const int lx = w.logischesX(abbildungMitte, 18000, 11000);
        ASSERT_EQ(static_cast<int>(lx * 0.000125 * 120), fall.index) << lx;

        const int x = aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Maus), s.s1, s.s2, true, false);
        EXPECT_EQ(w.g.spektrum.index, fall.index);
        EXPECT_EQ(x, fall.x);
        EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{fall.x}));
        EXPECT_EQ(w.o.cursorSichtbar, 1);

        const int H = 1100;
        const auto t = anzeigetexte(w.f);
        erwarteText(t, {2 * m.a, H - m.h}, q("f[kHz] ="), SCHWARZ);
        erwarteText(t, {11 * m.a, H - m.h}, q(fall.f), SCHWARZ);
        erwarteText(t, {2 * m.a, 0}, q("Re1 ="), BLAU);
        erwarteText(t, {8 * m.a, 0}, q(fall.re), BLAU);
        erwarteText(t, {2 * m.a, m.h}, q("Im1 ="), BLAU);
        erwarteText(t, {8 * m.a, m.h}, q(fall.im), BLAU);
        erwarteText(t, {18 * m.a, 0}, q("Betrag ="), BLAU);
        erwarteText(t, {27 * m.a, 0}, q(fall.betrag), BLAU);
        erwarteText(t, {18 * m.a, m.h}, q("Phase ="), BLAU);
        erwarteText(t, {27 * m.a, m.h}, q(fall.phase), BLAU);
        EXPECT_EQ(t.size(), 10u); // set 2 inactive
        erwarteLeerlaufVor(w.f, q(fall.phase));
    }
}

TEST_F(CursorSpektrum, PfeiltastenUndAndereTasten) {
    const Spektren s;
    struct Fall {
        const char* name;
        int start;
        int taste;
        int index;
        int x;
    };
    // The arrows move the index by one and clamp it to -240..240. x is index * 16000 / 240
    // truncated, so 21 gives 1400 and -1 gives -66. A non-arrow key keeps index 20 and redraws at
    // 1333.
    const Fall faelle[] = {
        {"links an der unteren Grenze", -240, Qt::Key_Left, -240, -16000},
        {"rechts an der oberen Grenze", 240, Qt::Key_Right, 240, 16000},
        {"rechts", 20, Qt::Key_Right, 21, 1400},
        {"links ueber Null", 0, Qt::Key_Left, -1, -66},
        {"andere Taste", 20, Qt::Key_A, 20, 1333},
        // Remembered indices out of range (a pointer far outside): the
        // arrows come back into range without overflowing.
        {"links vom kleinsten int", INT_MIN, Qt::Key_Left, -240, -16000},
        {"rechts vom groessten int", INT_MAX, Qt::Key_Right, 240, 16000},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster w(QSize(1800, 1100), optionen(-120, 120, 0.5F, -0.5F));
        w.g.spektrum.index = fall.start;
        // 777 is an arbitrary previous x. With cursorSichtbar 1 it must come back as the first of
        // the two strokes.
        w.xAlt = 777;
        w.o.cursorSichtbar = 1;
        const int x = aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Taste, fall.taste), s.s1, s.s2, true, true);
        EXPECT_EQ(w.g.spektrum.index, fall.index);
        EXPECT_EQ(x, fall.x);
        EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{777, fall.x}));
    }
}

TEST_F(CursorSpektrum, AnzeigeDerSaetze) {
    const Spektren s;
    const Mass m = anzeigemass();
    struct Fall {
        const char* name;
        bool aktiv1, aktiv2;
        int ySatz2;
    };
    const int H = 700;
    // ySatz2 is where set 2's block starts: halfway down when set 1 is above it, the top row when
    // set 1 is off, and -1 when set 2 is not shown.
    const Fall faelle[] = {
        {"beide", true, true, H / 2},
        {"nur Satz 2", false, true, 0},
        {"nur Satz 1", true, false, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster w(QSize(1000, H), optionen(-120, 120, 0.5F, -0.5F));
        w.zeigeAuf(1373, abbildungMitte, 18000, 11000);
        aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Maus), s.s1, s.s2, fall.aktiv1, fall.aktiv2);
        const auto t = anzeigetexte(w.f);
        erwarteText(t, {2 * m.a, H - m.h}, q("f[kHz] ="), SCHWARZ);
        if (fall.aktiv1) {
            erwarteText(t, {2 * m.a, 0}, q("Re1 ="), BLAU);
        }
        if (fall.ySatz2 >= 0) {
            const int y = fall.ySatz2;
            erwarteText(t, {2 * m.a, y}, q("Re2 ="), ROT);
            erwarteText(t, {8 * m.a, y}, q("-0.200"), ROT);
            erwarteText(t, {2 * m.a, y + m.h}, q("Im2 ="), ROT);
            erwarteText(t, {8 * m.a, y + m.h}, q("0.100"), ROT);
            erwarteText(t, {18 * m.a, y}, q("Betrag ="), ROT);
            erwarteText(t, {27 * m.a, y}, q("0.224"), ROT);
            erwarteText(t, {18 * m.a, y + m.h}, q("Phase ="), ROT);
            erwarteText(t, {27 * m.a, y + m.h}, q("153.4"), ROT);
        }
        // Two frequency texts, plus eight per shown set.
        EXPECT_EQ(t.size(), 2u + (fall.aktiv1 ? 8u : 0u) + (fall.ySatz2 >= 0 ? 8u : 0u));
    }
}

TEST_F(CursorSpektrum, TiefpassLiestDieMinushaelfteKonjugiert) {
    // The minus half stores its imaginary parts negated; the readout shows
    // the true line: frequency -f, imaginary part negated back.
    Linienspektrum plus = Spektren::leeresSpektrum(), minus = Spektren::leeresSpektrum();
    plus.re[20] = 0.4F;
    plus.im[20] = -0.1F;
    minus.re[20] = 0.3F;
    minus.im[20] = 0.2F;
    const Linienspektrum leer = Spektren::leeresSpektrum();
    const Mass m = anzeigemass();

    Fenster w(QSize(1800, 1100), optionen(-120, 120, 0.5F, -0.5F));
    w.zeigeAuf(-1373, abbildungMitte, 18000, 11000);
    int x = aktualisiereTiefpassCursor(w.anfrage(Cursorereignis::Maus), plus, leer, minus, leer, true, false);
    EXPECT_EQ(x, -1333);
    EXPECT_EQ(w.g.tiefpass.index, -20);
    EXPECT_EQ(w.g.spektrum.index, 0); // a memory of its own
    auto t = anzeigetexte(w.f);
    erwarteText(t, {11 * m.a, 1100 - m.h}, q("-10.0"), SCHWARZ);
    erwarteText(t, {8 * m.a, 0}, q("0.300"), BLAU);
    erwarteText(t, {8 * m.a, m.h}, q("-0.200"), BLAU);

    w.zeigeAuf(1373, abbildungMitte, 18000, 11000);
    // Feeds the returned x back so the move inverts the line at -1333.
    w.xAlt = x;
    x = aktualisiereTiefpassCursor(w.anfrage(Cursorereignis::Maus), plus, leer, minus, leer, true, false);
    EXPECT_EQ(x, 1333);
    t = anzeigetexte(w.f);
    erwarteText(t, {11 * m.a, 1100 - m.h}, q("10.0"), SCHWARZ);
    erwarteText(t, {8 * m.a, 0}, q("0.400"), BLAU);
    erwarteText(t, {8 * m.a, m.h}, q("-0.100"), BLAU);
}

TEST_F(CursorSpektrum, AsymmetrischerBereichUndAusserhalb) {
    const Spektren s;
    // -30 .. 50 kHz: x0 = -4000, 400 units per kHz.
    Fenster w(QSize(1800, 1100), optionen(-30, 50, 0.5F, -0.5F));
    w.zeigeAuf(-4000 + 4120, abbildungMitte, 18000, 11000); // 10.3 kHz
    int x = aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Maus), s.s1, s.s2, true, false);
    EXPECT_EQ(w.g.spektrum.index, 20);
    EXPECT_EQ(x, 0);
    w.xAlt = x;

    // Line 240 (120 kHz) lies at 44000, beyond the axis: the line stays.
    w.g.spektrum.index = 239;
    x = aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Taste, Qt::Key_Right), s.s1, s.s2, true, false);
    EXPECT_EQ(x, 0);
    // Nothing is drawn, and both the returned and the remembered x stay 0.
    EXPECT_TRUE(linien(w.f).empty());
    EXPECT_EQ(w.g.spektrum.x, 0);
}

// --- Bessel cursor ------------------------------------------------------------------------

using CursorBessel = CursorTest;

TEST_F(CursorBessel, MausTastenUndAnzeige) {
    const Besseldaten d;
    const Mass m = anzeigemass();
    Ausgabeoptionen o = optionen(0, 10, 1, -1);
    Fenster w(QSize(1800, 1000), o);
    w.maus = QPoint(540, 500); // logical 7200: eta 2.4, sample 480
    int x = aktualisiereBesselCursor(w.anfrage(Cursorereignis::Maus), d.eta.data(), d.zeiger());
    EXPECT_EQ(w.g.bessel.index, 480);
    // Logical units per eta unit times 1000: the 30000-unit abscissa spans eta 0..10. With x = k *
    // eta * 0.001, eta 2.4 maps to about 7200.
    const double k = 30000 / (10.0 * 0.001);
    EXPECT_EQ(x, static_cast<int>(k * d.eta[480] * 0.001));
    EXPECT_NEAR(x, 7200, 1);
    EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{x}));

    // Colour of curve k, in the order J0 to J4.
    const QColor farben[] = {ROT, BLAU, QColor(0, 200, 0), QColor(150, 0, 150), QColor(0, 150, 150)};
    auto pruefeAnzeige = [&](int i) {
        const auto t = anzeigetexte(w.f);
        // The Bessel readout is right-aligned, so each anchor is the right end of its text.
        erwarteText(t, {10 * m.a, 0}, q("Abszisse ="), SCHWARZ, HAusrichtung::Rechts);
        erwarteText(t, {17 * m.a, 0}, QString::asprintf("%.4f", d.eta[i]), SCHWARZ, HAusrichtung::Rechts);
        for (int k = 0; k < 5; ++k) {
            erwarteText(t, {30 * m.a, k * m.h}, QString::asprintf("J%d: ", k), farben[k], HAusrichtung::Rechts);
            erwarteText(t, {36 * m.a, k * m.h}, QString::asprintf("%6.3f", d.J[k][i]), farben[k],
                        HAusrichtung::Rechts);
        }
        // Two abscissa texts plus a label and a value per curve: 2 + 5 * 2 = 12.
        EXPECT_EQ(t.size(), 12u);
    };
    pruefeAnzeige(480);
    // The second non-blank text in drawing order is the eta value, and sample 480's accumulated
    // float must print as 2.4000.
    EXPECT_EQ(anzeigetexte(w.f)[1].text, q("2.4000"));

    // Every key: arrows move by one sample, others redraw in place.
    w.xAlt = x;
    x = aktualisiereBesselCursor(w.anfrage(Cursorereignis::Taste, Qt::Key_Right), d.eta.data(), d.zeiger());
    EXPECT_EQ(w.g.bessel.index, 481);
    EXPECT_EQ(x, static_cast<int>(k * d.eta[481] * 0.001));
    pruefeAnzeige(481);
    w.xAlt = x;
    // Space is not an arrow: the index stays 481, and the line is inverted away and redrawn at the
    // same x.
    x = aktualisiereBesselCursor(w.anfrage(Cursorereignis::Taste, Qt::Key_Space), d.eta.data(), d.zeiger());
    EXPECT_EQ(w.g.bessel.index, 481);
    EXPECT_EQ(cursorstriche(w.f), (std::vector<int>{x, x}));
    pruefeAnzeige(481);

    // The time cursor's memory is untouched.
    EXPECT_EQ(w.g.zeit.index, 0);
}

// --- Records as a settings file can leave them ------------------------------------------------

TEST_F(CursorTest, SchlechteOptionenZeichnenNichtsUnsinnigesUndEnden) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Fall {
        const char* name;
        float fmin, fmax;
        bool zeitskala;     // the time/eta scale is usable (T finite, not 0)
        bool frequenzskala; // fmin .. fmax is usable
    };
    // The same fmin and fmax feed both kinds of cursor: fmax is T for the time and Bessel cursors
    // and the upper frequency for the spectrum cursors. So "-inf" still has T = 120, while "leer"
    // has T = 0. optionen(…, 1, 1) also gives an empty ordinate range.
    const Fall faelle[] = {
        {"leer", 0, 0, false, false},
        {"Frequenz leer", 50, 50, true, false},
        {"umgekehrt", 120, -120, true, true},
        {"NaN", nan, nan, false, false},
        {"+inf", -120, inf, false, false},
        {"-inf", -inf, 120, true, false},
        {"1e30", -1e30F, 1e30F, true, true},
        {"-1e30", -1e30F, -1e29F, true, true},
        {"winzig", -1e-30F, 1e-30F, true, true},
        {"kleinster Float", 0, FLT_TRUE_MIN, true, true},
        {"groesster Float", -FLT_MAX, FLT_MAX, true, true},
    };
    const Zeitdaten d;
    const Spektren s;
    const Besseldaten b;
    // Both arrows and one other key.
    const int tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_A};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster w(QSize(900, 550), optionen(fall.fmin, fall.fmax, 1, 1));
        w.xAlt = 4321;
        // Every recorded point must stay within ±1e9. Without a scale, the call must draw nothing
        // and return the old x. The returned x then becomes xAlt for the next call.
        auto pruefe = [&](int x, bool skala) {
            for (const Zeichenaufruf& z : w.f.aufzeichnung())
                for (const QPoint& p : z.punkte)
                    EXPECT_LE(std::abs(p.x()), 1000000000);
            if (!skala) {
                // Without a scale the line stays where it is.
                EXPECT_EQ(x, w.xAlt);
                EXPECT_TRUE(w.f.aufzeichnung().empty());
            }
            w.xAlt = x;
        };
        // The top left corner, the middle and the bottom right corner of the 900 x 550 client.
        for (QPoint maus : {QPoint(0, 0), QPoint(450, 300), QPoint(899, 549)}) {
            w.maus = maus;
            pruefe(aktualisiereZeitCursor(w.anfrage(Cursorereignis::Maus), d.t.data(), d.w1.data(), d.w2.data(),
                                          true, true),
                   fall.zeitskala);
            pruefe(aktualisiereBesselCursor(w.anfrage(Cursorereignis::Maus), b.eta.data(), b.zeiger()),
                   fall.zeitskala);
            pruefe(aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Maus), s.s1, s.s2, true, true),
                   fall.frequenzskala);
            pruefe(aktualisiereTiefpassCursor(w.anfrage(Cursorereignis::Maus), s.s1, s.s2, s.s1, s.s2, true, true),
                   fall.frequenzskala);
        }
        for (int taste : tasten) {
            pruefe(aktualisiereZeitCursor(w.anfrage(Cursorereignis::Taste, taste), d.t.data(), d.w1.data(),
                                          d.w2.data(), true, true),
                   fall.zeitskala);
            pruefe(aktualisiereBesselCursor(w.anfrage(Cursorereignis::Taste, taste), b.eta.data(), b.zeiger()),
                   fall.zeitskala);
            pruefe(aktualisiereSpektrumCursor(w.anfrage(Cursorereignis::Taste, taste), s.s1, s.s2, true, true),
                   fall.frequenzskala);
        }
    }
}

TEST_F(CursorTest, AnzeigenFormatierenWieCUndUnabhaengigVomWert) {
    // printf's conversions: width padding, nan and inf, any magnitude.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Mass m = anzeigemass();
    struct Fall {
        double wert;
        const char *breit6, *punkt4;
    };
    // breit6 is %6.3f and punkt4 is %.4f as printf writes them: nan and inf are padded to width
    // six, and 1e30 is written out in full as the double's decimal expansion.
    const Fall faelle[] = {
        {0.25, " 0.250", "0.2500"},
        {-0.5, "-0.500", "-0.5000"},
        {123.4567, "123.457", "123.4567"},
        {nan, "   nan", "nan"},
        {-inf, "  -inf", "-inf"},
        {1e30, "1000000000000000019884624838656.000", "1000000000000000019884624838656.0000"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.breit6);
        Zeichenflaeche f(QSize(1200, 600));
        f.setzeAufzeichnung(true);
        // The same value for the abscissa and both ordinates, with both sets active.
        zeigeZeitWerte(f, fall.wert, fall.wert, fall.wert, true, true);
        const auto t = anzeigetexte(f);
        erwarteText(t, {13 * m.a, 0}, q(fall.punkt4), SCHWARZ);
        erwarteText(t, {31 * m.a, 0}, q(fall.breit6), BLAU);
        erwarteText(t, {31 * m.a, m.h}, q(fall.breit6), ROT);
        erwarteLeerlaufVor(f, q(fall.punkt4));

        f.leereAufzeichnung();
        // The spectrum readout must also put a text at the Re1 value position for every one of
        // these values.
        zeigeSpektrumWerte(f, f.clientgroesse(), fall.wert, fall.wert, 0, 0, 0, true, false);
        EXPECT_NE(textBei(anzeigetexte(f), {8 * m.a, 0}), nullptr);
    }
}

TEST_F(CursorTest, AnzeigenStellenDenZustandWiederHer) {
    Zeichenflaeche f(QSize(1800, 1000));
    abbildungZeit(f, f.clientgroesse(), 18000, 10000);
    // Font height 700 differs from the readouts' 20, so a readout font left selected would show
    // up.
    const Schrift schrift{700, 400, false, QString()};
    f.waehleSchrift(schrift);
    f.setzeTextfarbe(QColor(1, 2, 3));
    f.setzeHintergrundmodus(Hintergrundmodus::Transparent);
    zeigeZeitWerte(f, 0.5, 1, 2, true, true);
    zeigeSpektrumWerte(f, f.clientgroesse(), 1, 2, 3, 4, 5, true, true);
    zeigeBesselWerte(f, 1, {1, 2, 3, 4, 5});
    // The isotropic mapping and the viewport origin (180, 500) come from abbildungZeit. The
    // readouts draw in Abbildungsmodus::Text and must restore the caller's mapping, font, text
    // colour and background mode.
    EXPECT_EQ(f.abbildungsmodus(), Abbildungsmodus::Isotrop);
    EXPECT_EQ(f.viewportursprung(), QPoint(180, 500));
    EXPECT_EQ(f.schrift(), schrift);
    EXPECT_EQ(f.textfarbe(), QColor(1, 2, 3));
    EXPECT_EQ(f.hintergrundmodus(), Hintergrundmodus::Transparent);
}

} // namespace
} // namespace signalwerk
