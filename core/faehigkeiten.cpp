/*
 * Breaks the change of a purchase into the steps of counting up from price to payment, and names
 * the skill each step trains. Gefragt collects the skills an exercise asks for from these steps,
 * while Fehlerquellen reads the likely weak ones from the difference between the change due and
 * the change laid. Amounts are whole cents, and no state is kept between calls.
 */
#include "faehigkeiten.h"

#include "sprache.h"

#include <algorithm>

namespace {

// The cents from `stand` up to the next multiple of `schritt`, 0 when it is one.
long long bisZum(long long stand, long long schritt) {
    // Needs stand to be at least 0: for -3 and 10 the remainder would be -3 and the result 13.
    const long long rest = stand % schritt;
    return rest == 0 ? 0 : schritt - rest;
}

// Whether the fewest pieces of an amount hold a two (2 ct, 20 ct, 2 €, 20 €, 200 €):
// the pieces a child leaves out when it lays 3 ct as three 1 ct.
bool brauchtZweier(long long cent) {
    const Stueckzahlen z = WenigsteStuecke(cent);
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        int ziffer = Nennwerte[i].Cent;
        // Strips the zeros to reach the leading digit, 2000 to 2; a denomination of 0 would never
        // leave the loop.
        while (ziffer % 10 == 0)
            ziffer /= 10;
        if (z[i] > 0 && ziffer == 2)
            return true;
    }
    return false;
}

} // namespace

// For 1237 paid with 2000 the steps are 3 (to 1240), 60 (to 1300), 200 (to 1500) and 500, together
// 763. Each step starts from the stand the last one left, so their order is fixed.
std::vector<Zaehlschritt> Hochzaehlen(long long rechnungCent, long long zahlungCent) {
    std::vector<Zaehlschritt> schritte;
    if (rechnungCent < 0 || zahlungCent <= rechnungCent)
        return schritte;
    const long long muenzen = zahlungCent % 100;
    // Coins in the payment are taken off the price first: 1237 paid with 2037 counts from 1200,
    // giving 300 and 500.
    long long stand = rechnungCent - muenzen;
    long long rest = zahlungCent - rechnungCent;
    if (stand < 0) { // coins worth more than the price's cents: count from the price itself
        stand = rechnungCent;
    }
    const auto dazu = [&](Faehigkeit art, long long cent) {
        // A step never goes past the payment: from 1100 to 1300 the euro step would be 400 but
        // becomes 200.
        cent = std::min(cent, rest);
        if (cent <= 0)
            return;
        schritte.push_back({art, cent});
        stand += cent;
        rest -= cent;
    };
    dazu(Faehigkeit::Cent, bisZum(stand, 10));
    dazu(Faehigkeit::Zehner, bisZum(stand, 100));
    // Whole euros in coins: up to the next five, or what the notes leave over.
    dazu(Faehigkeit::Euro, stand % 500 != 0 ? bisZum(stand, 500) : rest % 500);
    // Takes all that remains, so the steps add up to the whole change.
    dazu(Faehigkeit::Schein, rest);
    return schritte;
}

Faehigkeiten Gefragt(long long rechnungCent, long long zahlungCent) {
    Faehigkeiten f;
    for (const Zaehlschritt& s : Hochzaehlen(rechnungCent, zahlungCent)) {
        f.set(Stelle(s.Art));
        // Asked for each step, not for the change as a whole.
        if (brauchtZweier(s.Cent))
            f.set(Stelle(Faehigkeit::Wenigste));
    }
    if (f.any() && zahlungCent % 100 != 0)
        f.set(Stelle(Faehigkeit::Rund));
    return f;
}

Faehigkeiten Fehlerquellen(long long rechnungCent, long long zahlungCent,
                           const Stueckzahlen& gelegt) {
    Faehigkeiten f;
    const long long faellig = zahlungCent - rechnungCent;
    const long long gegeben = WertInCent(gelegt);
    // With the right sum, only too many pieces can be at fault.
    if (gegeben == faellig) {
        if (AnzahlStuecke(gelegt) > AnzahlStuecke(WenigsteStuecke(faellig)))
            f.set(Stelle(Faehigkeit::Wenigste));
        return f;
    }
    // Too much and too little count alike. A difference of 763 sets Cent by its 3, Zehner by its
    // 6, Euro by 7 % 5 = 2 and Schein by the 500 it holds.
    const long long d = gegeben > faellig ? gegeben - faellig : faellig - gegeben;
    if (d % 10 != 0)
        f.set(Stelle(Faehigkeit::Cent));
    if (d / 10 % 10 != 0)
        f.set(Stelle(Faehigkeit::Zehner));
    if (d / 100 % 5 != 0)
        f.set(Stelle(Faehigkeit::Euro));
    if (d / 500 != 0)
        f.set(Stelle(Faehigkeit::Schein));
    if (d % 100 != 0 && zahlungCent % 100 != 0)
        f.set(Stelle(Faehigkeit::Rund));
    return f;
}

const char* Schluessel(Faehigkeit f) {
    switch (f) {
    case Faehigkeit::Cent:
        return "cent";
    case Faehigkeit::Zehner:
        return "zehner";
    case Faehigkeit::Euro:
        return "euro";
    case Faehigkeit::Schein:
        return "schein";
    case Faehigkeit::Rund:
        return "rund";
    case Faehigkeit::Wenigste:
        return "wenigste";
    }
    return "";
}

// Compares with what Schluessel returns, so a new skill needs its case there and a place in
// AlleFaehigkeiten. For an unknown key f stays as it was.
bool AusSchluessel(const std::string& schluessel, Faehigkeit& f) {
    for (Faehigkeit k : AlleFaehigkeiten) {
        if (schluessel == Schluessel(k)) {
            f = k;
            return true;
        }
    }
    return false;
}

std::string Name(Faehigkeit f) {
    switch (f) {
    case Faehigkeit::Cent:
        return Uebersetze("Faehigkeit", "Cent bis zum nächsten Zehner");
    case Faehigkeit::Zehner:
        return Uebersetze("Faehigkeit", "Zehner bis zum Euro");
    case Faehigkeit::Euro:
        return Uebersetze("Faehigkeit", "Euro bis zum nächsten Schein");
    case Faehigkeit::Schein:
        return Uebersetze("Faehigkeit", "Scheine bis zur Zahlung");
    case Faehigkeit::Rund:
        return Uebersetze("Faehigkeit", "Münzen, die das Rückgeld rund machen");
    case Faehigkeit::Wenigste:
        return Uebersetze("Faehigkeit", "Rückgeld mit den wenigsten Stücken");
    }
    return {};
}
