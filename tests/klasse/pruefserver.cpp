/*
 * Runs a PostgreSQL server for one test program by calling a bash script with a command word and
 * the temporary folder, and hands out the parameters to connect to it. The constructor starts the
 * server, creates the database, sets it up and adds the logins. The first step that fails leaves
 * its text in FFehler and FBereit false, so Bereit() has to be asked before connecting.
 */
#include "pruefserver.h"

#include "klassenschema.h"
#include "serveranhalten.h"

#include <QProcess>

TPruefServer::TPruefServer(int tlsPort)
    : FOrdner(QStringLiteral("/tmp/tamblo-pg-XXXXXX")), FTlsPort(tlsPort) {
    if (!FOrdner.isValid()) {
        FFehler = QStringLiteral("no temporary folder");
        return;
    }
    if (!skript("start"))
        return;
    // CREATE DATABASE has to come from a connection to another database, as "tamblo" does not
    // exist yet.
    TPgVerbindung admin(Als("postgres", "postgres"));
    if (!admin.Verbinde() || !admin.Fuehre("CREATE DATABASE tamblo").Gut) {
        FFehler = QStringLiteral("CREATE DATABASE: ") + admin.LetzterFehler();
        return;
    }
    TPgVerbindung einrichter(Als("postgres"));
    QString fehler;
    if (RichteKlassenraumEin(einrichter, &fehler) != Einrichtung::Angelegt) {
        FFehler = QStringLiteral("set-up: ") + fehler;
        return;
    }
    // IN ROLE fails unless the group role exists, so these statements run after the set-up.
    for (const char* sql : {"CREATE ROLE raum LOGIN IN ROLE tamblo_lernende",
                            "CREATE ROLE lehrerin LOGIN IN ROLE tamblo_lehrkraft"}) {
        const PgAntwort a = einrichter.Fuehre(sql);
        if (!a.Gut) {
            FFehler = a.Fehler;
            return;
        }
    }
    FBereit = true;
}

TPruefServer::~TPruefServer() {
    // Runs before the members are destroyed, so the script still finds the folder.
    skript("weg");
}

bool TPruefServer::skript(const char* befehl) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (FTlsPort > 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRUEFSERVER_TLS_PORT"), QString::number(FTlsPort));
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral("bash"),
            {QStringLiteral(PRUEFSERVER_SKRIPT), QString::fromLatin1(befehl), FOrdner.path()});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        FFehler = QStringLiteral("pruefserver.sh %1: %2")
                      .arg(QString::fromLatin1(befehl), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

TPgVerbindung::Parameter TPruefServer::Als(const char* login, const char* datenbank) const {
    TPgVerbindung::Parameter p = {{"host", FOrdner.path().toUtf8()},
                                  {"dbname", datenbank},
                                  {"user", login},
                                  {"connect_timeout", "5"}};
    // libpq makes the port part of the socket's file name, so connections over the socket need it
    // too.
    if (FTlsPort > 0)
        p.emplace_back("port", QByteArray::number(FTlsPort));
    return p;
}

bool TPruefServer::Stoppe() {
    return skript("stop");
}

bool TPruefServer::Starte() {
    return skript("start");
}

void TPruefServer::Umgebung(const char* login) const {
    qputenv("PGHOST", FOrdner.path().toUtf8());
    qputenv("PGDATABASE", "tamblo");
    qputenv("PGUSER", login);
}

bool TPruefServer::Anhalten(bool anhalten) {
    return HalteServerAn(FOrdner.filePath(QStringLiteral("data")), anhalten);
}
