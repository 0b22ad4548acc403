#pragma once

#include <string>

// Judges the learner's change G against the invoice R and the payment K.
// All sums are formed in extended precision and rounded to whole cents,
// half away from zero. The dialogs and counters belong to the main window.

// "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?" in the current language.
std::string RichtigText();

bool RueckgeldStimmt(double g, double r, double k);
bool RueckgeldZuViel(double g, double r, double k);
bool RueckgeldZuWenig(double g, double r, double k);

// G - (K - R), rounded to whole cents.
double RueckgeldDifferenz(double g, double r, double k);

// "Rückgeld ist FALSCH! 0,5 € zu viel!" and "... € zu wenig!" (no sign).
std::string ZuVielText(double differenz);
std::string ZuWenigText(double differenz);
