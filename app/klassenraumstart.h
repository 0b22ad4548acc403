#pragma once

#include "klassenraum.h"

#include <QString>

#include <functional>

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
    OhneRaum, // no configuration, or none that can be used (the admin was told once)
    Gewaehlt, // the child chose its class and name
    Beendet,  // the child ended the program in the chooser
};

// Opens "Wer übt?" (from the module tamblo-klassenwahl, klassenraummodul.h) when the
// configuration is there and returns at once: true when it did. The class module
// tamblo-klassenraum is loaded, and the class lists fetched, on a thread of their own while
// the chooser is drawn. `gezeigt` runs once the chooser shows; `fertig` runs once, with the
// child's choice, with Beendet, or with OhneRaum when the class module is missing or of
// another version (said in a message first): the trainer then practises with the record on
// this machine only. `datei` is the record file. A configuration that cannot be used, or a
// chooser's module that is missing, is said before any window, and false comes back.
bool RaumOeffnen(const QString& datei, std::function<void()> gezeigt,
                 std::function<void(Raumstart, const Raumwahl&)> fertig);
