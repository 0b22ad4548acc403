#include "diagrammansicht.h"

#include "diagramme.h"

#include <QChart>
#include <QScrollBar>

namespace {

class TDiagrammZugang : public TWidgetZugang {
public:
    explicit TDiagrammZugang(QWidget* w) : TWidgetZugang(w, QAccessible::Chart) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace

TDiagrammansicht::TDiagrammansicht(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(260, 200);
}

void TDiagrammansicht::Zeige(QChart* diagramm, const QString& beschreibung) {
    // The time axis is labelled for the plot's width: by a guess before the chart is laid out,
    // then by the plot as laid out, and again whenever it changes. Queued: labels changed while
    // the chart lays itself out would show only at its next layout.
    ZeitachseBeschriften(diagramm, width() * 0.8);
    const auto beschriften = [diagramm] {
        ZeitachseBeschriften(diagramm, diagramm->plotArea().width());
    };
    connect(diagramm, &QChart::plotAreaChanged, diagramm, beschriften, Qt::QueuedConnection);
    QChart* alt = chart();
    setChart(diagramm);
    // setChart leaves the old chart to the caller.
    delete alt;
    QMetaObject::invokeMethod(diagramm, beschriften, Qt::QueuedConnection);
    setAccessibleName(diagramm->title());
    setAccessibleDescription(beschreibung);
}

QAccessibleInterface* TDiagrammansicht::ErzeugeZugang() {
    return new TDiagrammZugang(this);
}
