/*
 * Pins the spoken sentences word for word: GesprochenerBetrag turns whole cents into words, and
 * the sentences for an exercise, a piece, a verdict and the demonstration's steps are expected to
 * carry amounts in that same form.
 */
#include "nennwerte.h"
#include "vorfuehrung.h"
#include "vorlesen.h"

#include <gtest/gtest.h>

namespace {

struct Betragsfall {
    long long Cent;
    const char* Gesprochen;
};

// Amounts as a voice says them, never with a sign or a decimal comma to spell out.
TEST(Vorlesen, BetraegeWieManSieSagt) {
    // The sign is dropped, so -5 reads as "5 Cent" and the sentence around it has to say which way
    // the amount is off. Cents after euros get no leading zero and no unit: 105 is "1 Euro 5".
    for (const Betragsfall& f : {Betragsfall{437, "4 Euro 37"},
                                 {500, "5 Euro"},
                                 {100, "1 Euro"},
                                 {37, "37 Cent"},
                                 {1, "1 Cent"},
                                 {105, "1 Euro 5"},
                                 {0, "0 Euro"},
                                 {-5, "5 Cent"},
                                 {50000, "500 Euro"}})
        EXPECT_EQ(GesprochenerBetrag(f.Cent), f.Gesprochen) << f.Cent;
}

TEST(Vorlesen, SaetzeDerUebung) {
    EXPECT_EQ(AufgabeVorlesen(437, 500),
              "Die Rechnung beträgt 4 Euro 37. Der Kunde gibt dir 5 Euro. Gib ihm das Rückgeld.");
    // The last argument is the total in cents after the move, not the piece's value; false means
    // the piece was taken back.
    EXPECT_EQ(StueckVorlesen(NennwertZuCodeanfang("2E"), true, 350), "2 Euro, jetzt 3 Euro 50.");
    EXPECT_EQ(StueckVorlesen(NennwertZuCodeanfang("1C"), false, 62),
              "1 Cent zurück, jetzt 62 Cent.");
    EXPECT_EQ(StueckVorlesen(NennwertZuCodeanfang("10E"), true, 1000),
              "Schein 10 Euro, jetzt 10 Euro.");
    EXPECT_EQ(UrteilVorlesen(0), "Richtig! Das Rückgeld stimmt.");
    EXPECT_EQ(UrteilVorlesen(5), "Das Rückgeld ist falsch: 5 Cent zu viel.");
    // The difference is laid minus due, so -110 means 1 Euro 10 short.
    EXPECT_EQ(UrteilVorlesen(-110), "Das Rückgeld ist falsch: 1 Euro 10 zu wenig.");
}

// "So geht's" read aloud says each step with its amounts spoken.
TEST(Vorlesen, SoGehtsGesprochen) {
    const std::vector<Vorfuehrschritt> s = SoGehts(1237, 1507);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].Gesprochen, "Der Kunde gibt 7 Cent dazu. Zähle von 12 Euro 30 bis 15 Euro.");
    EXPECT_EQ(s[1].Gesprochen, "12 Euro 30 und 70 Cent sind 13 Euro.");
    EXPECT_EQ(s[2].Gesprochen, "13 Euro und 2 Euro sind 15 Euro.");
    EXPECT_EQ(s[3].Gesprochen, "Das Rückgeld ist 2 Euro 70. Jetzt du!");
    EXPECT_EQ(SoGehts(500, 500)[0].Gesprochen, "Passend bezahlt: Es gibt kein Rückgeld.");
}

} // namespace
