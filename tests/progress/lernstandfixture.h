#pragma once

#include "../uebungszeile.h"
#include "lernstandspeicher.h"
#include "nennwerte.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

// A small record with known counts for the progress window's tests, laid
// around the Monday of a week ("this week"): Anna on Monday and Wednesday of
// the week, twice on the Tuesday of the week before and once four weeks
// before; Ben once on the Monday. With the Monday 10 June 2024 (summer time)
// and today Wednesday 12 June:
//
//  #  when              level  invoice/paid  laid                      verdict
//  1  Mo 10.6. 09:00    1      7,30 / 10     2E 50C 20C                right, fewest
//  2  Mo 10.6. 09:05    1      13,55 / 20    5E 1E 20C 20C             5 ct too little
//  3  Mo 10.6. 09:10    1      1,50 / 2      50C                       right, declined ("Nein")
//  4  Mo 10.6. 00:30    2      13,55 / 20    5E 1E 10C 10C 20C 5C      right, not the fewest
//                                                                      (22:30 UTC the day before)
//  5  Mi 12.6. 14:00    2      7,30 / 10     2E 1E 20C                 50 ct too much
//  6  Mi 12.6. 14:10    2      7,30 / 10     2E 1E 50C 20C             1 EUR too much
//  7  Di 4.6. 10:00     1      7,30 / 10     2E 50C 20C                right, fewest
//  8  Di 4.6. 10:05     1      7,30 / 10     2E 50C                    20 ct too little
//  9  Mo 13.5. 10:00    3      43,21 / 50    5E 1E 50C 20C 5C 2C 2C    right, fewest
// 10  Ben, Mo 10.6. 12:00, 1   7,30 / 10     2E                        70 ct too little
//
// Each exercise takes 10, 20, ... seconds as its number in the week (#1 10 s,
// #2 20 s, #3 5 s, #4 30 s, #5 40 s, #6 50 s), #7 12 s, #8 18 s, #9 15 s, #10 7 s.

namespace Lernstandfixture {

inline qint64 um(QDate tag, int stunde, int minute) {
    return QDateTime(tag, QTime(stunde, minute)).toMSecsSinceEpoch();
}

inline std::vector<Uebungszeile> Zeilen(QDate montag) {
    const QDate mi = montag.addDays(2);
    const QDate diDavor = montag.addDays(-6);
    const QDate frueher = montag.addDays(-28);
    return {
        {"Anna", um(montag, 9, 0), 1, 730, 1000, "2E 50C 20C", 10000, false},
        {"Anna", um(montag, 9, 5), 1, 1355, 2000, "5E 1E 20C 20C", 20000, false},
        {"Anna", um(montag, 9, 10), 1, 150, 200, "50C", 5000, true},
        {"Anna", um(montag, 0, 30), 2, 1355, 2000, "5E 1E 10C 10C 20C 5C", 30000, false},
        {"Anna", um(mi, 14, 0), 2, 730, 1000, "2E 1E 20C", 40000, false},
        {"Anna", um(mi, 14, 10), 2, 730, 1000, "2E 1E 50C 20C", 50000, false},
        {"Anna", um(diDavor, 10, 0), 1, 730, 1000, "2E 50C 20C", 12000, false},
        {"Anna", um(diDavor, 10, 5), 1, 730, 1000, "2E 50C", 18000, false},
        {"Anna", um(frueher, 10, 0), 3, 4321, 5000, "5E 1E 50C 20C 5C 2C 2C", 15000, false},
        {"Ben", um(montag, 12, 0), 1, 730, 1000, "2E", 7000, false},
    };
}

// Writes the record into `datei`; false when an exercise was not stored.
inline bool Schreibe(const QString& datei, QDate montag) {
    TLernstandSpeicher speicher(datei);
    for (const Uebungszeile& z : Zeilen(montag)) {
        const std::optional<Uebungseintrag> e = EintragAus(z);
        if (!e)
            qFatal("no denomination in %s", z.Gelegt);
        if (speicher.Speichere(*e) != Speicherergebnis::Gespeichert)
            return false;
    }
    return true;
}

} // namespace Lernstandfixture
