#pragma once

#include "koennenzeilen.h"
#include "lernstanddatei.h"
#include "lernstandschreiber.h"
#include "lernziel.h"
#include "uebungseintrag.h"

#include <QSqlQuery>
#include <QString>

#include <optional>
#include <vector>

// Stores every checked exercise in the learner's record, a SQLite file of
// the user's own (by default lernstand.sqlite in the application's data
// folder, ~/.local/share/tamblo/ unless XDG_DATA_HOME says otherwise). The
// file is opened only when the first exercise is stored, so that starting the
// trainer costs nothing. Each exercise is one transaction of its own: once
// Speichere returns Gespeichert, the exercise survives a killed process.
// Several objects, in this process or in others, may write the same file at
// once. A fault never reaches the caller as an exception: a file that cannot
// be written turns the record off for the rest of the run, and storing then
// returns at once; NimmMeldung gives the one message for the user.
// Showing it is the caller's business. Use an object on one thread only.

enum class Speicherergebnis {
    Gespeichert,    // committed to the file
    Ungueltig,      // the entry is not IstStimmig, or its id is stored already; nothing stored
    Belegt,         // another program held the file; nothing stored, the record stays on
    Fehlgeschlagen, // this call found the file unusable; the record is off now, with a message
    Aus,            // the record was off already; nothing was tried
};

// The same as the trainer sees it: only a busy file is worth another try.
Schreibergebnis AlsSchreibergebnis(Speicherergebnis e);

class TLernstandSpeicher {
public:
    // lernstand.sqlite in the application's writable data folder.
    static QString StandardDatei();

    explicit TLernstandSpeicher(QString datei = StandardDatei());
    ~TLernstandSpeicher();
    TLernstandSpeicher(const TLernstandSpeicher&) = delete;
    TLernstandSpeicher& operator=(const TLernstandSpeicher&) = delete;

    // Opens the file now (storing does it by itself). False when the record is off.
    bool Oeffne();

    // What a reader (the progress window, the CSV on the terminal) does before it reads: the
    // file is opened read-only, and only one that does not read (damaged, another program's, of
    // an older layout) is opened for writing, so that it is moved aside or brought up to date.
    // A reader's connection can neither checkpoint nor delete the -wal and -shm files that a
    // trainer writes through. A missing file stays missing. The message for the user, or empty.
    static QString PruefeFuerLeser(const QString& datei);

    Speicherergebnis Speichere(const Uebungseintrag& eintrag);
    // Stores all of them in one transaction, or none: Ungueltig when one is
    // not IstStimmig or its id is stored already.
    Speicherergebnis SpeichereAlle(const std::vector<Uebungseintrag>& eintraege);

    // From now on each stored exercise also goes into the outbox for the
    // class server, in its own transaction, with the class its learner was
    // chosen from (klassenraum.h). An empty class ends that.
    void SchreibeInAusgang(const QString& klasse) { FAusgangKlasse = klasse; }

    // The learner's aimed practice as stored (an estimate of nothing answered for a
    // learner the record does not know); nullopt when the file cannot be read now.
    std::optional<Lernziel> LiesLernziel(const QString& lernender);
    // Keeps the choice of aimed drawing for the learner (nullopt: nobody chose), in a
    // transaction of its own. False when it could not be kept.
    bool SetzeGezielt(const QString& lernender, std::optional<bool> gezielt);
    // The same for reading aloud by itself.
    bool SetzeVorlesen(const QString& lernender, std::optional<bool> vorlesen);

    // Deletes everything stored of the learner, in one transaction. True when
    // the learner is gone (or was never there).
    bool LoescheLernenden(const QString& lernender);

    // Whether the record is off for the rest of the run.
    bool IstAus() const { return FDatei.Stand() == TLernstandDatei::Zustand::Aus; }

    // The message for the user, once; empty when there is none.
    QString NimmMeldung() { return FDatei.NimmMeldung(); }

    const QString& Datei() const { return FDatei.Pfad(); }

private:
    bool bereite();
    // One exercise inside the open transaction; an invalid error when it went in.
    QSqlError schreibe(const Uebungseintrag& e);
    bool legeInAusgang();
    // The exercise counted into its learner's estimate, inside the open transaction.
    bool zaehle(const Uebungseintrag& e);
    bool setzeWahl(const QString& lernender, TKoennenZeilen::Wahl wahl, std::optional<bool> an);
    Speicherergebnis scheitere(const QSqlError& fehler);

    TLernstandDatei FDatei;
    // Prepared once, after opening; gone before the connection closes.
    std::optional<QSqlQuery> FBeginne, FBestaetige, FVerwerfe, FLernender, FUebung, FAusgang;
    std::optional<TKoennenZeilen> FKoennen;
    QString FAusgangKlasse;
    bool FBelegtGemeldet = false;
};
