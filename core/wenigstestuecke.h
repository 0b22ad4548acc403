#pragma once

#include "nennwerte.h"

#include <array>

// The fewest pieces that make an amount of whole cents, as counts per
// denomination (an index into Nennwerte: 1 cent first, 500 euros last), and
// how many pieces such counts hold. Says nothing about which pieces a learner
// laid or whether they were right; judging is pruefung.h's business.

using Stueckzahlen = std::array<int, AnzahlNennwerte>;

// The counts that make the amount with the fewest pieces. The euro series is
// canonical: taking the largest denomination that fits, again and again, never
// needs more pieces than any other way. A negative amount gives no pieces.
Stueckzahlen WenigsteStuecke(long long cent);

// The number of pieces the counts hold.
long long AnzahlStuecke(const Stueckzahlen& zahlen);

// What the counts are worth in whole cents.
long long WertInCent(const Stueckzahlen& zahlen);
