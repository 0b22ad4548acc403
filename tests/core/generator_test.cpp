#include "betrag.h"
#include "generator.h"
#include "skript_zufall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LevelSchritt, FolgtDerTabelle) {
    struct Fall {
        int level, zaehler, neu, zaehlerDanach;
    };
    const Fall faelle[] = {
        {1, 5, 2, 5},   {2, 10, 3, 10}, {3, 15, 4, 15}, {4, 20, 5, 20}, {5, 25, 6, 25},
        {6, 30, 1, 0},  {3, 31, 1, 0},  {1, 4, 0, 4},   {2, 5, 0, 5},   {4, 10, 0, 10},
        {4, 19, 0, 19}, {6, 29, 0, 29}, {1, 10, 0, 10}, {5, 45, 1, 0},
    };
    for (const auto& f : faelle) {
        int zaehler = f.zaehler;
        EXPECT_EQ(LevelSchritt(f.level, zaehler), f.neu) << f.level << "/" << f.zaehler;
        EXPECT_EQ(zaehler, f.zaehlerDanach) << f.level << "/" << f.zaehler;
    }
}

TEST(LevelSchritt, DreissigUebungenDurchlaufenAlleLevel) {
    int level = 1, zaehler = 0;
    std::vector<int> gezogen;
    for (int uebung = 1; uebung <= 31; ++uebung) {
        if (const int neu = LevelSchritt(level, zaehler))
            level = neu;
        gezogen.push_back(level);
        ++zaehler; // the check counts each judged exercise
    }
    for (int uebung = 1; uebung <= 30; ++uebung)
        EXPECT_EQ(gezogen[uebung - 1], (uebung - 1) / 5 + 1) << uebung;
    EXPECT_EQ(gezogen[30], 1);
    EXPECT_EQ(zaehler, 1);
}

TEST(StatistikZeile, TexteUndFarbe) {
    struct Fall {
        int n, v, w;
        const char* text;
        bool rot;
    };
    const Fall faelle[] = {
        {1, 0, 0, " Du hast 1 Übung gemacht.", false},
        {7, 0, 0, " Du hast 7 Übungen gemacht.", false},
        {3, 1, 0,
         "                     Du hast 3 Übungen gemacht. Dabei 1 mal ZU VIEL dem Kunden gegeben!",
         true},
        {5, 2, 1,
         "   Du hast 5 Übungen gemacht. Dabei 2 mal ZU VIEL und 1 mal ZU WENIG dem Kunden "
         "gegeben!",
         true},
        {1, 0, 1,
         "                     Du hast 1 Übungen gemacht. Dabei 1 mal ZU WENIG dem Kunden gegeben!",
         true},
    };
    for (const auto& f : faelle) {
        const Statistikzeile z = StatistikZeile(f.n, f.v, f.w);
        EXPECT_EQ(z.Text, f.text);
        EXPECT_EQ(z.Rot, f.rot) << f.text;
    }
}

TEST(ZieheRechnung, ZiehtErstDenBruchDannDieEuroUndSchneidetAb) {
    struct Fall {
        double r;
        int n;
        const char* text;
    };
    const Fall faelle[] = {
        {0.378999, 2, "2,37"},
        {0.004, 7, "7,00"},     // below one cent: the cut keeps two zero decimals
        {0.5, 0, "0,5"},        // exactly one half: one decimal
        {0.0, 3, "3"},          // exactly 0: no decimals
        {0.999999999, 9, "10"}, // rounds to the single 1: n + 1, the bound itself
    };
    for (const auto& f : faelle) {
        SkriptZufall z;
        z.Real(f.r);
        z.Ganz(f.n);
        const Rechnung re = ZieheRechnung(z, 10);
        EXPECT_EQ(re.Text, f.text);
        EXPECT_EQ(re.Betrag, static_cast<double>(LiesBetrag(f.text)));
        EXPECT_TRUE(z.Leer());
        // The whole euros are drawn below the level's bound: 0 ... 9 at level 1.
        EXPECT_EQ(z.Grenzen(), std::vector<int>{10}) << f.text;
    }
}

// Every level draws its whole euros below its own bound and nothing else.
TEST(ZieheRechnung, FragtNachDerGrenzeDesLevels) {
    const int grenzen[] = {10, 50, 100, 200, 500, 1000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Levels[i].Grenze, grenzen[i]);
        SkriptZufall z;
        z.Real(0.25);
        z.Ganz(grenzen[i] - 1);
        const Rechnung re = ZieheRechnung(z, Levels[i].Grenze);
        EXPECT_EQ(z.Grenzen(), std::vector<int>{grenzen[i]});
        EXPECT_EQ(re.Betrag, grenzen[i] - 0.75);
    }
}

