#pragma once

#include "pgparameter.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct pg_conn;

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

    const std::vector<std::optional<QByteArray>>& Liste() const { return FWerte; }

private:
    std::vector<std::optional<QByteArray>> FWerte;
};

// What the server answered to one statement.
struct PgAntwort {
    bool Gut = false;
    QString Fehler;   // the server's or libpq's message when not Gut
    QString SqlState; // the five-character SQLSTATE, empty when none came
    int Betroffen = 0;
    // The rows, each value as PostgreSQL's text form; nullopt for NULL.
    std::vector<std::vector<std::optional<QByteArray>>> Zeilen;

    QString TextIn(std::size_t zeile, std::size_t spalte) const;
    qint64 ZahlIn(std::size_t zeile, std::size_t spalte) const;
    // A bytea value (PostgreSQL's hex text form) as its bytes.
    QByteArray BytesIn(std::size_t zeile, std::size_t spalte) const;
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

    // Connects unless connected; false with LetzterFehler() when the server
    // cannot be reached or refuses.
    bool Verbinde();
    bool IstVerbunden() const;
    void Trenne();

    // Runs one statement with its values.
    PgAntwort Fuehre(const char* sql, const TPgWerte& werte = {});

    const QString& LetzterFehler() const { return FFehler; }

private:
    Parameter FParameter;
    pg_conn* FVerbindung = nullptr;
    QString FFehler;
};
