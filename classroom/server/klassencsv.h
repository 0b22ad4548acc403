#pragma once

#include "klassenliste.h"
#include "lernstandcsv.h"

#include <QString>
#include <vector>

class QIODevice;
class TPgVerbindung;

// Every exercise of the learners given, read from the school's server with the teacher's
// login, as one CSV text in the learner's own export's form (lernstandcsv.h) with the class
// in a first column: the header row once, then each learner's exercises in turn, oldest
// first, written as they are read. A row that makes no sense is left out and counted in
// `uebersprungen`. False, with the reason in `fehler`, when the server could not be read
// or the device did not take every byte.
bool SchreibeKlassenCsv(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                        QIODevice& ziel, Bytereihenfolge marke, qint64* uebersprungen,
                        QString* fehler);
