#pragma once

#include "faehigkeiten.h"
#include "lernstanddatei.h"
#include "lernziel.h"
#include "uebungseintrag.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What a progress window asks of the learner's record: the learners, and for
// one learner and a span of time the exercises per day, the share of right
// answers per level, the kinds of error, the time taken and the use of the
// fewest pieces, beside the same figures for the span before; the last wrong
// exercises; every exercise for an export. Every figure is counted by SQLite
// over the learner's span (through the index on learner and time); no query
// loads all rows. Reads only: the file is never changed here, and a missing
// file is an empty record. Moving a damaged file aside and bringing an older
// layout up to date is TLernstandSpeicher's business; a window opens the
// store first (TLernstandSpeicher::Oeffne). Use an object on one thread only.
//
// Days and weeks are local (the process's time zone, as SQLite's
// 'localtime' sees it). A week begins on Monday and is named by that date.
//
// A right answer declined with "Nein" was not a judged exercise: the learner
// went on with the same exercise. It counts only as Abgelehnt in the figures
// per day and is kept in the export; every other figure leaves it out.

// [VonMs, BisMs), UTC milliseconds since 1970.
struct Zeitspanne {
    qint64 VonMs = 0;
    qint64 BisMs = 0;

    // The span of the same length that ends where this one begins.
    Zeitspanne Davor() const { return {VonMs - (BisMs - VonMs), VonMs}; }

    // From the start of local day `erster` to the end of local day `letzter`.
    static Zeitspanne LokaleTage(QDate erster, QDate letzter);
};

// How the share of right answers per level is grouped in time.
enum class Raster {
    Tag,
    Woche, // Monday to Sunday
};

struct Tageszahlen {
    QDate Tag;
    int Richtig = 0; // judged right; declined ones are not among them
    int ZuViel = 0;
    int ZuWenig = 0;
    int Abgelehnt = 0; // right, but declined with "Nein"
    friend bool operator==(const Tageszahlen&, const Tageszahlen&) = default;
};

struct Levelzahlen {
    QDate Beginn; // the day, or the Monday of the week
    int Level = 0;
    int Beurteilt = 0;
    int Richtig = 0;
    friend bool operator==(const Levelzahlen&, const Levelzahlen&) = default;
};

// How far a wrong change was off, in whole cents.
enum class Fehlergroesse {
    Cent1Bis9 = 0,
    Cent10Bis99 = 1,
    AbEinemEuro = 2,
};

struct Fehlerarten {
    std::array<int, 3> ZuWenig{}; // by Fehlergroesse
    std::array<int, 3> ZuViel{};
    friend bool operator==(const Fehlerarten&, const Fehlerarten&) = default;
};

// The mean time of `anzahl` exercises that took `summeMs` together, rounded to
// the millisecond; 0 for none.
qint64 MittlereDauerMs(qint64 summeMs, qint64 anzahl);

struct Kennzahlen {
    std::vector<Tageszahlen> ProTag;   // days with exercises, in order
    std::vector<Levelzahlen> ProLevel; // by Beginn, then level
    Fehlerarten Fehler;
    int Beurteilt = 0;       // judged exercises
    qint64 DauerSummeMs = 0; // their time, first picture to check
    int Richtig = 0;
    int RichtigMitWenigsten = 0; // right with as few pieces as WenigsteStuecke

    // The mean time of a judged exercise, rounded to the millisecond; 0 for none.
    qint64 MittlereDauerMs() const;

    friend bool operator==(const Kennzahlen&, const Kennzahlen&) = default;
};

struct Vergleich {
    Kennzahlen Jetzt;
    Kennzahlen Davor; // the span of the same length just before
};

class TLernstandAbfrage {
public:
    explicit TLernstandAbfrage(QString datei = TLernstandDatei::StandardPfad());
    ~TLernstandAbfrage();
    TLernstandAbfrage(const TLernstandAbfrage&) = delete;
    TLernstandAbfrage& operator=(const TLernstandAbfrage&) = delete;

    // Every answer is empty for a missing or empty file, and nullopt (false)
    // when the file cannot be read; NimmMeldung then says why, once.

    // The learners in the file, by name.
    std::optional<QStringList> Lernende();

    std::optional<Kennzahlen> Zahlen(const QString& lernender, Zeitspanne spanne,
                                     Raster raster = Raster::Woche);
    std::optional<Vergleich> ZahlenMitDavor(const QString& lernender, Zeitspanne spanne,
                                            Raster raster = Raster::Woche);

    // The last `anzahl` wrong exercises in the span, newest first.
    std::optional<std::vector<Uebungseintrag>> LetzteFehler(const QString& lernender,
                                                            Zeitspanne spanne, int anzahl);

    // Hands every exercise of the learner to `nimm`, oldest first, one at a
    // time. False when reading failed or `nimm` returned false.
    // The learner's aimed practice: the estimate of the skills and the choice of aimed
    // drawing (nothing answered and nobody chose, for a learner the record does not know).
    std::optional<Lernziel> LiesLernziel(const QString& lernender);
    // The learner's last exercises, newest first, that practised the skill: asked for it or
    // were put down to it; declined ones and repeats after "So geht's" left out.
    std::optional<std::vector<Uebungseintrag>> GeuebteUebungen(const QString& lernender,
                                                               Faehigkeit faehigkeit, int anzahl);
    bool JedeUebung(const QString& lernender,
                    const std::function<bool(const Uebungseintrag&)>& nimm);

    QString NimmMeldung() { return FDatei.NimmMeldung(); }

private:
    enum class Bereit { Ja, Leer, Fehler };
    Bereit bereit();
    // What a question answers: `leer` for a record with nothing in it yet, nothing when the
    // file cannot be read, else what `lesen` reads.
    template <typename T, typename F> std::optional<T> gelesen(T leer, F lesen) {
        switch (bereit()) {
        case Bereit::Leer:
            return leer;
        case Bereit::Fehler:
            return std::nullopt;
        case Bereit::Ja:
            break;
        }
        return lesen();
    }

    TLernstandDatei FDatei;
};
