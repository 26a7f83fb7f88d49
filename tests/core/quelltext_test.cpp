#include "core/quelltext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace signalwerk {
namespace {

// The arguments go in once, each where its number stands, whatever order
// the text names them in.
TEST(Quelltext, AusfuellenSetztJedesArgumentAnSeineStelle) {
    struct Fall {
        const char* text;
        std::vector<std::string> argumente;
        const char* soll;
    };
    const std::vector<Fall> faelle = {
        {"Parametersatz %1:\n", {"2"}, "Parametersatz 2:\n"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1%1", {"x"}, "xx"},
        {"%1 und %2", {"%2", "y"}, "%2 und y"}, // not filled in twice
        {"%3 bleibt", {"a"}, "%3 bleibt"},     // no such argument
        {"100 % und %0 und %", {"a"}, "100 % und %0 und %"},
        {"f\xC3\xBCr %1(f)", {"S"}, "f\xC3\xBCr S(f)"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(ausfuellen(fall.text, fall.argumente), fall.soll) << fall.text;
    }
}

TEST(Quelltext, DeutschReihtDieStueckeAneinander) {
    Bildschirmtext t(Quelltext{"K", "Kopf %1"});
    EXPECT_EQ(deutsch(t), "Kopf %1");
    t.stuecke[0].argumente = {"1"};
    t.anhaengen(Quelltext{nullptr, "\n"});
    t.anhaengen(Quelltext{"K", "%1. Ordnung"}, {"2"});
    EXPECT_EQ(deutsch(t), "Kopf 1\n2. Ordnung");
    EXPECT_TRUE(Bildschirmtext().leer());
}

} // namespace
} // namespace signalwerk
