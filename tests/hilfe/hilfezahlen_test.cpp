// Every number a help page quotes as a result of the program is computed
// again, as the windows and signalwerk-rechner compute it, and must read the
// same at the precision the page shows.
#include <gtest/gtest.h>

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

TEST(Hilfezahlen, JedeMarkierteZahlStimmtMitDemProgramm) {
    const auto marken = markenDerSeiten(HILFEQUELLEN);
    ASSERT_FALSE(marken.empty());
    for (const Marke& m : marken) {
        const std::string wo = m.seite + ":" + std::to_string(m.zeile);
        ASSERT_FALSE(m.groesse.empty()) << wo << ": Markierung nicht lesbar";
        const auto wert = berechne(m.einstellung, m.groesse);
        ASSERT_TRUE(wert) << wo << ": " << m.einstellung << " / " << m.groesse << " nicht berechenbar";
        const auto gezeigt = wieGezeigt(*wert, m.text);
        ASSERT_TRUE(gezeigt) << wo << ": \"" << m.text << "\" ist keine Zahl";
        EXPECT_TRUE(liestSichAls(*wert, m.text))
            << wo << ": " << m.einstellung << ", " << m.groesse << ": Seite " << m.text << ", Programm " << *gezeigt
            << " (" << *wert << ")";
    }
}
