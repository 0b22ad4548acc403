/*
 * Brings a PostgreSQL database up to the schema version this program works with, and tells a
 * caller whether a server's schema fits. RichteKlassenraumEin does the setup in one transaction:
 * it takes a lock, reads the stored version, runs the missing steps, sets the rules, runs what
 * depends on them and stores the new version. A failure on the way rolls the whole run back, so no
 * half-built schema remains. KlassenSchemaVersion and SchemaPassend only read, and share with the
 * setup nothing but the one-row table tamblo.version.
 */
#include "klassenschema.h"

#include "klassenregeln.h"

#include <vector>

namespace {

// Every step from an empty database up to KlassenVersion; step i takes the
// schema to version i + 1. A step that needs the rules' functions runs after them
// (spaeter()).
const std::vector<std::vector<const char*>>& schritte() {
    // A database that has passed a step does not run it again, so a later change to the tables
    // belongs in a new entry at the end, not in an old one. A database at version 2 starts at
    // index 2, the third entry. The list needs an entry for every version up to KlassenVersion,
    // because it is indexed without a bounds check.
    static const std::vector<std::vector<const char*>> alle = {
        {
            "CREATE TABLE tamblo.klassen ("
            " id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
            " name text NOT NULL UNIQUE CHECK (name <> ''))",
            "CREATE TABLE tamblo.lernende ("
            " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
            " klasse_id integer NOT NULL REFERENCES tamblo.klassen (id),"
            " name text NOT NULL CHECK (name <> ''),"
            " UNIQUE (klasse_id, name))",
            "CREATE TABLE tamblo.uebungen ("
            " kennung uuid PRIMARY KEY,"
            " lernende_id bigint NOT NULL REFERENCES tamblo.lernende (id),"
            " zeit_ms bigint NOT NULL,"
            " level smallint NOT NULL CHECK (level BETWEEN 1 AND 6),"
            " rechnung_cent bigint NOT NULL CHECK (rechnung_cent >= 0),"
            " zahlung_cent bigint NOT NULL CHECK (zahlung_cent >= 0),"
            " gelegt bytea NOT NULL,"
            " gelegt_stuecke integer NOT NULL CHECK (gelegt_stuecke >= 0),"
            " urteil smallint NOT NULL CHECK (urteil IN (0, 1, 2)),"
            " differenz_cent bigint NOT NULL,"
            " abgelehnt boolean NOT NULL,"
            " dauer_ms bigint NOT NULL CHECK (dauer_ms >= 0),"
            " legeart smallint NOT NULL CHECK (legeart IN (0, 1, 2)),"
            " wenigste bytea NOT NULL,"
            " wenigste_stuecke integer NOT NULL CHECK (wenigste_stuecke >= 0),"
            " eingetroffen timestamptz NOT NULL DEFAULT now())",
            "CREATE INDEX uebungen_nach_zeit ON tamblo.uebungen (lernende_id, zeit_ms)",
        },
        {
            // Deleting a learner takes her exercises along, deleting a class its learners.
            "ALTER TABLE tamblo.uebungen DROP CONSTRAINT uebungen_lernende_id_fkey,"
            " ADD FOREIGN KEY (lernende_id) REFERENCES tamblo.lernende (id) ON DELETE CASCADE",
            "ALTER TABLE tamblo.lernende DROP CONSTRAINT lernende_klasse_id_fkey,"
            " ADD FOREIGN KEY (klasse_id) REFERENCES tamblo.klassen (id) ON DELETE CASCADE",
            // What no exercise of this program holds. NOT VALID: rows of before stay, and the
            // readers pass over those that make no sense.
            "ALTER TABLE tamblo.uebungen"
            " ADD CONSTRAINT uebung_betraege CHECK (rechnung_cent <= zahlung_cent"
            "  AND zahlung_cent <= 200000 AND abs(differenz_cent) <= 100000000) NOT VALID,"
            " ADD CONSTRAINT uebung_urteil CHECK ((urteil = 0) = (differenz_cent = 0)"
            "  AND (urteil = 1) = (differenz_cent > 0) AND (NOT abgelehnt OR urteil = 0))"
            "  NOT VALID,"
            " ADD CONSTRAINT uebung_dauer CHECK (dauer_ms <= 86400000) NOT VALID,"
            " ADD CONSTRAINT uebung_stuecke CHECK (gelegt_stuecke <= 100000"
            "  AND wenigste_stuecke <= 10000) NOT VALID",
            "CREATE INDEX uebungen_nach_alter ON tamblo.uebungen (zeit_ms)",
            "ALTER TABLE tamblo.klassen ADD CONSTRAINT klasse_nfc"
            " CHECK (name IS NFC NORMALIZED AND length(name) <= 200) NOT VALID",
            "ALTER TABLE tamblo.lernende ADD CONSTRAINT lernende_nfc"
            " CHECK (name IS NFC NORMALIZED AND length(name) <= 200) NOT VALID",
            "CREATE TABLE tamblo.unterricht ("
            " lehrkraft text NOT NULL,"
            " klasse_id integer NOT NULL REFERENCES tamblo.klassen (id) ON DELETE CASCADE,"
            " PRIMARY KEY (lehrkraft, klasse_id))",
            "CREATE TABLE tamblo.raeume ("
            " raum text NOT NULL,"
            " klasse_id integer NOT NULL REFERENCES tamblo.klassen (id) ON DELETE CASCADE,"
            " PRIMARY KEY (raum, klasse_id))",
            "CREATE INDEX raeume_nach_klasse ON tamblo.raeume (klasse_id)",
            "CREATE TABLE tamblo.einstellungen ("
            " eins boolean PRIMARY KEY DEFAULT true CHECK (eins),"
            " zeitzone text NOT NULL DEFAULT 'Europe/Berlin',"
            " aufbewahrung_schuljahre integer NOT NULL DEFAULT 2"
            "  CHECK (aufbewahrung_schuljahre BETWEEN 0 AND 30),"
            " schuljahr_monat integer NOT NULL DEFAULT 8"
            "  CHECK (schuljahr_monat BETWEEN 1 AND 12))",
            "INSERT INTO tamblo.einstellungen DEFAULT VALUES",
            "CREATE TABLE tamblo.tage ("
            " lernende_id bigint NOT NULL REFERENCES tamblo.lernende (id) ON DELETE CASCADE,"
            " tag date NOT NULL,"
            " level smallint NOT NULL,"
            " anzahl bigint NOT NULL,"
            " beurteilt bigint NOT NULL,"
            " richtig bigint NOT NULL,"
            " richtig_wenigste bigint NOT NULL,"
            " abgelehnt bigint NOT NULL,"
            " dauer_ms bigint NOT NULL,"
            " zu_viel_1 bigint NOT NULL, zu_viel_10 bigint NOT NULL,"
            " zu_viel_100 bigint NOT NULL,"
            " zu_wenig_1 bigint NOT NULL, zu_wenig_10 bigint NOT NULL,"
            " zu_wenig_100 bigint NOT NULL,"
            " unstimmig bigint NOT NULL,"
            " zuletzt_ms bigint,"
            " PRIMARY KEY (lernende_id, tag, level))",
            "CREATE TABLE tamblo.abweisungen ("
            " kennung uuid PRIMARY KEY,"
            " raum text NOT NULL,"
            " rechner text NOT NULL,"
            " grund text NOT NULL,"
            " eingetroffen timestamptz NOT NULL DEFAULT now())",
            "CREATE INDEX abweisungen_nach_raum ON tamblo.abweisungen (raum, rechner)",
        },
        {
            "ALTER TABLE tamblo.uebungen ADD COLUMN wiederholung boolean NOT NULL DEFAULT false",
            "ALTER TABLE tamblo.klassen ADD COLUMN gezielt boolean NOT NULL DEFAULT false",
            // The rooms' door of version 2, without the repeat.
            "DROP FUNCTION IF EXISTS tamblo.uebung_eintragen(uuid, text, text, text, bigint,"
            " integer, bigint, bigint, bytea, integer, integer, bigint, boolean, bigint, integer,"
            " bytea, integer)",
        },
    };
    return alle;
}

// What a step needs of the rules' functions, run after them in the same transaction,
// for the versions the run passed through; index as in schritte().
const std::vector<std::vector<std::string>>& spaeter() {
    // Needs as many entries as schritte(), empty ones included, since both are indexed by the same
    // version. The statement at index 1 fills tamblo.tage, which that step creates, from exercises
    // that were stored before it existed. It adds to the sums, so running it a second time would
    // count those exercises twice.
    static const std::vector<std::vector<std::string>> alle = {
        {},
        {TagessummenAus("tamblo.uebungen")},
        {},
    };
    return alle;
}

} // namespace

