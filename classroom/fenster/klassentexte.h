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

// The lines with the class after each name, "Mia (4a)", for charts and paper that show
// several classes at once.
std::vector<Klassenzeile> MitKlasseImNamen(std::vector<Klassenzeile> zeilen);

// "Alle meine Klassen", the choice of every class the teacher teaches.
QString AlleKlassenText();
// The heading of the column of the class.
QString KlassenspalteText();
// Said under the table: "2 Übungen auf dem Server ergeben keinen Sinn und zählen nicht mit."
// Empty for none.
QString UnstimmigText(qint64 anzahl);
// The exercises the rooms' machines had refused, one line per machine and reason.
QString AbweisungenText(const std::vector<Abweisungszeile>& zeilen);
