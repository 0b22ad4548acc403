/*
 * Makes up exercise records from a seeded random source and stores them one by one. Each record
 * starts from the right change, which is then spoilt in some cases before it is judged.
 */
#include "lernstandfuellung.h"

#include <algorithm>

// Both lower bounds matter: a count of 0 does not divide by zero, and the step is at least 1 ms.
TUebungsgenerator::TUebungsgenerator(QString lernender, qint64 vonMs, qint64 bisMs, int anzahl,
                                     unsigned saat)
    : FLernender(std::move(lernender)), FVonMs(vonMs),
      FSchrittMs(std::max<qint64>(1, (bisMs - vonMs) / std::max(anzahl, 1))), FZufall(saat) {}

Uebungseintrag TUebungsgenerator::Naechste() {
    // The levels' invoice bounds in whole euros.
    static const int grenze[6] = {10, 20, 50, 100, 200, 1000};
    const auto wuerfel = [this](int n) { return static_cast<int>(FZufall() % n); };

    Uebungseintrag e = NeuerEintrag();
    e.Lernender = FLernender;
    // The jitter is at most half a step, so times keep rising: with a step of 1000, the first
    // record lies at 0 to 500 and the second at 1000 to 1500.
    e.ZeitMs = FVonMs + FSchrittMs * FNummer++ + wuerfel(static_cast<int>(FSchrittMs / 2 + 1));
    e.Level = 1 + wuerfel(6);
    e.RechnungCent = wuerfel(grenze[e.Level - 1] * 100);
    // The debtor pays with the next round sum above the invoice.
    const qint64 runde[] = {100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
    e.ZahlungCent = e.RechnungCent + 1;
    for (qint64 r : runde) {
        // Strictly greater, so 1234 cents are paid with 2000 and exactly 500 with 1000.
        if (r > e.RechnungCent) {
            e.ZahlungCent = r;
            break;
        }
    }
    if (e.ZahlungCent <= e.RechnungCent)
        e.ZahlungCent = (e.RechnungCent / 100000 + 1) * 100000;
    e.Gelegt = WenigsteStuecke(e.FaelligCent());
    // Of 100 throws, 6 add a piece, 6 remove one and 8 swap a euro if one lies there.
    const int wurf = wuerfel(100);
    if (wurf < 6) {
        e.Gelegt[wuerfel(AnzahlNennwerte)] += 1; // one piece too many
    } else if (wurf < 12) {
        for (int i = 0; i < AnzahlNennwerte; ++i) {
            if (e.Gelegt[i] > 0) {
                --e.Gelegt[i]; // one piece missing
                break;
            }
        }
    } else if (wurf < 20 && e.Gelegt[6] > 0) {
        e.Gelegt[6] -= 1; // one euro as two 50-cent coins: right, not the fewest
        e.Gelegt[5] += 2;
    }
    e.DauerMs = 4000 + wuerfel(56000);
    e.Art = static_cast<Legeart>(wuerfel(3));
    // Must follow the last change to Gelegt and precede Abgelehnt, which reads the verdict.
    Beurteile(e);
    e.Abgelehnt = e.Ergebnis == Urteil::Richtig && wuerfel(30) == 0;
    return e;
}

bool Fuelle(TLernstandSpeicher& speicher, TUebungsgenerator& generator, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        // Stops at the first failure; records stored before it are not taken back.
        if (speicher.Speichere(generator.Naechste()) != Speicherergebnis::Gespeichert)
            return false;
    }
    return true;
}
