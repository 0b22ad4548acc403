#include "auszahlung.h"

#include "betrag.h"
#include "nennwerte.h"

std::vector<int> Auszahlungsfolge(double betrag) {
    const EuroCent ec = ZerlegeBetrag(betrag);
    // Whole cents taken greedily from the largest denomination down. The cents are below one
    // euro, so the euros go to notes and euro coins and the cents to cent coins.
    long long rest = 100LL * ec.Euro + ec.Cent;
    std::vector<int> folge;
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        for (; rest >= Nennwerte[i].Cent; rest -= Nennwerte[i].Cent)
            folge.push_back(i);
    }
    return folge;
}
