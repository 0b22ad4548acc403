#pragma once

#include <string>
#include <vector>

// The class record's rules on the server: who may see and do what, enforced by the
// server itself with row-level security and functions, never by the program.
//
//   tamblo_lehrkraft   a teacher's own login. Reads the classes she teaches (table
//                      unterricht) with their learners, exercises and sums; adds, renames
//                      and deletes learners of those classes (deleting takes every row of
//                      the learner along); makes a new class, which she then teaches
//                      (klasse_anlegen), and learns which classes named in a class list
//                      others teach (klassen_fremd); sees how many exercises the rooms
//                      of her classes had refused (abweisungen_meiner_klassen).
//   tamblo_lernende    a room's login. Reads the classes assigned to the room (table
//                      raeume) and their lists; adds exercises only through
//                      uebung_eintragen, which checks each and refuses what makes no
//                      sense or names a learner not of the room's classes. Reads no
//                      exercise and changes nothing.
//   tamblo_verwaltung  the school's administration. Makes and deletes classes, assigns
//                      teachers and rooms, makes their logins (anmeldung_anlegen), sets
//                      how long exercises are kept and removes older ones (aufraeumen).
//                      Reads no learner and no exercise.
//
// Every function that acts for a role runs as the schema's owner with a fixed search
// path, and takes outside text only as values: names of logins are checked against a
// narrow pattern and quoted with format's %I, passwords arrive only as SCRAM verifiers.
// The owner (the admin who runs tamblo-klassenraum-einrichten) is not bound by the rules.

// Every statement, in order: the roles, the functions, the triggers that keep the sums,
// the policies and the grants. Each can run again over what it made before.
const std::vector<std::string>& KlassenRegeln();

// The exercises of the relation `quelle` (a table of tamblo.uebungen's rows) summed per
// learner, day and level, as rows of tamblo.tage; and a statement that adds them to the sums,
// as the insert trigger does.
std::string Tagessummen(const char* quelle);
std::string TagessummenAus(const char* quelle);

// The reasons uebung_eintragen refuses an exercise with, as the server answers them.
namespace Abweisung {
inline constexpr const char* Level = "level";         // not 1 to 6
inline constexpr const char* Betrag = "betrag";       // an invoice or payment no level has
inline constexpr const char* Zeit = "zeit";           // before 2020 or in the future
inline constexpr const char* Dauer = "dauer";         // a duration or way of laying out of range
inline constexpr const char* Stuecke = "stuecke";     // pieces that do not read or add up
inline constexpr const char* Rueckgeld = "rueckgeld"; // the verdict does not follow
inline constexpr const char* Lernende = "lernende";   // not a learner of the room's classes
inline constexpr const char* Regel = "regel";         // another rule of the table
} // namespace Abweisung
