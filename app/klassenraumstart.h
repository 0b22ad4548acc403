#pragma once

#include "klassenraum.h"

#include <QString>

// The start of a room's machine, one with the school's configuration
// (klassenraum.h): the child says who is practising before the window opens.
// Without the configuration nothing happens here and the trainer starts as
// at home.

struct Raumwahl {
    Klassenraum Raum;
    QString Klasse;
    QString Name;
};

enum class Raumstart {
    OhneRaum, // no configuration, or one that cannot be used (the admin was told once)
    Gewaehlt, // the child chose its class and name
    Beendet,  // the child ended the program in the chooser
};

// `datei` is the record file. A configuration that cannot be used, or a
// missing module, is said in a German message, and the trainer practises
// with the record on this machine only.
Raumstart RaumWaehlen(const QString& datei, Raumwahl& wahl);
