#pragma once

#include "klassenliste.h"
#include "lernstandabfrage.h"
#include "pgverbindung.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One learner's line of the teacher's class table over a span of time.
struct Klassenzeile {
    QString Name;
    qint64 Beurteilt = 0;            // exercises not declined
    qint64 Richtig = 0;              // right and not declined
    qint64 RichtigWenigste = 0;      // of them with as few pieces as can be
    qint64 ZuViel = 0;               // too much
    qint64 ZuWenig = 0;              // too little
    qint64 DauerSummeMs = 0;         // time of the exercises not declined
    std::optional<qint64> ZuletztMs; // the last exercise at all, UTC ms; none if never

    // The mean time of an exercise not declined, as the learner's own figures round it.
    qint64 MittlereDauerMs() const { return ::MittlereDauerMs(DauerSummeMs, Beurteilt); }
    friend bool operator==(const Klassenzeile&, const Klassenzeile&) = default;
};

// What the teacher's login asks of the class server; every value bound.

// Every learner of the class, with the counts of the exercises in [vonMs, bisMs),
// sorted as the user's locale sorts names; nullopt, with the reason in
// `fehler`, when the server cannot be asked.
std::optional<std::vector<Klassenzeile>> Klassentabelle(TPgVerbindung& lehrkraft,
                                                        const QString& klasse, qint64 vonMs,
                                                        qint64 bisMs, QString* fehler);

// Hands every exercise of the learner of the class to `nimm`, oldest first, one at a time,
// read a few thousand at a time. False, with the reason in `fehler`, when the server could
// not be asked; false without a reason when `nimm` returned false.
bool JedeUebungVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender,
                   const std::function<bool(const Uebungseintrag&)>& nimm, QString* fehler);

// Adds the classes and learners of an imported list, in one transaction;
// those already there stay as they are. The number of learners added, or
// nullopt with the server's reason in `fehler` (then nothing was added).
std::optional<int> ImportiereKlassenliste(TPgVerbindung& lehrkraft,
                                          const std::vector<Klassenmitglied>& mitglieder,
                                          QString* fehler);
