// Connections as a school's machines make them, to servers of the test's own on 127.0.0.1:
// verify-full with the school's CA is encrypted; an unknown CA, a missing CA file, a
// certificate for another name, a server without TLS, a missing or wrong password, a login
// the server does not know and a port where nobody listens each end in a cause of its own,
// with a sentence of its own, before any exercise leaves the machine.
#include "klassenmeldungen.h"
#include "klassenraum.h"
#include "klassentest.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool schreibe(const QString& pfad, const QString& inhalt, QFile::Permissions rechte) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt.toUtf8()) < 0)
        return false;
    f.close();
    return f.setPermissions(rechte);
}

} // namespace

TEST(KlasseTls, JedeUrsacheMitEigenemSatz) {
    const int port = TPruefServer::FreierPort();
    TPruefServer tls(port);
    ASSERT_TRUE(tls.Bereit()) << qPrintable(tls.Fehler());
    const int ohneTls = TPruefServer::FreierPort();
    TPruefServer klartext(ohneTls, true);
    ASSERT_TRUE(klartext.Bereit()) << qPrintable(klartext.Fehler());
    const int niemand = TPruefServer::FreierPort();

    QTemporaryDir ordner;
    // Another CA, made like the school's but not the one that signed.
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=Fremd", "-keyout", ordner.filePath(QStringLiteral("fremd.key")), "-out",
                   ordner.filePath(QStringLiteral("fremd.crt"))});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAll().constData();

    const QString ca = tls.Ca();
    const QString dienste = ordner.filePath(QStringLiteral("pg_service.conf"));
    // host, port, user, sslrootcert of each service.
    const struct {
        const char* Dienst;
        const char* Host;
        int Port;
        const char* Login;
        QString Wurzel;
        Serverfehler Erwartet;
    } faelle[] = {
        {"schule", "127.0.0.1", port, "raum", ca, Serverfehler::Keiner},
        {"fremdeca", "127.0.0.1", port, "raum", ordner.filePath(QStringLiteral("fremd.crt")),
         Serverfehler::ZertifikatUnbekannt},
        {"ohneca", "127.0.0.1", port, "raum", ordner.filePath(QStringLiteral("fehlt.crt")),
         Serverfehler::ZertifikatUnbekannt},
        {"andername", "localhost", port, "raum", ca, Serverfehler::ZertifikatName},
        {"klartext", "127.0.0.1", ohneTls, "raum", ca, Serverfehler::OhneTls},
        {"passwortfehlt", "127.0.0.1", port, "passwortprobe", ca, Serverfehler::KeinPasswort},
        {"passwortfalsch", "127.0.0.1", port, "passwortprobe", ca, Serverfehler::FalschesPasswort},
        {"passwortrichtig", "127.0.0.1", port, "passwortprobe", ca, Serverfehler::Keiner},
        {"unbekannt", "127.0.0.1", port, "gibt_es_nicht", ca, Serverfehler::Abgewiesen},
        {"niemand", "127.0.0.1", niemand, "raum", ca, Serverfehler::NichtErreichbar},
    };
    QString inhalt;
    for (const auto& f : faelle)
        inhalt +=
            QStringLiteral("[%1]\nhost=%2\nport=%3\ndbname=tamblo\nuser=%4\nsslrootcert=%5\n\n")
                .arg(QLatin1String(f.Dienst), QLatin1String(f.Host))
                .arg(f.Port)
                .arg(QLatin1String(f.Login), f.Wurzel);
    ASSERT_TRUE(schreibe(dienste, inhalt, QFile::ReadOwner | QFile::WriteOwner));
    // The passwords, as libpq finds them in .pgpass: none for one service, a wrong one for
    // the next, the right one for the third; each service gets the file it needs.
    const QString falsch = ordner.filePath(QStringLiteral("falsch.pgpass"));
    const QString richtig = ordner.filePath(QStringLiteral("richtig.pgpass"));
    ASSERT_TRUE(schreibe(falsch, QStringLiteral("*:*:*:passwortprobe:falsch\n"),
                         QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(schreibe(richtig, QStringLiteral("*:*:*:passwortprobe:richtig\n"),
                         QFile::ReadOwner | QFile::WriteOwner));
    qputenv("PGSERVICEFILE", dienste.toUtf8());

    QSet<QString> saetze;
    for (const auto& f : faelle) {
        const QString dienst = QString::fromLatin1(f.Dienst);
        qputenv("PGPASSFILE", (dienst == QLatin1String("passwortfalsch") ? falsch
                               : dienst == QLatin1String("passwortrichtig")
                                   ? richtig
                                   : ordner.filePath(QStringLiteral("keine")))
                                  .toUtf8());
        Klassenraum raum;
        raum.Dienst = dienst;
        ASSERT_EQ(raum.Tls, QStringLiteral("verify-full"));
        TPgVerbindung v(raum.Verbindungsparameter());
        const bool verbunden = v.Verbinde();
        EXPECT_EQ(verbunden, f.Erwartet == Serverfehler::Keiner)
            << f.Dienst << ": " << qPrintable(v.LetzterFehler());
        EXPECT_EQ(v.LetzteArt(), f.Erwartet) << f.Dienst << ": " << qPrintable(v.LetzterFehler());
        if (verbunden) {
            const PgAntwort ssl =
                v.Fuehre("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
            ASSERT_TRUE(ssl.Gut) << qPrintable(ssl.Fehler);
            EXPECT_EQ(ssl.TextIn(0, 0), QStringLiteral("t")) << f.Dienst;
            continue;
        }
        const QString satz = ServerMeldung(v);
        EXPECT_TRUE(satz.startsWith(ServerfehlerText(f.Erwartet))) << qPrintable(satz);
        saetze.insert(ServerfehlerText(f.Erwartet));
    }
    // Seven causes, seven sentences.
    EXPECT_EQ(saetze.size(), 7);
    qunsetenv("PGSERVICEFILE");
    qunsetenv("PGPASSFILE");
}

// Every cause the program tells apart has a sentence of its own.
TEST(KlasseTls, JedeUrsacheEinAndererSatz) {
    QSet<QString> saetze;
    const Serverfehler alle[] = {
        Serverfehler::NichtErreichbar, Serverfehler::ZertifikatUnbekannt,
        Serverfehler::ZertifikatName,  Serverfehler::OhneTls,
        Serverfehler::KeinPasswort,    Serverfehler::FalschesPasswort,
        Serverfehler::Abgewiesen,      Serverfehler::KeinRecht,
        Serverfehler::SchemaAlt,       Serverfehler::SchemaNeu,
        Serverfehler::Sonstiges,
    };
    for (Serverfehler f : alle) {
        EXPECT_FALSE(ServerfehlerText(f).isEmpty());
        saetze.insert(ServerfehlerText(f));
    }
    EXPECT_EQ(saetze.size(), static_cast<qsizetype>(std::size(alle)));
    EXPECT_TRUE(ServerfehlerText(Serverfehler::Keiner).isEmpty());
}

// libpq's words, as it writes them in English, for each cause.
TEST(KlasseTls, LibpqsWorteEingeordnet) {
    const struct {
        const char* Meldung;
        bool Brauchte, Nahm;
        Serverfehler Art;
    } faelle[] = {
        {"connection to server at \"127.0.0.1\", port 5432 failed: Connection refused", false,
         false, Serverfehler::NichtErreichbar},
        {"could not translate host name \"schule\" to address: Name or service not known", false,
         false, Serverfehler::NichtErreichbar},
        {"connection to server at \"10.0.0.1\", port 5432 failed: timeout expired", false, false,
         Serverfehler::NichtErreichbar},
        {"connection to server at \"127.0.0.1\", port 5432 failed: SSL error: certificate verify"
         " failed",
         false, false, Serverfehler::ZertifikatUnbekannt},
        {"connection to server at \"localhost\" (127.0.0.1), port 5432 failed: server certificate"
         " for \"127.0.0.1\" does not match host name \"localhost\"",
         false, false, Serverfehler::ZertifikatName},
        {"server does not support SSL, but SSL was required", false, false, Serverfehler::OhneTls},
        {"fe_sendauth: no password supplied", true, false, Serverfehler::KeinPasswort},
        {"FATAL:  Passwort-Authentifizierung für Benutzer »x« fehlgeschlagen", false, true,
         Serverfehler::FalschesPasswort},
        {"FATAL:  no pg_hba.conf entry for host \"10.1.1.1\"", false, false,
         Serverfehler::Abgewiesen},
        {"FATALE:  il ruolo \"x\" non esiste", false, false, Serverfehler::Abgewiesen},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(OrdneVerbindungsfehler(QString::fromUtf8(f.Meldung), f.Brauchte, f.Nahm), f.Art)
            << f.Meldung;
}
