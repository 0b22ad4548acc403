/*
 * Packs piece counts per denomination into a compact blob and reads them back, refusing malformed
 * input.
 */
#include "stueckzahlblob.h"

#include <climits>

// Each count above zero becomes its index byte, then the count in groups of 7 bits, lowest first,
// with the high bit set while more follow: 300 at index 3 gives 03 AC 02.
QByteArray PackeStueckzahlen(const Stueckzahlen& zahlen) {
    // Empty but not null: a null array would be bound as SQL NULL.
    QByteArray blob("", 0);
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        if (zahlen[i] <= 0)
            continue;
        blob.append(static_cast<char>(i));
        unsigned int n = static_cast<unsigned int>(zahlen[i]);
        while (n >= 0x80) {
            blob.append(static_cast<char>((n & 0x7f) | 0x80));
            n >>= 7;
        }
        blob.append(static_cast<char>(n));
    }
    return blob;
}

// Indexes must rise, which rules out duplicates. An empty blob yields all zeros; on failure
// `zahlen` stays untouched.
bool EntpackeStueckzahlen(const QByteArray& blob, Stueckzahlen& zahlen) {
    Stueckzahlen gelesen{};
    int vorige = -1;
    qsizetype p = 0;
    while (p < blob.size()) {
        const int index = static_cast<unsigned char>(blob[p++]);
        if (index <= vorige || index >= AnzahlNennwerte)
            return false;
        vorige = index;
        unsigned long long n = 0;
        int schiebe = 0;
        for (;;) {
            // Allows five bytes at most, up to 35 bits, hence the wider type and the INT_MAX
            // check.
            if (p >= blob.size() || schiebe > 28)
                return false;
            const unsigned char b = static_cast<unsigned char>(blob[p++]);
            n |= static_cast<unsigned long long>(b & 0x7f) << schiebe;
            schiebe += 7;
            if (!(b & 0x80))
                break;
        }
        if (n == 0 || n > static_cast<unsigned long long>(INT_MAX))
            return false;
        gelesen[index] = static_cast<int>(n);
    }
    zahlen = gelesen;
    return true;
}