// Gives 0 if tamblo.version does not exist, and -1 if a query fails or the table does not hold
// exactly one row. The connection must already be open.
int KlassenSchemaVersion(TPgVerbindung& v) {
    // to_regclass answers NULL for a missing table where a plain SELECT would raise an error, so a
    // database without the schema can be told from a failed query.
    const PgAntwort da = v.Fuehre("SELECT to_regclass('tamblo.version') IS NOT NULL");
    if (!da.Gut || da.Zeilen.size() != 1)
        return -1;
    if (da.TextIn(0, 0) != QLatin1String("t"))
        return 0;
    const PgAntwort stand = v.Fuehre("SELECT version FROM tamblo.version");
    // An empty table counts as an error here, while the setup below takes it as version 0.
    if (!stand.Gut || stand.Zeilen.size() != 1)
        return -1;
    return static_cast<int>(stand.ZahlIn(0, 0));
}

// Angelegt means that steps were run, SchonDa that the version was already current, though the
// rules were set again even then. The message goes to *fehler only with Einrichtung::Fehler, and
// fehler may be null.
Einrichtung RichteKlassenraumEin(TPgVerbindung& admin, QString* fehler) {
    QString grund;
    // After a failed statement PostgreSQL refuses everything else in the transaction until it is
    // rolled back. The rollback also undoes created tables and frees the lock.
    const auto scheitere = [&](const QString& warum) {
        admin.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = warum;
        return Einrichtung::Fehler;
    };
    // Keeps the server's message in grund, so that the caller can still pass it on once later
    // statements have run.
    const auto fuehre = [&](const char* sql) {
        const PgAntwort a = admin.Fuehre(sql);
        if (!a.Gut)
            grund = a.Fehler;
        return a.Gut;
    };
    // No transaction is open yet, so this failure returns directly instead of going through
    // scheitere.
    if (!admin.Verbinde()) {
        if (fehler)
            *fehler = admin.LetzterFehler();
        return Einrichtung::Fehler;
    }
    if (!admin.Fuehre("BEGIN").Gut)
        return scheitere(admin.LetzterFehler());
    // Two admins at once wait for each other here.
    const char* const vorweg[] = {
        "SELECT pg_advisory_xact_lock(hashtext('tamblo.einrichtung'))",
        "CREATE SCHEMA IF NOT EXISTS tamblo",
        "CREATE TABLE IF NOT EXISTS tamblo.version (version integer NOT NULL)",
    };
    // The lock has to come first, because two sessions can collide even in CREATE ... IF NOT
    // EXISTS. It belongs to the transaction and ends with COMMIT or ROLLBACK, so nothing unlocks
    // it by hand.
    for (const char* sql : vorweg)
        if (!fuehre(sql))
            return scheitere(grund);
    // Read only once the lock is held, so that a second admin who had to wait works from the
    // version the first one left.
    const PgAntwort zeilen = admin.Fuehre("SELECT version FROM tamblo.version");
    if (!zeilen.Gut || zeilen.Zeilen.size() > 1)
        return scheitere(zeilen.Gut ? QStringLiteral("tamblo.version hat mehr als eine Zeile.")
                                    : zeilen.Fehler);
    // A table just created above has no row and counts as version 0, which makes every step run.
    const int version = zeilen.Zeilen.empty() ? 0 : static_cast<int>(zeilen.ZahlIn(0, 0));
    if (version > KlassenVersion) {
        // Leaves before the rules are set, so a newer schema does not get this program's older
        // rules.
        admin.Fuehre("ROLLBACK");
        return Einrichtung::Neuer;
    }
    // version stays at the value found at the start, as the loop after the rules and the result at
    // the end need it too. From version 1 the first step run is index 1, which leads to version 2.
    for (int v = version; v < KlassenVersion; ++v)
        for (const char* sql : schritte()[static_cast<std::size_t>(v)])
            if (!fuehre(sql))
                return scheitere(grund);
    // The roles, the rules and the rights, set again at every run, so that a run repairs
    // what someone changed by hand.
    for (const std::string& sql : KlassenRegeln())
        if (!fuehre(sql.c_str()))
            return scheitere(grund);
    // Covers the same versions as the loop above. From 0 or 1 this includes the sums of the
    // existing exercises; from 2 on they are left alone.
    for (int v = version; v < KlassenVersion; ++v)
        for (const std::string& sql : spaeter()[static_cast<std::size_t>(v)])
            if (!fuehre(sql.c_str()))
                return scheitere(grund);
    if (version < KlassenVersion) {
        // Deleting and inserting works for an empty table as well as for one with a row, and
        // leaves the single row that KlassenSchemaVersion insists on.
        const PgAntwort weg = admin.Fuehre("DELETE FROM tamblo.version");
        const PgAntwort neu = admin.Fuehre("INSERT INTO tamblo.version (version) VALUES ($1)",
                                           TPgWerte().Zahl(KlassenVersion));
        // If the DELETE fails, the INSERT fails too, merely because the transaction is aborted, so
        // the message of the DELETE is the one to report.
        if (!weg.Gut || !neu.Gut)
            return scheitere(weg.Gut ? neu.Fehler : weg.Fehler);
    }
    if (!fuehre("COMMIT"))
        return scheitere(grund);
    return version < KlassenVersion ? Einrichtung::Angelegt : Einrichtung::SchonDa;
}

// Keiner means that the connection stands and the versions are equal. A database never set up has
// version 0 and is reported as SchemaAlt.
Serverfehler SchemaPassend(TPgVerbindung& v) {
    if (!v.Verbinde())
        return v.LetzteArt();
    const int version = KlassenSchemaVersion(v);
    // With a wrong number of rows in tamblo.version the queries themselves succeed and may leave
    // Keiner as the last kind. Passing that on would report a fitting schema, so it becomes
    // Sonstiges.
    if (version < 0)
        return v.LetzteArt() == Serverfehler::Keiner ? Serverfehler::Sonstiges : v.LetzteArt();
    if (version < KlassenVersion)
        return Serverfehler::SchemaAlt;
    return version > KlassenVersion ? Serverfehler::SchemaNeu : Serverfehler::Keiner;
}
