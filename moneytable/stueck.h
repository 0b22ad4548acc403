#pragma once

#include "bild.h"

// A piece of money made at run time on the money table: a coin or a note in
// the learner's area, which the learner moves and takes back, or one of the
// customer's payment, which ignores the mouse. Its name ("img12_50C") comes
// from the table's piece register and ends with its denomination's code. A
// screen reader names it by its denomination and says whose money it is.
class TStueck : public TBild {
    Q_OBJECT

public:
    enum class Seite { Rueckgeld, Zahlung };

    TStueck(QWidget* tisch, Seite seite);

    Seite GehoertZu() const { return FSeite; }
    bool IstRueckgeld() const { return FSeite == Seite::Rueckgeld; }

    QAccessibleInterface* ErzeugeZugang() override;

private:
    Seite FSeite;
};
