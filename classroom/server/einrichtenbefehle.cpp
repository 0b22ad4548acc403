/*
 * Carries out one command of the admin on the class record and prints the outcome.
 * FuehreEinrichtungAus either sets up the schema, when there are no words, or connects, checks
 * that the schema fits and picks a method of Befehl by the first word. Those methods share the
 * connection, the words and the switches, and return 0 for done, 1 for a failure already reported
 * or -1 for words that don't fit. The -1 stays inside: it ends as a usage message and status 2.
 */
#include "einrichtenbefehle.h"

#include "klassenmeldungen.h"
#include "klassenschema.h"

#include <QDateTime>

#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

void SchreibeZeile(std::FILE* ziel, const QString& text) {
    // The converted bytes are a temporary that lives until the end of this statement, so the
    // pointer must not be kept beyond it.
    std::fputs(text.toLocal8Bit().constData(), ziel);
    std::fputc('\n', ziel);
}

namespace {

// Returns the exit status 1, so that a command can report and leave in one statement.
int scheitert(const QString& text) {
    SchreibeZeile(stderr, text);
    return 1;
}

// A line of standard input, without its echo where it is a terminal.
std::string zeileLesen(const char* frage) {
    const bool terminal = isatty(STDIN_FILENO);
    termios vorher{};
    if (terminal) {
        // The question goes to stderr, which keeps stdout to the results, and is flushed because
        // it ends without a newline.
        std::fputs(frage, stderr);
        std::fflush(stderr);
        // The old settings are kept whole and put back after the read; otherwise the shell would
        // stay without echo once the program ends.
        tcgetattr(STDIN_FILENO, &vorher);
        termios still = vorher;
        still.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &still);
    }
    std::string zeile;
    std::getline(std::cin, zeile);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &vorher);
        // The user's Enter was not echoed either, so the line break is written here.
        std::fputc('\n', stderr);
    }
    // getline drops only the '\n'. Piped input with "\r\n" line ends would otherwise leave a '\r'
    // as the last character of the password.
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return zeile;
}

// The password for a new login, asked twice on a terminal; empty when none was given.
QByteArray passwortLesen(const QString& login) {
    const std::string frage = "Passwort für " + login.toStdString() + ": ";
    const std::string erstes = zeileLesen(frage.c_str());
    // The second question is asked only on a terminal, where typing is unseen; piped input is read
    // once. Two different entries give the same empty result as no entry, and the caller refuses
    // both.
    if (isatty(STDIN_FILENO) && zeileLesen("Noch einmal: ") != erstes)
        return {};
    return QByteArray::fromStdString(erstes);
}

// The server's answer as the admin reads it: our sentence where we know the cause.
QString grund(const TPgVerbindung& v, const PgAntwort& a) {
    // For these two kinds the server's own text tells more than a general sentence. Only its first
    // line is kept: "a\nb" becomes "a".
    if (v.LetzteArt() == Serverfehler::Sonstiges || v.LetzteArt() == Serverfehler::KeinRecht)
        return a.Fehler.section(QLatin1Char('\n'), 0, 0);
    return ServerMeldung(v);
}

// One command's run. It holds references only, so the connection, words and switches must outlive
// it. Worte[0] is the command itself; its arguments start at 1.
struct Befehl {
    TPgVerbindung& V;
    const QStringList& Worte;
    const Einrichtungsschalter& Schalter;

    // Gives an empty string past the end, so a method may read a word before it has checked the
    // count.
    QString wort(qsizetype i) const { return Worte.value(i); }

    PgAntwort fuehre(const char* sql, const TPgWerte& w = {}) { return V.Fuehre(sql, w); }