// Worked examples: invoice, then the label under rules 0, 1/2/3/7, 4, 5 and 6.
TEST(BerechneZahlung, RechenbeispieleJederRegel) {
    struct Fall {
        const char* rechnung;
        const char *q0, *q1, *q4, *q5, *q6;
    };
    const Fall faelle[] = {
        {"12,37", "13", "15", "15,37", "15,07", "13,07"},
        {"0,45", "1", "1", "1", "1,05", "1,05"},
        {"1,2", "2", "2", "2,20", "2", "2"},
        {"3,5", "4", "5", "5,50", "5", "5"},
        {"4,99", "5", "5", "5,99", "5,09", "5,09"},
        {"25,05", "26", "30", "30,05", "30,05", "26,05"},
        {"7", "10", "10", "10", "10", "10"},
        {"10", "10", "10", "10", "10", "10"},
        {"0", "1", "1", "1", "1", "1"},
        {"999,99", "1000", "1000", "1000,99", "1000,09", "1000,09"},
    };
    for (const auto& f : faelle) {
        const double rechnung = static_cast<double>(LiesBetrag(f.rechnung));
        const char* erwartet[8] = {f.q0, f.q1, f.q1, f.q1, f.q4, f.q5, f.q6, f.q1};
        for (int q = 0; q < 8; ++q) {
            const Zahlung z = BerechneZahlung(rechnung, q);
            EXPECT_EQ(z.Anzeige, std::string("  ") + erwartet[q] + " €  ")
                << f.rechnung << " Regel " << q;
        }
    }
}

TEST(BerechneZahlung, ZahlungenSindDieNaechstenDoubles) {
    EXPECT_EQ(BerechneZahlung(12.37, 4).Betrag, 15.37);
    EXPECT_EQ(BerechneZahlung(12.37, 5).Betrag, 15.07);
    EXPECT_EQ(BerechneZahlung(12.37, 0).Betrag, 13.0);
    EXPECT_EQ(BerechneZahlung(1.2, 4).Betrag, 2.2);
    // Rule 6 may land one unit in the last place away; its text is exact all the same.
    EXPECT_NEAR(BerechneZahlung(12.37, 6).Betrag, 13.07, 4e-15);
    EXPECT_EQ(BetragText(BerechneZahlung(12.37, 6).Betrag), "13,07");
}

// Every invoice the generator can draw, at every level, under every rule:
// the payment covers the invoice, is a whole number of cents that the split
// reads back exactly, and its label shows two decimals whenever it has any.
TEST(BerechneZahlung, JedeZiehbareRechnungUnterJederRegel) {
    const int groessteGrenze = Levels.back().Grenze;
    for (int n = 0; n < groessteGrenze; ++n) {
        for (int c = 0; c <= 100; ++c) {
            // The smallest fraction that gives c cents, the middle of the cent,
            // and (c = 100) the fraction that rounds to the single 1.
            const double brueche[] = {
                std::ldexp(std::ceil(std::ldexp(c / 100.0, 32)), -32),
                std::ldexp(std::floor(std::ldexp((c + 0.5) / 100.0, 32)), -32)};
            for (double r : brueche) {
                if (r >= 1.0)
                    r = 1.0 - std::ldexp(1.0, -32);
                SkriptZufall zufall;
                zufall.Real(r);
                zufall.Ganz(n);
                const Rechnung re = ZieheRechnung(zufall, groessteGrenze);
                const long double rechnungCent = std::round(re.Betrag * 100.0L);
                ASSERT_NEAR(re.Betrag * 100.0L, rechnungCent, 1e-6L) << re.Text;
                for (int q = 0; q < 8; ++q) {
                    const Zahlung z = BerechneZahlung(re.Betrag, q);
                    const long double cent = std::round(z.Betrag * 100.0L);
                    ASSERT_GE(cent, rechnungCent) << re.Text << " Regel " << q;
                    ASSERT_NEAR(z.Betrag * 100.0L, cent, 1e-6L) << re.Text << " Regel " << q;
                    const EuroCent ec = ZerlegeBetrag(z.Betrag);
                    ASSERT_EQ(ec.Euro * 100LL + ec.Cent, static_cast<long long>(cent))
                        << re.Text << " Regel " << q;
                    const auto euro = static_cast<long long>(cent) / 100;
                    const auto rest = static_cast<long long>(cent) % 100;
                    std::string erwartet = "  " + std::to_string(euro);
                    if (rest != 0)
                        erwartet += "," + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
                    ASSERT_EQ(z.Anzeige, erwartet + " €  ") << re.Text << " Regel " << q;
                }
            }
        }
    }
}

TEST(BerechneZahlung, ZehnEuroWerdenUnterJederRegelGenauBezahlt) {
    for (int q = 0; q < 8; ++q)
        EXPECT_EQ(BerechneZahlung(10.0, q).Betrag, 10.0) << q;
    EXPECT_EQ(BerechneZahlung(1.2, 4).Anzeige, "  2,20 €  ");
}

} // namespace
