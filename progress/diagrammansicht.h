#pragma once

#include "zugang.h"

#include <QChartView>

// A chart in the progress window: shows one chart (it owns it) without
// scroll bars or keyboard focus, and gives a screen reader a chart named by
// its title whose description holds the chart's figures as sentences. Makes
// no chart itself.
class TDiagrammansicht : public QChartView, public TZugangsquelle {
    Q_OBJECT

public:
    explicit TDiagrammansicht(QWidget* parent = nullptr);

    // Takes the chart; the one before is deleted.
    void Zeige(QChart* diagramm, const QString& beschreibung);

    QAccessibleInterface* ErzeugeZugang() override;
};
