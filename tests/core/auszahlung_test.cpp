#include "auszahlung.h"
#include "betrag.h"
#include "nennwerte.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> codes(double betrag) {
    std::vector<std::string> c;
    for (int i : Auszahlungsfolge(betrag))
        c.push_back(Nennwerte[i].Code);
    return c;
}

TEST(Auszahlungsfolge, GroessteZuerst) {
    using V = std::vector<std::string>;
    EXPECT_EQ(codes(888.88), (V{"500E", "200E", "100E", "50E", "20E", "10E", "5E", "2E", "1E",
                                "50C", "20C", "10C", "5C", "2C", "1C"}));
    EXPECT_EQ(codes(1000), (V{"500E", "500E"}));
    EXPECT_EQ(codes(17.35), (V{"10E", "5E", "2E", "20C", "10C", "5C"}));
    EXPECT_EQ(codes(static_cast<double>(LiesBetrag("0,8"))), (V{"50C", "20C", "10C"}));
    EXPECT_EQ(codes(70), (V{"50E", "20E"}));
    EXPECT_EQ(codes(4.04), (V{"2E", "2E", "2C", "2C"}));
}

// Laying the payment out piece by piece adds up to the amount, and the
// running total's text after each piece has no trailing zeros.
TEST(Auszahlungsfolge, LaufendeSummeOhneEndnullen) {
    long double summe = 0;
    std::vector<std::string> texte;
    for (int i : Auszahlungsfolge(17.35)) {
        summe = static_cast<double>(summe + Nennwerte[i].Wert);
        texte.push_back(SummenText(summe));
    }
    EXPECT_EQ(texte,
              (std::vector<std::string>{"10 €", "15 €", "17 €", "17,2 €", "17,3 €", "17,35 €"}));
}

TEST(Nennwerte, CodeAnfang) {
    EXPECT_EQ(NennwertZuCodeanfang("10C"), 3);
    EXPECT_EQ(NennwertZuCodeanfang("1C"), 0);
    EXPECT_EQ(NennwertZuCodeanfang("500E"), 14);
    EXPECT_EQ(NennwertZuCodeanfang("100E"), 12);
    EXPECT_EQ(NennwertZuCodeanfang("X"), -1);
    EXPECT_EQ(Suffix(Nennwerte[8]), "_5E");
}

// The whole cents are the face values, and the euro values lie within a tiny
// fraction of a cent of them (the cent coins as the nearest extended values).
TEST(Nennwerte, CentSindDieNennwerte) {
    constexpr int nennwert[AnzahlNennwerte] = {1,   2,    5,    10,   20,    50,    100,  200,
                                               500, 1000, 2000, 5000, 10000, 20000, 50000};
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        EXPECT_EQ(Nennwerte[i].Cent, nennwert[i]) << Nennwerte[i].Code;
        EXPECT_NEAR(static_cast<double>(Nennwerte[i].Wert * 100), nennwert[i], 1e-9);
    }
}

} // namespace
