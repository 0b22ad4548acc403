// tamblo-klassenraum-einrichten: makes or brings up to date the class record on the school's
// PostgreSQL server with its three roles (run by the school's admin as the database's owner),
// and lets the school's administration make classes, teachers' and rooms' logins, assign them,
// say how long exercises are kept and remove older ones. The connection comes from libpq's own
// settings (a service, PGHOST, PGDATABASE, .pgpass); a password for a new login is read from
// the terminal or standard input and sent only as its SCRAM verifier.
#include "einrichtenbefehle.h"
#include "tamblo_version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The command names here are the words FuehreEinrichtungAus compares with, and the options those
// main parses, so a new one needs a change in both places. fputs writes the text byte for byte,
// while SchreibeZeile converts to the locale's encoding.
const char* const Hilfe =
    "Aufruf: tamblo-klassenraum-einrichten [VERBINDUNG] [BEFEHL ...]\n"
    "\n"
    "Ohne Befehl legt es auf dem PostgreSQL-Server der Schule das Klassen-Lernstandsbuch\n"
    "von Tamblo an oder bringt es auf den Stand dieses Programms, mit den Rollen\n"
    "tamblo_lernende (die Rechner eines Raums), tamblo_lehrkraft (die Lehrkräfte) und\n"
    "tamblo_verwaltung (die Verwaltung der Schule). Dazu als Eigentümer der Datenbank\n"
    "aufrufen. Mehrmals aufgerufen, setzt es nur die Rechte neu.\n"
    "\n"
    "Befehle (als Verwaltung oder Eigentümer):\n"
    "  klasse NAME ...              Klassen anlegen\n"
    "  klasse-loeschen NAME [--ja]  eine Klasse mit ihren Kindern und Übungen löschen;\n"
    "                               ohne --ja nur zeigen, was gelöscht würde\n"
    "  lehrkraft LOGIN [KLASSE ...] die Anmeldung einer Lehrkraft anlegen (falls neu) und\n"
    "                               ihr die Klassen zuordnen\n"
    "  raum LOGIN [KLASSE ...]      die Anmeldung der Rechner eines Raums anlegen (falls neu)\n"
    "                               und ihr die Klassen zuordnen, die dort üben\n"
    "  abziehen LOGIN KLASSE ...    Lehrkraft oder Raum von den Klassen abziehen\n"
    "  verwaltung LOGIN             eine Anmeldung der Verwaltung anlegen (nur Eigentümer)\n"
    "  aufbewahren SCHULJAHRE       wie viele Schuljahre nach ihrem eigenen die Übungen\n"
    "                               bleiben (anfangs 2: bis zum Ende des übernächsten)\n"
    "  zeitzone ZONE                die Zeitzone der Schule (anfangs Europe/Berlin)\n"
    "  aufraeumen                   die Übungen löschen, deren Aufbewahrung abgelaufen ist\n"
    "  zeigen                       Klassen, Lehrkräfte, Räume und die Aufbewahrung zeigen\n"
    "\n"
    "  --passwort        bei lehrkraft, raum und verwaltung: ein Passwort setzen, vom\n"
    "                    Terminal (zweimal, ohne Anzeige) oder als erste Zeile der\n"
    "                    Standardeingabe; zum Server geht nur seine SCRAM-Form\n"
    "\n"
    "VERBINDUNG:\n"
    "  --dienst NAME     Dienst aus pg_service.conf (sonst PGSERVICE, PGHOST usw.)\n"
    "  --datenbank NAME  Datenbank (sonst die des Dienstes oder PGDATABASE)\n"
    "  --tls ART         sslmode von libpq, etwa verify-full\n"
    "  --version         Version zeigen\n"
    "  --help            diese Hilfe\n"
    "\n"
    "Passwörter stehen nur in ~/.pgpass (Modus 0600), nie auf der Befehlszeile.\n";

} // namespace

// Sorts the arguments into connection parameters, switches and command words, then leaves the work
// to FuehreEinrichtungAus. The exit status is 0 when done, 1 when the command failed and 2 for
// arguments that make no sense. Options may stand before, between or after the words, since only
// the order among the words counts.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    TPgVerbindung::Parameter parameter;
    QStringList worte;
    Einrichtungsschalter schalter;
    // For `--dienst schule klasse 4a --ja` the loop ends with the pair service=schule, the words
    // "klasse" and "4a", and Ja set.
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
        // Both switches are accepted with every command; Passwort is looked at only when a login
        // is made, Ja only when a class is deleted.
        if (a == QLatin1String("--passwort")) {
            schalter.Passwort = true;
            continue;
        }
        if (a == QLatin1String("--ja")) {
            schalter.Ja = true;
            continue;
        }
        // Only a leading "--" marks an option, so apart from -h a word with a single dash goes on
        // as a command word.
        if (!a.startsWith(QLatin1String("--"))) {
            worte << a;
            continue;
        }
        // The keys are libpq's own keywords. A null key stands for an option not known here and
        // shares the message below with a known option that comes last and so has no value.
        const char* schluessel = a == QLatin1String("--dienst")      ? "service"
                                 : a == QLatin1String("--datenbank") ? "dbname"
                                 : a == QLatin1String("--tls")       ? "sslmode"
                                                                     : nullptr;
        if (!schluessel || i + 1 >= args.size()) {
            SchreibeZeile(stderr, QStringLiteral("tamblo-klassenraum-einrichten: unbekannte oder "
                                                 "unvollständige Angabe: %1 (--help zeigt die "
                                                 "Hilfe)")
                                      .arg(a));
            return 2;
        }
        // ++i consumes the value, so the loop doesn't meet it again as a command word. The value
        // is taken as it stands, whatever it begins with.
        parameter.emplace_back(schluessel, args[++i].toUtf8());
    }
    parameter.emplace_back("application_name", "tamblo-klassenraum-einrichten");
    // `parameter` is moved from here and must not be read afterwards. The connection has to
    // outlive the call below, which works on it by reference.
    TPgVerbindung verbindung(std::move(parameter));
    return FuehreEinrichtungAus(verbindung, worte, schalter);
}
