#pragma once

#include "klassenliste.h"
#include "lernstandabfrage.h"
#include "pgverbindung.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the teacher's login asks of the class server; every value bound. The server shows
// her only the classes she teaches (klassenregeln.h).

// One learner's line of the teacher's class table over a span of days.
struct Klassenzeile {
    QString Klasse;
    QString Name;
    qint64 Beurteilt = 0;            // exercises not declined
    qint64 Richtig = 0;              // right and not declined
    qint64 RichtigWenigste = 0;      // of them with as few pieces as can be
    qint64 ZuViel = 0;               // too much
    qint64 ZuWenig = 0;              // too little
    qint64 DauerSummeMs = 0;         // time of the exercises not declined
    qint64 Unstimmig = 0;            // rows of the span that make no sense, counted nowhere
    std::optional<qint64> ZuletztMs; // the last exercise at all, UTC ms; none if never

    // The mean time of an exercise not declined, as the learner's own figures round it.
    qint64 MittlereDauerMs() const { return ::MittlereDauerMs(DauerSummeMs, Beurteilt); }
    friend bool operator==(const Klassenzeile&, const Klassenzeile&) = default;
};

// The classes the teacher teaches, sorted as the user's locale sorts; nullopt, with the
// reason in `fehler`, when the server cannot be asked.
std::optional<QStringList> MeineKlassen(TPgVerbindung& lehrkraft, QString* fehler);

// Every learner of the classes, with the counts of the exercises of the days from `erster`
// to `letzter` (both included, days of the school's time zone; invalid dates for every
// day), read from the server's sums, sorted by class and name as the user's locale sorts;
// nullopt, with the reason in `fehler`, when the server cannot be asked.
std::optional<std::vector<Klassenzeile>> Klassentabelle(TPgVerbindung& lehrkraft,
                                                        const QStringList& klassen, QDate erster,
                                                        QDate letzter, QString* fehler);

// Hands every exercise of the learner of the class to `nimm`, oldest first, one at a time,
// as the server sends them. A row that makes no sense (IstStimmig) is passed over
// and counted in `uebersprungen`. False, with the reason in `fehler`, when the server
// could not be asked; false without a reason when `nimm` returned false.
bool JedeUebungVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender,
                   const std::function<bool(const Uebungseintrag&)>& nimm, qint64* uebersprungen,
                   QString* fehler);

// The same for each learner of the list, in its order, `nimm` hearing the learner's index:
// the server reads the class's exercises in one pass and sorts them once.
bool JedeUebungVonAllen(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                        const std::function<bool(std::size_t, const Uebungseintrag&)>& nimm,
                        qint64* uebersprungen, QString* fehler);

// How many exercises the server holds of the learner; -1 when it cannot be asked.
qint64 UebungenVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender);

// Deletes the learner with every exercise and sum of hers, in one transaction. The number
// of exercises deleted, or nullopt with the reason in `fehler` (then nothing went).
std::optional<qint64> LoescheLernende(TPgVerbindung& lehrkraft, const QString& klasse,
                                      const QString& lernender, QString* fehler);

// The exercises the server refused from the rooms of the teacher's classes.
struct Abweisungszeile {
    QString Raum;
    QString Rechner;
    QString Grund;
    qint64 Anzahl = 0;
};
std::optional<std::vector<Abweisungszeile>> AbweisungenMeinerKlassen(TPgVerbindung& lehrkraft,
                                                                     QString* fehler);