    // Needs no earlier Verbinde or SchemaPassend, because it is the step that makes the schema.
    // Only the case Fehler leaves the switch; without a connection the cause comes from
    // ServerMeldung, otherwise from the text in `fehler`.
    int schema() {
        QString fehler;
        switch (RichteKlassenraumEin(V, &fehler)) {
        case Einrichtung::Angelegt:
            SchreibeZeile(stdout, QStringLiteral("Das Klassen-Lernstandsbuch ist angelegt (Stand "
                                                 "%1), mit den Rollen tamblo_lernende, "
                                                 "tamblo_lehrkraft und tamblo_verwaltung.")
                                      .arg(KlassenVersion));
            return 0;
        case Einrichtung::SchonDa:
            SchreibeZeile(stdout, QStringLiteral("Das Klassen-Lernstandsbuch war schon auf Stand "
                                                 "%1; die Rechte der Rollen sind neu gesetzt.")
                                      .arg(KlassenVersion));
            return 0;
        case Einrichtung::Neuer:
            return scheitert(QStringLiteral("Das Klassen-Lernstandsbuch auf dem Server ist neuer "
                                            "als dieses Programm; es bleibt, wie es ist."));
        case Einrichtung::Fehler:
            break;
        }
        return scheitert(
            QStringLiteral("Das Klassen-Lernstandsbuch konnte nicht eingerichtet werden: %1")
                .arg(V.IstVerbunden() ? fehler : ServerMeldung(V)));
    }

    // Stops at the first name that fails; the names before it have already been made and reported.
    int klassen() {
        if (Worte.size() < 2)
            return -1;
        for (qsizetype i = 1; i < Worte.size(); ++i) {
            // NFC gives one spelling to names that look the same: "é" typed as "e" plus a
            // combining accent becomes the single character. Without it ON CONFLICT would not see
            // the two as equal.
            const QString name = wort(i).trimmed().normalized(QString::NormalizationForm_C);
            const PgAntwort a = fuehre("INSERT INTO tamblo.klassen (name) VALUES ($1)"
                                       " ON CONFLICT (name) DO NOTHING",
                                       TPgWerte().Text(name));
            if (!a.Gut)
                return scheitert(QStringLiteral("Die Klasse „%1“ ließ sich nicht anlegen: %2")
                                     .arg(name, grund(V, a)));
            // DO NOTHING counts no row, so 1 means newly made and 0 means the name was there.
            SchreibeZeile(stdout, a.Betroffen == 1
                                      ? QStringLiteral("Klasse „%1“ angelegt.").arg(name)
                                      : QStringLiteral("Klasse „%1“ gab es schon.").arg(name));
        }
        return 0;
    }

    int klasseLoeschen() {
        if (Worte.size() != 2)
            return -1;
        const QString name = wort(1);
        // The extent is asked before anything is deleted, since it can't be counted afterwards.
        // The same sentence then serves the preview and the report, for instance "Klasse „4a“ mit
        // 23 Kindern und 410 Übungen".
        const PgAntwort umfang = fuehre("SELECT lernende, uebungen FROM tamblo.klasse_umfang($1)",
                                        TPgWerte().Text(name));
        if (!umfang.Gut)
            return scheitert(grund(V, umfang));
        if (umfang.Zeilen.empty())
            return scheitert(QStringLiteral("Eine Klasse „%1“ gibt es nicht.").arg(name));
        const QString was = QStringLiteral("Klasse „%1“ mit %2 Kindern und %3 Übungen")
                                .arg(name)
                                .arg(umfang.ZahlIn(0, 0))
                                .arg(umfang.ZahlIn(0, 1));
        if (!Schalter.Ja) {
            SchreibeZeile(
                stdout, QStringLiteral("Gelöscht würde: %1. Mit --ja wird sie gelöscht.").arg(was));
            return 0;
        }
        const PgAntwort weg =
            fuehre("DELETE FROM tamblo.klassen WHERE name = $1", TPgWerte().Text(name));
        // A delete that meets no row, say because the class vanished after the count, is reported
        // as a failure too.
        if (!weg.Gut || weg.Betroffen != 1)
            return scheitert(QStringLiteral("Die Klasse „%1“ ließ sich nicht löschen: %2")
                                 .arg(name, grund(V, weg)));
        SchreibeZeile(stdout, QStringLiteral("Gelöscht: %1.").arg(was));
        return 0;
    }

