#pragma once

#include "ausgang.h"
#include "pgverbindung.h"

#include <vector>

enum class Sendeergebnis {
    Gesendet,      // the server has every exercise of the batch (some perhaps from before)
    NichtErreicht, // no connection, or it broke: nothing may have arrived; send again later
    Abgelehnt,     // the server refused the batch (rights, schema); nothing arrived
};

struct Sendebericht {
    Sendeergebnis Ergebnis = Sendeergebnis::NichtErreicht;
    // Exercises of the batch the server refused because they make no sense or name a learner
    // not of the room's classes; the rest of the batch arrived. Only for Gesendet.
    std::vector<AbgewieseneUebung> Abweisungen;
    QString Fehler;
    // Whether a connection stood when the batch began: a connection lost in
    // the middle is worth trying again at once, a server that does not answer
    // is not.
    bool WarVerbunden = false;
};

// Sends a batch of exercises to the class server in one transaction, through the server's
// checking door (uebung_eintragen), from the machine named `rechner`. An exercise the
// server has already (by its UUID) is not stored again, so a batch sent twice, after a
// broken connection or a killed sender, arrives once. Each exercise goes to its learner in
// its class by name.
Sendebericht SendeUebungen(TPgVerbindung& server, const std::vector<Ausgangseintrag>& stapel,
                           const QString& rechner);
