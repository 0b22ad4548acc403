// tamblo-klassenraum-einrichten: makes or brings up to date the class record on
// the school's PostgreSQL server, with its two roles. Run by the school's admin
// as the database's owner; the connection comes from libpq's own settings (a
// service, PGHOST, PGDATABASE, .pgpass), never a password on the command line.
#include "klassenschema.h"
#include "tamblo_version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Writes one line in the encoding of the user's locale. The converted bytes are a temporary that
// lives until fputs has returned, so the pointer into them stays valid for the call.
void schreibe(std::FILE* ziel, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fputc('\n', ziel);
}

const char* const Hilfe =
    "Aufruf: tamblo-klassenraum-einrichten [--dienst NAME] [--datenbank NAME] [--tls ART]\n"
    "\n"
    "Legt auf dem PostgreSQL-Server der Schule das Klassen-Lernstandsbuch von Tamblo an\n"
    "oder bringt es auf den Stand dieses Programms, mit den Rollen tamblo_lernende\n"
    "(darf Übungen eintragen und die Klassenlisten lesen) und tamblo_lehrkraft (liest\n"
    "alles, pflegt die Klassenlisten). Mehrmals aufgerufen, ändert es nichts weiter.\n"
    "\n"
    "  --dienst NAME     Dienst aus pg_service.conf (sonst PGSERVICE, PGHOST usw.)\n"
    "  --datenbank NAME  Datenbank (sonst die des Dienstes oder PGDATABASE)\n"
    "  --tls ART         sslmode von libpq, etwa verify-full\n"
    "  --version         Version zeigen\n"
    "  --help            diese Hilfe\n"
    "\n"
    "Passwörter stehen nur in ~/.pgpass (Modus 0600), nie auf der Befehlszeile.\n"
    "Danach den Anmelderollen die Rollen geben, etwa:\n"
    "  GRANT tamblo_lernende TO raum12;  GRANT tamblo_lehrkraft TO frau_weber;\n";

} // namespace

// Turns the options into libpq keywords, runs the setup once and reports by exit code: 0 when the
// record is made or already there, 1 when the setup failed or the server's record is newer, 2 for
// a wrong command line. With code 2 no connection has been tried yet.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    TPgVerbindung::Parameter parameter;
    // Options are taken strictly from left to right: --help or --version ends the program when it
    // is reached, but a wrong option before it ends the program first with code 2.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(Hilfe, stdout);
            return 0;
        }
        if (a == QLatin1String("--version")) {
            std::printf("tamblo-klassenraum-einrichten %s\n", TambloVersion);
            return 0;
        }
        const char* schluessel = a == QLatin1String("--dienst")      ? "service"
                                 : a == QLatin1String("--datenbank") ? "dbname"
                                 : a == QLatin1String("--tls")       ? "sslmode"
                                                                     : nullptr;
        // Catches an unknown option and a known one without a value. With "--tls" alone, i is 0
        // and the size 1, so i + 1 >= 1 holds and args[++i] below is not reached past the end.
        if (!schluessel || i + 1 >= args.size()) {
            schreibe(stderr, QStringLiteral("tamblo-klassenraum-einrichten: unbekannte oder "
                                            "unvollständige Angabe: %1 (--help zeigt die Hilfe)")
                                 .arg(a));
            return 2;
        }
        // The increment also steps over the value: "--dienst schule --tls require" reads index 0,
        // takes index 1 as the service, and the loop goes on at index 2. An option not given adds
        // no pair, which leaves it to libpq's own settings.
        parameter.emplace_back(schluessel, args[++i].toUtf8());
    }
    parameter.emplace_back("application_name", "tamblo-klassenraum-einrichten");

    TPgVerbindung admin(std::move(parameter));
    QString fehler;
    switch (RichteKlassenraumEin(admin, &fehler)) {
    case Einrichtung::Angelegt:
        schreibe(stdout, QStringLiteral("Das Klassen-Lernstandsbuch ist angelegt (Stand %1), mit "
                                        "den Rollen tamblo_lernende und tamblo_lehrkraft.")
                             .arg(KlassenVersion));
        return 0;
    case Einrichtung::SchonDa:
        schreibe(stdout, QStringLiteral("Das Klassen-Lernstandsbuch war schon auf Stand %1; die "
                                        "Rechte der Rollen sind neu gesetzt.")
                             .arg(KlassenVersion));
        return 0;
    case Einrichtung::Neuer:
        schreibe(stderr, QStringLiteral("Das Klassen-Lernstandsbuch auf dem Server ist neuer als "
                                        "dieses Programm; es bleibt, wie es ist."));
        return 1;
    // Leaves the switch for the message below, the one outcome that prints the reason from
    // `fehler`.
    case Einrichtung::Fehler:
        break;
    }
    schreibe(stderr,
             QStringLiteral("Das Klassen-Lernstandsbuch konnte nicht eingerichtet werden: %1")
                 .arg(fehler));
    return 1;
}
