/*
 * Judges laid-out change against invoice and payment through three predicates that must exclude
 * one another. One helper adds pieces up as doubles, another turns the predicates into a single
 * verdict. Fixed cases also pin the message texts, then a sweep covers invoices from 7,01 to 7,99
 * paid with 10.
 */
#include "betrag.h"
#include "nennwerte.h"
#include "pruefung.h"

#include <gtest/gtest.h>

namespace {

enum class Urteil { Richtig, ZuViel, ZuWenig };

Urteil urteil(double g, double r, double k) {
    const bool stimmt = RueckgeldStimmt(g, r, k);
    const bool viel = RueckgeldZuViel(g, r, k);
    const bool wenig = RueckgeldZuWenig(g, r, k);
    // The bools add as integers, so a sum of 1 means exactly one predicate holds; the chained
    // choice below would otherwise hide an overlap.
    EXPECT_EQ(stimmt + viel + wenig, 1) << g << " " << r << " " << k;
    return stimmt ? Urteil::Richtig : viel ? Urteil::ZuViel : Urteil::ZuWenig;
}

// The change as the tray adds it up: one denomination at a time in extended.
double gelegt(std::initializer_list<int> indizes) {
    double g = 0;
    for (int i : indizes)
        g = static_cast<double>(g + Nennwerte[i].Wert);
    return g;
}

TEST(Pruefung, UrteileUndTexte) {
    // Due 3,20 (invoice 16,80, payment 20).
    const double r = 16.8, k = 20;
    const double richtig = gelegt({7, 4, 6}); // 2 € + 1 € + 20 ct
    EXPECT_EQ(urteil(richtig, r, k), Urteil::Richtig);

    const double zuViel = gelegt({7, 6, 5, 4}); // 3,70
    EXPECT_EQ(urteil(zuViel, r, k), Urteil::ZuViel);
    EXPECT_EQ(ZuVielText(RueckgeldDifferenz(zuViel, r, k)), "Rückgeld ist FALSCH! 0,5 € zu viel!");

    const double zuWenig = gelegt({6, 4}); // 1,20
    EXPECT_EQ(urteil(zuWenig, r, k), Urteil::ZuWenig);
    EXPECT_EQ(ZuWenigText(RueckgeldDifferenz(zuWenig, r, k)), "Rückgeld ist FALSCH! 2 € zu wenig!");

    const double knapp = gelegt({7, 6, 3, 2}); // 3,15
    EXPECT_EQ(urteil(knapp, r, k), Urteil::ZuWenig);
    EXPECT_EQ(ZuWenigText(RueckgeldDifferenz(knapp, r, k)),
              "Rückgeld ist FALSCH! 0,05 € zu wenig!");

    EXPECT_EQ(urteil(0, r, k), Urteil::ZuWenig);
    EXPECT_EQ(ZuWenigText(RueckgeldDifferenz(0, r, k)), "Rückgeld ist FALSCH! 3,2 € zu wenig!");
}

// Whatever the cents, change laid out coin by coin is judged right exactly
// when it matches, although neither side is an exact binary number.
TEST(Pruefung, CentBetraegeOhneRundungsfehler) {
    for (int cent = 1; cent < 100; ++cent) {
        // Without the padding zero, 5 cents would give "7,5" and read as 7.50.
        const double r = static_cast<double>(
            LiesBetrag("7," + std::string(cent < 10 ? "0" : "") + std::to_string(cent)));
        const double k = 10;
        double g = 0;
        // Whole cents pick the pieces, so only g gathers rounding error: for cent 37, 263 becomes
        // 200 + 50 + 10 + 2 + 1.
        int rest = 1000 - 700 - cent;
        const int werte[] = {200, 100, 50, 20, 10, 5, 2, 1};
        const int index[] = {7, 6, 5, 4, 3, 2, 1, 0};
        for (int j = 0; j < 8; ++j) {
            while (rest >= werte[j]) {
                g = static_cast<double>(g + Nennwerte[index[j]].Wert);
                rest -= werte[j];
            }
        }
        EXPECT_EQ(urteil(g, r, k), Urteil::Richtig) << cent;
        // A single extra cent must already tip the verdict.
        EXPECT_EQ(urteil(static_cast<double>(g + 0.01L), r, k), Urteil::ZuViel) << cent;
    }
}

} // namespace