    // Makes the login of its kind (if new), sets its password when asked, and assigns it
    // the classes named after it.
    int anmeldung(const char* art, const char* tabelle, const char* spalte) {
        // `tabelle` and `spalte` become part of the SQL text, because a bound parameter can't
        // stand for an identifier. They must therefore stay literals of the program, as in
        // FuehreEinrichtungAus, and never come from the words.
        if (Worte.size() < 2)
            return -1;
        const QString login = wort(1);
        TPgWerte werte;
        werte.Text(QString::fromLatin1(art)).Text(login);
        // The password is read and converted before the login is made, so a mistyped one leaves
        // the server unchanged.
        if (Schalter.Passwort) {
            const QByteArray passwort = passwortLesen(login);
            if (passwort.isEmpty())
                return scheitert(QStringLiteral("Kein Passwort, oder die beiden Eingaben waren "
                                                "verschieden; nichts geändert."));
            const QByteArray form = V.Passwortform(login, passwort);
            if (form.isEmpty())
                return scheitert(QStringLiteral("Das Passwort ließ sich nicht umformen."));
            werte.Text(QString::fromLatin1(form));
        } else {
            // The statement has three parameters either way; NULL stands for no password given.
            werte.Null();
        }
        const PgAntwort a = fuehre("SELECT tamblo.anmeldung_anlegen($1, $2, $3)", werte);
        if (!a.Gut)
            return scheitert(QStringLiteral("Die Anmeldung „%1“ ließ sich nicht anlegen: %2")
                                 .arg(login, grund(V, a)));
        // "neu" is the function's answer for a login just made; any other text is reported as one
        // that existed.
        SchreibeZeile(stdout, a.TextIn(0, 0) == QLatin1String("neu")
                                  ? QStringLiteral("Anmeldung „%1“ angelegt.").arg(login)
                                  : QStringLiteral("Anmeldung „%1“ gab es schon.").arg(login));
        if (Schalter.Passwort)
            SchreibeZeile(stdout, QStringLiteral("Das Passwort von „%1“ ist gesetzt.").arg(login));
        // Classes are assigned one after the other, and those before a failing one stay assigned.
        // For the kind "verwaltung" table and column are empty, which works only because its
        // caller insists on exactly two words and this loop never runs.
        for (qsizetype i = 2; i < Worte.size(); ++i) {
            const QString klasse = wort(i);
            const std::string sql = std::string("INSERT INTO tamblo.") + tabelle + " (" + spalte +
                                    ", klasse_id) SELECT $1, id FROM tamblo.klassen WHERE"
                                    " name = $2 ON CONFLICT DO NOTHING";
            const PgAntwort z = fuehre(sql.c_str(), TPgWerte().Text(login).Text(klasse));
            if (!z.Gut)
                return scheitert(grund(V, z));
            // The INSERT adds no row both for a class already assigned and for one that doesn't
            // exist, and is Gut in both cases. This query tells them apart: no row here means an
            // unknown class.
            const PgAntwort da =
                fuehre("SELECT 1 FROM tamblo.klassen WHERE name = $1", TPgWerte().Text(klasse));
            if (da.Zeilen.empty())
                return scheitert(QStringLiteral("Eine Klasse „%1“ gibt es nicht; „klasse %1“ "
                                                "legt sie an.")
                                     .arg(klasse));
            SchreibeZeile(
                stdout, QStringLiteral("„%1“ ist der Klasse „%2“ zugeordnet.").arg(login, klasse));
        }
        return 0;
    }

