#pragma once

#include <string>
#include <vector>

// "So geht's": how the change of an exercise is found by counting up from the price to
// the payment, as the money table shows it after a wrong answer. A step says what it
// adds and lays its pieces, the fewest, largest first, into the learner's area.

struct Vorfuehrschritt {
    std::string Text;         // shown beside the table: "4,37 € + 3 ct = 4,40 €"
    std::string Satz;         // said to a screen reader: "4,37 € und 3 ct sind 4,40 €."
    std::vector<int> Stuecke; // the pieces to lay, indices into Nennwerte; none for a remark
    // read aloud, amounts as they are said: "4 Euro 37 und 3 Cent sind 4 Euro 40."
    std::string Gesprochen;
};

// The steps for an invoice and a payment in whole cents: when the payment has coins,
// first the remark where counting starts; then a step for each part of counting up; last
// the change. In the current language and amount form, amounts with two decimals.
std::vector<Vorfuehrschritt> SoGehts(long long rechnungCent, long long zahlungCent);

// An amount in whole cents with two decimals in the current form: "4,40 €", "€4.40".
std::string ZweistelligerBetrag(long long cent);
