#pragma once

#include "diagrammbau.h"
#include "lernstandbericht.h"

#include <QString>

class QChart;
class QFont;

// The three charts of a report, as Qt Charts objects the caller owns: the
// exercises per section stacked as right, too much and too little; the share
// right per level over the sections, one line per level that occurs; the kinds
// of error, too little beside too much by the size of the difference. Labels
// in the user's language (German as written here), the given colours, no animation. Each also as a
// text for a screen reader. Shows charts nowhere itself: the window puts them in views, the report
// paints them on paper.

QChart* UebungenDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f,
                         const QFont& schrift);
QChart* LevelDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f, const QFont& schrift);
QChart* FehlerDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f, const QFont& schrift);

// "Richtiger Anteil je Level", "Welche Fehler".
QString LevelTitel();
QString FehlerTitel();

// The charts' figures as sentences: "Mo 14.12.: 5 richtig, 1 zu viel, 0 zu wenig. …"
QString UebungenBeschreibung(const TLernstandBericht& b);
QString LevelBeschreibung(const TLernstandBericht& b);
QString FehlerBeschreibung(const TLernstandBericht& b);

// Labels the time axis of a chart made here for a plot `breite` wide: every
// section when their names fit side by side, else every second, third ...
// one, so that no two overlap. Does nothing when the step stays the same.
void ZeitachseBeschriften(QChart* c, qreal breite);
