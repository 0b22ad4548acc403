#include "diagramme.h"

#include "lernstandtexte.h"
#include "programmsprache.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Diagrammbau;

namespace {

// A time axis carries the names of all its sections and the step its labels are shown at.
constexpr const char* Namen = "tamblo_namen";
constexpr const char* Schritt = "tamblo_schritt";
constexpr const char* Einteilungsart = "tamblo_einteilung";

QStringList abschnittNamen(const std::vector<Abschnitt>& abschnitte, Einteilung e) {
    QStringList namen;
    for (const Abschnitt& a : abschnitte)
        namen << AbschnittName(a, e);
    return namen;
}

// An axis along the sections, section i at the value i. Labels come from ZeitachseBeschriften.
QCategoryAxis* zeitachse(const QStringList& namen, Einteilung e, const QFont& schrift) {
    auto* x = new QCategoryAxis;
    x->setProperty(Namen, namen);
    x->setProperty(Einteilungsart, static_cast<int>(e));
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    x->setRange(-0.5, std::max<qsizetype>(namen.size(), 1) - 0.5);
    x->setGridLineVisible(false);
    AchseSchrift(x, schrift);
    return x;
}

QString anzahl(int n) {
    return SprachlicheZahlen().toString(n);
}

} // namespace

QString LevelTitel() {
    //: The title of the chart of the share right at each level (1 to 6) over time.
    return QCoreApplication::translate("Diagramme", "Richtig je Level");
}

QString FehlerTitel() {
    //: The title of the chart of the kinds of error: too little or too much, by size.
    return QCoreApplication::translate("Diagramme", "Welche Fehler");
}

QChart* UebungenDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f,
                         const QFont& schrift) {
    QChart* c = NeuesDiagramm(UebungenProText(b.Teilung()), schrift);
    auto* reihe = new QStackedBarSeries;
    //: In a chart's legend: exercises with the right change.
    QBarSet* richtig = Balkensatz(QCoreApplication::translate("Diagramme", "richtig"), Richtig);
    //: In a chart's legend: exercises with too much change.
    QBarSet* viel = Balkensatz(QCoreApplication::translate("Diagramme", "zu viel"), ZuViel);
    //: In a chart's legend: exercises with too little change.
    QBarSet* wenig = Balkensatz(QCoreApplication::translate("Diagramme", "zu wenig"), ZuWenig);
    int hoechstens = 0;
    for (const Balken& k : b.ProAbschnitt()) {
        *richtig << k.Richtig;
        *viel << k.ZuViel;
        *wenig << k.ZuWenig;
        hoechstens = std::max(hoechstens, k.Summe());
    }
    reihe->append({richtig, viel, wenig});
    reihe->setBarWidth(0.7);
    c->addSeries(reihe);
    QCategoryAxis* x = zeitachse(abschnittNamen(b.Abschnitte(), b.Teilung()), b.Teilung(), schrift);
    auto* y = new QValueAxis;
    GanzzahlAchse(y, hoechstens);
    AchseSchrift(y, schrift);
    SetzeAchsen(c, x, y, reihe);
    Einfaerben(c, f);
    return c;
}

QChart* LevelDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f, const QFont& schrift) {
    QChart* c = NeuesDiagramm(LevelTitel(), schrift);
    // Six names side by side do not fit under a half-width chart; beside it they do.
    c->legend()->setAlignment(Qt::AlignRight);
    QCategoryAxis* x =
        zeitachse(abschnittNamen(b.LevelAbschnitte(), b.LevelTeilung()), b.LevelTeilung(), schrift);
    auto* y = new QValueAxis;
    ProzentAchse(y);
    AchseSchrift(y, schrift);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // Markers help where a level has only a point or two; along many sections they crowd.
    const bool punkteZeigen = b.LevelAbschnitte().size() <= 16;
    for (const auto& [level, punkte] : b.ProLevel()) {
        auto* linie = new QLineSeries;
        //: In the legend of the chart of levels: %1 is a level, 1 to 6.
        linie->setName(QCoreApplication::translate("Diagramme", "Level %1").arg(level));
        linie->setProperty(ArtEigenschaft, Level1 + level - 1);
        for (const Levelpunkt& p : punkte)
            linie->append(p.Abschnitt, p.Beurteilt > 0 ? 100.0 * p.Richtig / p.Beurteilt : 0);
        linie->setPointsVisible(punkteZeigen);
        c->addSeries(linie);
        linie->attachAxis(x);
        linie->attachAxis(y);
    }
    Einfaerben(c, f);
    return c;
}

