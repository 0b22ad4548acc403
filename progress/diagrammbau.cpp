/*
 * Builds the parts that charts share and colours them in a separate step. A bar set or line
 * carries its colour role as a dynamic property; Einfaerben later walks the chart and turns each
 * role into a colour of the given palette, so one chart can take different palettes. It reaches
 * only the axes and series already added to the chart, so it has to run after they are in place.
 */
#include "diagrammbau.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace Diagrammbau {

const char* const ArtEigenschaft = "tamblo_art";

void GanzzahlAchse(QValueAxis* y, int hoechstens) {
    // At least 1, so that data without any counts still gets an axis from 0 to 1 rather than an
    // empty range.
    const int ziel = std::max(hoechstens, 1);
    int schritt = 1;
    // Takes the first step for which the whole-number quotient is at most 5. For 37 that is 10,
    // and `oben` rounds up to 40; for 11 it is 2, and the axis ends at 12. Beyond the list the
    // step stays at 10000.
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

void ProzentAchse(QValueAxis* a) {
    a->setRange(0, 100);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(25);
    a->setLabelFormat(QStringLiteral("%d %%"));
    a->setMinorTickCount(0);
}

void SetzeAchsen(QChart* c, QAbstractAxis* unten, QAbstractAxis* links, QAbstractSeries* reihe) {
    c->addAxis(unten, Qt::AlignBottom);
    // Qt attaches an axis only to a series that is already in a chart, so `reihe` must have been
    // added to `c` before this function is called.
    c->addAxis(links, Qt::AlignLeft);
    reihe->attachAxis(unten);
    reihe->attachAxis(links);
}

QChart* NeuesDiagramm(const QString& titel, const QFont& schrift) {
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

void AchseSchrift(QAbstractAxis* a, const QFont& schrift) {
    a->setLabelsFont(schrift);
    a->setTitleFont(schrift);
    // Whole labels: where they do not all fit, Qt leaves out those that would overlap,
    // rather than cutting every one to "M...".
    a->setTruncateLabels(false);
}

QBarSet* Balkensatz(const QString& name, Farbart art) {
    auto* s = new QBarSet(name);
    s->setProperty(ArtEigenschaft, static_cast<int>(art));
    return s;
}

QColor Farbe(const TDiagrammfarben& f, int art) {
    switch (art) {
    case Richtig:
        return f.Richtig;
    case ZuViel:
        return f.ZuViel;
    case ZuWenig:
        return f.ZuWenig;
    default:
        // Level roles count up from Level1, so Level1 + 2 picks index 2. The clamp keeps any other
        // number within the indices 0 to 5.
        return f.Level[std::clamp(art - Level1, 0, 5)];
    }
}

} // namespace Diagrammbau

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
                const QColor farbton =
                    Diagrammbau::Farbe(f, set->property(Diagrammbau::ArtEigenschaft).toInt());
                set->setColor(farbton);
                set->setBorderColor(farbton);
                set->setLabelColor(f.Text);
            }
        } else if (auto* linie = qobject_cast<QLineSeries*>(s)) {
            QPen stift(Diagrammbau::Farbe(f, linie->property(Diagrammbau::ArtEigenschaft).toInt()));
            stift.setWidthF(2.5);
            linie->setPen(stift);
        }
    }
}
