/*
 * Converts between an amount in cents and counts per denomination.
 */
#include "wenigstestuecke.h"

Stueckzahlen WenigsteStuecke(long long cent) {
    Stueckzahlen zahlen{};
    if (cent <= 0)
        return zahlen;
    // Largest first: 365 cents give one each of 2E, 1E, 50C, 10C and 5C. The final 1 cent step
    // leaves no remainder.
    for (int i = AnzahlNennwerte - 1; i >= 0; --i) {
        zahlen[i] = static_cast<int>(cent / Nennwerte[i].Cent);
        cent %= Nennwerte[i].Cent;
    }
    return zahlen;
}

long long AnzahlStuecke(const Stueckzahlen& zahlen) {
    long long n = 0;
    for (int z : zahlen)
        n += z;
    return n;
}

long long WertInCent(const Stueckzahlen& zahlen) {
    long long cent = 0;
    // Widened before multiplying, as 50000 times a large count can exceed int.
    for (int i = 0; i < AnzahlNennwerte; ++i)
        cent += static_cast<long long>(zahlen[i]) * Nennwerte[i].Cent;
    return cent;
}
