#pragma once

#include "klassenabfrage.h"

#include <QStringList>

// The class table's columns and a learner's line as text, alike in the window and on paper:
// "Übungen", "Richtig" as "80 %", the mean time as "4,2 s", the last exercise as a local date
// and time or "noch nie".

enum Klassenspalte {
    SpalteName,
    SpalteUebungen,
    SpalteRichtig,
    SpalteWenigste,
    SpalteZuViel,
    SpalteZuWenig,
    SpalteZeit,
    SpalteZuletzt,
    Klassenspalten
};

QStringList KlassenSpaltennamen();
QStringList KlassenzeileTexte(const Klassenzeile& k);
