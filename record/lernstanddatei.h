#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

// The record file on disk and one SQLite connection to it, for writing or for
// reading. Opening for writing makes the folder and the file (the user's
// alone: mode 0600, and so its -wal and -shm companions), checks the file,
// moves a damaged or foreign file aside under a dated name (never deletes
// one) and brings an older layout up to today's. Opening for reading changes
// nothing. What goes wrong ends in one message for the user (translated), taken
// once with NimmMeldung; nothing is printed or shown here, and nothing
// throws. Knows the layout only through lernstandschema.h; what is stored and
// asked belongs to TLernstandSpeicher and TLernstandAbfrage. An object and its
// connection belong to the thread that opens it. An existing record is opened,
// read and checked through SQLite only: a descriptor of our own, once closed,
// would drop the locks of every connection of the process to the file.

enum class Dateizweck {
    Schreiben,
    Lesen,
};

class TLernstandDatei {
public:
    enum class Zustand {
        Zu,    // not opened yet, or (reading) not openable just now
        Offen, // the connection is ready
        Aus,   // writing: the record is off for the rest of the run
    };

    // lernstand.sqlite in the application's writable data folder
    // (~/.local/share/tamblo/ for the application "tamblo", or below XDG_DATA_HOME).
    static QString StandardPfad();

    TLernstandDatei(QString pfad, Dateizweck zweck);
    ~TLernstandDatei();
    TLernstandDatei(const TLernstandDatei&) = delete;
    TLernstandDatei& operator=(const TLernstandDatei&) = delete;

    // Opens the file unless it is open already. Writing: true when the file
    // is ready; false turns the record off with a message, except when other
    // writers kept the file busy for five seconds (a message; the next call
    // tries again). Reading: false for
    // a missing file (no message), for a file of another layout or program,
    // or one that cannot be read (a message once); the next call tries again.
    bool Oeffne();

    Zustand Stand() const { return FZustand; }
    // Reading: whether the last Oeffne failed on a fault, not on a missing or empty file.
    bool LesenGescheitert() const { return FLesenGescheitert; }
    const QString& Pfad() const { return FPfad; }
    // The connection; open only while Stand() is Offen.
    QSqlDatabase Verbindung() const;

    // Closes the connection and turns the record off for the rest of the run,
    // leaving the message for the user. Statements on the connection must be
    // gone before.
    void Abschalten(const QString& meldung);

    // Runs `schritte` on the open connection inside one write transaction
    // (BEGIN IMMEDIATE ... COMMIT); false, with everything rolled back, when
    // the file is busy or beginning, a step or the commit fails.
    bool InTransaktion(const std::function<bool()>& schritte);

    // Leaves a message for the user while the record stays as it is.
    void Hinweise(const QString& meldung) { melde(meldung); }

    // The message for the user, once; empty when there is none.
    QString NimmMeldung();

    // The name as bound to a statement: a null QString would be bound as SQL NULL.
    static QString Name(const QString& lernender) {
        return lernender.isNull() ? QStringLiteral("") : lernender;
    }

    // The primary SQLite result code of an error (SQLITE_FULL is 13), or 0.
    static int SqliteCode(const QSqlError& fehler);

    // The message for an error that turned the record off while storing.
    QString MeldungFuer(const QSqlError& fehler) const;

private:
    enum class Pruefung { Bereit, Neu, Beschaedigt, Fremd, Neuer, Fehler };

    bool oeffneZumSchreiben();
    bool oeffneZumLesen();
    bool verbinde(bool nurLesen);
    void trenne();
    bool legeDateiAn();
    Pruefung pruefeInhalt();
    bool bringeAufStand();
    // False always: turns the record off for the error, or for "busy" marks
    // the attempt to be repeated.
    bool scheitere(const QSqlError& fehler);
    bool legeBeiseite(const QString& art, QString& neuerName);
    void schuetzeDateien();
    void melde(const QString& meldung);
    QString ordner() const;

    QString FPfad;
    Dateizweck FZweck;
    QString FVerbindung;
    Zustand FZustand = Zustand::Zu;
    QString FMeldung;
    bool FLesefehlerGemeldet = false;
    bool FLesenGescheitert = false;
    QSqlError FLetzterFehler;
};
