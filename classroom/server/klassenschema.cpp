/*
 * Builds or updates the class tables and sets the roles' rights, all in a single transaction. The
 * setup takes a lock, reads the version row, runs the steps still due, writes the new version,
 * sets the rights and commits, and an error on the way rolls all of it back. The version query
 * works separately and only reads.
 */
#include "klassenschema.h"

#include <vector>

namespace {

// Every step from an empty database up to KlassenVersion; step i takes the
// schema to version i + 1.
const std::vector<std::vector<const char*>>& schritte() {
    // A database at version 1 never runs step 0 again, so a change to the tables needs a new step
    // at the end and a higher KlassenVersion. Within a step the order counts: lernende refers to
    // klassen, and uebungen to lernende. Each statement is its own string because PQexecParams
    // takes one command per call.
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
    };
    return alle;
}

// The roles and their rights, set again at every run, so that a run repairs
// rights someone changed by hand. Role names are this program's constants.
const std::vector<const char*>& rechte() {
    // The order matters. The roles must exist before REVOKE names them, and a REVOKE after the
    // grants would take them away again. PostgreSQL has no CREATE ROLE IF NOT EXISTS, hence the DO
    // block.
    static const std::vector<const char*> alle = {
        "DO $$ BEGIN"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tamblo_lernende') THEN"
        "  CREATE ROLE tamblo_lernende NOLOGIN; END IF;"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tamblo_lehrkraft') THEN"
        "  CREATE ROLE tamblo_lehrkraft NOLOGIN; END IF;"
        " END $$",
        "REVOKE ALL ON SCHEMA tamblo FROM PUBLIC",
        "REVOKE ALL ON ALL TABLES IN SCHEMA tamblo FROM PUBLIC, tamblo_lernende, tamblo_lehrkraft",
        "GRANT USAGE ON SCHEMA tamblo TO tamblo_lernende, tamblo_lehrkraft",
        "GRANT SELECT ON tamblo.version, tamblo.klassen, tamblo.lernende TO tamblo_lernende",
        "GRANT INSERT ON tamblo.uebungen TO tamblo_lernende",
        "GRANT SELECT ON ALL TABLES IN SCHEMA tamblo TO tamblo_lehrkraft",
        "GRANT INSERT, UPDATE, DELETE ON tamblo.klassen, tamblo.lernende TO tamblo_lehrkraft",
    };
    return alle;
}

} // namespace

int KlassenSchemaVersion(TPgVerbindung& v) {
    // to_regclass gives NULL for an unknown name instead of an error, so a missing table ends as 0
    // and only a failed query as -1.
    const PgAntwort da = v.Fuehre("SELECT to_regclass('tamblo.version') IS NOT NULL");
    if (!da.Gut || da.Zeilen.size() != 1)
        return -1;
    if (da.TextIn(0, 0) != QLatin1String("t"))
        return 0;
    const PgAntwort stand = v.Fuehre("SELECT version FROM tamblo.version");
    if (!stand.Gut || stand.Zeilen.size() != 1)
        return -1;
    return static_cast<int>(stand.ZahlIn(0, 0));
}

Einrichtung RichteKlassenraumEin(TPgVerbindung& admin, QString* fehler) {
    // For failures once connected. PostgreSQL's CREATE statements are transactional too, so
    // ROLLBACK also removes tables made in this run.
    const auto scheitere = [&](const QString& grund) {
        admin.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = grund;
        return Einrichtung::Fehler;
    };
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
    // The lock comes first and lasts until COMMIT or ROLLBACK, so a second admin reads the version
    // only after the first is done.
    for (const char* sql : vorweg) {
        const PgAntwort a = admin.Fuehre(sql);
        if (!a.Gut)
            return scheitere(a.Fehler);
    }
    const PgAntwort zeilen = admin.Fuehre("SELECT version FROM tamblo.version");
    if (!zeilen.Gut || zeilen.Zeilen.size() > 1)
        return scheitere(zeilen.Gut ? QStringLiteral("tamblo.version hat mehr als eine Zeile.")
                                    : zeilen.Fehler);
    // No row means the table is new: version 0, from which every step is due.
    const int version = zeilen.Zeilen.empty() ? 0 : static_cast<int>(zeilen.ZahlIn(0, 0));
    // Leaves before any step or right is touched; `fehler` stays as it was.
    if (version > KlassenVersion) {
        admin.Fuehre("ROLLBACK");
        return Einrichtung::Neuer;
    }
    // From version 0 to KlassenVersion 1 the loop runs step 0 and stops; at version 1 it runs
    // nothing.
    for (int v = version; v < KlassenVersion; ++v) {
        for (const char* sql : schritte()[static_cast<std::size_t>(v)]) {
            const PgAntwort a = admin.Fuehre(sql);
            if (!a.Gut)
                return scheitere(a.Fehler);
        }
    }
    // Deleting and inserting leaves exactly one row, whether there was none or an old one. If the
    // DELETE fails, the INSERT fails too, merely because the transaction is aborted, so the
    // DELETE's message is the one reported.
    if (version < KlassenVersion) {
        const PgAntwort weg = admin.Fuehre("DELETE FROM tamblo.version");
        const PgAntwort neu = admin.Fuehre("INSERT INTO tamblo.version (version) VALUES ($1)",
                                           TPgWerte().Zahl(KlassenVersion));
        if (!weg.Gut || !neu.Gut)
            return scheitere(weg.Gut ? neu.Fehler : weg.Fehler);
    }
    // Runs after the steps because the grants name their tables, and ON ALL TABLES covers only
    // tables that exist at that moment.
    for (const char* sql : rechte()) {
        const PgAntwort a = admin.Fuehre(sql);
        if (!a.Gut)
            return scheitere(a.Fehler);
    }
    // PostgreSQL answers COMMIT in an aborted transaction with a rollback and no error, so every
    // failed statement above has to return before this point.
    const PgAntwort ende = admin.Fuehre("COMMIT");
    if (!ende.Gut)
        return scheitere(ende.Fehler);
    return version < KlassenVersion ? Einrichtung::Angelegt : Einrichtung::SchonDa;
}
