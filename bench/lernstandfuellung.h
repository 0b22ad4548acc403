#pragma once

#include "lernstandspeicher.h"

#include <QtGlobal>

#include <random>

// Exercises as a learner does them over the years, for filling a record file
// in the benchmarks: all six levels, mostly right, some wrong by a few cents
// or by a coin or note, a few right ones declined, laid by mouse or keys.
class TUebungsgenerator {
public:
    // `anzahl` exercises of `lernender`, spread evenly over [vonMs, bisMs).
    TUebungsgenerator(QString lernender, qint64 vonMs, qint64 bisMs, int anzahl,
                      unsigned saat = 20240611);

    // The next exercise, with a fresh id, judged and ready to store.
    Uebungseintrag Naechste();

private:
    QString FLernender;
    qint64 FVonMs;
    qint64 FSchrittMs;
    int FNummer = 0;
    std::mt19937 FZufall;
};

// Stores `anzahl` exercises of the generator; false at the first that is not stored.
bool Fuelle(TLernstandSpeicher& speicher, TUebungsgenerator& generator, int anzahl);
