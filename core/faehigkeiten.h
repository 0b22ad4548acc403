#pragma once

#include "wenigstestuecke.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

// The steps of counting up from the price to the payment, as primary schools
// teach change ("ergänzen": 4,37 -> 4,40 -> 5,00), and what an exercise asks
// of them. Decided from the amounts alone, in whole cents.

enum class Faehigkeit {
    Cent,     // the cents up to the next ten cents (4,37 -> 4,40)
    Zehner,   // tens of cents up to the euro (4,40 -> 5,00)
    Euro,     // euros up to the next note, in coins (12,00 -> 15,00)
    Schein,   // notes up to the payment (a change of 5 euros or more)
    Rund,     // a payment with coins in it that make the change round (12,37 paid with 15,07)
    Wenigste, // the change with the fewest pieces (3 ct as 2 ct + 1 ct, not three 1 ct)
};
inline constexpr int AnzahlFaehigkeiten = 6;
inline constexpr std::array<Faehigkeit, AnzahlFaehigkeiten> AlleFaehigkeiten = {
    Faehigkeit::Cent,   Faehigkeit::Zehner, Faehigkeit::Euro,
    Faehigkeit::Schein, Faehigkeit::Rund,   Faehigkeit::Wenigste,
};

// The skill's place in the order above, and its bit in a set.
inline int Stelle(Faehigkeit f) {
    return static_cast<int>(f);
}

// A set of skills, one bit each in the order above.
using Faehigkeiten = std::bitset<AnzahlFaehigkeiten>;

inline Faehigkeiten Menge(std::initializer_list<Faehigkeit> liste) {
    Faehigkeiten m;
    for (Faehigkeit f : liste)
        m.set(Stelle(f));
    return m;
}

// One step of counting up: the skill it takes and the cents it adds.
struct Zaehlschritt {
    Faehigkeit Art;
    long long Cent;
    friend bool operator==(const Zaehlschritt&, const Zaehlschritt&) = default;
};

// The steps from the price up to the payment. Coins in the payment come off
// first: 12,37 paid with 15,07 counts up from 12,30 to 15,00. No steps when
// nothing is due back.
std::vector<Zaehlschritt> Hochzaehlen(long long rechnungCent, long long zahlungCent);

// The skills an exercise asks for: the kinds of its steps, Rund when the
// payment has cents, Wenigste when a step's fewest pieces hold a two (2 ct, 20 ct,
// 2 €, ...), the piece a child leaves out when it lays 3 ct as three 1 ct.
Faehigkeiten Gefragt(long long rechnungCent, long long zahlungCent);

// The skills a checked answer is put down to. A wrong change by where its
// difference lies: 1-9 cents off the cents step, 10-90 cents the tens, whole
// euros below five the euro step, fives of euros the notes, and Rund as well
// when the payment had cents and the difference has some. A right change laid
// with more pieces than the fewest is put down to Wenigste. Empty when all is right.
Faehigkeiten Fehlerquellen(long long rechnungCent, long long zahlungCent,
                           const Stueckzahlen& gelegt);

// The short stable key of a skill in files and the record ("cent", "zehner", ...).
const char* Schluessel(Faehigkeit f);
// The skill of a key, or false.
bool AusSchluessel(const std::string& schluessel, Faehigkeit& f);
// The skill's name in the current language ("Cent bis zum Zehner").
std::string Name(Faehigkeit f);
