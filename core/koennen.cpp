/*
 * Keeps a running estimate for each skill and decides when the skill comes back. Zaehle applies
 * one checked exercise at a time, so the result depends on their order. IstFaellig only reads the
 * estimate, count and distance that Zaehle left behind.
 */
#include "koennen.h"

#include <algorithm>

// From 0.8, a right answer gives 0.84 and a wrong one 0.64.
double NachBeobachtung(double schaetzung, bool richtig, const Wissensmodell& m) {
    return schaetzung + m.Gewicht * ((richtig ? 1.0 : 0.0) - schaetzung);
}

bool Sitzt(const Koennen& k, const Wissensmodell& m) {
    return k.Wahrscheinlichkeit >= m.Sitzt && k.Richtig + k.Falsch >= m.Mindestens;
}

void Zaehle(Koennensstand& stand, long long rechnungCent, long long zahlungCent,
            const Stueckzahlen& gelegt) {
    const Faehigkeiten fehler = Fehlerquellen(rechnungCent, zahlungCent, gelegt);
    Faehigkeiten gesehen = Gefragt(rechnungCent, zahlungCent) | fehler;
    if (WertInCent(gelegt) != zahlungCent - rechnungCent)
        gesehen.reset(Stelle(Faehigkeit::Wenigste));
    // With 5 exercises counted before, nummer is 5 and Uebungen becomes 6: distance 1 is due at
    // once, distance 2 skips one exercise.
    const long long nummer = stand.Uebungen++;
    for (Faehigkeit f : AlleFaehigkeiten) {
        if (!gesehen.test(Stelle(f)))
            continue;
        Koennen& k = stand[f];
        const bool richtig = !fehler.test(Stelle(f));
        // Read before the estimate moves, so that a skill which has just come to sit starts at
        // distance 2.
        const bool sassVorher = Sitzt(k);
        k.Wahrscheinlichkeit = NachBeobachtung(k.Wahrscheinlichkeit, richtig);
        if (!richtig) {
            ++k.Falsch;
            k.Abstand = 2;
        } else {
            ++k.Richtig;
            if (!Sitzt(k))
                k.Abstand = 1;
            else if (!sassVorher || k.Abstand < 2)
                k.Abstand = 2;
            else
                k.Abstand = std::min(2 * k.Abstand, LaengsterAbstand);
        }
        // Exercise `nummer` was just counted; the skill is due `Abstand` exercises later.
        k.Faellig = nummer + k.Abstand;
    }
}

bool IstFaellig(const Koennensstand& stand, Faehigkeit f) {
    const Koennen& k = stand[f];
    return k.Faellig <= stand.Uebungen && (!Sitzt(k) || k.Abstand < Wiederholt);
}
