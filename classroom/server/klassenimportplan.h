#pragma once

#include "klassenlistecsv.h"
#include "pgverbindung.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

// A class list read from CSV, held against what the server has, before anything changes
// there: which lines go in, which are refused and why, and which classes are new.

// What the server holds of the classes a list names, as the teacher may know it.
struct Klassenbestand {
    QStringList Meine;                 // those she teaches
    QStringList Fremde;                // those on the server that others teach
    QHash<QString, QStringList> Namen; // the learners of each of hers
};

std::optional<Klassenbestand> LiesKlassenbestand(TPgVerbindung& lehrkraft,
                                                 const QStringList& klassen, QString* fehler);

struct Importplan {
    std::vector<Klassenmitglied> Mitglieder; // the lines to add, in the file's order
    std::vector<int> Zeilen;                 // the line of each of them
    std::vector<CsvZeilenfehler> Fehler;     // every line refused, in the file's order
    QStringList NeueKlassen;                 // not on the server yet: made only if agreed
};

// Refuses, besides the file's own faults, a name already in the class (as it stands there,
// or differing only in upper and lower case) and a class that others teach.
Importplan PlaneImport(const KlassenlistenImport& gelesen, const Klassenbestand& bestand);

// The learners of a plan, without those of the new classes not in `anlegen`.
std::vector<Klassenmitglied> ZuImportieren(const Importplan& plan, const QStringList& anlegen);

// Makes the classes of `anlegen` (the teacher then teaches them) and adds the learners, in
// one transaction; learners already there stay as they are. The number of learners
// added, or nullopt with the server's reason in `fehler` (then nothing changed).
std::optional<int> ImportiereKlassenliste(TPgVerbindung& lehrkraft,
                                          const std::vector<Klassenmitglied>& mitglieder,
                                          const QStringList& anlegen, QString* fehler);
