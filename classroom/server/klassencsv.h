#pragma once

#include "lernstandcsv.h"

#include <QString>
#include <QStringList>

class QIODevice;
class TPgVerbindung;

// Every exercise of the class's learners, read from the school's server with the teacher's
// login, as one CSV text in the learner's own export's form (lernstandcsv.h): the header row
// once, then each learner's exercises in turn, oldest first. False, with the reason in
// `fehler`, when the server could not be read or the device did not take every byte.
bool SchreibeKlassenCsv(TPgVerbindung& lehrkraft, const QString& klasse,
                        const QStringList& lernende, QIODevice& ziel, Bytereihenfolge marke,
                        QString* fehler);
