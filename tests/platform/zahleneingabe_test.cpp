// What a number field takes, and how a value shows in one.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/zahleneingabe.h"

using namespace signalwerk;

namespace {

struct Fall {
    const char* text;
    std::optional<float> gleitzahl;
    std::optional<int> ganzzahl;
};

} // namespace

TEST(Zahleneingabe, GleitzahlenUndGanzzahlen) {
    const Fall faelle[] = {
        {"2.5", 2.5F, std::nullopt},
        {"0,5", 0.5F, std::nullopt},
        {" 2.5 ", 2.5F, std::nullopt},
        {"\t-3\n", -3.0F, -3},
        {"+7", 7.0F, 7},
        {"50", 50.0F, 50},
        {"1e-5", 1e-5F, std::nullopt},
        {"1E3", 1000.0F, std::nullopt},
        {"1e-50", 0.0F, std::nullopt},   // below the float range: 0, as the field holds it
        {"1e-400", 0.0F, std::nullopt},  // below even the double range
        {"3.4e38", 3.4e38F, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"-inf", std::nullopt, std::nullopt},
        {"infinity", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"3.5e38", std::nullopt, std::nullopt}, // beyond the float range
        {"2.5x", std::nullopt, std::nullopt},
        {"2 5", std::nullopt, std::nullopt},
        {"1,5,0", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"2147483647", 2147483647.0F, 2147483647},
        {"2147483648", 2147483648.0F, std::nullopt},
        {"-90", -90.0F, -90},
        {"\u00bd", std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(leseGleitzahl(text), f.gleitzahl);
        EXPECT_EQ(leseGanzzahl(text), f.ganzzahl);
    }
}

// A zero keeps no sign: "-0" is stored as 0 and shows as "0" again, never
// as "-0" in a field or "-0.00" in the overview.
TEST(Zahleneingabe, NullOhneVorzeichen) {
    for (const char* text : {"-0", "-0.0", "-0,000", " -0 ", "-0e5", "-1e-50", "-1e-400", "0"}) {
        SCOPED_TRACE(text);
        const std::optional<float> wert = leseGleitzahl(QString::fromUtf8(text));
        ASSERT_TRUE(wert.has_value());
        EXPECT_EQ(*wert, 0.0F);
        EXPECT_FALSE(std::signbit(*wert));
        EXPECT_EQ(gleitzahlText(*wert), QStringLiteral("0"));
    }
}

// A shown value reads back as the same float, in the fewest digits.
TEST(Zahleneingabe, AnzeigeLiestSichAlsDieselbeZahl) {
    const struct {
        float wert;
        const char* text;
    } faelle[] = {{0.3F, "0.3"}, {55.4F, "55.4"}, {50.0F, "50"}, {-180.0F, "-180"}, {1e-5F, "1e-05"},
                  {0.1F, "0.1"}, {2.0F / 3.0F, "0.6666667"}, {3.4e38F, "3.4e+38"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(gleitzahlText(f.wert), QString::fromLatin1(f.text));
        EXPECT_EQ(leseGleitzahl(gleitzahlText(f.wert)), f.wert);
    }
    EXPECT_EQ(ganzzahlText(-45), QStringLiteral("-45"));
}
