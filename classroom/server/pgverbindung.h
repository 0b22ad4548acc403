#pragma once

#include "pgparameter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

// Why a connection or a question failed, as far as the program tells causes apart: each
// has its own sentence for the user (klassenmeldungen.h).
enum class Serverfehler {
    Keiner,
    NichtErreichbar,     // no answer: network, host, port, server down, time-out
    ZertifikatUnbekannt, // its certificate is not signed by a CA this machine trusts
    ZertifikatName,      // its certificate is for another name
    OhneTls,             // the server offers no TLS, and the connection asks for it
    KeinPasswort,        // a password is needed and none is known (no .pgpass line)
    FalschesPasswort,    // the password given was refused
    Abgewiesen,          // the server refused the login otherwise (pg_hba.conf, no such role)
    KeinRecht,           // a question this login may not ask (SQLSTATE 42501)
    SchemaAlt,           // the server's class record is older than this program
    SchemaNeu,           // ... newer
    Sonstiges,           // the server refused a question for another reason
};

// The cause of a failed connection from libpq's message (in English) and what it said of
// the password.
Serverfehler OrdneVerbindungsfehler(const QString& meldung, bool brauchtePasswort,
                                    bool nahmPasswort);

// The values of one statement, in the order of its $1, $2, ...: each goes to
// the server apart from the statement's text, so that no value, a name or
// anything else from outside, ever becomes part of SQL.
class TPgWerte {
public:
    TPgWerte& Text(const QString& text);
    TPgWerte& Zahl(qint64 zahl);
    TPgWerte& Wahr(bool wahr);
    // Bytes for a bytea parameter.
    TPgWerte& Bytes(const QByteArray& bytes);
    TPgWerte& Null();
    // A text[] parameter: each text one element, quoted as an array literal's element.
    TPgWerte& Texte(const QStringList& texte);

    const std::vector<std::optional<QByteArray>>& Liste() const { return FWerte; }

private:
    std::vector<std::optional<QByteArray>> FWerte;
};

// What the server answered to one statement.
struct PgAntwort {
    bool Gut = false;
    QString Fehler;   // the server's or libpq's message when not Gut
    QString SqlState; // the five-character SQLSTATE, empty when none came
    QString Hinweis;  // the server's hint, empty when none came
    int Betroffen = 0;
    // The rows, each value as PostgreSQL's text form; nullopt for NULL.
    std::vector<std::vector<std::optional<QByteArray>>> Zeilen;

    QString TextIn(std::size_t zeile, std::size_t spalte) const;
    qint64 ZahlIn(std::size_t zeile, std::size_t spalte) const;
    // A bytea value (PostgreSQL's hex text form) as its bytes.
    QByteArray BytesIn(std::size_t zeile, std::size_t spalte) const;
};

// One row of an answer read row by row (TPgVerbindung::JedeZeile), valid while the
// callback runs; the values as PostgreSQL's text form.
class TPgZeile {
public:
    explicit TPgZeile(const struct pg_result* ergebnis) : FErgebnis(ergebnis) {}
    bool IstNull(int spalte) const;
    QByteArrayView Roh(int spalte) const;
    QString Text(int spalte) const;
    qint64 Zahl(int spalte) const;
    // A bytea value (PostgreSQL's hex text form) as its bytes.
    QByteArray Bytes(int spalte) const;

private:
    const struct pg_result* FErgebnis;
};

// One connection to a PostgreSQL server through libpq, used on one thread.
// It is opened with keyword/value pairs (a libpq service name, the TLS mode,
// a database), never with a connection string pieced together from outside
// text; passwords stay in libpq's own files (.pgpass), never here. Nothing is
// printed; the last fault is kept as text.
class TPgVerbindung {
public:
    using Parameter = PgParameter;

    explicit TPgVerbindung(Parameter parameter);
    ~TPgVerbindung();
    TPgVerbindung(const TPgVerbindung&) = delete;
    TPgVerbindung& operator=(const TPgVerbindung&) = delete;

    // Connects unless connected; false with LetzterFehler() and LetzteArt() when the
    // server cannot be reached or refuses. libpq's own messages come in English, so that
    // their cause can be told (the server's own come in the server's language).
    bool Verbinde();
    bool IstVerbunden() const;
    void Trenne();

    // Runs one statement with its values.
    PgAntwort Fuehre(const char* sql, const TPgWerte& werte = {});

    // Runs one query and hands its rows to `zeile` one at a time as the server sends them,
    // so that a large answer never sits in memory whole and is read while the server still
    // writes it. `zeile` returning false stops it: the rest is cancelled. The answer without
    // rows: Gut, or the failure as Fuehre gives it.
    PgAntwort JedeZeile(const char* sql, const TPgWerte& werte,
                        const std::function<bool(const TPgZeile&)>& zeile);

    // The password as the SCRAM verifier the server keeps instead of it, made here, so that
    // the password itself never travels; empty when not connected or on failure.
    QByteArray Passwortform(const QString& login, const QByteArray& passwort);

    const QString& LetzterFehler() const { return FFehler; }
    Serverfehler LetzteArt() const { return FArt; }

private:
    PgAntwort NichtVerbunden();
    // Keeps a failed statement's message and what kind of failure it was.
    void MerkeFehler(const PgAntwort& antwort);

    Parameter FParameter;
    pg_conn* FVerbindung = nullptr;
    QString FFehler;
    Serverfehler FArt = Serverfehler::Keiner;
};