QChart* FehlerDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f, const QFont& schrift) {
    QChart* c = NeuesDiagramm(FehlerTitel(), schrift);
    auto* reihe = new QBarSeries;
    QBarSet* wenig = Balkensatz(QCoreApplication::translate("Diagramme", "zu wenig"), ZuWenig);
    QBarSet* viel = Balkensatz(QCoreApplication::translate("Diagramme", "zu viel"), ZuViel);
    const Fehlerarten& fa = b.Jetzt().Fehler;
    int hoechstens = 0;
    for (int i = 0; i < 3; ++i) {
        *wenig << fa.ZuWenig[i];
        *viel << fa.ZuViel[i];
        hoechstens = std::max({hoechstens, fa.ZuWenig[i], fa.ZuViel[i]});
    }
    reihe->append({wenig, viel});
    reihe->setLabelsVisible(true);
    reihe->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    reihe->setLabelsFormat(QStringLiteral("@value"));
    c->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->append(FehlergroessenNamen());
    auto* y = new QValueAxis;
    // Room above the highest bar for its number.
    GanzzahlAchse(y, hoechstens + std::max(1, hoechstens / 8));
    AchseSchrift(x, schrift);
    AchseSchrift(y, schrift);
    SetzeAchsen(c, x, y, reihe);
    Einfaerben(c, f);
    return c;
}

void ZeitachseBeschriften(QChart* c, qreal breite) {
    for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
        auto* x = qobject_cast<QCategoryAxis*>(a);
        if (!x || !x->property(Namen).isValid() || breite <= 0)
            continue;
        const QStringList namen = x->property(Namen).toStringList();
        const QFontMetricsF fm(x->labelsFont());
        qreal breitester = 0;
        for (const QString& n : namen)
            breitester = std::max(breitester, fm.horizontalAdvance(n));
        const qreal platz = breitester + fm.averageCharWidth() * 2;
        const int n = static_cast<int>(namen.size());
        int schritt = std::max(1, static_cast<int>(std::ceil(n * platz / breite)));
        // Round steps: days by the week, where a week's days do not fit (every label then names
        // the same weekday), months by the quarter, half year or year.
        const auto runde = [&](std::initializer_list<int> stufen) {
            for (const int s : stufen) {
                if (schritt <= s)
                    return s;
            }
            return schritt;
        };
        schritt = x->property(Einteilungsart).toInt() == static_cast<int>(Einteilung::Monat)
                      ? runde({1, 2, 3, 6, 12, 24})
                      : runde({1, 2, 3, 7, 14, 28});
        if (x->property(Schritt).toInt() == schritt)
            continue;
        x->setProperty(Schritt, schritt);
        for (const QString& alt : x->categoriesLabels())
            x->remove(alt);
        for (int i = 0; i < n; i += schritt) {
            // A label is centred on its section; one that would reach past the plot's right
            // edge is cut off there, and is left out.
            const qreal rechts = (n - i - 0.5) * breite / n;
            if (i > 0 && fm.horizontalAdvance(namen[i]) / 2 > rechts + fm.averageCharWidth())
                break;
            x->append(namen[i], i);
        }
    }
}

QString UebungenBeschreibung(const TLernstandBericht& b) {
    QStringList teile;
    for (std::size_t i = 0; i < b.Abschnitte().size(); ++i) {
        const Balken& k = b.ProAbschnitt()[i];
        if (k.Summe() == 0)
            continue;
        //: One section of the chart of exercises, read out: %1 is the day, week or month
        //: ("Mo 14.12."), %2, %3 and %4 counts of exercises.
        teile << QCoreApplication::translate("Diagramme", "%1: %2 richtig, %3 zu viel, %4 zu wenig")
                     .arg(AbschnittName(b.Abschnitte()[i], b.Teilung()), anzahl(k.Richtig),
                          anzahl(k.ZuViel), anzahl(k.ZuWenig));
    }
    if (teile.isEmpty()) {
        //: A chart read out that has nothing to show.
        return QCoreApplication::translate("Diagramme", "Keine Übungen.");
    }
    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString LevelBeschreibung(const TLernstandBericht& b) {
    QStringList teile;
    for (const auto& [level, punkte] : b.ProLevel()) {
        QStringList werte;
        for (const Levelpunkt& p : punkte)
            werte << QStringLiteral("%1 %2").arg(
                AbschnittName(b.LevelAbschnitte()[p.Abschnitt], b.LevelTeilung()),
                ProzentText(p.Richtig, p.Beurteilt));
        //: One level of the chart of levels, read out: %1 is the level (1 to 6), %2 its share
        //: right in each section ("Mo 14.12. 80 %, Di 15.12. 50 %").
        teile << QCoreApplication::translate("Diagramme", "Level %1: %2")
                     .arg(level)
                     .arg(werte.join(QStringLiteral(", ")));
    }
    if (teile.isEmpty())
        return QCoreApplication::translate("Diagramme", "Keine Übungen.");
    return teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString FehlerBeschreibung(const TLernstandBericht& b) {
    const Fehlerarten& fa = b.Jetzt().Fehler;
    const QStringList groessen = FehlergroessenNamen();
    QStringList wenig, viel;
    for (int i = 0; i < 3; ++i) {
        wenig << QStringLiteral("%1 × %2").arg(anzahl(fa.ZuWenig[i]), groessen[i]);
        viel << QStringLiteral("%1 × %2").arg(anzahl(fa.ZuViel[i]), groessen[i]);
    }
    //: The chart of errors read out: %1 and %2 list how often each size of error occurred
    //: ("2 × 1–9 ct, 0 × 10–99 ct, 1 × ab 1 €").
    return QCoreApplication::translate("Diagramme", "Zu wenig: %1. Zu viel: %2.")
        .arg(wenig.join(QStringLiteral(", ")), viel.join(QStringLiteral(", ")));
}
