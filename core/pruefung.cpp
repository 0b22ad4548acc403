/*
 * Compares the change given with payment minus invoice and words the verdict. Amounts are rounded
 * before they are compared, since binary fractions could otherwise make equal sums differ.
 */
#include "pruefung.h"

#include "betrag.h"
#include "sprache.h"

#include <cmath>

namespace {
long double faellig(double r, double k) {
    return static_cast<long double>(k) - r;
}
} // namespace

bool RueckgeldStimmt(double g, double r, double k) {
    return RundeStellen(2, static_cast<long double>(g) + r - k) == 0;
}

// Invoice 6.35 and payment 10 make 3.65 due: 4 is too much and RueckgeldDifferenz gives 0.35,
// while 3.50 is too little and gives -0.15.
bool RueckgeldZuViel(double g, double r, double k) {
    return RundeStellen(2, g) > RundeStellen(2, faellig(r, k));
}

bool RueckgeldZuWenig(double g, double r, double k) {
    return RundeStellen(2, g) < RundeStellen(2, faellig(r, k));
}

double RueckgeldDifferenz(double g, double r, double k) {
    const double d = static_cast<double>(g - faellig(r, k));
    return static_cast<double>(RundeStellen(2, d));
}

std::string RichtigText() {
    return Uebersetze("Pruefung", "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?");
}

std::string ZuVielText(double differenz) {
    return Einsetzen(Uebersetze("Pruefung", "Rückgeld ist FALSCH! %1 zu viel!"),
                     {MitWaehrung(BetragText(differenz))});
}

// The difference is negative here; the wording already says which way, so the sign is dropped.
std::string ZuWenigText(double differenz) {
    return Einsetzen(Uebersetze("Pruefung", "Rückgeld ist FALSCH! %1 zu wenig!"),
                     {MitWaehrung(BetragText(std::fabs(differenz)))});
}
