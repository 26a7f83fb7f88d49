/*
 * Tests the figures reported for a spectrum and the texts built from them: leistungsfaktor,
 * klirrfaktoren and gesamtklirrfaktor on hand-set lines, then kennwerte on parameter sets whose
 * spectra are either set by hand or produced by berechneAlles. Carrier and fundamental lines are
 * found as 2 * trunc(frequency), and the cases push that rule through fractional, negative and
 * too-high frequencies. The texts depend on the chosen signal and on which sets have aktiv = 1;
 * source and difference signals are always refused, and distortion figures give way to a warning
 * when a coefficient set holds more than one non-zero amplitude.
 */
#include "core/kennwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/berechnung.h"
#include "testhilfe.h"

namespace signalwerk {
namespace {

using namespace testhilfe;

// Expected texts are compared after deutsch(), and their line breaks and trailing blanks are part
// of what kennwerte must produce.
const std::string NICHT_SINNVOLL = "Die Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n";
const std::string NUR_EIN_TON = "Die Berechnung des Klirrfaktors\nist nur sinnvoll wenn das Eingangssignal\n"
                                "aus nur einer harmonischen Schwingung besteht!\n";
// "für" in UTF-8
#define FUER "f\xC3\xBC" "r"

// --- The figures -----------------------------------------------------------

TEST(Leistungsfaktor, AnteilAusserhalbDerTraegerlinie) {
    struct Fall {
        const char* name;
        double traeger;
        std::vector<Linie> linien;
        double soll;
    };
    // Two side lines of 0.2 each, squared in float to match the float lines stored below; for the
    // start values this gives 0.08 / (0.25 + 0.08) = 0.242.
    const double seitenband = 2.0 * 0.2F * 0.2F;
    const std::vector<Fall> faelle = {
        {"Startwerte", 50, {{100, 0.5}, {90, 0.2}, {110, 0.2}}, seitenband / (0.25 + seitenband)},
        {"Träger mit Phase 90 Grad", 50, {{100, {0, -0.5}}, {90, {0, 0.2}}, {110, 0.2}},
         seitenband / (0.25 + seitenband)},
        {"unterdrückter Träger", 50, {{90, 0.2}, {110, 0.2}}, 1.0},
        {"nur der Träger", 50, {{100, 0.5}}, 0.0},
        {"leeres Spektrum", 50, {}, 0.0},
        {"Linie 0 zählt mit", 50, {{0, 0.3}, {100, 0.4}}, 0.09 / 0.25},
        // the carrier line is 2 * trunc(f_T), not trunc(2 f_T)
        {"Träger 50.5 kHz: Linie 101 zählt nicht als Träger", 50.5, {{101, 0.5}, {91, 0.2}, {111, 0.2}}, 1.0},
        {"Träger 50.5 kHz: Linie 100 gilt als Träger", 50.5, {{101, 0.5}, {100, 0.2}},
         0.25 / (0.25 + 0.2F * 0.2F)},
        {"Träger 50.9 kHz", 50.9, {{100, 0.5}, {90, 0.2}, {110, 0.2}}, seitenband / (0.25 + seitenband)},
        {"Träger 120 kHz: Linie 240", 120, {{240, 0.5}, {230, 0.5}}, 0.5},
        {"Träger 130 kHz: keine Trägerlinie", 130, {{240, 0.5}, {230, 0.5}}, 1.0},
        {"Träger -3 kHz: keine Trägerlinie", -3, {{0, 0.5}, {6, 0.5}}, 1.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh spectrum for each case, so lines never carry over from the case before.
        Linienspektrum X = linienspektrum();
        for (const Linie& l : fall.linien) {
            X.re[l.k] = static_cast<float>(l.wert.real());
            X.im[l.k] = static_cast<float>(l.wert.imag());
        }
        EXPECT_NEAR(leistungsfaktor(X, fall.traeger), fall.soll, 1e-6);
    }
}

TEST(Klirrfaktor, OrdnungenUndGesamtklirrfaktor) {
    struct Fall {
        const char* name;
        double grundfrequenz;
        std::vector<Linie> linien;
        // h[j] is order j + 2, read as that harmonic line's magnitude divided by the
        // fundamental's.
        std::array<double, 6> h;
        double gesamt;
    };
    const std::vector<Fall> faelle = {
        // the total counts every line above the fundamental (15 kHz too), not
        // the lines below or at it
        {"5 kHz mit Harmonischen und einer Nebenlinie",
         5,
         {{10, 0.4}, {20, 0.04}, {30, {0, 0.02}}, {70, 0.004}, {15, 0.03}, {9, 0.5}},
         {0.1, 0.05, 0, 0, 0, 0.01},
         std::sqrt(0.04 * 0.04 + 0.02 * 0.02 + 0.004 * 0.004 + 0.03 * 0.03) / 0.4},
        // fundamental at 2 * trunc(1.5) = 2, the total from trunc(3) + 1 = 4
        {"1.5 kHz: Grundlinie 2, Summe ab Linie 4",
         1.5,
         {{2, 1.0}, {3, 0.5}, {4, 0.3}, {6, 0.2}},
         {0.3, 0.2, 0, 0, 0, 0},
         std::sqrt(0.3 * 0.3 + 0.2 * 0.2)},
        {"1.5 kHz: der Ton auf Linie 3 bleibt unbeachtet", 1.5, {{3, 0.4}, {6, 0.1}, {9, 0.1}}, {}, 0},
        {"40 kHz: Harmonische über 120 kHz fehlen",
         40,
         {{80, 0.5}, {160, 0.1}, {240, 0.05}},
         {0.2, 0.1, 0, 0, 0, 0},
         std::sqrt(0.1 * 0.1 + 0.05 * 0.05) / 0.5},
        // below 1 kHz the fundamental is line 0, every order reads it again
        {"0.5 kHz: Grundlinie 0", 0.5, {{0, 0.2}, {1, 0.4}, {2, 0.1}}, {1, 1, 1, 1, 1, 1}, 0.1 / 0.2},
        {"leere Grundlinie", 5, {{20, 0.1}, {30, 0.1}}, {}, 0},
        {"Grundfrequenz 200 kHz", 200, {{10, 0.4}, {240, 0.1}}, {}, 0},
        {"Grundfrequenz -5 kHz", -5, {{0, 0.4}, {10, 0.1}}, {}, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Linienspektrum V = linienspektrum();
        for (const Linie& l : fall.linien) {
            V.re[l.k] = static_cast<float>(l.wert.real());
            V.im[l.k] = static_cast<float>(l.wert.imag());
        }
        const auto h = klirrfaktoren(V, fall.grundfrequenz);
        for (int j = 0; j < 6; ++j) {
            EXPECT_NEAR(h[j], fall.h[j], 1e-6) << "Ordnung " << j + 2;
        }
        EXPECT_NEAR(gesamtklirrfaktor(V, fall.grundfrequenz), fall.gesamt, 1e-6);
    }
}

// --- The message texts -----------------------------------------------------

void setzeLinien(Linienspektrum& X, std::initializer_list<Linie> linien) { X = linienspektrum(linien); }

// Both sets with hand-made buffers: set 1 carrier 50 kHz, set 2 carrier
// 40 kHz, both with a single 5 kHz source tone.
std::unique_ptr<Parametersaetze> saetzeMitPuffern(std::int32_t aktiv1, std::int32_t aktiv2) {
    auto saetze = startsaetze();
    // References into the sets owned by the returned pointer; they stay valid as long as saetze
    // does.
    Parametersatz& p1 = (*saetze)[0];
    Parametersatz& p2 = (*saetze)[1];
    p1.aktiv = aktiv1;
    p2.aktiv = aktiv2;
    p2.modulator.traegerfrequenz = 40;
    setzeLinien(p1.signale.S, {{100, 0.5}, {90, 0.2}, {110, 0.2}}); // 0.242
    setzeLinien(p1.signale.R, {{100, 0.5}, {110, 0.2}});            // 0.04 / 0.29 = 0.138
    setzeLinien(p2.signale.S, {{80, 0.3}, {100, 0.4}});             // 0.640
    setzeLinien(p2.signale.R, {{80, 0.3}});                         // 0.000
    setzeLinien(p1.signale.V, {{10, 0.4}, {20, 0.04}, {30, 0.02}});
    setzeLinien(p2.signale.V, {{10, 0.5}, {30, 0.05}, {31, 0.05}});
    return saetze;
}

// Each figure is printed with three decimals and a trailing blank; with both sets shown, the two
// blocks are joined by one empty line.
const std::string KLIRR_1 = "Parametersatz 1:\n\n2. Ordnung: \t0.100 \n3. Ordnung: \t0.050 \n4. Ordnung: \t0.000 \n"
                            "5. Ordnung: \t0.000 \n6. Ordnung: \t0.000 \n7. Ordnung: \t0.000 \n"
                            "Gesamtklirrfaktor " FUER " V(f):\t0.112 \n";
const std::string KLIRR_2 = "Parametersatz 2:\n\n2. Ordnung: \t0.000 \n3. Ordnung: \t0.100 \n4. Ordnung: \t0.000 \n"
                            "5. Ordnung: \t0.000 \n6. Ordnung: \t0.000 \n7. Ordnung: \t0.000 \n"
                            "Gesamtklirrfaktor " FUER " V(f):\t0.141 \n";

TEST(Kennwerte, TexteJeSignalUndGezeigtenSaetzen) {
    struct Fall {
        // aktiv1 and aktiv2 go to sets 1 and 2; signalwahl picks which spectrum's figure is
        // reported and sets the title.
        std::int32_t aktiv1, aktiv2;
        int signalwahl;
        std::string titel, text;
    };
    const std::vector<Fall> faelle = {
        {1, 0, SENDESIGNAL, "Sendesignal", "Parametersatz 1:\nLeistungsfaktor " FUER " S(f):\t0.242 \n"},
        {0, 1, SENDESIGNAL, "Sendesignal", "Parametersatz 2:\nLeistungsfaktor " FUER " S(f):\t0.640 \n"},
        {1, 1, SENDESIGNAL, "Sendesignal",
         "Parametersatz 1:\nLeistungsfaktor " FUER " S(f):\t0.242 \n\n"
         "Parametersatz 2:\nLeistungsfaktor " FUER " S(f):\t0.640 \n"},
        {1, 0, EMPFANGSSIGNAL, "Empfangssignal", "Parametersatz 1:\nLeistungsfaktor " FUER " R(f):\t0.138 \n"},
        {0, 1, EMPFANGSSIGNAL, "Empfangssignal", "Parametersatz 2:\nLeistungsfaktor " FUER " R(f):\t0.000 \n"},
        {1, 1, EMPFANGSSIGNAL, "Empfangssignal",
         "Parametersatz 1:\nLeistungsfaktor " FUER " R(f):\t0.138 \n\n"
         "Parametersatz 2:\nLeistungsfaktor " FUER " R(f):\t0.000 \n"},
        {1, 0, SINKENSIGNAL, "Klirrfaktoren", KLIRR_1},
        {0, 1, SINKENSIGNAL, "Klirrfaktoren", KLIRR_2},
        {1, 1, SINKENSIGNAL, "Klirrfaktoren", KLIRR_1 + "\n" + KLIRR_2},
        // a set counts as shown only with aktiv = 1
        {1, 2, SENDESIGNAL, "Sendesignal", "Parametersatz 1:\nLeistungsfaktor " FUER " S(f):\t0.242 \n"},
        {-1, 1, SINKENSIGNAL, "Klirrfaktoren", KLIRR_2},
        {1, 1, QUELLENSIGNAL, "Quellensignal", NICHT_SINNVOLL},
        {0, 1, DIFFERENZSIGNAL, "Differenzsignal", NICHT_SINNVOLL},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("aktiv " + std::to_string(fall.aktiv1) + "/" + std::to_string(fall.aktiv2) + ", Signal " +
                     std::to_string(fall.signalwahl));
        const auto saetze = saetzeMitPuffern(fall.aktiv1, fall.aktiv2);
        const Kennwerte k = kennwerte(fall.signalwahl, *saetze);
        // Every selection in this table shows a text, the refused source and difference signals
        // included.
        EXPECT_TRUE(k.zeigen);
        EXPECT_EQ(deutsch(k.titel), fall.titel);
        EXPECT_EQ(deutsch(k.text), fall.text);
    }
}

TEST(Kennwerte, QuelleUndDifferenzWerdenImmerAbgelehnt) {
    // Each entry changes fresh start sets in another way; the refusal must not depend on whether
    // anything was computed, how many sets are shown or how many tones exist.
    const std::vector<std::pair<const char*, std::function<void(Parametersaetze&)>>> zustaende = {
        {"Startwerte, nichts berechnet", [](Parametersaetze&) {}},
        {"berechnet, beide aktiv",
         [](Parametersaetze& s) {
             s[1].aktiv = 1;
             berechneAlles(s);
         }},
        {"zwei Töne", [](Parametersaetze& s) { s[0].koeffizienten.amplitude[3] = 1; }},
        {"keine Töne", [](Parametersaetze& s) { s[0].koeffizienten.amplitude.fill(0); }},
    };
    for (const auto& [name, zustand] : zustaende) {
        SCOPED_TRACE(name);
        auto saetze = startsaetze();
        zustand(*saetze);
        const Kennwerte quelle = kennwerte(QUELLENSIGNAL, *saetze);
        EXPECT_TRUE(quelle.zeigen);
        EXPECT_EQ(deutsch(quelle.titel), "Quellensignal");
        EXPECT_EQ(deutsch(quelle.text), NICHT_SINNVOLL);
        const Kennwerte differenz = kennwerte(DIFFERENZSIGNAL, *saetze);
        EXPECT_TRUE(differenz.zeigen);
        EXPECT_EQ(deutsch(differenz.titel), "Differenzsignal");
        EXPECT_EQ(deutsch(differenz.text), NICHT_SINNVOLL);
    }
}

TEST(Kennwerte, AndereSignalwahlZeigtNichts) {
    const auto saetze = saetzeMitPuffern(1, 1);
    // Selections outside the known signals only clear zeigen; title and text are left unchecked.
    for (const int signalwahl : {-1, 5, 6, 1000}) {
        SCOPED_TRACE(signalwahl);
        EXPECT_FALSE(kennwerte(signalwahl, *saetze).zeigen);
    }
}

// Only the number of non-zero amplitudes counts, in either set, shown or
// not; the fundamental is the frequency of the non-zero coefficient.
TEST(Kennwerte, KlirrfaktorNurBeiEinemTon) {
    struct Ton {
        int n;
        float amplitude, frequenz;
    };
    struct Fall {
        const char* name;
        std::vector<Ton> satz1, satz2;
        bool warnung;
    };
    const std::vector<Fall> faelle = {
        {"zwei Töne im inaktiven Satz 2", {{0, 0.8F, 5}}, {{0, 0.8F, 5}, {4, 0.3F, 7}}, true},
        {"zwei Töne im Satz 1", {{0, 0.8F, 5}, {9, 0.1F, 2}}, {{0, 0.8F, 5}}, true},
        {"Koeffizient mit Amplitude 0 zählt nicht", {{0, 0.8F, 5}, {1, 0, 3}}, {{0, 0.8F, 5}}, false},
        {"Amplitude 0 vor dem Ton", {{0, 0, 3}, {1, 0.8F, 5}}, {{0, 0.8F, 5}}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Set 2 stays inactive yet its tones count: the first case warns because of set 2 alone.
        auto saetze = saetzeMitPuffern(1, 0);
        for (int s = 0; s < 2; ++s) {
            Koeffizientensatz& k = (*saetze)[s].koeffizienten;
            // Reset before placing the case's tones, so only the listed coefficients are set by
            // this test.
            k = Koeffizientensatz{};
            for (const Ton& t : s == 0 ? fall.satz1 : fall.satz2) {
                k.amplitude[t.n] = t.amplitude;
                k.frequenz[t.n] = t.frequenz;
            }
        }
        // a 3 kHz fundamental would read 0.2 at line 6 and 0.1 at line 12
        Linienspektrum& V = (*saetze)[0].signale.V;
        V.re[6] = 0.2F;
        V.re[12] = 0.1F;
        const Kennwerte k = kennwerte(SINKENSIGNAL, *saetze);
        EXPECT_TRUE(k.zeigen);
        // The warning replaces the title by Sinkensignal and prints no figures for any set.
        if (fall.warnung) {
            EXPECT_EQ(deutsch(k.titel), "Sinkensignal");
            EXPECT_EQ(deutsch(k.text), NUR_EIN_TON);
        } else {
            EXPECT_EQ(deutsch(k.titel), "Klirrfaktoren");
            // 5 kHz: h2 = 0.04 / 0.4, total sqrt(0.1^2 + 0.04^2 + 0.02^2) / 0.4
            EXPECT_EQ(deutsch(k.text), "Parametersatz 1:\n\n2. Ordnung: \t0.100 \n3. Ordnung: \t0.050 \n4. Ordnung: \t0.000 \n"
                              "5. Ordnung: \t0.000 \n6. Ordnung: \t0.000 \n7. Ordnung: \t0.000 \n"
                              "Gesamtklirrfaktor " FUER " V(f):\t0.274 \n");
        }
    }
}

// --- Figures of computed chains --------------------------------------------

std::unique_ptr<Parametersaetze> berechnet(const std::function<void(Parametersatz&)>& aendern) {
    // The change is made to set 1 before berechneAlles, so every spectrum of its chain is computed
    // with it.
    auto saetze = startsaetze();
    aendern((*saetze)[0]);
    berechneAlles(*saetze);
    return saetze;
}

// Builds the one-set power factor text for a spectrum letter and an already formatted value.
std::string leistungstext(const char* spektrum, const char* wert) {
    return std::string("Parametersatz 1:\nLeistungsfaktor " FUER " ") + spektrum + "(f):\t" + wert + " \n";
}

const std::string KEINE_VERZERRUNG = "Parametersatz 1:\n\n2. Ordnung: \t0.000 \n3. Ordnung: \t0.000 \n"
                                     "4. Ordnung: \t0.000 \n5. Ordnung: \t0.000 \n6. Ordnung: \t0.000 \n"
                                     "7. Ordnung: \t0.000 \nGesamtklirrfaktor " FUER " V(f):\t0.000 \n";

TEST(Kennwerte, BerechneteKetten) {
    struct Fall {
        const char* name;
        std::function<void(Parametersatz&)> aendern;
        int signalwahl;
        std::string text;
    };
    // R reads the same 0.242 as S, so the start channel keeps the ratio of carrier to side lines;
    // a suppressed carrier or no modulation leaves nothing on the carrier line, hence 1.000.
    const std::vector<Fall> faelle = {
        {"Startwerte: S", [](Parametersatz&) {}, SENDESIGNAL, leistungstext("S", "0.242")},
        {"Startwerte: R", [](Parametersatz&) {}, EMPFANGSSIGNAL, leistungstext("R", "0.242")},
        {"Startwerte: AM synchron ohne Verzerrung", [](Parametersatz&) {}, SINKENSIGNAL, KEINE_VERZERRUNG},
        {"unterdrückter Träger", [](Parametersatz& p) { p.modulator.konstante = 0; }, SENDESIGNAL,
         leistungstext("S", "1.000")},
        {"keine Modulation", [](Parametersatz& p) { p.modulator.modulationsart = KEINE_MODULATION; }, SENDESIGNAL,
         leistungstext("S", "1.000")},
        // the modulator puts the carrier on line 101; the figure reads line 100
        {"Träger 50.5 kHz",
         [](Parametersatz& p) {
             p.modulator.traegerfrequenz = 50.5F;
             p.demodulator.traegerfrequenz = 50.5F;
         },
         SENDESIGNAL, leistungstext("S", "1.000")},
        // the tone lands on line 3, the fundamental is read from line 2
        {"Ton 1.5 kHz", [](Parametersatz& p) { p.koeffizienten.frequenz[0] = 1.5F; }, SINKENSIGNAL,
         KEINE_VERZERRUNG},
        {"PM ideal", [](Parametersatz& p) {
             p.modulator.modulationsart = PHASENMODULATION;
             p.modulator.realerModulator = 0;
             p.demodulator.demodulationsart = PM_DEMODULATION;
             p.demodulator.synchron = 0;
         },
         SINKENSIGNAL, KEINE_VERZERRUNG},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto saetze = berechnet(fall.aendern);
        const Kennwerte k = kennwerte(fall.signalwahl, *saetze);
        EXPECT_TRUE(k.zeigen);
        // Only the text is compared here; the title follows from the signal as in the hand-made
        // cases.
        EXPECT_EQ(deutsch(k.text), fall.text);
    }
}

// Envelope demodulation with D = 0.5 V < 0.8 V: |q + D| is a distorted copy.
TEST(Kennwerte, UebermodulierteHuellkurveIstVerzerrt) {
    const auto saetze = berechnet([](Parametersatz& p) {
        p.modulator.konstante = 0.5F;
        p.demodulator.synchron = 0;
        p.demodulator.realerHuellkurvendemodulator = 0;
    });
    const Linienspektrum& V = (*saetze)[0].signale.V;
    const auto h = klirrfaktoren(V, 5);
    // Only lower bounds: orders 2 to 4 must show clearly, without pinning exact values.
    EXPECT_GT(h[0], 0.1);
    EXPECT_GT(h[1], 0.01);
    EXPECT_GT(h[2], 0.01);
    double harmonische = 0;
    for (const double x : h) {
        harmonische += x * x;
    }
    // The total sums every line above the fundamental, these six harmonic lines among them, so it
    // cannot fall below their root sum of squares.
    EXPECT_GE(gesamtklirrfaktor(V, 5), std::sqrt(harmonische));
    // The computed text must differ from the no-distortion one, so the distortion reaches the
    // message.
    EXPECT_NE(deutsch(kennwerte(SINKENSIGNAL, *saetze).text), KEINE_VERZERRUNG);
}

} // namespace
} // namespace signalwerk
