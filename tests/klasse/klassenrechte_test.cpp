// Who may see and do what on the class server, as the server itself answers: one table of
// statements, each run as its login through the program's connection and through psql, both
// over TLS with verify-full and the server's own CA, as the school's machines connect.
// Teacher A sees and manages her class 4a only, teacher B hers; a room reads its classes'
// lists, adds exercises only through the server's door and reads no exercise; the
// administration makes and assigns classes and reads no learner.
#include "klassenspeicher.h"
#include "klassentest.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Klassentest;

namespace {

enum class Antwort {
    Verweigert, // refused with SQLSTATE 42501, insufficient privilege
    Wert,       // answered; the first value is the one expected
    Betroffen,  // done; the rows changed are as many as expected
};

struct Fall {
    const char* Login;
    const char* Sql;
    Antwort Art;
    const char* Erwartet = "";
};

// The learner's exercises of a class, counted as the login sees them.
#define ZAEHLE(k)                                                                                  \
    "SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id = u.lernende_id"        \
    " JOIN tamblo.klassen k ON k.id = l.klasse_id WHERE k.name = '" k "'"
// One right exercise through the room's door, always the same one: the first time it is
// stored, then it is there already.
#define EINE_UEBUNG(k, n)                                                                          \
    "SELECT tamblo.uebung_eintragen('00000000-0000-4000-8000-00000000000a', 'pc', '" k "', '" n    \
    "',"                                                                                           \
    " (extract(epoch FROM now()) * 1000)::bigint - 1000, 1, 480, 500, '\\x0401', 1, 0, 0,"         \
    " false, 1000, 0, '\\x0401', 1, false)"

// The classes of the table: 4a taught by "lehrerin", practised in room "raum"; 4b taught by
// "lehrerin2", practised in "raum2"; each with one learner who has three exercises.
class Rechte : public Klasse {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(Server().Bereit());
        TrageEin(QStringLiteral("R4a"), {QStringLiteral("Adalie")}, "lehrerin", "raum");
        TrageEin(QStringLiteral("R4b"), {QStringLiteral("Bendix")}, "lehrerin2", "raum2");
        TPgVerbindung raum(Server().Als("raum"));
        ASSERT_EQ(SendeUebungen(
                      raum,
                      StapelVon(QStringLiteral("R4a"), Zufaellige(QStringLiteral("Adalie"), 2, 1)),
                      QStringLiteral("pc"))
                      .Ergebnis,
                  Sendeergebnis::Gesendet);
        const PgAntwort dritte = raum.Fuehre(EINE_UEBUNG("R4a", "Adalie"));
        ASSERT_TRUE(dritte.Gut && !dritte.Zeilen[0][0]) << qPrintable(dritte.Fehler);
        TPgVerbindung raum2(Server().Als("raum2"));
        ASSERT_EQ(SendeUebungen(
                      raum2,
                      StapelVon(QStringLiteral("R4b"), Zufaellige(QStringLiteral("Bendix"), 3, 2)),
                      QStringLiteral("pc"))
                      .Ergebnis,
                  Sendeergebnis::Gesendet);
    }
};

