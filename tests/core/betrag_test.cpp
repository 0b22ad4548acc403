#include "betrag.h"

#include <gtest/gtest.h>

namespace {

struct TextFall {
    long double x;
    const char* text;
};

TEST(BetragText, SchreibtFesteNotationMitKommaOhneEndnullen) {
    const TextFall faelle[] = {
        {0, "0"},
        {15.5, "15,5"},
        {0.05, "0,05"},
        {12.37, "12,37"},
        {15, "15"},
        {1000, "1000"},
        {0.1 + 0.2, "0,3"}, // the double sum, 0.30000000000000004
        {12.37f, "12,3699998855591"},
        {-2.5, "-2,5"},
        {0.01L, "0,01"},
        {1234567.891, "1234567,891"},
        {1e20L, "100000000000000000000"},
        {0.000123L, "0,000123"},
        {99999999999999.99, "100000000000000"}, // the 16th digit carries through
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BetragText(f.x), f.text) << static_cast<double>(f.x);
}

TEST(BetragText, RundetAufFuenfzehnStellenMitDerSechzehnten) {
    EXPECT_EQ(BetragText(0.1234567890123449L), "0,123456789012345");
    EXPECT_EQ(BetragText(0.1234567890123451L), "0,123456789012345");
    EXPECT_EQ(BetragText(0.12345678901234551L), "0,123456789012346");
    EXPECT_EQ(BetragText(9.9999999999999999L), "10");
}

TEST(ZweiStellenKappen, SchneidetAbOhneZuRunden) {
    EXPECT_EQ(ZweiStellenKappen("0,999"), "0,99");
    EXPECT_EQ(ZweiStellenKappen("12,3699998855591"), "12,36");
    EXPECT_EQ(ZweiStellenKappen("7"), "7");
    EXPECT_EQ(ZweiStellenKappen("7,5"), "7,5");
    EXPECT_EQ(ZweiStellenKappen("12,05"), "12,05");
    EXPECT_EQ(ZweiStellenKappen(""), "");
}

TEST(ZerlegeBetrag, TeiltInEuroUndCent) {
    EXPECT_EQ(ZerlegeBetrag(12.37f), (EuroCent{12, 37}));
    EXPECT_EQ(ZerlegeBetrag(12.5f), (EuroCent{12, 50}));
    EXPECT_EQ(ZerlegeBetrag(12.05f), (EuroCent{12, 5}));
    EXPECT_EQ(ZerlegeBetrag(13.0f), (EuroCent{13, 0}));
    EXPECT_EQ(ZerlegeBetrag(0.07f), (EuroCent{0, 7}));
    EXPECT_EQ(ZerlegeBetrag(999.99f), (EuroCent{999, 99}));
    EXPECT_EQ(ZerlegeBetrag(12.5), (EuroCent{12, 50}));
    EXPECT_EQ(ZerlegeBetrag(12.05), (EuroCent{12, 5}));
    EXPECT_EQ(ZerlegeBetrag(0.8), (EuroCent{0, 80}));
    EXPECT_EQ(ZerlegeBetrag(888.88), (EuroCent{888, 88}));
}

// Every amount the program splits: below 1001 euros with at most two
// decimals, held as the nearest single or the nearest double.
TEST(ZerlegeBetrag, IstExaktFuerAlleCentBetraege) {
    for (int euro = 0; euro <= 1000; ++euro) {
        for (int cent = 0; cent < 100; ++cent) {
            const long double wert = euro + cent / 100.0L;
            const EuroCent erwartet{euro, cent};
            ASSERT_EQ(ZerlegeBetrag(static_cast<float>(wert)), erwartet) << euro << "," << cent;
            ASSERT_EQ(ZerlegeBetrag(static_cast<double>(wert)), erwartet) << euro << "," << cent;
        }
    }
}

TEST(Runden, HalbWegVonNull) {
    const std::pair<long double, long double> faelle[] = {
        {0.5L, 1},      {-0.5L, -1}, {2.5L, 3}, {-2.5L, -3},    {2.4999L, 2},
        {-2.4999L, -2}, {0, 0},      {7, 7},    {1e30L, 1e30L},
    };
    for (const auto& [x, erwartet] : faelle)
        EXPECT_EQ(Runden(x), erwartet) << static_cast<double>(x);
}

TEST(RundeStellen, KaufmaennischGegenBankRundung) {
    EXPECT_EQ(RundeStellen(2, 0.125L), 0.13L);
    EXPECT_EQ(RundeStellen(2, -0.125L), -0.13L);
    EXPECT_EQ(RundeStellenBank(2, 0.125), 0.12);
    EXPECT_EQ(RundeStellenBank(2, 0.135), 0.14); // 0.135 lies above the tie as a double
    EXPECT_EQ(RundeStellen(0, 2.5L), 3);
    // The cent constants are exact to the cent after rounding.
    EXPECT_EQ(BetragText(RundeStellen(2, 0.1L + 0.2L)), "0,3");
}

TEST(LiesText, BetragUndGanzzahl) {
    EXPECT_EQ(LiesBetrag("12,37"), 12.37L);
    EXPECT_EQ(LiesBetrag("7"), 7.0L);
    // The number at the beginning of the text counts; a text that begins with none reads 0.
    const struct {
        const char* Text;
        long double Wert;
    } faelle[] = {
        {"-0,5", -0.5L}, {"12,37 €", 12.37L}, {",25", 0.25L}, {"3,", 3.0L},  {"1e-2", 0.01L},
        {"2e", 2.0L},    {"", 0.0L},          {"€ 5", 0.0L},  {"+1", 0.0L},  {"0x10", 0.0L},
        {" 5", 0.0L},    {"-", 0.0L},         {",", 0.0L},    {"nan", 0.0L},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LiesBetrag(f.Text), f.Wert) << f.Text;
    EXPECT_EQ(LiesGanzzahl("05"), 5);
    EXPECT_EQ(LiesGanzzahl("999"), 999);
    EXPECT_EQ(LiesGanzzahl(""), 0);
}

// Whole cents of every amount the program forms, and halves away from zero.
TEST(AufCent, GanzeCent) {
    EXPECT_EQ(AufCent(12.37), 1237);
    EXPECT_EQ(AufCent(0.1 + 0.2), 30);
    EXPECT_EQ(AufCent(999.99), 99999);
    EXPECT_EQ(AufCent(0.005), 1);
    EXPECT_EQ(AufCent(-0.5), -50);
    EXPECT_EQ(AufCent(0), 0);
    // Every amount of whole cents up to 1000 euros, as a sum of extended values would hold it.
    for (int c = 0; c <= 100000; ++c)
        ASSERT_EQ(AufCent(static_cast<double>(c / 100.0L)), c);
}

TEST(Anzeigen, SummenUndBetraege) {
    EXPECT_EQ(SummenText(0), "0 €");
    EXPECT_EQ(SummenText(17.2L), "17,2 €");
    EXPECT_EQ(AnzeigeText("12,37"), "  12,37 €  ");
}

} // namespace
