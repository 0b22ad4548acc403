#pragma once

#include <string>

// What the trainer reads aloud to a child who cannot read yet: whole sentences in the
// current language, amounts as a voice says them ("4 Euro 37", never "4,37 €" read out
// sign by sign). Holds no state.

// An amount in whole cents as it is said: "4 Euro 37", "5 Euro", "37 Cent", "1 Euro 5".
std::string GesprochenerBetrag(long long cent);

// A new exercise: the invoice, the payment and what to do.
std::string AufgabeVorlesen(long long rechnungCent, long long zahlungCent);

// A piece of the denomination (an index into Nennwerte) laid into the change or taken
// back from it, and the change's new total: "2 Euro, jetzt 3 Euro 50".
std::string StueckVorlesen(int nennwert, bool gelegt, long long rueckgeldCent);

// The check's verdict: right, or how much too much or too little (laid minus due).
std::string UrteilVorlesen(long long differenzCent);
