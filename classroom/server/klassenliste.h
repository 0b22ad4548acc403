#pragma once

#include "klassenmitglied.h"
#include "lernstanddatei.h"

#include <QString>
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
    // Those of them for which the teacher chose aimed practice.
    QStringList Gezielt;
};

// The class lists of a room's machine as the server gave them last, kept in
// the learner's record file (table klassenliste), so that a learner can be
// chosen while the server is away. Use an object on one thread only.
class TKlassenlisteKopie {
public:
    explicit TKlassenlisteKopie(QString datei);

    // The learners of the given classes, sorted by class and name as the
    // user's locale sorts; nullopt when the file cannot be read just now.
    std::optional<std::vector<Klassenmitglied>> Lies(const QStringList& klassen);

    // Puts the lists of the given classes, and the teacher's choice of aimed practice for
    // each, in place of the ones kept, in one transaction. For the classes the server listed
    // whole (Bekannt) the exercises of learners no longer on them go from the outbox and from
    // the refused ones: the teacher deleted the learner, with every row of hers. False when
    // the file was busy or failed.
    bool Ersetze(const QStringList& klassen, const Klassenlisten& listen);

private:
    TLernstandDatei FDatei;
};
