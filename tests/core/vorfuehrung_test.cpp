/*
 * Checks the counting-up demonstration in two settings: as the list of steps SoGehts builds from
 * an invoice and a payment in cents, and as a phase of a Sitzung. The list tests compare texts and
 * pieces, then hold all pieces together against WenigsteStuecke. The sitting tests follow one
 * order of calls: begin, draw, lay out the payment, check, answer, and from there start and end
 * the demonstration. The amount format set through SetzeSprache outlives a test, so the test that
 * changes it puts the German one back.
 */
#include "nennwerte.h"
#include "sitzung.h"
#include "sprache.h"
#include "vorfuehrung.h"

#include <gtest/gtest.h>

namespace {

// Lets the tests name a piece by its code, such as "2C", instead of by its place in Nennwerte.
int index(const char* code) {
    return NennwertZuCodeanfang(code);
}

TEST(SoGehts, SchritteDesHochzaehlens) {
    // 4,37 € is first filled up to a full ten cents (3 ct), then to the next euro (60 ct); with
    // 5,00 € reached, no step in whole euros follows. The last step only names the change, 3 + 60
    // = 63 ct.
    const std::vector<Vorfuehrschritt> s = SoGehts(437, 500);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Text, "4,37 € + 3 ct = 4,40 €");
    EXPECT_EQ(s[0].Satz, "4,37 € und 3 ct sind 4,40 €.");
    EXPECT_EQ(s[0].Stuecke, (std::vector<int>{index("2C"), index("1C")}));
    EXPECT_EQ(s[1].Text, "4,40 € + 60 ct = 5,00 €");
    EXPECT_EQ(s[1].Stuecke, (std::vector<int>{index("50C"), index("10C")}));
    EXPECT_EQ(s[2].Text, "Das Rückgeld ist 0,63 €. Jetzt du!");
    EXPECT_TRUE(s[2].Stuecke.empty());

    // Coins in the payment: where counting starts, then whole euros.
    const std::vector<Vorfuehrschritt> r = SoGehts(1237, 1507);
    ASSERT_EQ(r.size(), 4u);
    // The 7 ct in the payment cancel the 7 ct at the end of the invoice: 1237 - 7 = 1230 and 1507
    // - 7 = 1500, so the change stays 270 ct.
    EXPECT_EQ(r[0].Text, "Der Kunde gibt 7 ct dazu. Zähle von 12,30 € bis 15,00 €.");
    EXPECT_TRUE(r[0].Stuecke.empty());
    EXPECT_EQ(r[1].Text, "12,30 € + 70 ct = 13,00 €");
    EXPECT_EQ(r[2].Text, "13,00 € + 2 € = 15,00 €");
    EXPECT_EQ(r[2].Stuecke, (std::vector<int>{index("2E")}));
    EXPECT_EQ(r[3].Text, "Das Rückgeld ist 2,70 €. Jetzt du!");

    // Every piece laid makes the change, with the fewest pieces.
    for (auto [rechnung, zahlung] : {std::pair{437LL, 500LL},
                                     {1237LL, 1507LL},
                                     {4321LL, 5000LL},
                                     {98765LL, 100000LL},
                                     {45LL, 105LL},
                                     {0LL, 100LL}}) {
        // Pieces are added up over all steps, so counting in stages may not cost an extra one:
        // from 987,65 € to 1000,00 € is 1235 ct, five pieces (10 €, 2 €, 20 ct, 10 ct, 5 ct).
        long long summe = 0;
        std::size_t anzahl = 0;
        for (const Vorfuehrschritt& v : SoGehts(rechnung, zahlung)) {
            for (int i : v.Stuecke)
                summe += Nennwerte[i].Cent;
            anzahl += v.Stuecke.size();
        }
        EXPECT_EQ(summe, zahlung - rechnung) << rechnung << "/" << zahlung;
        EXPECT_EQ(static_cast<long long>(anzahl),
                  AnzahlStuecke(WenigsteStuecke(zahlung - rechnung)))
            << rechnung << "/" << zahlung;
    }
    const std::vector<Vorfuehrschritt> passend = SoGehts(1000, 1000);
    ASSERT_EQ(passend.size(), 1u);
    EXPECT_TRUE(passend[0].Stuecke.empty());
}

TEST(SoGehts, BetraegeInDerFormDerSprache) {
    SetzeSprache(nullptr, Betragsform{'.', "€", ""});
    EXPECT_EQ(ZweistelligerBetrag(440), "€4.40");
    EXPECT_EQ(SoGehts(437, 500)[1].Text, "€4.40 + 60 ct = €5.00");
    EXPECT_EQ(SoGehts(1200, 1500)[0].Text, "€12.00 + €3 = €15.00");
    SetzeSprache(nullptr, DeutscheBetragsform());
    EXPECT_EQ(ZweistelligerBetrag(0), "0,00 €");
    EXPECT_EQ(ZweistelligerBetrag(100000), "1000,00 €");
}

class FesterZufall : public Zufall {
public:
    int Random(int k) override { return k - 1; }
    double RandomReal() override { return 0.5; }
};