    // The command doesn't say whether the login is a teacher's or a room's, so both tables are
    // tried for each class and the deleted rows added up. Zero in both is reported as not
    // assigned, yet is no failure.
    int abziehen() {
        if (Worte.size() < 3)
            return -1;
        const QString login = wort(1);
        for (qsizetype i = 2; i < Worte.size(); ++i) {
            qint64 weg = 0;
            for (const char* sql :
                 {"DELETE FROM tamblo.unterricht u USING tamblo.klassen k WHERE k.id = u.klasse_id"
                  " AND u.lehrkraft = $1 AND k.name = $2",
                  "DELETE FROM tamblo.raeume r USING tamblo.klassen k WHERE k.id = r.klasse_id"
                  " AND r.raum = $1 AND k.name = $2"}) {
                const PgAntwort a = fuehre(sql, TPgWerte().Text(login).Text(wort(i)));
                if (!a.Gut)
                    return scheitert(grund(V, a));
                weg += a.Betroffen;
            }
            SchreibeZeile(
                stdout,
                weg > 0 ? QStringLiteral("„%1“ ist von „%2“ abgezogen.").arg(login, wort(i))
                        : QStringLiteral("„%1“ war „%2“ nicht zugeordnet.").arg(login, wort(i)));
        }
        return 0;
    }

    // The date before which aufraeumen deletes, in the school's time zone, as the day depends on
    // it: 22:00 UTC on 31 July is already 1 August in Europe/Berlin. A failed query gives "?", so
    // the message around it still appears.
    QString grenze() {
        const PgAntwort a = fuehre("SELECT to_char(tamblo.aufbewahrungsgrenze() AT TIME ZONE"
                                   " (SELECT zeitzone FROM tamblo.einstellungen), 'DD.MM.YYYY')");
        return a.Gut && a.Zeilen.size() == 1 ? a.TextIn(0, 0) : QStringLiteral("?");
    }

    int aufbewahren() {
        bool zahl = false;
        // toInt refuses an empty string and anything that isn't a whole number, such as "2x", so a
        // missing word also ends as a usage error.
        const int jahre = wort(1).toInt(&zahl);
        if (Worte.size() != 2 || !zahl)
            return -1;
        // Without a WHERE this sets every row; the table is read as having just one, in grenze()
        // and zeigen() too.
        const PgAntwort a = fuehre("UPDATE tamblo.einstellungen SET aufbewahrung_schuljahre = $1",
                                   TPgWerte().Zahl(jahre));
        if (!a.Gut)
            return scheitert(QStringLiteral("Nicht geändert: %1").arg(grund(V, a)));
        // grenze() is asked after the update and so names the limit under the new number of years.
        SchreibeZeile(stdout, QStringLiteral("Übungen bleiben %1 Schuljahre nach ihrem eigenen; "
                                             "„aufraeumen“ löscht jetzt die vor dem %2.")
                                  .arg(jahre)
                                  .arg(grenze()));
        return 0;
    }

    int zeitzone() {
        if (Worte.size() != 2)
            return -1;
        const PgAntwort a = fuehre("SELECT tamblo.zeitzone_setzen($1)", TPgWerte().Text(wort(1)));
        if (!a.Gut)
            return scheitert(QStringLiteral("Nicht geändert: %1").arg(grund(V, a)));
        SchreibeZeile(stdout, QStringLiteral("Die Zeitzone der Schule ist %1.").arg(wort(1)));
        return 0;
    }

    int aufraeumen() {
        // A stray word after the command stops it before anything is deleted.
        if (Worte.size() != 1)
            return -1;
        // Read before the deletion, so the report names the limit as it stood when the command
        // began.
        const QString vor = grenze();
        const PgAntwort a = fuehre("SELECT tamblo.aufraeumen()");
        if (!a.Gut)
            return scheitert(grund(V, a));
        SchreibeZeile(
            stdout,
            QStringLiteral("%1 Übungen von vor dem %2 gelöscht.").arg(a.ZahlIn(0, 0)).arg(vor));
        return 0;
    }

