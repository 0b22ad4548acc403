#pragma once

#include "pgverbindung.h"

#include <QString>

// The class record on the school's PostgreSQL server, in the schema "tamblo":
//
// Version 1:
//   klassen      id, name (unique, any text but empty)
//   lernende     id, klasse_id, name (unique within the class, any text but empty)
//   uebungen     one row per checked exercise, as the learner's own record
//                keeps it (lernstandschema.h), under the exercise's UUID as
//                its key: an exercise sent twice is stored once.
//                eingetroffen is when the server took it.
//   version      one row: the schema's version
//
// Version 2 adds who may see what, the server's own checks, and sums:
//   unterricht   lehrkraft (a teacher's login), klasse_id: the classes she teaches
//   raeume       raum (a room's login), klasse_id: the classes that practise there
//   tage         per learner, day (in the school's time zone) and level the counts
//                of the exercises, kept by triggers in the exercises' own
//                transaction; level 0 counts rows that make no sense (unstimmig)
//   abweisungen  the exercises the server refused: id, room, machine, reason, when;
//                never a learner's name
//   einstellungen  one row: the school's time zone, how many school years after
//                their own exercises are kept, the month the school year begins
//   Deleting a learner deletes her exercises and sums; deleting a class its learners.
//   Names of classes and learners are in Unicode NFC.
//
// Version 3 adds aimed practice:
//   uebungen.wiederholung  true for an exercise answered again after its counting up
//                was shown: kept, but not counted into the estimate of the skills
//   klassen.gezielt  whether the teacher chose aimed practice for the class; its
//                learners practise so unless a choice of their own says otherwise
//
// Three roles without login (klassenregeln.h says what each may do):
//   tamblo_lernende    a room's machines
//   tamblo_lehrkraft   the teachers
//   tamblo_verwaltung  the school's administration
inline constexpr int KlassenVersion = 3;

enum class Einrichtung {
    Angelegt, // the schema was made or brought up to this version
    SchonDa,  // it was up to date already; the roles' rights were set again
    Neuer,    // the server's schema is newer than this program; nothing changed
    Fehler,   // the server refused; nothing changed
};

// Creates or migrates the schema, its rules and the three roles in one transaction, on a
// connection of the admin's (the database's owner or a superuser, with the right to make
// roles). `fehler` gets the server's message for Fehler.
Einrichtung RichteKlassenraumEin(TPgVerbindung& admin, QString* fehler);

// The schema version a server holds: 0 for none, -1 when it cannot be read.
int KlassenSchemaVersion(TPgVerbindung& verbindung);

// Whether the server's schema is the one this program speaks: Keiner when it is,
// SchemaAlt (also for none) or SchemaNeu when not, or why it could not be read.
Serverfehler SchemaPassend(TPgVerbindung& verbindung);
