#pragma once

#include "klassenliste.h"
#include "pgverbindung.h"

#include <QStringList>

#include <optional>
#include <vector>

// The learners of the given classes as the server lists them, with the teacher's choice of
// aimed practice. nullopt, with the reason
// in `fehler`, when the server cannot be asked.
std::optional<Klassenlisten> HoleKlassenliste(TPgVerbindung& server, const QStringList& klassen,
                                              QString* fehler);
