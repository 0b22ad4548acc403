#pragma once

#include "legeart.h"
#include "wenigstestuecke.h"

#include <QString>
#include <QUuid>
#include <QtGlobal>

// One checked exercise as the learner's record keeps it: who, when, which
// level, the amounts in whole cents, the change laid, the verdict and how it
// was reached. A plain value; storing it is TLernstandSpeicher's business,
// reading it back TLernstandAbfrage's. Money is whole cents throughout.

enum class Urteil {
    Richtig = 0,
    ZuViel = 1,
    ZuWenig = 2,
};

struct Uebungseintrag {
    // Given when the exercise is checked; unique across every record, so that
    // a copy sent elsewhere can be told apart from any other exercise.
    QUuid Kennung;
    qint64 ZeitMs = 0; // the check, UTC, milliseconds since 1970
    QString Lernender; // the learner's name, any text
    int Level = 1;     // 1 ... 6
    qint64 RechnungCent = 0;
    qint64 ZahlungCent = 0;
    Stueckzahlen Gelegt{}; // the change the learner laid, per denomination
    Urteil Ergebnis = Urteil::Richtig;
    qint64 DifferenzCent = 0; // laid minus due, signed
    bool Abgelehnt = false;   // a right answer declined with "Nein": not a judged exercise
    qint64 DauerMs = 0;       // from the exercise's first picture to the check
    Legeart Art = Legeart::Maus;
    Stueckzahlen Wenigste{}; // the fewest-pieces change for the change due
    // The same exercise answered again after its counting up was shown ("So geht's"):
    // kept, but not counted into the estimate of the learner's skills.
    bool Wiederholung = false;

    qint64 FaelligCent() const { return ZahlungCent - RechnungCent; }

    friend bool operator==(const Uebungseintrag&, const Uebungseintrag&) = default;
};

// Whether the exercise counts into the estimate of the learner's skills: a judged one (not
// declined with "Nein") that is no repeat after "So geht's".
inline bool ZaehltInsKoennen(const Uebungseintrag& e) {
    return !e.Abgelehnt && !e.Wiederholung;
}

// An entry with a fresh id and the current time; the caller fills in the rest
// and then calls Beurteile.
Uebungseintrag NeuerEintrag();

// Sets the verdict, the difference and the fewest-pieces change from the
// invoice, the payment and the pieces laid.
void Beurteile(Uebungseintrag& e);

// Whether the entry can be stored: an id, a level from 1 to 6, no negative
// amount, count or duration, and verdict, difference and fewest pieces as
// Beurteile gives them; only a right answer can have been declined.
bool IstStimmig(const Uebungseintrag& e);