const Fall Faelle[] = {
    // Teacher A: her class, not B's.
    {"lehrerin", ZAEHLE("R4a"), Antwort::Wert, "3"},
    {"lehrerin", ZAEHLE("R4b"), Antwort::Wert, "0"},
    {"lehrerin",
     "SELECT count(*) FROM tamblo.tage t JOIN tamblo.lernende l ON l.id ="
     " t.lernende_id WHERE l.name = 'Bendix'",
     Antwort::Wert, "0"},
    {"lehrerin", "SELECT count(*) FROM tamblo.klassen WHERE name = 'R4b'", Antwort::Wert, "0"},
    {"lehrerin", "UPDATE tamblo.lernende SET name = 'X' WHERE name = 'Bendix'", Antwort::Betroffen,
     "0"},
    {"lehrerin", "DELETE FROM tamblo.lernende WHERE name = 'Bendix'", Antwort::Betroffen, "0"},
    // Into every class id: those not hers refuse the whole statement.
    {"lehrerin",
     "INSERT INTO tamblo.lernende (klasse_id, name) SELECT g, 'Evelin' FROM"
     " generate_series(1, 100000) g",
     Antwort::Verweigert},
    {"lehrerin",
     "INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, 'Evelin' FROM"
     " tamblo.klassen WHERE name = 'R4a'",
     Antwort::Betroffen, "1"},
    {"lehrerin", "DELETE FROM tamblo.lernende WHERE name = 'Evelin'", Antwort::Betroffen, "1"},
    {"lehrerin", "INSERT INTO tamblo.klassen (name) VALUES ('Neu')", Antwort::Verweigert},
    {"lehrerin", "UPDATE tamblo.uebungen SET level = 1", Antwort::Verweigert},
    {"lehrerin", "DELETE FROM tamblo.uebungen", Antwort::Verweigert},
    {"lehrerin", "UPDATE tamblo.version SET version = 9", Antwort::Verweigert},
    {"lehrerin", "INSERT INTO tamblo.unterricht VALUES ('lehrerin', 1)", Antwort::Verweigert},
    {"lehrerin", "SELECT count(*) FROM tamblo.abweisungen", Antwort::Verweigert},
    {"lehrerin", EINE_UEBUNG("R4a", "Adalie"), Antwort::Verweigert},
    // Aimed practice: she chooses it for her class, through the function only.
    {"lehrerin", "SELECT tamblo.klasse_gezielt_setzen('R4a', true)", Antwort::Wert, ""},
    {"lehrerin", "SELECT tamblo.klasse_gezielt_setzen('R4b', true)", Antwort::Verweigert},
    {"lehrerin", "UPDATE tamblo.klassen SET gezielt = true", Antwort::Verweigert},
    // Teacher B: hers.
    {"lehrerin2", ZAEHLE("R4b"), Antwort::Wert, "3"},
    {"lehrerin2", ZAEHLE("R4a"), Antwort::Wert, "0"},
    {"lehrerin2", "SELECT tamblo.klasse_gezielt_setzen('R4a', false)", Antwort::Verweigert},
    {"lehrerin2", "SELECT gezielt FROM tamblo.klassen WHERE name = 'R4b'", Antwort::Wert, "f"},
    // A room: its classes' lists, exercises only through the door and only for them.
    {"raum", "SELECT string_agg(name, ',') FROM tamblo.klassen WHERE name LIKE 'R4_'",
     Antwort::Wert, "R4a"},
    {"raum", "SELECT count(*) FROM tamblo.lernende WHERE name = 'Bendix'", Antwort::Wert, "0"},
    {"raum", "SELECT gezielt FROM tamblo.klassen WHERE name = 'R4a'", Antwort::Wert, "t"},
    {"raum", "SELECT tamblo.klasse_gezielt_setzen('R4a', false)", Antwort::Verweigert},
    {"raum", "SELECT count(*) FROM tamblo.uebungen", Antwort::Verweigert},
    {"raum", "SELECT kennung FROM tamblo.uebungen", Antwort::Verweigert},
    {"raum", "SELECT count(*) FROM tamblo.tage", Antwort::Verweigert},
    {"raum", "UPDATE tamblo.uebungen SET level = 1", Antwort::Verweigert},
    {"raum", "DELETE FROM tamblo.uebungen", Antwort::Verweigert},
    {"raum", "TRUNCATE tamblo.uebungen", Antwort::Verweigert},
    {"raum",
     "INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,"
     " zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms,"
     " legeart, wenigste, wenigste_stuecke) SELECT gen_random_uuid(), id, 0, 1, 0, 0, '',"
     " 0, 0, 0, false, 0, 0, '', 0 FROM tamblo.lernende",
     Antwort::Verweigert},
    {"raum", "INSERT INTO tamblo.klassen (name) VALUES ('Fremd')", Antwort::Verweigert},
    {"raum", "UPDATE tamblo.lernende SET name = 'X'", Antwort::Verweigert},
    {"raum", "DELETE FROM tamblo.lernende", Antwort::Verweigert},
    {"raum", "INSERT INTO tamblo.raeume VALUES ('raum', 1)", Antwort::Verweigert},
    {"raum", "CREATE TABLE tamblo.eigen (x int)", Antwort::Verweigert},
    {"raum", "SELECT tamblo.klasse_anlegen('Fremd')", Antwort::Verweigert},
    {"raum", EINE_UEBUNG("R4a", "Adalie"), Antwort::Wert, ""},
    {"raum", EINE_UEBUNG("R4b", "Bendix"), Antwort::Wert, "lernende"},
    {"raum2", EINE_UEBUNG("R4a", "Adalie"), Antwort::Wert, "lernende"},
    // The administration: classes and their assignments, no learner, no exercise.
    {"verwaltung",
     "INSERT INTO tamblo.raeume (raum, klasse_id) SELECT 'raum2', id FROM"
     " tamblo.klassen WHERE name = 'R4b' ON CONFLICT DO NOTHING",
     Antwort::Betroffen, "0"},
    {"verwaltung",
     "INSERT INTO tamblo.unterricht (lehrkraft, klasse_id) SELECT 'lehrerin2', id"
     " FROM tamblo.klassen WHERE name = 'R4a'",
     Antwort::Betroffen, "1"},
    {"verwaltung",
     "DELETE FROM tamblo.unterricht u USING tamblo.klassen k WHERE k.id ="
     " u.klasse_id AND k.name = 'R4a' AND u.lehrkraft = 'lehrerin2'",
     Antwort::Betroffen, "1"},
    {"verwaltung", "SELECT count(*) FROM tamblo.klassen WHERE name LIKE 'R4_'", Antwort::Wert, "2"},
    {"verwaltung", "SELECT count(*) FROM tamblo.lernende", Antwort::Verweigert},
    {"verwaltung", "SELECT count(*) FROM tamblo.uebungen", Antwort::Verweigert},
    {"verwaltung", "SELECT tamblo.anmeldung_anlegen('lehrkraft', 'postgres', NULL)",
     Antwort::Verweigert},
    {"verwaltung", "SELECT tamblo.anmeldung_anlegen('verwaltung', 'noch_eine', NULL)",
     Antwort::Verweigert},
};

