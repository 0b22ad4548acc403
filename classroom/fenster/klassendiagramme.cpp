#include "klassendiagramme.h"

#include "diagrammbau.h"
#include "lernstandtexte.h"
#include "programmsprache.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Diagrammbau;

namespace {

// The learners as categories. Qt draws the first category at the bottom, so they go in
// backwards, and each set's values with them, to read from the top as the table does.
QBarCategoryAxis* namensachse(const std::vector<Klassenzeile>& zeilen, const QFont& schrift) {
    auto* y = new QBarCategoryAxis;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        y->append(z->Name);
    y->setGridLineVisible(false);
    AchseSchrift(y, schrift);
    return y;
}

int anteil(const Klassenzeile& k) {
    return k.Beurteilt > 0 ? int(std::lround(100.0 * double(k.Richtig) / double(k.Beurteilt))) : 0;
}

} // namespace

QString KlassenUebungenTitel() {
    //: The title of the class's chart of exercises, one bar per learner.
    return QCoreApplication::translate("Klassendiagramme", "Übungen je Lernendem");
}

QString KlassenAnteilTitel() {
    //: The title of the class's chart of the share right, one bar per learner.
    return QCoreApplication::translate("Klassendiagramme", "Richtig je Lernendem");
}

QChart* KlassenUebungenDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                                const QFont& schrift) {
    QChart* c = NeuesDiagramm(KlassenUebungenTitel(), schrift);
    auto* reihe = new QHorizontalStackedBarSeries;
    //: In a chart's legend: exercises with the right change.
    QBarSet* richtig =
        Balkensatz(QCoreApplication::translate("Klassendiagramme", "richtig"), Richtig);
    //: In a chart's legend: exercises with too much change.
    QBarSet* viel = Balkensatz(QCoreApplication::translate("Klassendiagramme", "zu viel"), ZuViel);
    //: In a chart's legend: exercises with too little change.
    QBarSet* wenig =
        Balkensatz(QCoreApplication::translate("Klassendiagramme", "zu wenig"), ZuWenig);
    qint64 hoechstens = 0;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        *richtig << double(z->Richtig);
        *viel << double(z->ZuViel);
        *wenig << double(z->ZuWenig);
        hoechstens = std::max(hoechstens, z->Richtig + z->ZuViel + z->ZuWenig);
    }
    reihe->append({richtig, viel, wenig});
    reihe->setBarWidth(0.7);
    c->addSeries(reihe);
    auto* x = new QValueAxis;
    GanzzahlAchse(x, int(std::min<qint64>(hoechstens, 1'000'000'000)));
    AchseSchrift(x, schrift);
    SetzeAchsen(c, x, namensachse(zeilen, schrift), reihe);
    Einfaerben(c, f);
    return c;
}

QChart* KlassenAnteilDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                              const QFont& schrift) {
    QChart* c = NeuesDiagramm(KlassenAnteilTitel(), schrift);
    c->legend()->hide();
    auto* reihe = new QHorizontalBarSeries;
    QBarSet* richtig =
        Balkensatz(QCoreApplication::translate("Klassendiagramme", "richtig"), Richtig);
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        *richtig << anteil(*z);
    reihe->append(richtig);
    reihe->setBarWidth(0.7);
    reihe->setLabelsVisible(true);
    reihe->setLabelsPosition(QAbstractBarSeries::LabelsInsideBase);
    reihe->setLabelsFormat(QStringLiteral("@value %"));
    c->addSeries(reihe);
    auto* x = new QValueAxis;
    ProzentAchse(x);
    AchseSchrift(x, schrift);
    SetzeAchsen(c, x, namensachse(zeilen, schrift), reihe);
    Einfaerben(c, f);
    return c;
}

QString KlassenUebungenBeschreibung(const std::vector<Klassenzeile>& zeilen) {
    QStringList teile;
    for (const Klassenzeile& k : zeilen) {
        //: One learner of the class's chart of exercises, read out: %1 is the name, %2, %3
        //: and %4 counts of exercises.
        teile << QCoreApplication::translate("Klassendiagramme",
                                             "%1: %2 richtig, %3 zu viel, %4 zu wenig")
                     .arg(k.Name, SprachlicheZahlen().toString(k.Richtig),
                          SprachlicheZahlen().toString(k.ZuViel),
                          SprachlicheZahlen().toString(k.ZuWenig));
    }
    if (teile.isEmpty()) {
        //: A class's chart read out when the class has no learner.
        return QCoreApplication::translate("Klassendiagramme", "Keine Lernenden.");
    }
    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString KlassenAnteilBeschreibung(const std::vector<Klassenzeile>& zeilen) {
    QStringList teile;
    for (const Klassenzeile& k : zeilen) {
        if (k.Beurteilt > 0) {
            teile << QStringLiteral("%1 %2").arg(k.Name,
                                                 ProzentText(int(k.Richtig), int(k.Beurteilt)));
        } else {
            //: A learner of the class's chart of the share right, read out: %1 is the name;
            //: the learner did no exercise.
            teile
                << QCoreApplication::translate("Klassendiagramme", "%1: keine Übungen").arg(k.Name);
        }
    }
    if (teile.isEmpty())
        return QCoreApplication::translate("Klassendiagramme", "Keine Lernenden.");

    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}
