// The texts of the parameter overview: what is written where, for every
// kind of source, modulator, channel and demodulator, and how the numbers
// read.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/simulation.h"
#include "dialogs/layout/parameteruebersicht.h"

namespace signalwerk {
namespace {

using Zeile = std::vector<std::pair<int, std::string>>; // (x, text) in drawing order

// The sets live on the heap: their signal buffers are large.
std::unique_ptr<Parametersaetze> startsaetze() {
    // Each call builds a fresh pair of start-up sets, so a test that changes one record leaves the
    // start-up values of every other test untouched.
    return std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
}

// A text of the overview as the screen shows it without a translation.
struct Gezeigt {
    int x = 0;
    int y = 0;
    std::string text;
    Satz satz = Satz::Eins;
    // True only for texts in the unit column; the expected lists set it on every entry at x 275
    // and on none elsewhere.
    bool einheit = false;

    // The defaulted comparison covers all five fields, so a wrong set or unit flag fails just like
    // a wrong position or text.
    friend bool operator==(const Gezeigt&, const Gezeigt&) = default;
    // Lets gtest print a differing entry as position, text and set number; the unit flag is
    // printed only when it is set.
    friend void PrintTo(const Gezeigt& g, std::ostream* os) {
        *os << g.x << ", " << g.y << ", \"" << g.text << "\", " << nummer(g.satz) << (g.einheit ? ", Einheit" : "");
    }
};

// Keeps every text of both sets in drawing order and only translates each one, so a comparison
// with this list also checks the order.
std::vector<Gezeigt> gezeigt(const std::vector<Uebersichtstext>& texte) {
    std::vector<Gezeigt> g;
    for (const Uebersichtstext& t : texte) {
        g.push_back({t.x, t.y, deutsch(t.text), t.satz, t.einheit});
    }
    return g;
}

// What set `satz` draws on line y.
Zeile zeile(const std::vector<Uebersichtstext>& texte, Satz satz, int y) {
    // Filters by set and line but keeps drawing order; an empty result means the set draws nothing
    // on that line, which the case tables use for rows that must be absent.
    Zeile z;
    for (const Uebersichtstext& t : texte) {
        if (t.satz == satz && t.y == y) {
            z.emplace_back(t.x, deutsch(t.text));
        }
    }
    return z;
}

// --- The whole picture at start-up ---------------------------------------

TEST(Parameteruebersicht, StartwerteZeigenNurSatz1MitAllenTexten) {
    const auto saetze = startsaetze();
    // Only set 1 entries are expected, so the start-up values leave set 2 undrawn. Headings sit at
    // x 40, descriptions at 70, values at 235 and units at 275. The sections start at y 50, 170,
    // 290 and 390, with 20 between rows. The ideal channel has no rows, and the gain row has no
    // unit.
    const std::vector<Gezeigt> erwartet = {
        {40, 20, "Parametersatz 1", Satz::Eins},
        {40, 50, "Eingangssignal ", Satz::Eins},
        {70, 70, "harmonische Schwingung", Satz::Eins},
        {70, 90, "Amplitude : ", Satz::Eins},
        {235, 90, "0.8", Satz::Eins},
        {275, 90, "V", Satz::Eins, true},
        {70, 110, "Frequenz : ", Satz::Eins},
        {235, 110, " 5", Satz::Eins},
        {275, 110, "kHz", Satz::Eins, true},
        {70, 130, "Phase : ", Satz::Eins},
        {235, 130, " 0", Satz::Eins},
        {275, 130, "Grad", Satz::Eins, true},
        {40, 170, "Modulator ", Satz::Eins},
        {70, 190, "ZSB-AM", Satz::Eins},
        {70, 210, "Gleichanteil : ", Satz::Eins},
        {235, 210, " 1", Satz::Eins},
        {275, 210, "V", Satz::Eins, true},
        {70, 230, "Trägerfrequenz :", Satz::Eins},
        {235, 230, "50.0", Satz::Eins},
        {275, 230, "kHz", Satz::Eins, true},
        {70, 250, "Trägerphase :", Satz::Eins},
        {235, 250, "0", Satz::Eins},
        {275, 250, "Grad", Satz::Eins, true},
        {40, 290, "Kanalmodell", Satz::Eins},
        {70, 310, "idealer Kanal", Satz::Eins},
        {40, 390, "Demodulator", Satz::Eins},
        {70, 410, "Synchrondemodulator", Satz::Eins},
        {70, 430, "untere Bandgrenze", Satz::Eins},
        {235, 430, "0.5", Satz::Eins},
        {275, 430, "kHz", Satz::Eins, true},
        {70, 450, "obere Bandgrenze", Satz::Eins},
        {235, 450, "50.0", Satz::Eins},
        {275, 450, "kHz", Satz::Eins, true},
        {70, 470, "Verstärkungfaktor : ", Satz::Eins},
        {235, 470, "1.0", Satz::Eins},
        {70, 490, "Frequenzabweichung : ", Satz::Eins},
        {235, 490, "0.0", Satz::Eins},
        {275, 490, "kHz", Satz::Eins, true},
        {70, 510, "Phasenabweichung : ", Satz::Eins},
        {235, 510, "0", Satz::Eins},
        {275, 510, "Grad", Satz::Eins, true},
    };
    // Compares the whole list, so an extra, missing or reordered text fails here.
    EXPECT_EQ(gezeigt(uebersichtstexte(*saetze)), erwartet);
}

// --- Which sets are drawn, in which columns and colours --------------------

TEST(Parameteruebersicht, NurSatz2AktivZeichnetRotAbSpalte330) {
    auto saetze = startsaetze();
    (*saetze)[0].aktiv = 0;
    (*saetze)[1].aktiv = 1;
    const auto texte = uebersichtstexte(*saetze);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(texte.empty());
    for (const Uebersichtstext& t : texte) {
        EXPECT_EQ(t.satz, Satz::Zwei) << deutsch(t.text);
        // Set 2 uses only its own four columns: 330 for headings, 350 for descriptions, 515 for
        // values and 555 for units.
        EXPECT_TRUE(t.x == 330 || t.x == 350 || t.x == 515 || t.x == 555) << t.x << " " << deutsch(t.text);
    }
    EXPECT_EQ(zeile(texte, Satz::Zwei, 20), (Zeile{{330, "Parametersatz 2"}}));
    // The start-up tone of set 2 is shifted by 90 degrees; phase modulation,
    // ideal phase demodulation.
    EXPECT_EQ(zeile(texte, Satz::Zwei, 130), (Zeile{{350, "Phase : "}, {515, "-90"}, {555, "Grad"}}));
    EXPECT_EQ(zeile(texte, Satz::Zwei, 190), (Zeile{{350, "ideale Phasenmodulation"}}));
    EXPECT_EQ(zeile(texte, Satz::Zwei, 210), (Zeile{{350, "Modulatorkonstante : "}, {515, " 1"}, {555, "1/V"}}));
    EXPECT_EQ(zeile(texte, Satz::Zwei, 410), (Zeile{{350, "idealer Phasendemodulator"}}));
    // The ideal phase demodulator of set 2 has no frequency or phase offset rows.
    EXPECT_TRUE(zeile(texte, Satz::Zwei, 490).empty());
    EXPECT_TRUE(zeile(texte, Satz::Zwei, 510).empty());
}

TEST(Parameteruebersicht, KeinSatzAktivZeichnetNichts) {
    auto saetze = startsaetze();
    (*saetze)[0].aktiv = 0;
    (*saetze)[1].aktiv = 0;
    // With both flags zero the list is empty, not even a heading.
    EXPECT_TRUE(uebersichtstexte(*saetze).empty());
}

TEST(Parameteruebersicht, JederNichtNullWertVonAktivZaehltAlsAktiv) {
    auto saetze = startsaetze();
    (*saetze)[0].aktiv = -7;
    // A flag of -7 still draws set 1, so only zero counts as inactive.
    EXPECT_EQ(zeile(uebersichtstexte(*saetze), Satz::Eins, 20), (Zeile{{40, "Parametersatz 1"}}));
}

// With equal records, set 2 draws exactly set 1's texts, after them, moved
// into its own columns.
TEST(Parameteruebersicht, BeideSaetzeGleicherParameterUnterscheidenSichNurInSpalteUndFarbe) {
    // Set 2 becomes a copy of set 1. Both get a band-limited channel so that the channel rows fill
    // the value and unit columns too.
    auto saetze = startsaetze();
    (*saetze)[1] = (*saetze)[0];
    (*saetze)[0].kanalart = BANDBEGRENZUNG; // rows in every column
    (*saetze)[1].kanalart = BANDBEGRENZUNG;
    const auto texte = uebersichtstexte(*saetze);
    // Set 1's texts come first, then set 2's, in equal number, so the list splits into two halves
    // that match index by index.
    ASSERT_EQ(texte.size() % 2, 0U);
    const std::size_t halb = texte.size() / 2;
    for (std::size_t i = 0; i < halb; ++i) {
        const Uebersichtstext& eins = texte[i];
        const Uebersichtstext& zwei = texte[halb + i];
        ASSERT_EQ(eins.satz, Satz::Eins);
        ASSERT_EQ(zwei.satz, Satz::Zwei);
        EXPECT_EQ(zwei.y, eins.y);
        // The heading moves by 290 (40 to 330), every other column by 280: 70 to 350, 235 to 515
        // and 275 to 555.
        const int verschoben = eins.x == 40 ? 330 : eins.x + 280;
        EXPECT_EQ(zwei.x, verschoben) << deutsch(eins.text);
        // The line at y 20 is skipped because the heading there names the set's own number.
        if (eins.y != 20) {
            EXPECT_EQ(zwei.text, eins.text);
        }
    }
    EXPECT_EQ(zeile(texte, Satz::Zwei, 20), (Zeile{{330, "Parametersatz 2"}}));
}

TEST(Parameteruebersicht, FarbenUndSpaltenDerSaetze) {
    // Set 1 is drawn in blue and set 2 in red, on a grey background.
    EXPECT_EQ(satzfarbe(satzMitNummer(1)), (Farbe{0, 0, 255}));
    EXPECT_EQ(satzfarbe(satzMitNummer(2)), (Farbe{255, 0, 0}));
    EXPECT_EQ(UEBERSICHT_HINTERGRUND, (Farbe{192, 192, 192}));
    const Uebersichtsspalten eins = uebersichtsspalten(Satz::Eins);
    const Uebersichtsspalten zwei = uebersichtsspalten(Satz::Zwei);
    EXPECT_EQ((std::vector<int>{eins.ueberschrift, eins.beschreibung, eins.wert, eins.einheit}),
              (std::vector<int>{40, 70, 235, 275}));
    EXPECT_EQ((std::vector<int>{zwei.ueberschrift, zwei.beschreibung, zwei.wert, zwei.einheit}),
              (std::vector<int>{330, 350, 515, 555}));
}

// --- Rows of one stage, from start-up values changed a little ---------------

struct Fall {
    const char* name;
    std::function<void(Parametersatz&)> aendern;
    // Rows not listed here are not checked at all; a listed empty row must be absent.
    std::vector<std::pair<int, Zeile>> zeilen; // y -> expected texts of set 1 (empty: nothing)
};

// Prints only the case name, so gtest names the failing case instead of dumping the record.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class Stufe : public testing::TestWithParam<Fall> {};

TEST_P(Stufe, ZeigtBeschreibungUndZeilen) {
    auto saetze = startsaetze();
    // Only set 1 is changed, and only set 1 is checked, line by line.
    GetParam().aendern((*saetze)[0]);
    const auto texte = uebersichtstexte(*saetze);
    for (const auto& [y, erwartet] : GetParam().zeilen) {
        EXPECT_EQ(zeile(texte, Satz::Eins, y), erwartet) << "y = " << y;
    }
}

void koeffizienten(Parametersatz& p, std::vector<std::array<float, 3>> werte) {
    // Clears all coefficients first, so every index beyond the given entries holds zeros. Entry n
    // sets amplitude, frequency and phase of coefficient n; the list must not be longer than the
    // arrays.
    p.koeffizienten = {};
    for (std::size_t n = 0; n < werte.size(); ++n) {
        p.koeffizienten.amplitude[n] = werte[n][0];
        p.koeffizienten.frequenz[n] = werte[n][1];
        p.koeffizienten.phase[n] = werte[n][2];
    }
}

// An empty row, used where a line must show nothing.
const Zeile LEER;

// The source description and its three rows.
std::vector<std::pair<int, Zeile>> quelle(const char* beschreibung, Zeile amplitude = {}, Zeile frequenz = {},
                                          Zeile phase = {}) {
    return {{50, {{40, "Eingangssignal "}}},
            {70, beschreibung[0] != 0 ? Zeile{{70, beschreibung}} : LEER},
            {90, amplitude},
            {110, frequenz},
            {130, phase}};
}

// An entry with nonzero amplitude and nonzero frequency counts as an oscillation. One such entry
// is described as harmonic with its three values, two or more as an arbitrary signal. Entries with
// zero frequency make the signal constant, and nothing nonzero means no signal. The source kinds
// other than the coefficient one override the coefficients, and kind 6 shows no description.
INSTANTIATE_TEST_SUITE_P(
    Eingangssignal, Stufe,
    testing::Values(
        Fall{"EineSchwingungUndGleichanteile",
             [](Parametersatz& p) {
                 // Entries 0 and 3 have frequency 0 and entry 1 has no amplitude, so only entry 2
                 // is shown: 1.5 V, " 7" kHz, and phase -30 shown as "30". The cases show the
                 // phase with its sign flipped, as 180 becomes "-180" below.
                 koeffizienten(p, {{2.0F, 0.0F, 10.0F}, {0.0F, 3.0F, 0.0F}, {1.5F, 7.0F, -30.0F}, {0.5F, 0.0F, 0.0F}});
             },
             quelle("harmonische Schwingung", {{70, "Amplitude : "}, {235, "1.5"}, {275, "V"}},
                    {{70, "Frequenz : "}, {235, " 7"}, {275, "kHz"}},
                    {{70, "Phase : "}, {235, "30"}, {275, "Grad"}})},
        Fall{"SchwingungImLetztenKoeffizienten",
             [](Parametersatz& p) {
                 koeffizienten(p, {});
                 // Index 9 alone carries the oscillation, so the search reaches that index; 5.0 is
                 // written with one decimal and 10 fills the width of two.
                 p.koeffizienten.amplitude[9] = 5.0F;
                 p.koeffizienten.frequenz[9] = 10.0F;
                 p.koeffizienten.phase[9] = 180.0F;
             },
             quelle("harmonische Schwingung", {{70, "Amplitude : "}, {235, "5.0"}, {275, "V"}},
                    {{70, "Frequenz : "}, {235, "10"}, {275, "kHz"}},
                    {{70, "Phase : "}, {235, "-180"}, {275, "Grad"}})},
        Fall{"ZweiSchwingungen",
             [](Parametersatz& p) { koeffizienten(p, {{1.0F, 2.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {1.0F, 2.0F, 90.0F}}); },
             quelle("beliebiges Signal")},
        Fall{"AllesNull", [](Parametersatz& p) { koeffizienten(p, {}); }, quelle("kein Eingangssignal")},
        Fall{"NurSchwingungenOhneAmplitude",
             [](Parametersatz& p) { koeffizienten(p, {{0.0F, 2.0F, 0.0F}, {0.0F, 4.0F, 0.0F}}); },
             quelle("kein Eingangssignal")},
        Fall{"EinGleichanteil",
             [](Parametersatz& p) { koeffizienten(p, {{0.0F, 2.0F, 0.0F}, {3.0F, 0.0F, 0.0F}}); },
             quelle("konstantes Eingangssignal")},
        Fall{"MehrereGleichanteile",
             [](Parametersatz& p) { koeffizienten(p, {{1.0F, 0.0F, 0.0F}, {3.0F, 0.0F, 0.0F}, {0.0F, 4.0F, 0.0F}}); },
             quelle("konstantes Eingangssignal")},
        // Values only a settings file can bring: neither counts as oscillation.
        Fall{"NegativeUndUngueltigeAmplituden",
             [](Parametersatz& p) {
                 // A negative amplitude, a NaN amplitude and a NaN frequency each fail the
                 // oscillation test, leaving no signal.
                 koeffizienten(p, {{-1.0F, 5.0F, 0.0F}, {std::nanf(""), 5.0F, 0.0F}, {1.0F, std::nanf(""), 0.0F}});
             },
             quelle("kein Eingangssignal")},
        Fall{"Mustersignal1", [](Parametersatz& p) { p.quellenart = MUSTERSIGNAL_1; }, quelle("Mustersignal 1")},
        Fall{"Mustersignal2", [](Parametersatz& p) { p.quellenart = MUSTERSIGNAL_2; }, quelle("Mustersignal 2")},
        Fall{"Dreiecksignal", [](Parametersatz& p) { p.quellenart = DREIECKSIGNAL; }, quelle("Dreiecksignal")},
        Fall{"Rampensignal", [](Parametersatz& p) { p.quellenart = RAMPENSIGNAL; }, quelle("Rampensignal")},
        // The coefficients still hold one harmonic oscillation: the choice wins.
        Fall{"TrapezsignalTrotzEinerSchwingung", [](Parametersatz& p) { p.quellenart = TRAPEZSIGNAL; },
             quelle("Trapezsignal")},
        Fall{"UnbekannteQuelle", [](Parametersatz& p) { p.quellenart = 6; }, quelle("")}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The modulator description and its three rows.
std::vector<std::pair<int, Zeile>> modulatorzeilen(Zeile beschreibung, Zeile konstante = {}, Zeile traeger = {},
                                                   Zeile phase = {}) {
    // The modulator description sits at y 190, followed by the constant, the carrier frequency and
    // the carrier phase rows.
    return {{170, {{40, "Modulator "}}}, {190, beschreibung}, {210, konstante}, {230, traeger}, {250, phase}};
}

// Start-up carrier frequency, written with one decimal.
const Zeile TRAEGER_50{{70, "Trägerfrequenz :"}, {235, "50.0"}, {275, "kHz"}};
// Start-up carrier phase, shown with its sign as stored, unlike the source phase.
const Zeile PHASE_0{{70, "Trägerphase :"}, {235, "0"}, {275, "Grad"}};

// Turns on single sideband. Comparing the band limits with the carrier (50 at start-up) decides
// the side: 30 to 50 is the lower one and 50 to 70 the upper one.
void esb(Parametersatz& p, float von, float bis) {
    p.modulator.esb = 1;
    p.modulator.bandpassVon = von;
    p.modulator.bandpassBis = bis;
}

// The descriptions choose between ideal and real by realerModulator being zero or not. Modulation
// kind 4 shows only the heading, with an empty description and no rows.
INSTANTIATE_TEST_SUITE_P(
    Modulator, Stufe,
    testing::Values(
        Fall{"KeineModulation", [](Parametersatz& p) { p.modulator.modulationsart = KEINE_MODULATION; },
             modulatorzeilen({{70, "keine Modulation"}})},
        Fall{"UnteresSeitenband", [](Parametersatz& p) { esb(p, 30.0F, 50.0F); },
             modulatorzeilen({{70, "USB-AM"}}, {{70, "Gleichanteil : "}, {235, " 1"}, {275, "V"}}, TRAEGER_50,
                             PHASE_0)},
        Fall{"OberesSeitenband", [](Parametersatz& p) { esb(p, 50.0F, 70.0F); },
             modulatorzeilen({{70, "OSB-AM"}}, {{70, "Gleichanteil : "}, {235, " 1"}, {275, "V"}}, TRAEGER_50,
                             PHASE_0)},
        // The lower sideband is recognised by exact equality only.
        Fall{"BandendeKnappUeberDemTraeger",
             [](Parametersatz& p) { esb(p, 30.0F, std::nextafter(50.0F, 100.0F)); },
             modulatorzeilen({{70, "OSB-AM"}}, {{70, "Gleichanteil : "}, {235, " 1"}, {275, "V"}}, TRAEGER_50,
                             PHASE_0)},
        Fall{"ZweiSeitenbaenderWasImmerDieBandgrenzenSind",
             [](Parametersatz& p) {
                 esb(p, 30.0F, 50.0F);
                 // With the sideband flag cleared, the band limits set just before no longer
                 // matter and the description is double sideband.
                 p.modulator.esb = 0;
                 // 12.5 with no decimals is an exact half and goes to the even digit, giving "12".
                 p.modulator.konstante = 12.5F;
                 p.modulator.traegerfrequenz = 100.0F;
                 // Carrier phase -180 is shown as "-180", not flipped.
                 p.modulator.traegerphase = -180;
             },
             modulatorzeilen({{70, "ZSB-AM"}}, {{70, "Gleichanteil : "}, {235, "12"}, {275, "V"}},
                             {{70, "Trägerfrequenz :"}, {235, "100.0"}, {275, "kHz"}},
                             {{70, "Trägerphase :"}, {235, "-180"}, {275, "Grad"}})},
        Fall{"IdealeFrequenzmodulation",
             [](Parametersatz& p) {
                 p.modulator.modulationsart = FREQUENZMODULATION;
                 p.modulator.realerModulator = 0;
                 p.modulator.konstante = 10.0F;
                 // 12.25 is exact in binary, so one decimal rounds the half to the even digit:
                 // "12.2".
                 p.modulator.traegerfrequenz = 12.25F;
                 p.modulator.traegerphase = 45;
             },
             modulatorzeilen({{70, "ideale Frequenzmodulation"}},
                             {{70, "Modulatorkonstante : "}, {235, "10"}, {275, "kHz/V"}},
                             {{70, "Trägerfrequenz :"}, {235, "12.2"}, {275, "kHz"}},
                             {{70, "Trägerphase :"}, {235, "45"}, {275, "Grad"}})},
        // Any value other than 0 is a real modulator, -1 included.
        Fall{"RealeFrequenzmodulation",
             [](Parametersatz& p) {
                 p.modulator.modulationsart = FREQUENZMODULATION;
                 // A value of -1 is not 0, so the modulator counts as real.
                 p.modulator.realerModulator = -1;
             },
             modulatorzeilen({{70, "reale Frequenzmodulation"}},
                             {{70, "Modulatorkonstante : "}, {235, " 1"}, {275, "kHz/V"}}, TRAEGER_50, PHASE_0)},
        Fall{"IdealePhasenmodulation",
             [](Parametersatz& p) {
                 p.modulator.modulationsart = PHASENMODULATION;
                 p.modulator.realerModulator = 0;
                 // 3.14159 with width 2 and no decimals gives " 3"; phase modulation takes the
                 // unit 1/V where frequency modulation takes kHz/V.
                 p.modulator.konstante = 3.14159F;
             },
             modulatorzeilen({{70, "ideale Phasenmodulation"}},
                             {{70, "Modulatorkonstante : "}, {235, " 3"}, {275, "1/V"}}, TRAEGER_50, PHASE_0)},
        Fall{"RealePhasenmodulation",
             [](Parametersatz& p) {
                 p.modulator.modulationsart = PHASENMODULATION;
                 p.modulator.realerModulator = 1;
             },
             modulatorzeilen({{70, "reale Phasenmodulation"}},
                             {{70, "Modulatorkonstante : "}, {235, " 1"}, {275, "1/V"}}, TRAEGER_50, PHASE_0)},
        Fall{"UnbekannteModulation", [](Parametersatz& p) { p.modulator.modulationsart = 4; },
             modulatorzeilen({})}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The channel description and its two rows; each kind reads its own record.
std::vector<std::pair<int, Zeile>> kanalzeilen(Zeile beschreibung, Zeile erste = {}, Zeile zweite = {}) {
    // The channel description sits at y 310, followed by up to two rows at 330 and 350.
    return {{290, {{40, "Kanalmodell"}}}, {310, beschreibung}, {330, erste}, {350, zweite}};
}

// Gives each channel record different values, so a case shows which record its kind reads: the
// Gauss bandpass must show 112.5, not the 40.0 of the band limitation.
void kanalwerte(Parametersatz& p, int art) {
    p.kanalart = art;
    p.bandbegrenzung.mittenfrequenz = 40.0F;
    p.bandbegrenzung.bandbreite = 20.0F;
    p.gaussbandpass.mittenfrequenz = 112.5F;
    p.gaussbandpass.bandbreite = 5.0F;
    // 400 is written with one decimal as "400.0"; phase distortion fills only the first row.
    p.phasenverzerrung.grenzfrequenz = 400.0F;
}

// Channel kind -1 shows only the heading.
INSTANTIATE_TEST_SUITE_P(
    Kanal, Stufe,
    testing::Values(
        Fall{"IdealerKanal", [](Parametersatz& p) { kanalwerte(p, IDEALER_KANAL); },
             kanalzeilen({{70, "idealer Kanal"}})},
        Fall{"Bandbegrenzung", [](Parametersatz& p) { kanalwerte(p, BANDBEGRENZUNG); },
             kanalzeilen({{70, "Bandbegrenzung"}}, {{70, "Mittenfrequenz : "}, {235, "40.0"}, {275, "kHz"}},
                         {{70, "Bandbreite : "}, {235, "20.0"}, {275, "kHz"}})},
        Fall{"Gaussbandpass", [](Parametersatz& p) { kanalwerte(p, DAEMPFUNGSVERZERRUNGEN); },
             kanalzeilen({{70, "Gaußbandpaß"}}, {{70, "Mittenfrequenz : "}, {235, "112.5"}, {275, "kHz"}},
                         {{70, "Bandbreite : "}, {235, "5.0"}, {275, "kHz"}})},
        Fall{"Phasenverzerrungen", [](Parametersatz& p) { kanalwerte(p, PHASENVERZERRUNGEN); },
             kanalzeilen({{70, "Phasenverzerrungen"}}, {{70, "Grenzfrequenz : "}, {235, "400.0"}, {275, "kHz"}})},
        Fall{"UnbekannterKanal", [](Parametersatz& p) { kanalwerte(p, -1); }, kanalzeilen({})}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The demodulator description and its five rows.
std::vector<std::pair<int, Zeile>> demodulatorzeilen(Zeile beschreibung, Zeile zeile490 = {}, Zeile zeile510 = {},
                                                     bool mitDenErstenDrei = true) {
    // These three rows come from start-up values that demodulator() never changes; they appear for
    // every known kind except no demodulation.
    const Zeile unten{{70, "untere Bandgrenze"}, {235, "0.5"}, {275, "kHz"}};
    const Zeile oben{{70, "obere Bandgrenze"}, {235, "50.0"}, {275, "kHz"}};
    const Zeile verstaerkung{{70, "Verstärkungfaktor : "}, {235, "1.0"}};
    return {{390, {{40, "Demodulator"}}},
            {410, beschreibung},
            {430, mitDenErstenDrei ? unten : LEER},
            {450, mitDenErstenDrei ? oben : LEER},
            {470, mitDenErstenDrei ? verstaerkung : LEER},
            {490, zeile490},
            {510, zeile510}};
}

// Also sets time constant and offsets to distinct values, so rows 490 and 510 reveal which fields
// a kind reads: -2.5 shows as "-2.5" and -45 as "-45", the phase offset not flipped.
void demodulator(Parametersatz& p, int art, int synchron, int realerHuellkurvendemodulator = 0) {
    p.demodulator.demodulationsart = art;
    p.demodulator.synchron = synchron;
    p.demodulator.realerHuellkurvendemodulator = realerHuellkurvendemodulator;
    p.demodulator.zeitkonstante = 0.15F;
    p.demodulator.frequenzabweichung = -2.5F;
    p.demodulator.phasenabweichung = -45;
}

const Zeile FREQUENZABWEICHUNG{{70, "Frequenzabweichung : "}, {235, "-2.5"}, {275, "kHz"}};
const Zeile PHASENABWEICHUNG{{70, "Phasenabweichung : "}, {235, "-45"}, {275, "Grad"}};

// The frequency and phase offsets appear only when synchron is exactly 1. For AM with synchron 0,
// a real flag of 1 shows the time constant "0.15" at 490, while -1 is named real but shows
// nothing. FM with synchron 2 is named real without offsets. PM ignores the envelope flag. Kind 9
// shows only the heading.
INSTANTIATE_TEST_SUITE_P(
    Demodulator, Stufe,
    testing::Values(
        Fall{"KeineDemodulation", [](Parametersatz& p) { demodulator(p, KEINE_DEMODULATION, 1); },
             demodulatorzeilen({{70, "keine Demodulation"}}, {}, {}, false)},
        Fall{"Synchrondemodulator", [](Parametersatz& p) { demodulator(p, AM_DEMODULATION, 1, 1); },
             demodulatorzeilen({{70, "Synchrondemodulator"}}, FREQUENZABWEICHUNG, PHASENABWEICHUNG)},
        Fall{"IdealerHuellkurvendemodulator", [](Parametersatz& p) { demodulator(p, AM_DEMODULATION, 0, 0); },
             demodulatorzeilen({{70, "idealer Hüllkurvendemodulator"}})},
        Fall{"RealerHuellkurvendemodulator", [](Parametersatz& p) { demodulator(p, AM_DEMODULATION, 0, 1); },
             demodulatorzeilen({{70, "realer Hüllkurvendemodulator"}}, {{70, "Zeitkonstante : "}, {235, "0.15"}})},
        // Named real, but only the value 1 shows the time constant.
        Fall{"HuellkurvendemodulatorMitMinusEins", [](Parametersatz& p) { demodulator(p, AM_DEMODULATION, 0, -1); },
             demodulatorzeilen({{70, "realer Hüllkurvendemodulator"}})},
        Fall{"IdealerFrequenzdemodulator", [](Parametersatz& p) { demodulator(p, FM_DEMODULATION, 0); },
             demodulatorzeilen({{70, "idealer Frequenzdemodulator"}})},
        Fall{"RealerFrequenzdemodulator", [](Parametersatz& p) { demodulator(p, FM_DEMODULATION, 1); },
             demodulatorzeilen({{70, "realer Frequenzdemodulator"}}, FREQUENZABWEICHUNG, PHASENABWEICHUNG)},
        // Real by name, but the offsets belong to the value 1 only.
        Fall{"FrequenzdemodulatorMitSynchronZwei", [](Parametersatz& p) { demodulator(p, FM_DEMODULATION, 2); },
             demodulatorzeilen({{70, "realer Frequenzdemodulator"}})},
        Fall{"IdealerPhasendemodulator", [](Parametersatz& p) { demodulator(p, PM_DEMODULATION, 0, 1); },
             demodulatorzeilen({{70, "idealer Phasendemodulator"}})},
        Fall{"RealerPhasendemodulator", [](Parametersatz& p) { demodulator(p, PM_DEMODULATION, 1); },
             demodulatorzeilen({{70, "realer Phasendemodulator"}}, FREQUENZABWEICHUNG, PHASENABWEICHUNG)},
        Fall{"UnbekannteDemodulation", [](Parametersatz& p) { demodulator(p, 9, 1); },
             demodulatorzeilen({}, {}, {}, false)}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// --- Values no dialog lets through, from a settings file ---------------------

TEST(Parameteruebersicht, UngueltigeWerteWerdenLesbarGeschrieben) {
    auto saetze = startsaetze();
    Parametersatz& p = (*saetze)[0];
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // FLT_MAX is written in full: 39 digits and ".0".
    p.koeffizienten.amplitude[0] = FLT_MAX;
    // The source phase is shown flipped, so -inf reads "inf".
    p.koeffizienten.phase[0] = -inf;
    p.modulator.konstante = nan;
    p.modulator.traegerfrequenz = -inf;
    // The integer phases are written like %d, so the int32 ends appear in full.
    p.modulator.traegerphase = std::numeric_limits<std::int32_t>::min();
    p.demodulator.untereBandgrenze = inf;
    // The float nearest to -1e30 is written exactly, which is why the digits differ from 1e30.
    p.demodulator.verstaerkungsfaktor = -1e30F;
    p.demodulator.phasenabweichung = std::numeric_limits<std::int32_t>::max();
    const auto texte = uebersichtstexte(*saetze);
    // Index 1 is the value text, after the description; at() throws and fails the test if the row
    // is shorter.
    EXPECT_EQ(zeile(texte, Satz::Eins, 90).at(1).second, "340282346638528859811704183484516925440.0");
    EXPECT_EQ(zeile(texte, Satz::Eins, 130).at(1).second, "inf");
    EXPECT_EQ(zeile(texte, Satz::Eins, 210).at(1).second, "nan");
    EXPECT_EQ(zeile(texte, Satz::Eins, 230).at(1).second, "-inf");
    EXPECT_EQ(zeile(texte, Satz::Eins, 250).at(1).second, "-2147483648");
    EXPECT_EQ(zeile(texte, Satz::Eins, 430).at(1).second, "inf");
    EXPECT_EQ(zeile(texte, Satz::Eins, 470).at(1).second, "-1000000015047466219876688855040.0");
    EXPECT_EQ(zeile(texte, Satz::Eins, 510).at(1).second, "2147483647");
}

// --- Number texts -------------------------------------------------------------

struct Zahlfall {
    double wert;
    // Minimum width of the text, padded with spaces on the left.
    int breite;
    // Digits after the decimal point.
    int stellen;
    const char* text;
};

class Festkomma : public testing::TestWithParam<Zahlfall> {};

TEST_P(Festkomma, SchreibtWieDieCKonversion) {
    const Zahlfall& f = GetParam();
    // Failures print the matching printf format, as %breite.stellenf of wert, to compare by hand.
    EXPECT_EQ(festkomma(f.wert, f.breite, f.stellen), f.text)
        << "%" << f.breite << "." << f.stellen << "f of " << f.wert;
}

// Worked cases: 0.95F is stored slightly below 0.95, so one decimal gives "0.9". 2.5 and 3.5 are
// exact halves and give " 2" and " 4". 9.96F with width 2 needs four characters, "10.0", because
// the width is only a minimum. NaN and infinity get the same left padding as digits.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Festkomma,
    testing::Values(
        // The formats of the overview with everyday values.
        Zahlfall{0.8F, 1, 1, "0.8"}, Zahlfall{5.0F, 2, 0, " 5"}, Zahlfall{10.0F, 2, 0, "10"},
        Zahlfall{50.0F, 2, 1, "50.0"}, Zahlfall{0.5F, 3, 1, "0.5"}, Zahlfall{0.0F, 3, 1, "0.0"},
        Zahlfall{0.15F, 3, 2, "0.15"}, Zahlfall{-2.5F, 3, 1, "-2.5"}, Zahlfall{-90.0F, 2, 0, "-90"},
        // The exact binary value decides, not the decimal one typed in.
        Zahlfall{0.95F, 1, 1, "0.9"}, Zahlfall{0.35F, 1, 1, "0.3"}, Zahlfall{1.005F, 3, 2, "1.00"},
        // Exact halves go to the even digit.
        Zahlfall{2.5, 2, 0, " 2"}, Zahlfall{3.5, 2, 0, " 4"}, Zahlfall{0.125, 3, 2, "0.12"},
        Zahlfall{0.375, 3, 2, "0.38"},
        // Carries into a new digit; the width is a minimum only.
        Zahlfall{9.96F, 2, 1, "10.0"}, Zahlfall{99.96, 3, 1, "100.0"}, Zahlfall{1e10, 2, 0, "10000000000"},
        // Negative zero and values rounding to zero keep their sign.
        Zahlfall{-0.0, 2, 0, "-0"}, Zahlfall{-0.4, 2, 0, "-0"}, Zahlfall{-1e-30, 3, 2, "-0.00"},
        Zahlfall{1e-30, 3, 2, "0.00"},
        // The ends of the float range.
        Zahlfall{FLT_MAX, 2, 1, "340282346638528859811704183484516925440.0"},
        Zahlfall{-FLT_MAX, 2, 0, "-340282346638528859811704183484516925440"},
        Zahlfall{FLT_TRUE_MIN, 3, 2, "0.00"},
        // Not a number and infinity, padded like any text.
        Zahlfall{std::numeric_limits<double>::quiet_NaN(), 2, 0, "nan"},
        Zahlfall{-std::numeric_limits<double>::quiet_NaN(), 3, 1, "-nan"},
        Zahlfall{std::numeric_limits<double>::quiet_NaN(), 5, 1, "  nan"},
        Zahlfall{std::numeric_limits<double>::infinity(), 3, 2, "inf"},
        Zahlfall{-std::numeric_limits<double>::infinity(), 2, 0, "-inf"},
        Zahlfall{std::numeric_limits<double>::infinity(), 5, 1, "  inf"}));

TEST(Festkomma, GroessterDoubleWertVollstaendig) {
    const std::string text = festkomma(DBL_MAX, 3, 1);
    // DBL_MAX has 309 integer digits, plus ".0" for one decimal, so 311 characters.
    EXPECT_EQ(text.size(), 309U + 2U);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

// Sets the C library's number locale for one test and restores it after.
class NumerischesLocale {
public:
    // Copies the current name at once, since the string setlocale returns may be overwritten by
    // the next call. The names are tried in order, and the first that the C library accepts wins.
    // If none is accepted, the locale stays unchanged and gesetzt() returns false.
    explicit NumerischesLocale(std::initializer_list<const char*> namen) : vorher_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : namen) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                gesetzt_ = true;
                return;
            }
        }
    }
    // Restores the saved locale even when an ASSERT leaves the test early.
    ~NumerischesLocale() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }
    // Copying is deleted so that the restore runs exactly once.
    NumerischesLocale(const NumerischesLocale&) = delete;
    NumerischesLocale& operator=(const NumerischesLocale&) = delete;
    bool gesetzt() const { return gesetzt_; }

private:
    std::string vorher_;
    bool gesetzt_ = false;
};

// Against the C library itself in the "C" locale, over many magnitudes.
TEST(Festkomma, StimmtMitSnprintfImCLocaleUeberein) {
    const NumerischesLocale c({"C"});
    // The "C" locale is required by the C standard, so failing to set it stops the test.
    ASSERT_TRUE(c.gesetzt());
    const std::pair<int, int> formate[] = {{1, 1}, {2, 0}, {2, 1}, {3, 1}, {3, 2}};
    // A linear congruential generator with a fixed seed gives the same 20000 values on every run;
    // the unsigned arithmetic wraps modulo 2^32.
    std::uint32_t zustand = 12345;
    for (int i = 0; i < 20000; ++i) {
        zustand = zustand * 1664525U + 1013904223U;
        // The top 24 bits of the state, divided by 2^24, give a value in [0, 1), which is then
        // mapped to [-1, 1).
        const double mantisse = static_cast<double>(zustand >> 8) / static_cast<double>(1U << 24) * 2.0 - 1.0;
        // The exponent cycles from -20 to 19: i = 0 scales by 2^-20 and i = 39 by 2^19.
        const float wert = static_cast<float>(std::ldexp(mantisse, i % 40 - 20));
        for (const auto& [breite, stellen] : formate) {
            char puffer[64];
            // The float is widened to double as printf requires, so both sides format the same
            // value.
            std::snprintf(puffer, sizeof puffer, "%*.*f", breite, stellen, static_cast<double>(wert));
            // ASSERT stops at the first mismatch instead of reporting up to 100000 failures.
            ASSERT_EQ(festkomma(wert, breite, stellen), puffer) << wert;
        }
    }
}

// A German number locale (decimal comma) must not reach the overview.
TEST(Festkomma, DezimalpunktAuchUnterDeutschemLocale) {
    // Installations name the German locale differently, so three spellings are tried before
    // skipping.
    const NumerischesLocale deutsch({"de_DE.UTF-8", "de_DE.utf8", "de_DE"});
    if (!deutsch.gesetzt()) {
        GTEST_SKIP() << "no German locale installed";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%3.1f", 0.5);
    // Proves the comma is really in effect, so the checks below cannot pass by accident.
    ASSERT_STREQ(probe, "0,5"); // the locale is really in effect
    EXPECT_EQ(festkomma(0.5, 3, 1), "0.5");
    EXPECT_EQ(festkomma(1234567.0, 2, 0), "1234567");
    // Entry 4 of the start-up list is the amplitude value "0.8". The function is qualified because
    // the local variable deutsch hides it.
    EXPECT_EQ(signalwerk::deutsch(uebersichtstexte(*startsaetze()).at(4).text), "0.8");
}

TEST(Ganzzahl, SchreibtWieProzentD) {
    const std::pair<std::int32_t, const char*> faelle[] = {
        {0, "0"},
        {-45, "-45"},
        {180, "180"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
    };
    for (const auto& [wert, text] : faelle) {
        // ganzzahl must match %d, including the int32 minimum, whose magnitude has no positive
        // int32.
        EXPECT_EQ(ganzzahl(wert), text);
    }
}

} // namespace
} // namespace signalwerk
