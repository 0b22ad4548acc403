#include "lernstandschema.h"

const std::vector<Migrationsschritt>& Migrationsschritte() {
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
    };
    return schritte;
}

const std::vector<const char*>& LernstandTabellen() {
    static const std::vector<const char*> tabellen = {"lernende", "uebungen"};
    return tabellen;
}
