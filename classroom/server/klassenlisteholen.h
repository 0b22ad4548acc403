#pragma once

#include "klassenliste.h"
#include "pgverbindung.h"

#include <QStringList>

#include <optional>
#include <vector>

// The learners of the given classes as the server lists them, sorted as the
// user's locale sorts; a class the server does not know has none. nullopt,
// with the reason in `fehler`, when the server cannot be asked.
std::optional<std::vector<Klassenmitglied>>
HoleKlassenliste(TPgVerbindung& server, const QStringList& klassen, QString* fehler);