    int zeigen() {
        if (Worte.size() != 1)
            return -1;
        // Subqueries rather than joins: joining both tables would pair each teacher with each
        // room, so 2 teachers and 3 rooms would give 6 rows and repeated names. string_agg over no
        // rows is NULL, which coalesce turns into a dash, so a class without either is still
        // listed.
        const PgAntwort a =
            fuehre("SELECT k.name,"
                   " coalesce((SELECT string_agg(u.lehrkraft, ', ' ORDER BY u.lehrkraft)"
                   "  FROM tamblo.unterricht u WHERE u.klasse_id = k.id), '–'),"
                   " coalesce((SELECT string_agg(r.raum, ', ' ORDER BY r.raum)"
                   "  FROM tamblo.raeume r WHERE r.klasse_id = k.id), '–')"
                   " FROM tamblo.klassen k ORDER BY k.name");
        if (!a.Gut)
            return scheitert(grund(V, a));
        for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
            SchreibeZeile(stdout, QStringLiteral("Klasse %1: Lehrkräfte %2; Räume %3")
                                      .arg(a.TextIn(z, 0), a.TextIn(z, 1), a.TextIn(z, 2)));
        const PgAntwort e = fuehre("SELECT aufbewahrung_schuljahre, zeitzone FROM"
                                   " tamblo.einstellungen");
        // The settings line is extra: if it can't be read it is left out and the status stays 0.
        if (e.Gut && e.Zeilen.size() == 1)
            SchreibeZeile(stdout, QStringLiteral("Übungen bleiben %1 Schuljahre nach ihrem "
                                                 "eigenen (aufgeräumt wird vor dem %2); "
                                                 "Zeitzone %3.")
                                      .arg(e.TextIn(0, 0), grenze(), e.TextIn(0, 1)));
        return 0;
    }
};

} // namespace

int FuehreEinrichtungAus(TPgVerbindung& verbindung, const QStringList& worte,
                         const Einrichtungsschalter& schalter) {
    Befehl b{verbindung, worte, schalter};
    // Comes before the schema check, which a server without the class record could not pass.
    if (worte.isEmpty())
        return b.schema();
    if (!verbindung.Verbinde())
        return scheitert(ServerMeldung(verbindung));
    // Every command below relies on the tables and functions of this program's schema, so none
    // runs unless the check answers Keiner.
    if (const Serverfehler stand = SchemaPassend(verbindung); stand != Serverfehler::Keiner)
        return scheitert(ServerMeldung(stand, verbindung.LetzterFehler()));
    const QString befehl = worte.front();
    // Stays -1 when no branch matches, so an unknown command and one with the wrong words end in
    // the same message. "verwaltung" with a third word matches none and gets there too.
    int status = -1;
    if (befehl == QLatin1String("klasse"))
        status = b.klassen();
    else if (befehl == QLatin1String("klasse-loeschen"))
        status = b.klasseLoeschen();
    else if (befehl == QLatin1String("lehrkraft"))
        status = b.anmeldung("lehrkraft", "unterricht", "lehrkraft");
    else if (befehl == QLatin1String("raum"))
        status = b.anmeldung("raum", "raeume", "raum");
    else if (befehl == QLatin1String("verwaltung") && worte.size() == 2)
        status = b.anmeldung("verwaltung", "", "");
    else if (befehl == QLatin1String("abziehen"))
        status = b.abziehen();
    else if (befehl == QLatin1String("aufbewahren"))
        status = b.aufbewahren();
    else if (befehl == QLatin1String("zeitzone"))
        status = b.zeitzone();
    else if (befehl == QLatin1String("aufraeumen"))
        status = b.aufraeumen();
    else if (befehl == QLatin1String("zeigen"))
        status = b.zeigen();
    if (status >= 0)
        return status;
    SchreibeZeile(stderr, QStringLiteral("tamblo-klassenraum-einrichten: „%1“ lässt sich so nicht "
                                         "ausführen (--help zeigt die Befehle).")
                              .arg(worte.join(QLatin1Char(' '))));
    return 2;
}
