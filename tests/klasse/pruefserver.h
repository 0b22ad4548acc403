#pragma once

#include "pgverbindung.h"

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test program's own (pruefserver.sh), on a Unix
// socket in a temporary folder, with the database "tamblo" set up by the
// admin's command and these logins: "postgres" (the admin and owner), "raum" and
// "raum2" (rooms' machines, tamblo_lernende), "lehrerin" and "lehrerin2" (teachers,
// tamblo_lehrkraft), "verwaltung" (the school's administration) and "passwortprobe"
// (a teacher whose password is "richtig", asked for on 127.0.0.1 only). Trust
// authentication otherwise: the socket's folder is root's and the postgres user's
// only. Stopped and removed with the object.
class TPruefServer {
public:
    // With a port, the server also takes TLS connections on 127.0.0.1 at that
    // port, with a certificate for 127.0.0.1 signed by a CA made for it (Ca());
    // `ohneTls` makes that port plain.
    explicit TPruefServer(int tlsPort = 0, bool ohneTls = false);
    ~TPruefServer();
    TPruefServer(const TPruefServer&) = delete;
    TPruefServer& operator=(const TPruefServer&) = delete;

    // Whether the server runs and the database is set up; Fehler() says why not.
    bool Bereit() const { return FBereit; }
    const QString& Fehler() const { return FFehler; }

    // The socket's folder, libpq's host.
    QString Ordner() const { return FOrdner.path(); }

    // The keyword/value pairs for one of the logins, on the Unix socket.
    TPgVerbindung::Parameter Als(const char* login, const char* datenbank = "tamblo") const;
    // The same over TCP to 127.0.0.1 with verify-full and the server's CA; only with a TLS
    // port.
    TPgVerbindung::Parameter UeberTls(const char* login) const;

    // The CA that signed the server's certificate; only with a TLS port.
    QString Ca() const { return FOrdner.filePath(QStringLiteral("ca.crt")); }
    int TlsPort() const { return FTlsPort; }
    // The port of its socket: the TLS port, or PostgreSQL's 5432.
    int Port() const { return FTlsPort > 0 ? FTlsPort : 5432; }

    // Stops and starts the server; the data stays. True when done.
    bool Stoppe();
    bool Starte();
    // Halts the server and every process of it with SIGSTOP, as a machine that hangs,
    // or lets it go on again with SIGCONT. True when a process was signalled.
    bool Anhalten(bool anhalten);

    // Sets PGHOST, PGPORT, PGDATABASE and PGUSER for processes started by the test.
    void Umgebung(const char* login) const;

    // A TCP port on 127.0.0.1 that nothing listens on just now.
    static int FreierPort();

private:
    bool skript(const char* befehl);

    QTemporaryDir FOrdner;
    int FTlsPort = 0;
    bool FOhneTls = false;
    bool FBereit = false;
    QString FFehler;
};
