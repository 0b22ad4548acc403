#include "wenigstestuecke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// The face values in cents, written out here so that the oracle shares
// nothing with the denomination table.
constexpr int FaceValue[15] = {1,   2,    5,    10,   20,    50,    100,  200,
                               500, 1000, 2000, 5000, 10000, 20000, 50000};
constexpr const char* FaceCode[15] = {"1C", "2C",  "5C",  "10C", "20C",  "50C",  "1E",  "2E",
                                      "5E", "10E", "20E", "50E", "100E", "200E", "500E"};

// The least number of pieces for every amount up to `bis` cents, by dynamic
// programming over all ways to lay them: no greedy step is assumed.
std::vector<int> wenigsteNachTabelle(int bis) {
    std::vector<int> n(bis + 1, INT_MAX);
    n[0] = 0;
    for (int betrag = 1; betrag <= bis; ++betrag) {
        for (int w : FaceValue) {
            if (w <= betrag && n[betrag - w] != INT_MAX)
                n[betrag] = std::min(n[betrag], n[betrag - w] + 1);
        }
    }
    return n;
}

// Every amount up to 1,000 euros: the counts are worth the amount, none is
// negative, and there are exactly as many pieces as the table's least number.
TEST(WenigsteStuecke, SoWenigeWieDieTabelleBisTausendEuro) {
    constexpr int bis = 100000;
    const std::vector<int> tabelle = wenigsteNachTabelle(bis);
    for (int betrag = 0; betrag <= bis; ++betrag) {
        const Stueckzahlen z = WenigsteStuecke(betrag);
        long long wert = 0;
        long long stuecke = 0;
        for (int i = 0; i < 15; ++i) {
            ASSERT_GE(z[i], 0) << betrag;
            wert += static_cast<long long>(z[i]) * FaceValue[i];
            stuecke += z[i];
        }
        ASSERT_EQ(wert, betrag);
        ASSERT_EQ(stuecke, tabelle[betrag]) << "amount " << betrag << " ct";
        ASSERT_EQ(AnzahlStuecke(z), stuecke);
        ASSERT_EQ(WertInCent(z), betrag);
    }
}

// A few amounts written out piece by piece, largest first, as a cashier would lay them.
TEST(WenigsteStuecke, Beispiele) {
    const std::vector<std::pair<long long, std::string>> faelle = {
        {0, ""},
        {-5, ""},
        {1, "1C"},
        {3, "2C 1C"},
        {80, "50C 20C 10C"},
        {404, "2E 2E 2C 2C"},
        {1735, "10E 5E 2E 20C 10C 5C"},
        {88888, "500E 200E 100E 50E 20E 10E 5E 2E 1E 50C 20C 10C 5C 2C 1C"},
        {100000, "500E 500E"},
        {70000, "500E 200E"},
    };
    for (const auto& [betrag, erwartet] : faelle) {
        const Stueckzahlen z = WenigsteStuecke(betrag);
        std::string gelegt;
        for (int i = 14; i >= 0; --i) {
            for (int n = 0; n < z[i]; ++n)
                gelegt += (gelegt.empty() ? "" : " ") + std::string(FaceCode[i]);
        }
        EXPECT_EQ(gelegt, erwartet) << betrag << " ct";
    }
    // Far beyond the table: only 500-euro notes, and as many as fit.
    EXPECT_EQ(WenigsteStuecke(7000000)[14], 140);
    EXPECT_EQ(AnzahlStuecke(WenigsteStuecke(7000000)), 140);
}

} // namespace
