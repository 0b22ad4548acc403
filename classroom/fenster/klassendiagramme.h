#pragma once

#include "diagrammfarben.h"
#include "klassenabfrage.h"

#include <QString>

#include <vector>

class QChart;
class QFont;

// The class's charts, one bar per learner in the table's order from the top: the exercises
// stacked as right, too much and too little, and the share right. Labels in the user's
// language, the given colours, no animation; each also as sentences for a screen reader. The caller
// owns the chart.

QChart* KlassenUebungenDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                                const QFont& schrift);
QChart* KlassenAnteilDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                              const QFont& schrift);

// "Übungen je Lernendem", "Richtig je Lernendem".
QString KlassenUebungenTitel();
QString KlassenAnteilTitel();

// "Ben: 2 richtig, 0 zu viel, 0 zu wenig. …" and "Ben 100 %. Zoë: keine Übungen. …"
QString KlassenUebungenBeschreibung(const std::vector<Klassenzeile>& zeilen);
QString KlassenAnteilBeschreibung(const std::vector<Klassenzeile>& zeilen);
