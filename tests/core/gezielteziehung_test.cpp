#include "betrag.h"
#include "gezielteziehung.h"
#include "sitzung.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using F = Faehigkeit;

class MtZufall : public Zufall {
public:
    explicit MtZufall(unsigned saat) : FMt(saat) {}
    int Random(int k) override { return static_cast<int>(FMt() % static_cast<unsigned>(k)); }
    double RandomReal() override { return FMt() / 4294967296.0; }

private:
    std::mt19937 FMt;
};

// Whether the plain drawing can give this exercise at the level: an invoice below
// the bound, cut to two decimals, and a payment one of the eight rules gives for it.
bool Ziehbar(const Aufgabe& a, int grenze) {
    if (a.Rechnung.Betrag < 0 || a.Rechnung.Betrag > grenze)
        return false;
    if (static_cast<double>(LiesBetrag(a.Rechnung.Text)) != a.Rechnung.Betrag ||
        a.Rechnung.Text != ZweiStellenKappen(a.Rechnung.Text))
        return false;
    for (int q = 0; q < 8; ++q)
        if (BerechneZahlung(a.Rechnung.Betrag, q).Betrag == a.Zahlung.Betrag)
            return true;
    return false;
}

TEST(GezielteZiehung, AusIstGenauDieZiehungDesTrainers) {
    MtZufall a(20270104), b(20270104);
    Sitzung s(a);
    for (int i = 0; i < 10000; ++i) {
        s.SetzeLevel(i % 6 + 1);
        s.UebungZiehen();
        const Rechnung r = ZieheRechnung(b, Levels[i % 6].Grenze);
        const Zahlung z = BerechneZahlung(r.Betrag, b.Random(8));
        ASSERT_EQ(s.Uebung().Rechnungsbetrag, r.Betrag) << i;
        ASSERT_EQ(s.Uebung().KundeGibtBetrag, z.Betrag) << i;
        ASSERT_EQ(s.ZahlungText(), z.Anzeige) << i;
        ASSERT_FALSE(s.UebungsZiel()) << i;
        // the estimate goes on counting while aimed drawing is off
        if (i % 2 == 0) {
            Stueckzahlen gelegt = WenigsteStuecke(AufCent(z.Betrag) - AufCent(r.Betrag));
            s.Pruefe(static_cast<double>(WertInCent(gelegt)) / 100, gelegt, 1000);
            s.Beantworte(true);
        }
    }
    EXPECT_EQ(s.Koennen().Uebungen, 5000);
}

// A learner who gets everything right but the cents step, which she misses now and
// then; the skill comes back soon after each miss.
TEST(GezielteZiehung, GrenzenDerGezieltenZiehung) {
    for (unsigned saat : {1u, 2u, 3u, 4u, 5u}) {
        MtZufall zufall(saat);
        std::mt19937 lernende(saat + 100);
        Koennensstand stand;
        GezielteZiehung ziehung;
        std::vector<bool> gezielt;
        long long verpasst = -1;
        int verpasstGesamt = 0;
        for (int i = 0; i < 3000; ++i) {
            const int grenze = Levels[i / 500 % 6].Grenze;
            const GezogeneAufgabe g = ziehung.Ziehe(zufall, grenze, &stand);
            ASSERT_TRUE(Ziehbar(g.Aufgabe, grenze))
                << saat << "/" << i << " " << g.Aufgabe.Rechnung.Text << " "
                << g.Aufgabe.Rechnung.Betrag << " " << g.Aufgabe.Zahlung.Betrag;
            gezielt.push_back(g.Ziel.has_value());
            const long long r = AufCent(g.Aufgabe.Rechnung.Betrag);
            const long long z = AufCent(g.Aufgabe.Zahlung.Betrag);
            const bool fragtCent = Gefragt(r, z).test(Stelle(F::Cent));
            if (fragtCent && verpasst >= 0) {
                EXPECT_GE(stand.Uebungen - verpasst, 1);
                EXPECT_LE(stand.Uebungen - verpasst, 5) << saat << "/" << i;
                verpasst = -1;
            }
            Stueckzahlen gelegt = WenigsteStuecke(z - r);
            if (fragtCent && lernende() % 4 == 0) {
                gelegt = WenigsteStuecke(z - r - 1);
                verpasst = stand.Uebungen;
                ++verpasstGesamt;
            }
            Zaehle(stand, r, z, gelegt);
        }
        EXPECT_GT(verpasstGesamt, 100);
        for (size_t i = 2; i < gezielt.size(); ++i)
            ASSERT_FALSE(gezielt[i] && gezielt[i - 1] && gezielt[i - 2]) << saat << "/" << i;
        EXPECT_GT(std::count(gezielt.begin(), gezielt.end(), true), 100);
    }
}

TEST(GezielteZiehung, ZieltAufDieSchwaechsteNichtSitzendeFaehigkeit) {
    Koennensstand stand;
    for (Faehigkeit f : AlleFaehigkeiten)
        stand[f] = Koennen{0.95, 10, 0, 32, 0}; // sits, answered right long enough
    stand[F::Rund] = Koennen{0.3, 1, 3, 2, 0};
    EXPECT_EQ(Ziel(stand), F::Rund);
    MtZufall zufall(7);
    GezielteZiehung ziehung;
    int gezielt = 0, rund = 0;
    for (int i = 0; i < 300; ++i) {
        const GezogeneAufgabe g = ziehung.Ziehe(zufall, 100, &stand);
        const bool fragt =
            Gefragt(AufCent(g.Aufgabe.Rechnung.Betrag), AufCent(g.Aufgabe.Zahlung.Betrag))
                .test(Stelle(F::Rund));
        if (g.Ziel) {
            ++gezielt;
            EXPECT_EQ(*g.Ziel, F::Rund);
            EXPECT_TRUE(fragt);
        }
        rund += fragt;
    }
    // Two draws in three are aimed; one of them finds no candidate with coins in the
    // payment, which a third of the plain drawing's exercises have, less than once in 100.
    EXPECT_GE(gezielt, 195);
    EXPECT_LE(gezielt, 200);
    EXPECT_GT(rund, 220);

    // While the weakest rests after a miss, nothing is aimed at, not even another skill
    // still being learned that is due.
    stand[F::Rund].Faellig = 1000;
    stand[F::Euro] = Koennen{0.6, 2, 2, 1, 0};
    EXPECT_EQ(Ziel(stand), std::nullopt);
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(ziehung.Ziehe(zufall, 100, &stand).Ziel);
    // Once everything sits, a skill missed comes back while its distance is short.
    stand[F::Rund] = Koennen{0.95, 10, 1, 32, 0};
    stand[F::Euro] = Koennen{0.92, 10, 1, 4, 0};
    EXPECT_EQ(Ziel(stand), F::Euro);
    stand[F::Euro].Abstand = 16;
    EXPECT_EQ(Ziel(stand), std::nullopt);
}

} // namespace