// A wrong answer offers "So geht's"; it puts the exercise back, the learner lays it again,
// and that repeat is handed to the record marked, counted neither in the statistics nor in
// the estimate.
TEST(SoGehts, WiederholungNachFalscherAntwort) {
    FesterZufall zufall;
    Sitzung s(zufall);
    s.NeueUebungBeginnen();
    s.UebungZiehen();
    // Set only after the draw, which fills in amounts of its own.
    s.Uebung().Rechnungsbetrag = 4.37;
    s.Uebung().KundeGibtBetrag = 5;
    ASSERT_TRUE(s.ZahlungFaellig());
    s.ZahlungGelegt();
    EXPECT_FALSE(s.SoGehtsMoeglich());
    const Pruefschritt falsch = s.Pruefe(0.60, WenigsteStuecke(60), 1000);
    ASSERT_EQ(falsch.Zeigen, Pruefschritt::Dialog::Warnung);
    EXPECT_FALSE(falsch.Aufzeichnen->Wiederholung);
    EXPECT_TRUE(s.SoGehtsMoeglich());
    EXPECT_TRUE(s.SoGehtsBeginnen().empty()); // not while the warning waits
    ASSERT_TRUE(s.Beantworte(true).NeueUebung);
    s.NeueUebungBeginnen();
    s.UebungZiehen(); // the next exercise is drawn, and then the learner asks how
    const Koennensstand vorher = s.Koennen();

    const std::vector<Vorfuehrschritt> schritte = s.SoGehtsBeginnen();
    ASSERT_EQ(schritte.size(), 3u);
    EXPECT_EQ(s.Stand(), Phase::Vorfuehrung);
    // These are the amounts answered wrong, not those of the exercise drawn since.
    EXPECT_DOUBLE_EQ(s.Uebung().Rechnungsbetrag, 4.37);
    EXPECT_DOUBLE_EQ(s.Uebung().KundeGibtBetrag, 5);
    EXPECT_FALSE(s.SoGehtsMoeglich());
    EXPECT_TRUE(s.ZahlungFaellig());
    s.ZahlungGelegt();
    EXPECT_EQ(s.Stand(), Phase::Vorfuehrung);
    EXPECT_EQ(s.StueckGelegt(index("2C"), true, 0.02), ""); // the demonstration's piece
    EXPECT_EQ(s.Pruefe(0.63, WenigsteStuecke(63), 10).Zeigen, Pruefschritt::Dialog::Keiner);
    s.SoGehtsBeendet();
    EXPECT_EQ(s.Stand(), Phase::Legen);

    // Only this piece, laid by mouse, counts for Art below; had the key press during the
    // demonstration counted too, Art would be Beides.
    s.StueckGelegt(index("50C"), false, 0.5);
    ASSERT_EQ(s.Pruefe(0.63, WenigsteStuecke(63), 2000).Zeigen, Pruefschritt::Dialog::Frage);
    const Antwortschritt ja = s.Beantworte(true);
    ASSERT_TRUE(ja.Aufzeichnen);
    EXPECT_TRUE(ja.Aufzeichnen->Wiederholung);
    EXPECT_EQ(ja.Aufzeichnen->RechnungCent, 437);
    EXPECT_EQ(ja.Aufzeichnen->Art, Legeart::Maus);
    EXPECT_EQ(s.Uebung().AnzahlUebungen, 1);
    EXPECT_EQ(s.Uebung().AnzahlZuWenig, 1);
    EXPECT_EQ(s.Koennen(), vorher);
    EXPECT_FALSE(s.SoGehtsMoeglich());
    // The next exercise is a new one again.
    s.NeueUebungBeginnen();
    s.UebungZiehen();
    s.ZahlungFaellig();
    s.ZahlungGelegt();
    // The amounts stay as drawn here. Laying nothing is wrong for them, and a wrong check carries
    // its record itself, whereas a right one hands it over only with the answer.
    const Pruefschritt neu = s.Pruefe(0, {}, 10);
    ASSERT_TRUE(neu.Aufzeichnen);
    EXPECT_FALSE(neu.Aufzeichnen->Wiederholung);
}

// A right change with more pieces than the fewest offers it too; the fewest does not.
TEST(SoGehts, RichtigMitZuVielenStuecken) {
    FesterZufall zufall;
    Sitzung s(zufall);
    for (bool wenigste : {true, false}) {
        s.NeueUebungBeginnen();
        s.UebungZiehen();
        s.Uebung().Rechnungsbetrag = 4.37;
        s.Uebung().KundeGibtBetrag = 5;
        s.ZahlungFaellig();
        s.ZahlungGelegt();
        Stueckzahlen gelegt = WenigsteStuecke(63);
        if (!wenigste) {
            // Three 1 ct coins replace the 2 ct and the 1 ct: still 63 ct, but five pieces instead
            // of four.
            gelegt[index("2C")] = 0;
            gelegt[index("1C")] = 3;
        }
        ASSERT_EQ(s.Pruefe(0.63, gelegt, 10).Zeigen, Pruefschritt::Dialog::Frage);
        EXPECT_EQ(s.SoGehtsMoeglich(), !wenigste);
        s.Beantworte(true);
    }
}

} // namespace
