#pragma once

#include "diagrammfarben.h"

#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QBarSet;
class QChart;
class QFont;
class QValueAxis;

// The building blocks every chart of the progress and the class windows is made of, so
// that they look alike and take new colours alike.
namespace Diagrammbau {

// Series and sets carry what they stand for under this property, so new colours find them.
extern const char* const ArtEigenschaft;
enum Farbart { Richtig, ZuViel, ZuWenig, Level1 };

// A chart with a bold title, the legend below, no animation and no rounded corners.
QChart* NeuesDiagramm(const QString& titel, const QFont& schrift);
// Whole-number steps for a count axis from 0 to at least `hoechstens`, about five of them.
void GanzzahlAchse(QValueAxis* y, int hoechstens);
// A share axis from 0 % to 100 % in steps of 25.
void ProzentAchse(QValueAxis* a);
// Puts the axes at the bottom and the left of the chart and the series on them.
void SetzeAchsen(QChart* c, QAbstractAxis* unten, QAbstractAxis* links, QAbstractSeries* reihe);
// The axis's labels and title in the font, never cut short.
void AchseSchrift(QAbstractAxis* a, const QFont& schrift);
// A bar set named and coloured as `art`.
QBarSet* Balkensatz(const QString& name, Farbart art);
QColor Farbe(const TDiagrammfarben& f, int art);

} // namespace Diagrammbau

// Gives a chart made of these blocks other colours (the window's theme changed).
void Einfaerben(QChart* c, const TDiagrammfarben& f);
