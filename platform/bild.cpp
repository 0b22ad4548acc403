/*
 * Paints a picture and passes mouse events on to the owner's handlers. The setters change FBild or
 * the flags and ask for a repaint where needed; a new picture or transparency also marks the
 * prepared pixmap as stale, and paintEvent rebuilds it on demand. FBild keeps the picture as
 * given, so transparency can be switched back.
 */
#include "bild.h"

#include <QMouseEvent>
#include <QPainter>

TBild::TBild(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

QImage DurchsichtigMachen(const QImage& bild) {
    // Premultiplied: the raster engine blends it without converting first.
    QImage mitAlpha = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null picture comes back null, before a pixel is read from a row that does not exist.
    if (mitAlpha.isNull())
        return mitAlpha;
    // Forcing the alpha bits on both sides makes the comparison look at colour alone: 0x00000000
    // and 0xff000000 count as equal.
    const QRgb durchsichtig = mitAlpha.pixel(0, mitAlpha.height() - 1) | 0xff000000u;
    for (int y = 0; y < mitAlpha.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(mitAlpha.scanLine(y));
        for (int x = 0; x < mitAlpha.width(); ++x) {
            if ((zeile[x] | 0xff000000u) == durchsichtig)
                zeile[x] = 0;
        }
    }
    return mitAlpha;
}

void TBild::SetPicture(const QImage& bild) {
    FBild = bild;
    bildAufbereiten();
    // Stretching takes precedence over AutoSize: the control then keeps its size and the picture
    // adapts.
    if (FAutoSize && !FStretch && !FBild.isNull())
        resize(FBild.size());
    update();
}

void TBild::SetAutoSize(bool an) {
    FAutoSize = an;
    if (FAutoSize && !FStretch && !FBild.isNull())
        resize(FBild.size());
}

void TBild::SetStretch(bool an) {
    FStretch = an;
    update();
}

void TBild::SetTransparent(bool an) {
    // Setting the same value again keeps the prepared pixmap.
    if (FTransparent == an)
        return;
    FTransparent = an;
    bildAufbereiten();
    update();
}

void TBild::SetBounds(int links, int oben, int breite, int hoehe) {
    setGeometry(links, oben, breite, hoehe);
}

void TBild::bildAufbereiten() {
    // Prepared when it is next painted: a hidden control or one whose
    // transparency changes right after never pays for it.
    FAnsichtVeraltet = true;
}

void TBild::ansichtErzeugen() {
    FAnsichtVeraltet = false;
    if (FBild.isNull()) {
        FAnsicht = QPixmap();
        return;
    }
    if (!FTransparent) {
        FAnsicht = QPixmap::fromImage(FBild);
        return;
    }
    FAnsicht = QPixmap::fromImage(DurchsichtigMachen(FBild));
}

void TBild::paintEvent(QPaintEvent*) {
    // Must come before the null test, which would otherwise judge the previous picture.
    if (FAnsichtVeraltet)
        ansichtErzeugen();
    if (FAnsicht.isNull())
        return;
    QPainter p(this);
    if (FStretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), FAnsicht);
    } else {
        p.drawPixmap(0, 0, FAnsicht);
    }
}

// The base class is not called, so the event stays accepted and does not reach the parent, even
// with no handler set. Positions are relative to the control's corner.
void TBild::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(this, e->button(), e->modifiers(), p.x(), p.y());
    }
}

void TBild::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        OnMouseMove(this, e->modifiers(), p.x(), p.y());
    }
}

void TBild::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) {
        const QPoint p = e->position().toPoint();
        OnMouseUp(this, e->button(), e->modifiers(), p.x(), p.y());
    }
}
