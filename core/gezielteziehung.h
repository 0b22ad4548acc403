#pragma once

#include "generator.h"
#include "koennen.h"
#include "zufall.h"

#include <optional>

// Drawing an exercise, plain or aimed at the learner's weak skills. Aimed, it
// draws several candidates by the plain drawing from the same random source and
// takes the one that best asks for the learner's weakest skill not yet mastered;
// so every exercise is one the plain drawing could give.

// One exercise as the plain drawing gives it: the invoice, then the payment rule.
struct Aufgabe {
    ::Rechnung Rechnung;
    int Regel = 0; // the payment rule, 0 ... 7
    ::Zahlung Zahlung;
};
Aufgabe ZieheAufgabe(Zufall& zufall, int grenze);

inline constexpr int Kandidaten = 12;

struct GezogeneAufgabe {
    ::Aufgabe Aufgabe;
    std::optional<Faehigkeit> Ziel; // the skill it was aimed at; none for a plain draw
};

// The skill to aim at: the weakest one not yet mastered, when it is due (none while it
// rests after a miss); once everything sits, the weakest that comes back after a miss.
std::optional<Faehigkeit> Ziel(const Koennensstand& stand);

class GezielteZiehung {
public:
    // The next exercise for a learner whose estimate is `stand`. Without one, when
    // there is nothing to aim at, and after two aimed exercises in a row, exactly the
    // plain drawing with one candidate.
    GezogeneAufgabe Ziehe(Zufall& zufall, int grenze, const Koennensstand* stand);

private:
    int FGezieltInFolge = 0;
};
