#pragma once

#include "pgverbindung.h"

#include <QString>

// What the user reads when the school's server fails, one sentence for each cause,
// saying what to do, in the program's language; and why the server refused an exercise.

QString ServerfehlerText(Serverfehler art);

// The sentence for the connection's last fault, and libpq's or the server's own words
// after it in brackets (their first line), for the admin.
QString ServerMeldung(const TPgVerbindung& verbindung);
QString ServerMeldung(Serverfehler art, const QString& roh);

// Why a question failed, for the window: the sentence for the connection's cause, or the
// server's own words `roh` when it answered with a fault of another kind.
QString FrageFehler(const TPgVerbindung& verbindung, const QString& roh);

// Why the server refused an exercise: one of klassenregeln.h's reasons, as a sentence.
QString AbweisungText(const QString& grund);
