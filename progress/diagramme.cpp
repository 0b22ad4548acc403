#include "diagramme.h"

#include "lernstandtexte.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Series and sets carry what they stand for, so new colours find them again.
constexpr const char* Art = "tamblo_art";
// A time axis carries the names of all its sections and the step its labels are shown at.
constexpr const char* Namen = "tamblo_namen";
constexpr const char* Schritt = "tamblo_schritt";
constexpr const char* Einteilungsart = "tamblo_einteilung";
enum Farbart { Richtig, ZuViel, ZuWenig, Level1 };

QStringList abschnittNamen(const std::vector<Abschnitt>& abschnitte, Einteilung e) {
    QStringList namen;
    for (const Abschnitt& a : abschnitte)
        namen << AbschnittName(a, e);
    return namen;
}

// Whole-number steps for a count axis from 0 to at least `hoechstens`, about five of them.
void ganzzahlAchse(QValueAxis* y, int hoechstens) {
    const int ziel = std::max(hoechstens, 1);
    int schritt = 1;
    for (const int s : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000}) {
        schritt = s;
        if (ziel / s <= 5)
            break;
    }
    const int oben = ((ziel + schritt - 1) / schritt) * schritt;
    y->setRange(0, oben);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(schritt);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setMinorTickCount(0);
}

QChart* neuesDiagramm(const QString& titel, const QFont& schrift) {
    auto* c = new QChart;
    c->setAnimationOptions(QChart::NoAnimation);
    c->setTitle(titel);
    QFont t = schrift;
    t.setBold(true);
    c->setTitleFont(t);
    c->legend()->setFont(schrift);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setBackgroundRoundness(0);
    return c;
}

void achseSchrift(QAbstractAxis* a, const QFont& schrift) {
    a->setLabelsFont(schrift);
    a->setTitleFont(schrift);
    // Whole labels: where they do not all fit, Qt leaves out those that would overlap,
    // rather than cutting every one to "M...".
    a->setTruncateLabels(false);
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
    achseSchrift(x, schrift);
    return x;
}

QBarSet* satz(const QString& name, Farbart art) {
    auto* s = new QBarSet(name);
    s->setProperty(Art, static_cast<int>(art));
    return s;
}

QColor farbe(const TDiagrammfarben& f, int art) {
    switch (art) {
    case Richtig:
        return f.Richtig;
    case ZuViel:
        return f.ZuViel;
    case ZuWenig:
        return f.ZuWenig;
    default:
        return f.Level[std::clamp(art - Level1, 0, 5)];
    }
}

QString anzahl(int n) {
    return Deutsch().toString(n);
}

} // namespace

QString LevelTitel() {
    return QStringLiteral("Richtig je Level");
}

QString FehlerTitel() {
    return QStringLiteral("Welche Fehler");
}

QChart* UebungenDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f,
                         const QFont& schrift) {
    QChart* c = neuesDiagramm(UebungenProText(b.Teilung()), schrift);
    auto* reihe = new QStackedBarSeries;
    QBarSet* richtig = satz(QStringLiteral("richtig"), Richtig);
    QBarSet* viel = satz(QStringLiteral("zu viel"), ZuViel);
    QBarSet* wenig = satz(QStringLiteral("zu wenig"), ZuWenig);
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
    ganzzahlAchse(y, hoechstens);
    achseSchrift(y, schrift);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    Einfaerben(c, f);
    return c;
}

QChart* LevelDiagramm(const TLernstandBericht& b, const TDiagrammfarben& f, const QFont& schrift) {
    QChart* c = neuesDiagramm(LevelTitel(), schrift);
    // Six names side by side do not fit under a half-width chart; beside it they do.
    c->legend()->setAlignment(Qt::AlignRight);
    QCategoryAxis* x =
        zeitachse(abschnittNamen(b.LevelAbschnitte(), b.LevelTeilung()), b.LevelTeilung(), schrift);
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(25);
    y->setLabelFormat(QStringLiteral("%d %%"));
    y->setMinorTickCount(0);
    achseSchrift(y, schrift);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // Markers help where a level has only a point or two; along many sections they crowd.
    const bool punkteZeigen = b.LevelAbschnitte().size() <= 16;
    for (const auto& [level, punkte] : b.ProLevel()) {
        auto* linie = new QLineSeries;
        linie->setName(QStringLiteral("Level %1").arg(level));
        linie->setProperty(Art, Level1 + level - 1);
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
    QChart* c = neuesDiagramm(FehlerTitel(), schrift);
    auto* reihe = new QBarSeries;
    QBarSet* wenig = satz(QStringLiteral("zu wenig"), ZuWenig);
    QBarSet* viel = satz(QStringLiteral("zu viel"), ZuViel);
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
    ganzzahlAchse(y, hoechstens + std::max(1, hoechstens / 8));
    achseSchrift(x, schrift);
    achseSchrift(y, schrift);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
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

void Einfaerben(QChart* c, const TDiagrammfarben& f) {
    c->setBackgroundBrush(f.Grund);
    c->setBackgroundPen(Qt::NoPen);
    c->setPlotAreaBackgroundVisible(false);
    c->setTitleBrush(f.Text);
    c->legend()->setLabelColor(f.Text);
    for (QAbstractAxis* a : c->axes()) {
        a->setLabelsColor(f.Text);
        a->setTitleBrush(f.Text);
        a->setLinePenColor(f.Gitter);
        a->setGridLineColor(f.Gitter);
    }
    for (QAbstractSeries* s : c->series()) {
        if (auto* balken = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* set : balken->barSets()) {
                const QColor farbton = farbe(f, set->property(Art).toInt());
                set->setColor(farbton);
                set->setBorderColor(farbton);
                set->setLabelColor(f.Text);
            }
        } else if (auto* linie = qobject_cast<QLineSeries*>(s)) {
            QPen stift(farbe(f, linie->property(Art).toInt()));
            stift.setWidthF(2.5);
            linie->setPen(stift);
        }
    }
}

QString UebungenBeschreibung(const TLernstandBericht& b) {
    QStringList teile;
    for (std::size_t i = 0; i < b.Abschnitte().size(); ++i) {
        const Balken& k = b.ProAbschnitt()[i];
        if (k.Summe() == 0)
            continue;
        teile << QStringLiteral("%1: %2 richtig, %3 zu viel, %4 zu wenig")
                     .arg(AbschnittName(b.Abschnitte()[i], b.Teilung()), anzahl(k.Richtig),
                          anzahl(k.ZuViel), anzahl(k.ZuWenig));
    }
    if (teile.isEmpty())
        return QStringLiteral("Keine Übungen.");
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
        teile << QStringLiteral("Level %1: %2").arg(level).arg(werte.join(QStringLiteral(", ")));
    }
    if (teile.isEmpty())
        return QStringLiteral("Keine Übungen.");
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
    return QStringLiteral("Zu wenig: %1. Zu viel: %2.")
        .arg(wenig.join(QStringLiteral(", ")), viel.join(QStringLiteral(", ")));
}
