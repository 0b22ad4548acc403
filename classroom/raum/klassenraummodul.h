#pragma once

#include "klassenraum.h"
#include "lernstandschreiber.h"

#include <QString>

// What the trainer asks of the module tamblo-klassenraum on a room's machine
// (one with the school's configuration): who is practising, and a writer that
// keeps each exercise in the record file and sends it to the class server.
// The module is loaded only when the configuration is there, so a family's
// trainer never loads libpq. This header is all the trainer and the module share.

// Asks who is practising, in a dialog of its own, and fills in the class and
// the name; false when the learner ended the program instead. `datei` is the
// record file that keeps the class lists for a server away.
using KlassenwahlZeigen = bool (*)(const Klassenraum& raum, const QString& datei, QString* klasse,
                                   QString* name);
inline constexpr const char* KlassenwahlFunktion = "tamblo_klassenwahl";

// A writer for the record file `datei` whose exercises also go to the class
// server, as exercises of the learner in `klasse`; owned by the caller.
using KlassenSchreiberMachen = TLernstandSchreiber* (*)(const QString& datei,
                                                        const Klassenraum& raum,
                                                        const QString& klasse);
inline constexpr const char* KlassenSchreiberFunktion = "tamblo_klassen_schreiber";
inline constexpr const char* KlassenraumModul = "tamblo-klassenraum";
// Changes with this header and with lernstandschreiber.h.
inline constexpr const char* KlassenraumSchnittstelle = "de.tamblo.Klassenraum/2";