// How psql answers the statement: its first value, or "refused" for a refusal of rights.
QString mitPsql(const Fall& f, QString* rest) {
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    const QString verbindung =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=tamblo user=%2 sslmode=verify-full"
                       " sslrootcert=%3")
            .arg(Server().TlsPort())
            .arg(QString::fromLatin1(f.Login), Server().Ca());
    psql.start(QStringLiteral("psql"),
               {"-X", "-At", "-v", "ON_ERROR_STOP=1", "-v", "VERBOSITY=verbose", "-d", verbindung,
                "-c", QString::fromUtf8(f.Sql)});
    if (!psql.waitForFinished(60000))
        return QStringLiteral("no answer");
    const QString text = QString::fromLocal8Bit(psql.readAll()).trimmed();
    *rest = text;
    if (psql.exitCode() != 0)
        return text.contains(QLatin1String("ERROR:  42501:")) ? QStringLiteral("refused") : text;
    // An UPDATE, DELETE or INSERT prints its tag, "UPDATE 0".
    return text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), -1);
}

} // namespace

TEST_F(Rechte, DurchDasProgramm) {
    for (const Fall& f : Faelle) {
        TPgVerbindung v(Server().UeberTls(f.Login));
        ASSERT_TRUE(v.Verbinde()) << qPrintable(v.LetzterFehler());
        const PgAntwort a = v.Fuehre(f.Sql);
        switch (f.Art) {
        case Antwort::Verweigert:
            EXPECT_FALSE(a.Gut) << f.Login << ": " << f.Sql;
            EXPECT_EQ(a.SqlState, QStringLiteral("42501"))
                << f.Login << ": " << f.Sql << " " << qPrintable(a.Fehler);
            EXPECT_EQ(v.LetzteArt(), Serverfehler::KeinRecht) << f.Sql;
            break;
        case Antwort::Wert:
            ASSERT_TRUE(a.Gut) << f.Login << ": " << f.Sql << " " << qPrintable(a.Fehler);
            ASSERT_EQ(a.Zeilen.size(), 1u) << f.Sql;
            EXPECT_EQ(a.TextIn(0, 0), QString::fromUtf8(f.Erwartet)) << f.Login << ": " << f.Sql;
            break;
        case Antwort::Betroffen:
            ASSERT_TRUE(a.Gut) << f.Login << ": " << f.Sql << " " << qPrintable(a.Fehler);
            EXPECT_EQ(QString::number(a.Betroffen), QString::fromUtf8(f.Erwartet))
                << f.Login << ": " << f.Sql;
            break;
        }
    }
}

TEST_F(Rechte, DurchPsql) {
    for (const Fall& f : Faelle) {
        // The statements that change rows changed them back already, or change nothing.
        QString ganz;
        const QString antwort = mitPsql(f, &ganz);
        switch (f.Art) {
        case Antwort::Verweigert:
            EXPECT_EQ(antwort, QStringLiteral("refused")) << f.Login << ": " << f.Sql << "\n"
                                                          << qPrintable(ganz);
            break;
        case Antwort::Wert:
        case Antwort::Betroffen:
            EXPECT_EQ(antwort, QString::fromUtf8(f.Erwartet)) << f.Login << ": " << f.Sql << "\n"
                                                              << qPrintable(ganz);
            break;
        }
    }
}
