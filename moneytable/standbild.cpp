#include "standbild.h"

#include <QPaintEvent>
#include <QPainter>

TStandbild::TStandbild(QWidget* fenster) : QWidget(fenster) {
    setObjectName(QStringLiteral("Standbild"));
    // Opaque: Qt leaves out whatever lies beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TStandbild::Aufnehmen(QWidget* stueck, const QRect& bereich) {
    QWidget* fenster = parentWidget();
    const qreal dichte = fenster->devicePixelRatioF();
    // On a fractional scale the controls' smoothly scaled pictures fall on the
    // device pixels differently when painted into a picture than into the
    // window; there the layers beneath are left to paint themselves.
    if (dichte != qRound(dichte)) {
        Verwerfen();
        return;
    }
    QPixmap bild(bereich.size() * dichte);
    bild.setDevicePixelRatio(dichte);
    {
        QPainter p(&bild);
        // The window's own background, then its children from the bottom up to the piece.
        p.fillRect(QRect(QPoint(0, 0), bereich.size()), fenster->palette().color(QPalette::Window));
        for (QObject* o : fenster->children()) {
            if (o == stueck)
                break;
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == this || w->isHidden() || w->isWindow() ||
                !w->geometry().intersects(bereich))
                continue;
            // As the window paints it: a background only where the widget fills one.
            const QWidget::RenderFlags wie =
                w->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                        : QWidget::RenderFlags(QWidget::DrawChildren);
            const QRegion quelle(bereich.translated(-w->pos()) & w->rect());
            w->render(&p, w->pos() - bereich.topLeft(), quelle, wie);
        }
    }
    FBild = bild;
    setGeometry(bereich);
    stackUnder(stueck);
    show();
}

void TStandbild::Verwerfen() {
    hide();
    FBild = QPixmap();
}

void TStandbild::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    for (const QRect& r : e->region())
        p.drawPixmap(
            r, FBild,
            QRectF(r.topLeft() * FBild.devicePixelRatio(), r.size() * FBild.devicePixelRatio()));
}
