#pragma once

#include "faehigkeiten.h"

#include <array>

// How well a learner has each skill: for each, an estimate of the share of
// right answers that forgets, an exponentially weighted moving average over the
// checked exercises that asked for the skill or were put down to it (each new
// answer weighs a fifth, the ones before fade by four fifths each time), and
// the spacing that brings a skill back.
//
// A skill the learner has not shown yet starts at 0.8: not known to sit, and not
// known to be weak either. It sits from 0.9 on, after three answers at least.
// Spacing: a missed skill rests one exercise and is due at the second after; one
// still being learned is due again at the next exercise after a right answer;
// one that sits comes back after a miss at doubling distances (2, 4, 8) while it
// is answered right, and no longer once the distance reaches 16.

struct Wissensmodell {
    double Anfang = 0.8;  // the estimate before the first answer
    double Gewicht = 0.2; // the weight of each new answer
    double Sitzt = 0.9;   // mastered from this estimate on
    int Mindestens = 3;   // and after this many answers
};
inline constexpr Wissensmodell Modell{};

struct Koennen {
    double Wahrscheinlichkeit = Modell.Anfang; // the estimated share of right answers
    int Richtig = 0;                           // exercises answered right in the skill
    int Falsch = 0;                            // and wrong
    // The spacing: the distance in exercises after the last answer, and the number of
    // the learner's exercise at which the skill is due again (0: at once).
    int Abstand = 0;
    long long Faellig = 0;
    // Whether the learner answered in the skill at all: before that, the estimate is only
    // its start.
    bool Geuebt() const { return Richtig + Falsch > 0; }
    friend bool operator==(const Koennen&, const Koennen&) = default;
};

struct Koennensstand {
    std::array<Koennen, AnzahlFaehigkeiten> Faehigkeit{};
    long long Uebungen = 0; // checked exercises counted so far
    friend bool operator==(const Koennensstand&, const Koennensstand&) = default;

    const Koennen& operator[](::Faehigkeit f) const { return Faehigkeit[Stelle(f)]; }
    Koennen& operator[](::Faehigkeit f) { return Faehigkeit[Stelle(f)]; }
};

// The estimate after one more answer in the skill.
double NachBeobachtung(double schaetzung, bool richtig, const Wissensmodell& modell = Modell);

// Whether the estimate counts the skill as mastered.
bool Sitzt(const Koennen& k, const Wissensmodell& modell = Modell);

// The distance from which a mastered skill, missed once, is no longer brought back,
// and the longest distance there is.
inline constexpr int Wiederholt = 16;
inline constexpr int LaengsterAbstand = 4096;

// A checked exercise counted into the estimate: every skill it asks for or is
// put down to is answered, wrong when put down to it; Wenigste only when the change
// was right, since a wrong change says nothing of the pieces. The exercise
// becomes the learner's next one.
void Zaehle(Koennensstand& stand, long long rechnungCent, long long zahlungCent,
            const Stueckzahlen& gelegt);

// Whether the skill is due at the learner's next exercise: its distance has passed,
// and it is still being learned, or it sits and was missed less than four right
// answers ago.
bool IstFaellig(const Koennensstand& stand, Faehigkeit f);
