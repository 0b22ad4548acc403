/*
 * Builds two bar charts with one horizontal bar per learner, and the same figures as sentences.
 * Each chart is filled from the rows in reverse, adds its series, gets its axes and is coloured
 * last. The sentences go through the rows forwards, as text is read from the top. Titles and words
 * are fixed German literals.
 */
#include "klassendiagramme.h"

#include "diagrammbau.h"
#include "lernstandtexte.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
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
    // The order must match the loops that fill the bar sets, or bars would stand beside the wrong
    // names. Names have to differ, as the axis takes each category just once.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        y->append(z->Name);
    y->setGridLineVisible(false);
    AchseSchrift(y, schrift);
    return y;
}

int anteil(const Klassenzeile& k) {
    // Rounds to whole per cent: 2 of 3 gives 67, 1 of 8 gives 13 from 12.5. Without judged
    // exercises it is 0, which avoids dividing by zero.
    return k.Beurteilt > 0 ? int(std::lround(100.0 * double(k.Richtig) / double(k.Beurteilt))) : 0;
}

} // namespace

QString KlassenUebungenTitel() {
    return QStringLiteral("Übungen je Lernendem");
}

QString KlassenAnteilTitel() {
    return QStringLiteral("Richtig je Lernendem");
}

QChart* KlassenUebungenDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                                const QFont& schrift) {
    QChart* c = NeuesDiagramm(KlassenUebungenTitel(), schrift);
    auto* reihe = new QHorizontalStackedBarSeries;
    QBarSet* richtig = Balkensatz(QStringLiteral("richtig"), Richtig);
    QBarSet* viel = Balkensatz(QStringLiteral("zu viel"), ZuViel);
    QBarSet* wenig = Balkensatz(QStringLiteral("zu wenig"), ZuWenig);
    qint64 hoechstens = 0;
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        *richtig << double(z->Richtig);
        *viel << double(z->ZuViel);
        *wenig << double(z->ZuWenig);
        // The bars are stacked, so the axis has to hold the sum: 5, 2 and 1 need room for 8.
        hoechstens = std::max(hoechstens, z->Richtig + z->ZuViel + z->ZuWenig);
    }
    reihe->append({richtig, viel, wenig});
    reihe->setBarWidth(0.7);
    // Comes before SetzeAchsen, since Qt attaches an axis only to a series in the same chart.
    c->addSeries(reihe);
    auto* x = new QValueAxis;
    // The limit keeps the 64-bit count within int before the cast.
    GanzzahlAchse(x, int(std::min<qint64>(hoechstens, 1'000'000'000)));
    AchseSchrift(x, schrift);
    SetzeAchsen(c, x, namensachse(zeilen, schrift), reihe);
    Einfaerben(c, f);
    return c;
}

QChart* KlassenAnteilDiagramm(const std::vector<Klassenzeile>& zeilen, const TDiagrammfarben& f,
                              const QFont& schrift) {
    QChart* c = NeuesDiagramm(KlassenAnteilTitel(), schrift);
    // With a single set, a legend would tell nothing the title does not.
    c->legend()->hide();
    auto* reihe = new QHorizontalBarSeries;
    QBarSet* richtig = Balkensatz(QStringLiteral("richtig"), Richtig);
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        *richtig << anteil(*z);
    reihe->append(richtig);
    reihe->setBarWidth(0.7);
    reihe->setLabelsVisible(true);
    // Labels start at the foot of the bar, so they line up whatever its length.
    reihe->setLabelsPosition(QAbstractBarSeries::LabelsInsideBase);
    reihe->setLabelsFormat(QStringLiteral("@value %"));
    c->addSeries(reihe);
    auto* x = new QValueAxis;
    ProzentAchse(x);
    AchseSchrift(x, schrift);
    SetzeAchsen(c, x, namensachse(zeilen, schrift), reihe);
    // The colours come last because they are looked up on the sets already in the chart.
    Einfaerben(c, f);
    return c;
}

QString KlassenUebungenBeschreibung(const std::vector<Klassenzeile>& zeilen) {
    QStringList teile;
    // This arg replaces all four places in one pass, so a "%2" within a name stays as it is.
    for (const Klassenzeile& k : zeilen)
        teile << QStringLiteral("%1: %2 richtig, %3 zu viel, %4 zu wenig")
                     .arg(k.Name, Deutsch().toString(k.Richtig), Deutsch().toString(k.ZuViel),
                          Deutsch().toString(k.ZuWenig));
    if (teile.isEmpty())
        return QStringLiteral("Keine Lernenden.");
    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString KlassenAnteilBeschreibung(const std::vector<Klassenzeile>& zeilen) {
    QStringList teile;
    // Tells a learner without exercises from one with 0 %, which look alike in the chart.
    for (const Klassenzeile& k : zeilen)
        teile << (k.Beurteilt > 0 ? QStringLiteral("%1 %2").arg(
                                        k.Name, ProzentText(int(k.Richtig), int(k.Beurteilt)))
                                  : QStringLiteral("%1: keine Übungen").arg(k.Name));
    if (teile.isEmpty())
        return QStringLiteral("Keine Lernenden.");
    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}
