#pragma once

#include "pgverbindung.h"

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test program's own (pruefserver.sh), on a Unix
// socket in a temporary folder, with the database "tamblo" set up by the
// admin's command and three logins: "postgres" (the admin), "raum" (granted
// tamblo_lernende, as a room's machines are) and "lehrerin" (granted
// tamblo_lehrkraft). Trust authentication: the socket's folder is root's and
// the postgres user's only. Stopped and removed with the object.
class TPruefServer {
public:
    // With a port, the server also takes TLS connections on 127.0.0.1 at that
    // port, with a certificate signed by a CA made for it (Ca()).
    explicit TPruefServer(int tlsPort = 0);
    ~TPruefServer();
    TPruefServer(const TPruefServer&) = delete;
    TPruefServer& operator=(const TPruefServer&) = delete;

    // Whether the server runs and the database is set up; Fehler() says why not.
    bool Bereit() const { return FBereit; }
    const QString& Fehler() const { return FFehler; }

    // The socket's folder, libpq's host.
    QString Ordner() const { return FOrdner.path(); }

    // The keyword/value pairs for one of the logins.
    TPgVerbindung::Parameter Als(const char* login, const char* datenbank = "tamblo") const;

    // The CA that signed the server's certificate; only with a TLS port.
    QString Ca() const { return FOrdner.filePath(QStringLiteral("ca.crt")); }
    int TlsPort() const { return FTlsPort; }

    // Stops and starts the server; the data stays. True when done.
    bool Stoppe();
    bool Starte();
    // Halts the server and every process of it with SIGSTOP, as a machine that hangs,
    // or lets it go on again with SIGCONT. True when a process was signalled.
    bool Anhalten(bool anhalten);

    // Sets PGHOST, PGDATABASE and PGUSER for processes started by the test.
    void Umgebung(const char* login) const;

private:
    bool skript(const char* befehl);

    QTemporaryDir FOrdner;
    int FTlsPort = 0;
    bool FBereit = false;
    QString FFehler;
};
