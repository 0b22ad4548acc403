#pragma once

#include "klassenmitglied.h"
#include "klassenraum.h"
#include "lernstandschreiber.h"

#include <QString>

#include <functional>
#include <vector>

// What the trainer asks of the module tamblo-klassenraum on a room's machine
// (one with the school's configuration): the class lists for its chooser, and a writer
// that keeps each exercise in the record file and sends it to the class server.
// The module is loaded only when the configuration is there, so a family's
// trainer never loads libpq. This header is all the trainer and the module share.

// The class lists for "Wer übt?", on the calling thread (never the window's: it waits for
// the network): the lists kept in the record file `datei` for a server away go to `kopie`
// at once, then the server is asked and its lists go to `vomServer` (and into the file),
// or, when it cannot be asked, the reason to `weg`: empty for a server that does not
// answer, a sentence for the adults for any other cause.
using KlassenlistenHolen =
    void (*)(const Klassenraum& raum, const QString& datei,
             const std::function<void(std::vector<Klassenmitglied>)>& kopie,
             const std::function<void(std::vector<Klassenmitglied>)>& vomServer,
             const std::function<void(QString)>& weg);
inline constexpr const char* KlassenlistenFunktion = "tamblo_klassenlisten_holen";

// A writer for the record file `datei` whose exercises also go to the class
// server, as exercises of the learner in `klasse`; owned by the caller.
using KlassenSchreiberMachen = TLernstandSchreiber* (*)(const QString& datei,
                                                        const Klassenraum& raum,
                                                        const QString& klasse);
inline constexpr const char* KlassenSchreiberFunktion = "tamblo_klassen_schreiber";
inline constexpr const char* KlassenraumModul = "tamblo-klassenraum";
// Changes with this header and with lernstandschreiber.h.
inline constexpr const char* KlassenraumSchnittstelle = "de.tamblo.Klassenraum/3";
