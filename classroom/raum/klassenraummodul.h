#pragma once

#include "klassenmitglied.h"
#include "klassenraum.h"
#include "lernstandschreiber.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the trainer asks of its two modules on a room's machine (one with the school's
// configuration): of tamblo-klassenwahl the chooser "Wer übt?", of tamblo-klassenraum the
// class lists for it and a writer that keeps each exercise in the record file and sends it
// to the class server. The modules are loaded only when the configuration is there, so a
// family's trainer pays nothing for them and never loads libpq. This header is all the
// trainer and the modules share.

class QWidget;

// The chooser as the trainer drives it: a dialog of its own, deleted once it closes, that
// shows the class lists it is given and answers through its finished signal.
class Klassenwahlfenster {
public:
    virtual ~Klassenwahlfenster() = default;
    // The dialog (a QDialog).
    virtual QWidget* Fenster() = 0;
    // The lists, as the record file kept them or just now from the server.
    virtual void ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, bool vomServer) = 0;
    // The server could not be asked; `grund` for the adults, empty for a server away.
    virtual void ServerWeg(const QString& grund) = 0;
    // The chosen class and name.
    virtual QString Klasse() const = 0;
    virtual QString Name() const = 0;
};
using KlassenwahlMachen = Klassenwahlfenster* (*)(const QStringList& klassen);
inline constexpr const char* KlassenwahlFunktion = "tamblo_klassenwahl_machen";
inline constexpr const char* KlassenwahlModul = "tamblo-klassenwahl";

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
// Both modules answer it; changes with this header and with lernstandschreiber.h.
inline constexpr const char* KlassenraumSchnittstelle = "de.tamblo.Klassenraum/5";
