#pragma once

#include "lernstandcsv.h"

#include <QStringList>

class QIODevice;
class TLernstandAbfrage;

// The record as one CSV text for several learners: the header row once, then
// every exercise of each learner in turn, each learner's oldest first. The
// rows are the library's (lernstandcsv.h), byte for byte. Writes text only.

// False when the record could not be read or the device did not take every byte.
bool SchreibeCsvFuer(TLernstandAbfrage& abfrage, const QStringList& lernende, QIODevice& ziel,
                     Bytereihenfolge marke);
