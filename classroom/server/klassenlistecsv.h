#pragma once

#include "klassenliste.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A class list as a teacher brings it, a CSV file with the lines "Name;Klasse":
// UTF-8 (a BOM is fine), fields separated by semicolons, a field in double
// quotes may hold semicolons, line breaks and quotes (doubled), as spreadsheet
// programs write them. A first line "Name;Klasse" is a header. Empty lines do
// not count. A name is any text but empty; spaces around it go, and it is kept in
// Unicode NFC, so that "Müller" typed either way is one name. A name that differs from
// one before it in its class only by upper and lower case is refused with its line.

struct CsvZeilenfehler {
    int Zeile = 0; // 1 for the file's first line
    QString Text;  // for the teacher, in the user's language
    friend bool operator==(const CsvZeilenfehler&, const CsvZeilenfehler&) = default;
};

struct KlassenlistenImport {
    std::vector<Klassenmitglied> Mitglieder; // the good lines, in the file's order
    std::vector<int> Zeilen;                 // the line of each of them
    std::vector<CsvZeilenfehler> Fehler;     // one for each bad line
};

// How two names are told apart within a class: in NFC, upper and lower case alike.
QString NamensSchluessel(const QString& name);

// Reads the file's bytes; never fails as a whole: what cannot be read is a line's error.
KlassenlistenImport LiesKlassenlisteCsv(const QByteArray& daten);
