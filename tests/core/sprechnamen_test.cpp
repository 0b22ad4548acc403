/*
 * Checks the spoken names of coins and notes, first from the denomination table itself, then from
 * the name of a laid piece, whose part after the "_" has to be a complete denomination code.
 */
#include "sprechnamen.h"

#include <gtest/gtest.h>

namespace {

TEST(Sprechname, JederNennwertInDerReihenfolgeDerTabelle) {
    // Position matters: entry i is compared with Nennwerte[i], so a reordered table fails here
    // even if every single name is right.
    const char* const erwartet[AnzahlNennwerte] = {
        "1 Cent",         "2 Cent",         "5 Cent",          "10 Cent",         "20 Cent",
        "50 Cent",        "1 Euro",         "2 Euro",          "Schein 5 Euro",   "Schein 10 Euro",
        "Schein 20 Euro", "Schein 50 Euro", "Schein 100 Euro", "Schein 200 Euro", "Schein 500 Euro",
    };
    for (int i = 0; i < AnzahlNennwerte; ++i)
        EXPECT_EQ(Sprechname(Nennwerte[i]), erwartet[i]) << Nennwerte[i].Code;
}

TEST(StueckSprechname, AusDemNamenDesStuecks) {
    const struct {
        const char* Name;
        const char* Gesprochen;
    } faelle[] = {
        {"img0_1C", "1 Cent"},
        {"img12_10C", "10 Cent"}, // not read as 1 cent
        {"img7_2E", "2 Euro"},
        {"img40_500E", "Schein 500 Euro"},
        {"img3_50", ""},   // no unit
        {"img3_10Cx", ""}, // more than a code
        {"img3", ""},      // no "_"
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(StueckSprechname(f.Name), f.Gesprochen) << f.Name;
}

} // namespace
