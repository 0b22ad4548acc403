#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QChart;
class QPagedPaintDevice;
class QPainter;

// What the paper reports have in common: the typeface, pages filled top to bottom in logical
// units of 1/96 inch whatever the device's resolution, a footer with the page's number, and
// charts painted as vectors.

// The ink of the reports: black for what is read, grey for what stands beside it.
inline const QColor BerichtSchwarz{Qt::black};
inline const QColor BerichtGrau{0x55, 0x55, 0x55};

// DejaVu Sans at `pixel` logical units.
QFont BerichtSchrift(qreal pixel, bool fett = false);

// Begins painting on the device, scaled to logical units; the printable area, or an empty
// rectangle when the device cannot be painted on.
QRectF BeginneBericht(QPainter& p, QPagedPaintDevice& geraet);

// Paints page after page, top to bottom.
class TBerichtSeiten {
public:
    // `fuss`: the footer's text before the page's number.
    TBerichtSeiten(QPainter& p, QPagedPaintDevice& g, QRectF flaeche, QString fuss);

    qreal Breite() const { return FFlaeche.width(); }
    qreal Links() const { return FFlaeche.left(); }
    qreal Y() const { return FY; }
    void Weiter(qreal dy) { FY += dy; }

    // Room for `hoehe` more on this page, or a new page.
    void Platz(qreal hoehe);

    // A paragraph wrapped to `breite`, painted with its top left at `ort` unless only
    // measured; returns its height.
    qreal Absatz(const QString& text, const QFont& f, const QColor& farbe, QPointF ort,
                 qreal breite, bool malen = true);

    // A paragraph across the page that moves the position on, after making room for it.
    void Zeile(const QString& text, const QFont& f, const QColor& farbe, qreal danach = 4);

    // The last page's footer.
    void Ende() { fuss(); }

private:
    qreal unten() const { return FFlaeche.bottom() - 24; }
    void fuss();

    QPainter& FP;
    QPagedPaintDevice& FGeraet;
    QRectF FFlaeche;
    QString FFuss;
    qreal FY = 0;
    int FSeite = 1;
};

// A chart laid out at the target's size and painted there as vectors; takes the chart.
void MaleDiagramm(QPainter& p, QChart* diagramm, const QRectF& ziel);
