#pragma once

#include "klassenraum.h"
#include "lernziel.h"
#include "uebungseintrag.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <optional>
#include <vector>

class TSchreibstube;

// The learner's record as the trainer keeps it: every checked exercise stored
// under the learner's name in the record file. The store is a module of its
// own, loaded with the first exercise to store, so a start pays nothing for
// it, and it works on a thread of its own: the window hands an exercise over
// and goes on at once, whatever the file is doing. A file another program
// holds is tried again until it is free; a fault, the module's missing
// included, leaves one message for the window, and play goes on without a record.
class TAufzeichnung : public QObject {
public:
    // `modul` is the store's module file; empty means the one installed with the program.
    TAufzeichnung(QString datei, QString lernender, QString modul = QString());
    // On a room's machine: the exercises go to the class server too, as the
    // learner's of `klasse`, through the module tamblo-klassenraum, whose sender
    // starts now (an earlier run may have left exercises to send).
    TAufzeichnung(QString datei, QString lernender, Klassenraum raum, QString klasse,
                  QString modul = QString());
    // Stores what is still waiting (a file still busy gets SQLite's own wait once more).
    ~TAufzeichnung() override;

    const QString& Lernender() const { return FLernender; }

    // Hands the exercise over to be stored under this learner's name.
    void Speichere(Uebungseintrag eintrag);
    // Keeps the learner's choice of aimed drawing in the record, after what was handed
    // over before.
    void SetzeGezielt(bool an);
    // The same for the choice of reading aloud by itself.
    void SetzeVorlesen(bool an);
    // Reads the learner's aimed practice once what was handed over before is stored;
    // `antwort` runs on this thread, with nothing when the record cannot be read now.
    // Loads the store as storing does.
    void LiesLernziel(std::function<void(const std::optional<Lernziel>&)> antwort);
    // Calls `danach` on this thread, with the message for the user (empty when there
    // is none), once every exercise handed over before is stored or given up, or
    // the file has been busy for five seconds.
    void Danach(std::function<void(const QString& meldung)> danach);

private:
    TAufzeichnung(QString datei, QString lernender, std::optional<Klassenraum> raum, QString klasse,
                  QString modul);
    void erledigt(int bis, const QString& meldung, bool haengt);

    QString FLernender;
    QThread FFaden;
    TSchreibstube* FStube;
    int FUebergeben = 0;
    int FErledigt = 0;
    QString FMeldung;
    struct Wartend {
        int Bis;
        std::function<void(const QString&)> Danach;
    };
    std::vector<Wartend> FWartend;
};
