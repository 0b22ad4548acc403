/*
 * Runs a script for each step in the life of a private PostgreSQL server and builds the connection
 * parameters for reaching it. The constructor starts the server, creates the database, lets the
 * set-up command fill it and then adds the logins; the first step that fails leaves its message in
 * FFehler and FBereit false. The temporary folder ties it together, as the script's working place,
 * the socket's host and the parent of the data folder.
 */
#include "pruefserver.h"

#include "klassenschema.h"
#include "serveranhalten.h"

#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>

TPruefServer::TPruefServer(int tlsPort, bool ohneTls)
    : FOrdner(QStringLiteral("/tmp/tamblo-pg-XXXXXX")), FTlsPort(tlsPort), FOhneTls(ohneTls) {
    if (!FOrdner.isValid()) {
        FFehler = QStringLiteral("no temporary folder");
        return;
    }
    if (!skript("start"))
        return;
    // "tamblo" does not exist yet, so the first connection goes to the database "postgres".
    TPgVerbindung admin(Als("postgres", "postgres"));
    if (!admin.Verbinde() || !admin.Fuehre("CREATE DATABASE tamblo").Gut) {
        FFehler = QStringLiteral("CREATE DATABASE: ") + admin.LetzterFehler();
        return;
    }
    TPgVerbindung einrichter(Als("postgres"));
    QString fehler;
    // On a database just created only Angelegt counts as success; another result ends the
    // constructor.
    if (RichteKlassenraumEin(einrichter, &fehler) != Einrichtung::Angelegt) {
        FFehler = QStringLiteral("set-up: ") + fehler;
        return;
    }
    // IN ROLE needs the group roles to exist, so these statements come after the set-up.
    for (const char* sql : {"CREATE ROLE raum LOGIN IN ROLE tamblo_lernende",
                            "CREATE ROLE raum2 LOGIN IN ROLE tamblo_lernende",
                            "CREATE ROLE lehrerin LOGIN IN ROLE tamblo_lehrkraft",
                            "CREATE ROLE lehrerin2 LOGIN IN ROLE tamblo_lehrkraft",
                            "CREATE ROLE verwaltung LOGIN IN ROLE tamblo_verwaltung",
                            "CREATE ROLE passwortprobe LOGIN PASSWORD 'richtig'"
                            " IN ROLE tamblo_lehrkraft"}) {
        const PgAntwort a = einrichter.Fuehre(sql);
        if (!a.Gut) {
            FFehler = a.Fehler;
            return;
        }
    }
    FBereit = true;
}

// The body runs before the members are destroyed, so the script still finds the folder that
// QTemporaryDir then removes.
TPruefServer::~TPruefServer() {
    skript("weg");
}

bool TPruefServer::skript(const char* befehl) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (FTlsPort > 0) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRUEFSERVER_TLS_PORT"), QString::number(FTlsPort));
        if (FOhneTls)
            env.insert(QStringLiteral("PRUEFSERVER_OHNE_TLS"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral("bash"),
            {QStringLiteral(PRUEFSERVER_SKRIPT), QString::fromLatin1(befehl), FOrdner.path()});
    // Not starting, taking over two minutes, crashing and a non-zero status all count as failure,
    // with the script's merged output as the reason.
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
    if (FTlsPort > 0)
        p.emplace_back("port", QByteArray::number(FTlsPort));
    return p;
}

TPgVerbindung::Parameter TPruefServer::UeberTls(const char* login) const {
    return {{"host", "127.0.0.1"},      {"port", QByteArray::number(FTlsPort)},
            {"dbname", "tamblo"},       {"user", login},
            {"sslmode", "verify-full"}, {"sslrootcert", Ca().toUtf8()},
            {"connect_timeout", "5"}};
}

int TPruefServer::FreierPort() {
    QTcpServer frei;
    // Port 0 lets the system choose; 0 comes back when listening fails. The socket closes on
    // return, which frees the port for the caller.
    return frei.listen(QHostAddress::LocalHost, 0) ? frei.serverPort() : 0;
}

bool TPruefServer::Stoppe() {
    return skript("stop");
}

bool TPruefServer::Starte() {
    return skript("start");
}

void TPruefServer::Umgebung(const char* login) const {
    qputenv("PGHOST", FOrdner.path().toUtf8());
    // Set even without a TLS port, so that a PGPORT from outside cannot lead elsewhere.
    qputenv("PGPORT", QByteArray::number(Port()));
    qputenv("PGDATABASE", "tamblo");
    qputenv("PGUSER", login);
}

bool TPruefServer::Anhalten(bool anhalten) {
    return HalteServerAn(FOrdner.filePath(QStringLiteral("data")), anhalten);
}
