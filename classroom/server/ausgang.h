#pragma once

#include "lernstanddatei.h"
#include "uebungseintrag.h"

#include <QString>

#include <optional>
#include <vector>

// An exercise waiting in the outbox: the exercise and the class its learner
// was chosen from.
struct Ausgangseintrag {
    qint64 Zeile = 0; // the exercise's row in the record file
    QString Klasse;
    Uebungseintrag Uebung;
};

// An exercise the server refused, by its row in the record file, with the server's reason
// (klassenregeln.h).
struct AbgewieseneUebung {
    qint64 Zeile = 0;
    QString Grund;
    friend bool operator==(const AbgewieseneUebung&, const AbgewieseneUebung&) = default;
};

// The outbox of the learner's record file (lernstandschema.h, table ausgang)
// as the sender sees it, on a connection of its own: the oldest exercises not
// yet sent, and crossing off the ones the server has. What the store writes
// meanwhile waits for the next round. Use an object on one thread only.
class TAusgang {
public:
    explicit TAusgang(QString datei);

    // Up to `hoechstens` of the oldest waiting exercises after the row `nach`;
    // nullopt when the file cannot be read just now (busy, or off with a message).
    std::optional<std::vector<Ausgangseintrag>> Naechste(int hoechstens, qint64 nach = 0);

    // Crosses off the given rows in one transaction; those of `abgewiesen` (row, the
    // server's reason) are kept apart in the table abgewiesen, never to be sent again.
    // False when the file was busy or failed: the rows stay and are sent again, which the
    // server takes as the same exercises.
    bool Erledigt(const std::vector<Ausgangseintrag>& gesendet,
                  const std::vector<AbgewieseneUebung>& abgewiesen = {});

    // How many exercises wait; -1 when the file cannot be read just now.
    qint64 Wartend();
    // How many exercises the server refused; -1 when the file cannot be read just now.
    qint64 Abgewiesen();

    QString NimmMeldung() { return FDatei.NimmMeldung(); }

private:
    TLernstandDatei FDatei;
};
