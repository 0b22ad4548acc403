#pragma once

#include "klassenraum.h"
#include "uebungseintrag.h"

#include <QString>

#include <memory>
#include <optional>

class TLernstandSchreiber;

// The learner's record as the trainer keeps it: every checked exercise stored
// under the learner's name in the record file. The store is a module of its
// own, loaded with the first exercise to store, so a start pays nothing for
// it. A fault, the module's missing included, leaves one German message for
// the window to show, and play goes on without a record; nothing here shows
// anything or waits for anything but the file.
class TAufzeichnung {
public:
    // `modul` is the store's module file; empty means the one installed with the program.
    TAufzeichnung(QString datei, QString lernender, QString modul = QString());
    // On a room's machine: the exercises go to the class server too, as the
    // learner's of `klasse`, through the module tamblo-klassenraum, whose sender
    // starts now (an earlier run may have left exercises to send).
    TAufzeichnung(QString datei, QString lernender, Klassenraum raum, QString klasse,
                  QString modul = QString());
    ~TAufzeichnung();

    const QString& Lernender() const { return FLernender; }

    // Stores the exercise, under this learner's name.
    void Speichere(Uebungseintrag eintrag);
    // The message for the user, once; empty when there is none.
    QString NimmMeldung();

private:
    bool bereit();

    QString FDatei;
    QString FLernender;
    QString FModul;
    std::optional<Klassenraum> FRaum;
    QString FKlasse;
    std::unique_ptr<TLernstandSchreiber> FSchreiber;
    bool FAus = false;
    QString FMeldung;
};
