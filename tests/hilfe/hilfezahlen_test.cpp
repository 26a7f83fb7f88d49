// Every decimal number of a help page says where it comes from. A result of
// the program is computed again, as the windows and signalwerk-rechner
// compute it, a worked example from the inputs the page states, and either
// must read the same at the precision the page shows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/hilfe/formel.h"
#include "tests/hilfe/hilfezahlen.h"

using namespace signalwerk::hilfetest;

namespace {

struct Fall {
    const char* einstellung;
    const char* groesse;
    const char* text;
    bool stimmt;
};

// The checker itself: right numbers pass, numbers a page once had wrong
// (F6 with 0.8 V, F5 5.3 with "0,000") fail, and a mark it does not
// understand is never taken as right.
const Fall FAELLE[] = {
    {"F6", "|S(55)|", "0,25", true},
    {"F6", "|S(55)|", "0,2", false},
    {"F6", "LF(S)", "0,200", true},
    {"F6", "LF(S)", "0,138", false},
    {"F6", "k", "0,125", true},
    {"F6", "k", "0,100", false},
    {"F6", "|V(0)|", "1,064", true},
    {"F6", "|V(0)|", "1,04", false},
    {"F5; K=0,5; synchron=1", "k", "0,000", false},
    {"F5; K=0,5; synchron=1", "k", "0,944", true},
    {"F2", "|S(45)|", "0,5", true},
    {"F3", "arg R(55)", "−60", true},
    {"F3", "arg R(55)", "60", false},
    {"Start", "|S(50)|", "0,5", true},
    {"F7", "J0(0,8)", "0,846", true},
    {"F11; kanal=2; B=10", "|R(55)|/|S(55)|", "0,456", true},
    {"F4", "max s", "1,8", true},
    {"F4", "min s", "−1,8", true},
    {"F12", "|S(55)|", "0,25", false},
    {"F6; X=1", "|S(55)|", "0,25", false},
    {"F6", "|S(55.3)|", "0,25", false},
    {"F6", "|S(55)", "0,25", false},
    {"F6", "|S(55)|", "viel", false},
    // a carrier off the whole-kHz grid counts as sideband power
    {"Start; fT=50,5", "LF(S)", "1,000", true},
    {"Start; fT=50", "LF(S)", "0,242", true},
    // a single digit claims the value itself, not half a unit around it
    {"Start", "|S(60)|", "0", true},
    {"Start", "2|S(45)|", "0", false},
    {"Start", "LF(S)", "0", false},
    {"F6", "2|S(50)|", "1", true},
    {"F7", "|S(50)|/|S(50)|", "1", true},
    {"F7", "2|S(50)|", "1", false},
    {"F3", "arg R(55)", "−61", false},
};

bool stimmt(const std::string& einstellung, const std::string& groesse, const std::string& text) {
    const auto wert = berechne(einstellung, groesse);
    return wert && liestSichAls(*wert, text);
}

} // namespace

TEST(Hilfezahlen, DiePruefungErkenntFalscheZahlen) {
    for (const Fall& f : FAELLE) {
        EXPECT_EQ(stimmt(f.einstellung, f.groesse, f.text), f.stimmt)
            << f.einstellung << " " << f.groesse << " = " << f.text;
    }
}

struct Formelfall {
    const char* formel;
    std::optional<double> wert;
};

// The arithmetic of the worked examples, and formulas a typo makes
// meaningless, which must never count as right.
const Formelfall FORMELN[] = {
    {"2*(4+5)", 18.0},
    {"0.8^2/(2+0.8^2)", 0.64 / 2.64},
    {"-2^2", -4.0},
    {"2^-1", 0.5},
    {"1 - 0.8", 0.2},
    {"8/2/2", 2.0},
    {"cos(60°)", 0.5},
    {"grad(atan(1))", 45.0},
    {"20*lg(0.1)", -20.0},
    {"sqrt(1.16 + 0.8)", 1.4},
    {"J0(0.8)", 0.846287352},
    {"J1(-0.8)", -0.368842046},
    {"pi", M_PI},
    {"Jnull(0, 1)", 2.404825558},
    {"Jnull(0, 3)", 8.653727913},
    {"Jnull(4, 1)", 7.588342435},
    {"Jnull(0)", std::nullopt},
    {"Jnull(0, 0)", std::nullopt},
    {"2*", std::nullopt},
    {"2 3", std::nullopt},
    {"(1+2", std::nullopt},
    {"wurzel(2)", std::nullopt},
    {"1/0", std::nullopt},
    {"sqrt(-1)", std::nullopt},
    {"", std::nullopt},
};

TEST(Hilfezahlen, FormelnRechnenWieAufDemPapier) {
    for (const Formelfall& f : FORMELN) {
        const auto wert = formelwert(f.formel);
        ASSERT_EQ(wert.has_value(), f.wert.has_value()) << f.formel;
        if (wert) {
            EXPECT_NEAR(*wert, *f.wert, 1e-9) << f.formel;
        }
    }
}

struct Textfall {
    const char* text;
    std::vector<std::string> zahlen;
};

