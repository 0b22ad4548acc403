#include "auszahlung.h"

#include "betrag.h"
#include "nennwerte.h"

namespace {

// Divides a whole number over the given values (largest first), appending
// each denomination's index as often as its quotient; the rest goes to `rest`.
void verteile(int betrag, std::initializer_list<std::pair<int, int>> werte, int rest,
              std::vector<int>& folge) {
    for (const auto& [wert, index] : werte) {
        folge.insert(folge.end(), static_cast<size_t>(betrag / wert), index);
        betrag %= wert;
    }
    folge.insert(folge.end(), static_cast<size_t>(betrag), rest);
}

} // namespace

std::vector<int> Auszahlungsfolge(double betrag) {
    const EuroCent ec = ZerlegeBetrag(betrag);
    std::vector<int> folge;
    verteile(ec.Euro,
             {{500, 14}, {200, 13}, {100, 12}, {50, 11}, {20, 10}, {10, 9}, {5, 8}, {2, 7}}, 6,
             folge);
    verteile(ec.Cent, {{50, 5}, {20, 4}, {10, 3}, {5, 2}, {2, 1}}, 0, folge);
    return folge;
}
