/*
 * Holds the layout of the record as data: numbered steps of SQL that build it from nothing, and
 * the names of the tables that stand after the steps. Nothing here opens or changes a database;
 * the statements take effect when a caller runs them. In the finished layout an exercise goes into
 * uebungen, and a trigger reads it back through the view uebungen_je_tag and adds it to its row in
 * tage. The two lists have to agree: a table created by a step is named in the second list too.
 */
#include "lernstandschema.h"

// The steps build on each other, so they have to run by ascending number and their statements in
// the order listed: step 2 puts its view over uebungen from step 1 and then fills tage through
// that view. A step fits a file once only, as no CREATE says IF NOT EXISTS: a second run of step 1
// fails at lernende, one of step 5 at the column wiederholung. Files that already have a step do
// not see later edits to its text, so a change to the layout belongs in a new step at the end.
const std::vector<Migrationsschritt>& Migrationsschritte() {
    // In the view, urteil 1 with differenz_cent 250 and abgelehnt 0 gives beurteilt 1, richtig 0
    // and zu_viel_100 1; urteil 0 with gelegt_stuecke 4 against wenigste_stuecke 3 gives richtig 1
    // but richtig_wenigste 0. date() yields NULL for a time outside its range and tag is NOT NULL,
    // so without the coalesce such an exercise could not be stored. The trigger has to be AFTER
    // INSERT, since the view finds the row only once it stands in uebungen. It fires on inserts
    // alone: updating or deleting a single exercise leaves tage as it was.
    static const std::vector<Migrationsschritt> schritte = {
        {1,
         {
             "CREATE TABLE lernende ("
             " id INTEGER PRIMARY KEY,"
             " name TEXT NOT NULL UNIQUE"
             ") STRICT",
             "CREATE TABLE uebungen ("
             " id INTEGER PRIMARY KEY,"
             " kennung BLOB NOT NULL UNIQUE CHECK (length(kennung) = 16),"
             " lernende_id INTEGER NOT NULL REFERENCES lernende (id) ON DELETE CASCADE,"
             " zeit_ms INTEGER NOT NULL,"
             " level INTEGER NOT NULL CHECK (level BETWEEN 1 AND 6),"
             " rechnung_cent INTEGER NOT NULL CHECK (rechnung_cent >= 0),"
             " zahlung_cent INTEGER NOT NULL CHECK (zahlung_cent >= 0),"
             " gelegt BLOB NOT NULL,"
             " gelegt_stuecke INTEGER NOT NULL CHECK (gelegt_stuecke >= 0),"
             " urteil INTEGER NOT NULL CHECK (urteil IN (0, 1, 2)),"
             " differenz_cent INTEGER NOT NULL,"
             " abgelehnt INTEGER NOT NULL CHECK (abgelehnt IN (0, 1)),"
             " dauer_ms INTEGER NOT NULL CHECK (dauer_ms >= 0),"
             " legeart INTEGER NOT NULL CHECK (legeart IN (0, 1, 2)),"
             " wenigste BLOB NOT NULL,"
             " wenigste_stuecke INTEGER NOT NULL CHECK (wenigste_stuecke >= 0)"
             ") STRICT",
             "CREATE INDEX uebungen_nach_zeit ON uebungen (lernende_id, zeit_ms)",
         }},
        {2,
         {
             "CREATE TABLE tage ("
             " lernende_id INTEGER NOT NULL REFERENCES lernende (id) ON DELETE CASCADE,"
             " tag TEXT NOT NULL,"
             " level INTEGER NOT NULL,"
             " beurteilt INTEGER NOT NULL,"
             " richtig INTEGER NOT NULL,"
             " richtig_wenigste INTEGER NOT NULL,"
             " abgelehnt INTEGER NOT NULL,"
             " dauer_ms INTEGER NOT NULL,"
             " zu_viel_1 INTEGER NOT NULL,"
             " zu_viel_10 INTEGER NOT NULL,"
             " zu_viel_100 INTEGER NOT NULL,"
             " zu_wenig_1 INTEGER NOT NULL,"
             " zu_wenig_10 INTEGER NOT NULL,"
             " zu_wenig_100 INTEGER NOT NULL,"
             " PRIMARY KEY (lernende_id, tag, level)"
             ") STRICT, WITHOUT ROWID",
             // Each exercise counted as its day's row counts it: the one place
             // that says what counts where.
             "CREATE VIEW uebungen_je_tag AS SELECT id, lernende_id, zeit_ms,"
             " coalesce(date(zeit_ms / 1000, 'unixepoch', 'localtime'), '0000-00-00') AS tag,"
             " level,"
             " abgelehnt = 0 AS beurteilt,"
             " urteil = 0 AND abgelehnt = 0 AS richtig,"
             " urteil = 0 AND abgelehnt = 0 AND gelegt_stuecke = wenigste_stuecke"
             " AS richtig_wenigste,"
             " abgelehnt,"
             " dauer_ms * (abgelehnt = 0) AS dauer_ms,"
             " urteil = 1 AND abs(differenz_cent) < 10 AS zu_viel_1,"
             " urteil = 1 AND abs(differenz_cent) BETWEEN 10 AND 99 AS zu_viel_10,"
             " urteil = 1 AND abs(differenz_cent) >= 100 AS zu_viel_100,"
             " urteil = 2 AND abs(differenz_cent) < 10 AS zu_wenig_1,"
             " urteil = 2 AND abs(differenz_cent) BETWEEN 10 AND 99 AS zu_wenig_10,"
             " urteil = 2 AND abs(differenz_cent) >= 100 AS zu_wenig_100"
             " FROM uebungen",
             // The sums of the exercises already stored.
             "INSERT INTO tage SELECT lernende_id, tag, level, sum(beurteilt), sum(richtig),"
             " sum(richtig_wenigste), sum(abgelehnt), sum(dauer_ms), sum(zu_viel_1),"
             " sum(zu_viel_10), sum(zu_viel_100), sum(zu_wenig_1), sum(zu_wenig_10),"
             " sum(zu_wenig_100) FROM uebungen_je_tag GROUP BY lernende_id, tag, level",
             // Each new exercise adds itself to its day, in its own transaction.
             // (The WHERE keeps SQLite from reading ON CONFLICT as part of a join.)
             "CREATE TRIGGER uebung_zu_ihrem_tag AFTER INSERT ON uebungen BEGIN"
             " INSERT INTO tage SELECT lernende_id, tag, level, beurteilt, richtig,"
             " richtig_wenigste, abgelehnt, dauer_ms, zu_viel_1, zu_viel_10, zu_viel_100,"
             " zu_wenig_1, zu_wenig_10, zu_wenig_100 FROM uebungen_je_tag WHERE id = NEW.id"
             " ON CONFLICT (lernende_id, tag, level) DO UPDATE SET"
             " beurteilt = beurteilt + excluded.beurteilt,"
             " richtig = richtig + excluded.richtig,"
             " richtig_wenigste = richtig_wenigste + excluded.richtig_wenigste,"
             " abgelehnt = abgelehnt + excluded.abgelehnt,"
             " dauer_ms = dauer_ms + excluded.dauer_ms,"
             " zu_viel_1 = zu_viel_1 + excluded.zu_viel_1,"
             " zu_viel_10 = zu_viel_10 + excluded.zu_viel_10,"
             " zu_viel_100 = zu_viel_100 + excluded.zu_viel_100,"
             " zu_wenig_1 = zu_wenig_1 + excluded.zu_wenig_1,"
             " zu_wenig_10 = zu_wenig_10 + excluded.zu_wenig_10,"
             " zu_wenig_100 = zu_wenig_100 + excluded.zu_wenig_100;"
             " END",
         }},
        {3,
         {
             // The exercises still to be sent to the class server, with the
             // class their learner was chosen from; a row goes once the server
             // has the exercise.
             "CREATE TABLE ausgang ("
             " uebung_id INTEGER PRIMARY KEY REFERENCES uebungen (id) ON DELETE CASCADE,"
             " klasse TEXT NOT NULL"
             ") STRICT",
             // The room's class lists as the server gave them last, so that a
             // learner can be chosen while the server is away.
             "CREATE TABLE klassenliste ("
             " klasse TEXT NOT NULL,"
             " name TEXT NOT NULL,"
             " PRIMARY KEY (klasse, name)"
             ") STRICT, WITHOUT ROWID",
         }},
        {4,
         {
             // The exercises the class server refused, with its reason: kept on the machine,
             // never sent again.
             "CREATE TABLE abgewiesen ("
             " uebung_id INTEGER PRIMARY KEY REFERENCES uebungen (id) ON DELETE CASCADE,"
             " klasse TEXT NOT NULL,"
             " grund TEXT NOT NULL,"
             " zeit_ms INTEGER NOT NULL"
             ") STRICT",
         }},
        {5,
         {
             "ALTER TABLE uebungen ADD COLUMN wiederholung INTEGER NOT NULL DEFAULT 0"
             " CHECK (wiederholung IN (0, 1))",
             "ALTER TABLE lernende ADD COLUMN gezaehlt INTEGER NOT NULL DEFAULT 0"
             " CHECK (gezaehlt >= 0)",
             "ALTER TABLE lernende ADD COLUMN gezielt INTEGER CHECK (gezielt IN (0, 1))",
             "CREATE TABLE koennen ("
             " lernende_id INTEGER NOT NULL REFERENCES lernende (id) ON DELETE CASCADE,"
             " faehigkeit TEXT NOT NULL,"
             " schaetzung REAL NOT NULL CHECK (schaetzung BETWEEN 0 AND 1),"
             " richtig INTEGER NOT NULL CHECK (richtig >= 0),"
             " falsch INTEGER NOT NULL CHECK (falsch >= 0),"
             " abstand INTEGER NOT NULL CHECK (abstand >= 0),"
             " faellig INTEGER NOT NULL CHECK (faellig >= 0),"
             " PRIMARY KEY (lernende_id, faehigkeit)"
             ") STRICT, WITHOUT ROWID",
         }},
        {6,
         {
             // Whether the teacher chose aimed practice for each of the room's classes, as
             // the class server said last.
             "CREATE TABLE klassenwahl ("
             " klasse TEXT PRIMARY KEY,"
             " gezielt INTEGER NOT NULL CHECK (gezielt IN (0, 1))"
             ") STRICT, WITHOUT ROWID",
         }},
        {7,
         {
             "ALTER TABLE lernende ADD COLUMN vorlesen INTEGER CHECK (vorlesen IN (0, 1))",
         }},
    };
    // SQLite adds a NOT NULL column to a table only with a default, so wiederholung and gezaehlt
    // give the existing rows 0. The columns gezielt and vorlesen of lernende have no default:
    // existing rows get NULL, which passes the CHECK, so a learner with no choice stored stays
    // distinct from one with 0.
    return schritte;
}

// Stands in the order in which the steps create the tables, and leaves out the view, the index and
// the trigger. A file at step 2 has only the first three; the whole list is there from step 6 on,
// as step 7 just adds a column.
const std::vector<const char*>& LernstandTabellen() {
    // Built at the first call and shared by later ones, so the returned reference stays good until
    // the program ends.
    static const std::vector<const char*> tabellen = {"lernende", "uebungen",     "tage",
                                                      "ausgang",  "klassenliste", "abgewiesen",
                                                      "koennen",  "klassenwahl"};
    return tabellen;
}