// What is a decimal number of a page and what only looks like one.
const Textfall TEXTE[] = {
    {"Linien 0,4 bei ±5&nbsp;kHz und 0,25.", {"0,4", "0,25"}},
    {"Linien −0,4j bei +5&nbsp;kHz", {"\xE2\x88\x92" "0,4"}},
    {"Re1 = 0.400 und 0,5-kHz-Raster, 0,5–50", {"0.400", "0,5", "0,5"}},
    {"(1,8 − 0,2)/(1,8 + 0,2) = 0,8", {"1,8", "0,2", "1,8", "0,2", "0,8"}},
    {"Versuch F5.2, Seite f01.html, V1, 10 Perioden", {}},
    {"am 17.12.2026, Version 1.2.3", {}},
    {"GPL-3.0-or-later, Apache-2.0, SIL Open Font License 1.1", {}},
    {"Frequenz-0,5 kHz", {"-0,5"}},
};

TEST(Hilfezahlen, DezimalzahlenEinesTextes) {
    for (const Textfall& f : TEXTE) {
        EXPECT_EQ(dezimalzahlen(f.text), f.zahlen) << f.text;
    }
}

// A page with each kind of mark, a number without one, a mark not
// understood and numbers that name a section.
const char* const SEITE =
    "<html><head><title>1.2 Signale</title></head><body>\n"
    "<h1>1.2 Signale</h1><h2>Aufgabe 5.3</h2>\n"
    "<p>Bei <span data-eingabe>0,8</span>&nbsp;V ist |S(55)| = "
    "<span data-einstellung=\"Start\" data-groesse=\"|S(55)|\">0,2</span>,\n"
    "B = <span data-formel=\"2*(4+5)\">18,0</span>&nbsp;kHz und m = 0,8.</p>\n"
    "<p>Nicht lesbar: <span data-formel=\"1\" class=\"x\">1,0</span>, <span data-formel=\"1\"><b>1,0</b></span>.</p>\n"
    "<hr/><!-- 0,5 --></body></html>\n";

TEST(Hilfezahlen, JedeDezimalzahlEinerSeiteBrauchtEineMarke) {
    const auto marken = markenDerSeite(SEITE, "s.html");
    ASSERT_EQ(marken.size(), 5U);
    EXPECT_EQ(marken[0].herkunft, Herkunft::Eingabe);
    EXPECT_EQ(marken[1].herkunft, Herkunft::Programm);
    EXPECT_EQ(marken[1].groesse, "|S(55)|");
    EXPECT_EQ(marken[2].herkunft, Herkunft::Formel);
    EXPECT_EQ(marken[2].formel, "2*(4+5)");
    EXPECT_EQ(marken[2].zeile, 4);
    EXPECT_EQ(marken[3].herkunft, Herkunft::Unlesbar);
    EXPECT_EQ(marken[4].herkunft, Herkunft::Unlesbar);
    for (const Marke& m : marken) {
        EXPECT_EQ(m.seite, "s.html");
    }

    std::vector<std::string> ungemarkt;
    for (const Fundstelle& f : ungemarkteZahlen(SEITE, "s.html")) {
        ungemarkt.push_back(std::to_string(f.zeile) + " " + f.text);
    }
    EXPECT_EQ(ungemarkt, (std::vector<std::string>{"4 0,8", "5 1,0", "5 1,0"}));
}

// Every marked number of the help reads as the program or the formula gives
// it, and every input is at least a number.
TEST(Hilfezahlen, JedeMarkierteZahlStimmt) {
    const auto marken = markenDerSeiten(HILFEQUELLEN);
    ASSERT_FALSE(marken.empty());
    for (const Marke& m : marken) {
        const std::string wo = m.seite + ":" + std::to_string(m.zeile);
        ASSERT_NE(m.herkunft, Herkunft::Unlesbar) << wo << ": Markierung nicht lesbar";
        if (m.herkunft == Herkunft::Eingabe) {
            EXPECT_TRUE(wieGezeigt(0.0, m.text)) << wo << ": \"" << m.text << "\" ist keine Zahl";
            continue;
        }
        const auto wert = sollwert(m);
        ASSERT_TRUE(wert) << wo << ": " << m.einstellung << m.formel << " / " << m.groesse << " nicht berechenbar";
        const auto gezeigt = wieGezeigt(*wert, m.text);
        ASSERT_TRUE(gezeigt) << wo << ": \"" << m.text << "\" ist keine Zahl";
        EXPECT_TRUE(liestSichAls(*wert, m.text))
            << wo << ": " << m.einstellung << m.formel << ", " << m.groesse << ": Seite " << m.text << ", richtig "
            << *gezeigt << " (" << *wert << ")";
    }
}

// A number a student copies is a result the checks above recompute or an
// input the page states, never a number nobody looks at.
TEST(Hilfezahlen, KeineDezimalzahlOhneMarke) {
    for (const Fundstelle& f : ungemarkteZahlenDerSeiten(HILFEQUELLEN)) {
        ADD_FAILURE() << f.seite << ":" << f.zeile << ": " << f.text << " ohne Markierung";
    }
}
