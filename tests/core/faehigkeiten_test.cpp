#include "faehigkeiten.h"
#include "koennen.h"

#include <gtest/gtest.h>

namespace {

using F = Faehigkeit;

Stueckzahlen stuecke(std::initializer_list<int> cents) {
    Stueckzahlen z{};
    for (int c : cents)
        for (int i = 0; i < AnzahlNennwerte; ++i)
            if (Nennwerte[i].Cent == c)
                ++z[i];
    return z;
}

TEST(Faehigkeiten, HochzaehlenUndGefragt) {
    struct Fall {
        long long rechnung, zahlung;
        std::vector<Zaehlschritt> schritte;
        Faehigkeiten gefragt;
    };
    const Fall faelle[] = {
        // 4,37 -> 4,40 -> 5,00
        {437, 500, {{F::Cent, 3}, {F::Zehner, 60}}, Menge({F::Cent, F::Zehner, F::Wenigste})},
        {1237,
         1500,
         {{F::Cent, 3}, {F::Zehner, 60}, {F::Euro, 200}},
         Menge({F::Cent, F::Zehner, F::Euro, F::Wenigste})},
        // the payment's 7 cents come off first: 12,30 -> 13,00 -> 15,00
        {1237,
         1507,
         {{F::Zehner, 70}, {F::Euro, 200}},
         Menge({F::Zehner, F::Euro, F::Rund, F::Wenigste})},
        {1237, 1537, {{F::Euro, 300}}, Menge({F::Euro, F::Rund, F::Wenigste})},
        {1237, 1307, {{F::Zehner, 70}}, Menge({F::Zehner, F::Rund, F::Wenigste})},
        {45, 105, {{F::Zehner, 60}}, Menge({F::Zehner, F::Rund})}, // 50 + 10 ct: no two
        {700, 1000, {{F::Euro, 300}}, Menge({F::Euro, F::Wenigste})},
        {0, 100, {{F::Euro, 100}}, Menge({F::Euro})},
        {150, 200, {{F::Zehner, 50}}, Menge({F::Zehner})},
        {499, 500, {{F::Cent, 1}}, Menge({F::Cent})},
        // a payment the trainer never draws, with a note in the change
        {1237,
         2000,
         {{F::Cent, 3}, {F::Zehner, 60}, {F::Euro, 200}, {F::Schein, 500}},
         Menge({F::Cent, F::Zehner, F::Euro, F::Schein, F::Wenigste})},
        {1500, 2200, {{F::Euro, 200}, {F::Schein, 500}}, Menge({F::Euro, F::Schein, F::Wenigste})},
        {1000, 1000, {}, {}},
        {1000, 900, {}, {}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Hochzaehlen(f.rechnung, f.zahlung), f.schritte) << f.rechnung << "/" << f.zahlung;
        EXPECT_EQ(Gefragt(f.rechnung, f.zahlung), f.gefragt) << f.rechnung << "/" << f.zahlung;
        long long summe = 0;
        for (const Zaehlschritt& s : Hochzaehlen(f.rechnung, f.zahlung))
            summe += s.Cent;
        EXPECT_EQ(summe, std::max(0LL, f.zahlung - f.rechnung));
    }
}

TEST(Faehigkeiten, FalscheAntwortenNachIhrerDifferenz) {
    struct Fall {
        long long rechnung, zahlung;
        Stueckzahlen gelegt;
        Faehigkeiten quellen;
    };
    const Fall faelle[] = {
        {437, 500, stuecke({50, 10, 2, 1}), {}},
        {437, 500, stuecke({50, 10, 1, 1, 1}), Menge({F::Wenigste})},
        {437, 500, stuecke({50, 2, 1}), Menge({F::Zehner})},        // 10 ct short
        {437, 500, stuecke({50, 10}), Menge({F::Cent})},            // 3 ct short
        {437, 500, stuecke({50, 5, 2, 1}), Menge({F::Cent})},       // 5 ct short
        {437, 500, stuecke({50}), Menge({F::Cent, F::Zehner})},     // 13 ct short
        {437, 500, stuecke({100, 50, 10, 2, 1}), Menge({F::Euro})}, // 1 euro too much
        {437, 500, stuecke({500, 50, 10, 2, 1}), Menge({F::Schein})},
        {437, 500, stuecke({500, 100, 50, 10, 2, 1}), Menge({F::Euro, F::Schein})},
        {437, 500, {}, Menge({F::Cent, F::Zehner})}, // nothing laid: 63 ct short
        // 12,37 paid with 15,07, the payment's coins forgotten: 2,63 instead of 2,70
        {1237, 1507, stuecke({200, 50, 10, 2, 1}), Menge({F::Cent, F::Rund})},
        {1237, 1507, stuecke({200, 50}), Menge({F::Zehner, F::Rund})},
        {1237, 1500, stuecke({200, 50}), Menge({F::Cent, F::Zehner})},
        {1000, 1000, {}, {}},
        {1000, 1000, stuecke({1}), Menge({F::Cent})},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Fehlerquellen(f.rechnung, f.zahlung, f.gelegt), f.quellen)
            << f.rechnung << "/" << f.zahlung << " gelegt " << WertInCent(f.gelegt);
}

TEST(Faehigkeiten, SchluesselHinUndZurueck) {
    for (Faehigkeit f : AlleFaehigkeiten) {
        Faehigkeit zurueck{};
        ASSERT_TRUE(AusSchluessel(Schluessel(f), zurueck));
        EXPECT_EQ(zurueck, f);
        EXPECT_FALSE(Name(f).empty());
    }
    Faehigkeit f{};
    EXPECT_FALSE(AusSchluessel("Cent", f));
    EXPECT_FALSE(AusSchluessel("", f));
}

// Hand-worked with a start of 0.8 and a weight of 0.2 for each new answer:
// right 0.8 + 0.2 * 0.2 = 0.84, wrong 0.8 - 0.2 * 0.8 = 0.64; right four times
// 0.84, 0.872, 0.8976, 0.91808, which sits; wrong then 0.91808 * 0.8 = 0.734464.
TEST(Koennen, SchaetzungVonHandGerechnet) {
    EXPECT_NEAR(NachBeobachtung(0.8, true), 0.84, 1e-12);
    EXPECT_NEAR(NachBeobachtung(0.8, false), 0.64, 1e-12);
    Koennen k;
    std::vector<bool> sitzt;
    for (int i = 0; i < 4; ++i) {
        k.Wahrscheinlichkeit = NachBeobachtung(k.Wahrscheinlichkeit, true);
        ++k.Richtig;
        sitzt.push_back(Sitzt(k));
    }
    EXPECT_NEAR(k.Wahrscheinlichkeit, 0.91808, 1e-12);
    EXPECT_EQ(sitzt, (std::vector<bool>{false, false, false, true}));
    EXPECT_NEAR(NachBeobachtung(k.Wahrscheinlichkeit, false), 0.734464, 1e-12);
    // High enough, but on too few answers: not yet.
    EXPECT_FALSE(Sitzt(Koennen{0.95, 2, 0, 0, 0}));
    EXPECT_TRUE(Sitzt(Koennen{0.95, 2, 1, 0, 0}));
}

TEST(Koennen, ZaehltGefragteUndSchuldigeFaehigkeiten) {
    Koennensstand k;
    // 4,37 paid with 5 €, 3 ct short: the cents wrong, the tens right, the pieces unknown.
    Zaehle(k, 437, 500, stuecke({50, 10}));
    EXPECT_EQ(k.Uebungen, 1);
    EXPECT_EQ(k[F::Cent].Falsch, 1);
    EXPECT_NEAR(k[F::Cent].Wahrscheinlichkeit, 0.64, 1e-12);
    EXPECT_EQ(k[F::Zehner].Richtig, 1);
    EXPECT_NEAR(k[F::Zehner].Wahrscheinlichkeit, 0.84, 1e-12);
    EXPECT_EQ(k[F::Wenigste], Koennen{});
    EXPECT_EQ(k[F::Euro], Koennen{});
    // Missed at exercise 0: it rests at exercise 1 and is due at 2.
    EXPECT_EQ(k[F::Cent].Faellig, 2);
    EXPECT_FALSE(IstFaellig(k, F::Cent));
    EXPECT_TRUE(IstFaellig(k, F::Euro)); // not shown yet: due at once
    // The change right with the fewest pieces: the pieces right.
    Zaehle(k, 437, 500, stuecke({50, 10, 2, 1}));
    EXPECT_EQ(k[F::Wenigste].Richtig, 1);
    EXPECT_TRUE(IstFaellig(k, F::Cent));
    // Right, with three 1 ct for the 3 ct: the pieces wrong, the steps right.
    Zaehle(k, 437, 500, stuecke({50, 10, 1, 1, 1}));
    EXPECT_EQ(k[F::Wenigste].Falsch, 1);
    EXPECT_EQ(k[F::Cent].Richtig, 2);
    // A skill no exercise asked for, put down to a wrong answer: a note too much.
    Zaehle(k, 437, 500, stuecke({500, 50, 10, 2, 1}));
    EXPECT_EQ(k[F::Schein].Falsch, 1);
    EXPECT_EQ(k.Uebungen, 4);
}

TEST(Koennen, AbstaendeNachFehlerUndWennEsSitzt) {
    Koennensstand k;
    // The step from 4,99 to 5 €: only the cents.
    const auto abstand = [&](bool richtig) {
        Zaehle(k, 499, 500, richtig ? stuecke({1}) : Stueckzahlen{});
        return k[F::Cent].Faellig - (k.Uebungen - 1);
    };
    EXPECT_EQ(abstand(false), 2); // missed: rests one exercise
    std::vector<long long> lernend;
    while (!Sitzt(k[F::Cent]))
        lernend.push_back(abstand(true));
    // while being learned, due at the next exercise; six right answers from 0.64 to 0.9056
    EXPECT_EQ(lernend, (std::vector<long long>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(abstand(true), 4);
    EXPECT_EQ(abstand(true), 8);
    EXPECT_EQ(abstand(true), 16);
    for (int i = 0; i < 20; ++i)
        Zaehle(k, 1000, 1000, {});        // exercises that ask nothing
    EXPECT_FALSE(IstFaellig(k, F::Cent)); // sits, and was answered right long enough
    // A miss brings it back at once, as one being learned again.
    EXPECT_EQ(abstand(false), 2);
    EXPECT_FALSE(Sitzt(k[F::Cent]));
    EXPECT_FALSE(IstFaellig(k, F::Cent));
    Zaehle(k, 1000, 1000, {});
    EXPECT_TRUE(IstFaellig(k, F::Cent));
}

} // namespace
