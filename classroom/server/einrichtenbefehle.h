#pragma once

#include "pgverbindung.h"

#include <QStringList>

#include <cstdio>

// The commands of tamblo-klassenraum-einrichten, each on the connection given; see the
// program's --help. Every name from the command line reaches the server as a bound value
// or, for a login, through the server's own checked function.

struct Einrichtungsschalter {
    bool Passwort = false; // read a password for the new login
    bool Ja = false;       // really delete
};

// Runs the command `worte` (none: set up the schema); the program's exit status: 0 done,
// 1 refused or failed, 2 a command that does not read.
int FuehreEinrichtungAus(TPgVerbindung& verbindung, const QStringList& worte,
                         const Einrichtungsschalter& schalter);

void SchreibeZeile(std::FILE* ziel, const QString& text);
