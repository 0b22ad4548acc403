#pragma once

#include "pgverbindung.h"

#include <QString>

// The class record on the school's PostgreSQL server, in the schema "tamblo":
//
// Version 1:
//   klassen      id, name (unique, any text but empty)
//   lernende     id, klasse_id, name (unique within the class, any text but
//                empty). A learner who has exercises cannot be deleted.
//   uebungen     one row per checked exercise, as the learner's own record
//                keeps it (lernstandschema.h), under the exercise's UUID as
//                its key: an exercise sent twice is stored once.
//                eingetroffen is when the server took it.
//   version      one row: the schema's version
//
// Two roles, without login; the admin grants them to the logins of the room's
// machines and of the teachers:
//   tamblo_lernende   may read the class lists and add exercises, nothing else
//   tamblo_lehrkraft  reads everything and manages the class lists
inline constexpr int KlassenVersion = 1;
inline constexpr const char* LernendenRolle = "tamblo_lernende";
inline constexpr const char* LehrkraftRolle = "tamblo_lehrkraft";

enum class Einrichtung {
    Angelegt, // the schema was made or brought up to this version
    SchonDa,  // it was up to date already; the roles' rights were set again
    Neuer,    // the server's schema is newer than this program; nothing changed
    Fehler,   // the server refused; nothing changed
};

// Creates or migrates the schema and the two roles in one transaction, on a
// connection of the admin's (the database's owner or a superuser). `fehler`
// gets the server's message for Fehler.
Einrichtung RichteKlassenraumEin(TPgVerbindung& admin, QString* fehler);

// The schema version a server holds: 0 for none, -1 when it cannot be read.
int KlassenSchemaVersion(TPgVerbindung& verbindung);
