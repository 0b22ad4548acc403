#pragma once

#include "klassenraum.h"
#include "lernstandschreiber.h"
#include "lernstandspeicher.h"

#include <QThread>

class TKlassenSender;

// The writer of a room's machine: keeps each exercise in the learner's record
// file, with the outbox on, and has a sender on a thread of its own send it to
// the class server. Storing never waits for the network; what waited from an
// earlier run is sent from the start on.
class TKlassenSchreiber : public TLernstandSchreiber {
public:
    TKlassenSchreiber(const QString& datei, const Klassenraum& raum, const QString& klasse);
    ~TKlassenSchreiber() override;

    Schreibergebnis Speichere(const Uebungseintrag& eintrag) override;
    std::optional<Lernziel> LiesLernziel(const QString& lernender) override {
        return FSpeicher.LiesLernziel(lernender);
    }
    bool SetzeGezielt(const QString& lernender, bool gezielt) override {
        return FSpeicher.SetzeGezielt(lernender, gezielt);
    }
    bool SetzeVorlesen(const QString& lernender, bool vorlesen) override {
        return FSpeicher.SetzeVorlesen(lernender, vorlesen);
    }
    QString NimmMeldung() override { return FSpeicher.NimmMeldung(); }

private:
    void anstossen();

    TLernstandSpeicher FSpeicher;
    QThread FFaden;
    TKlassenSender* FSender;
};
