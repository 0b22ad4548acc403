/*
 * Lays report content onto the pages of a paged device. BeginneBericht scales the painter and
 * returns the area that a TBerichtSeiten then fills from the top, with FY as the position its
 * methods and the caller move on. Platz paints a page's footer only when it turns the page, so the
 * last page gets its own from Ende, called after all content.
 */
#include "berichtseiten.h"

#include "diagramme.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr qreal Zoll = 96; // logical units per inch

} // namespace

QFont BerichtSchrift(qreal pixel, bool fett) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(pixel));
    f.setBold(fett);
    return f;
}

QRectF BeginneBericht(QPainter& p, QPagedPaintDevice& geraet) {
    if (!p.begin(&geraet))
        return {};
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal dpi = geraet.logicalDpiX();
    const qreal f = dpi / Zoll;
    p.scale(f, f);
    // At 1200 dpi f is 12.5, so a paint area 9000 pixels wide becomes 720 units.
    const QRect rand = geraet.pageLayout().paintRectPixels(static_cast<int>(dpi));
    return QRectF(QPointF(0, 0), QSizeF(rand.size()) / f);
}

TBerichtSeiten::TBerichtSeiten(QPainter& p, QPagedPaintDevice& g, QRectF flaeche, QString fuss)
    : FP(p), FGeraet(g), FFlaeche(flaeche), FFuss(std::move(fuss)) {
    FY = FFlaeche.top();
}

void TBerichtSeiten::Platz(qreal hoehe) {
    // A block taller than a page stays at the top of a fresh one rather than leaving an empty page
    // before it.
    if (FY + hoehe <= unten() || FY == FFlaeche.top())
        return;
    // Before newPage, while the painter is still on the old page and FSeite holds its number.
    fuss();
    FGeraet.newPage();
    ++FSeite;
    FY = FFlaeche.top();
}

qreal TBerichtSeiten::Absatz(const QString& text, const QFont& f, const QColor& farbe, QPointF ort,
                             qreal breite, bool malen) {
    QTextLayout satz(text, f, FP.device());
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(o);
    satz.beginLayout();
    qreal h = 0;
    for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
        z.setLineWidth(breite);
        z.setPosition(QPointF(0, h));
        h += z.height();
    }
    satz.endLayout();
    if (malen) {
        FP.setPen(farbe);
        satz.draw(&FP, ort);
    }
    return h;
}

void TBerichtSeiten::Zeile(const QString& text, const QFont& f, const QColor& farbe, qreal danach) {
    const QPointF ort(Links(), 0);
    // Measured first, because Platz may set FY back to the top; `danach` does not count towards
    // the room needed.
    Platz(Absatz(text, f, farbe, ort, Breite(), false));
    FY += Absatz(text, f, farbe, QPointF(Links(), FY), Breite()) + danach;
}

void TBerichtSeiten::fuss() {
    FP.setPen(BerichtGrau);
    FP.setFont(BerichtSchrift(10));
    // Fills the lowest 16 of the 24 units that unten() keeps free, which leaves a gap of 8.
    FP.drawText(
        QRectF(FFlaeche.left(), FFlaeche.bottom() - 16, FFlaeche.width(), 16),
        Qt::AlignRight | Qt::AlignVCenter,
        //: A page's footer: %1 is the report's title ("Lernstand von Ben"), %2 the
        //: page's number.
        QCoreApplication::translate("Berichtseiten", "%1 – Seite %2").arg(FFuss).arg(FSeite));
}

void MaleDiagramm(QPainter& p, QChart* diagramm, const QRectF& ziel) {
    QGraphicsScene szene;
    szene.addItem(diagramm); // the scene owns it now
    diagramm->setGeometry(QRectF(QPointF(0, 0), ziel.size()));
    if (QGraphicsLayout* l = diagramm->layout()) {
        l->activate();
        // The plot's width is known only after the first activate, and new labels can change the
        // layout, hence the second pass before rendering.
        ZeitachseBeschriften(diagramm, diagramm->plotArea().width());
        l->invalidate();
        l->activate();
    }
    szene.setSceneRect(QRectF(QPointF(0, 0), ziel.size()));
    szene.render(&p, ziel, szene.sceneRect());
}
