#pragma once

#include "klassenliste.h"
#include "pgverbindung.h"

#include <QStringList>

#include <optional>
#include <vector>

// The class lists of a room as the server gives them to the room's login.
struct Klassenlisten {
    // The learners, sorted as the user's locale sorts.
    std::vector<Klassenmitglied> Mitglieder;
    // The classes asked for that the server knows for this room: their lists are whole.
    // A class not among them is not on the server or not assigned to the room, and has none.
    QStringList Bekannt;
};

// The learners of the given classes as the server lists them. nullopt, with the reason
// in `fehler`, when the server cannot be asked.
std::optional<Klassenlisten> HoleKlassenliste(TPgVerbindung& server, const QStringList& klassen,
                                              QString* fehler);
