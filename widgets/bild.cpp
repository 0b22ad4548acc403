#include "bild.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The see-through form of a picture, made once for each picture shown see-through (a coin
// laid ten times, the proxy over its tray picture) and shared by every control showing it.
// Pictures are told apart by Qt's key of their pixels, which a change of the pixels renews.
// It carries its density already, so that no control changes (and copies) it. The program
// shows few such pictures; should many ever come, those made so far are let go.
QImage durchsichtigGeteilt(const QImage& bild, qreal dichte) {
    static QHash<qint64, QImage> gemacht;
    const qint64 schluessel = bild.cacheKey();
    if (const auto it = gemacht.constFind(schluessel);
        it != gemacht.constEnd() && it->devicePixelRatio() == dichte)
        return *it;
    if (gemacht.size() >= 64)
        gemacht.clear();
    QImage durchsichtig = DurchsichtigMachen(bild);
    durchsichtig.setDevicePixelRatio(dichte);
    gemacht.insert(schluessel, durchsichtig);
    return durchsichtig;
}

} // namespace

TBild::TBild(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QImage DurchsichtigMachen(const QImage& bild) {
    // Premultiplied: the raster engine blends it without converting first.
    QImage mitAlpha = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mitAlpha.isNull())
        return mitAlpha;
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

void TBild::SetPicture(const Bildsatz& bild) {
    FBilder = bild;
    FAnsichtVeraltet = true;
    if (FAutoSize && !FStretch && !Picture().isNull())
        resize(Picture().size());
    update();
}

void TBild::SetAutoSize(bool an) {
    FAutoSize = an;
    if (FAutoSize && !FStretch && !Picture().isNull())
        resize(Picture().size());
}

void TBild::SetStretch(bool an) {
    FStretch = an;
    update();
}

void TBild::SetTransparent(bool an) {
    if (FTransparent == an)
        return;
    FTransparent = an;
    FAnsichtVeraltet = true;
    update();
}

void TBild::SetBounds(int links, int oben, int breite, int hoehe) {
    setGeometry(links, oben, breite, hoehe);
}

void TBild::ansichtErzeugen(bool doppelt) {
    FAnsichtVeraltet = false;
    QImage bild = doppelt ? FBilder.Doppelt() : FBilder.Einfach();
    FAnsichtDoppelt = doppelt && !bild.isNull();
    if (!FAnsichtDoppelt)
        bild = FBilder.Einfach();
    if (bild.isNull()) {
        FAnsicht = QImage();
        return;
    }
    // The see-through colour is cut out before any scaling, so a coin scaled down on a
    // fractional screen blends its rim into the table, not into its white background.
    // An opaque picture is drawn as it is, sharing its pixels with the set.
    const qreal dichte = FAnsichtDoppelt ? 2 : 1;
    FAnsicht = FTransparent ? durchsichtigGeteilt(bild, dichte) : bild;
    FAnsicht.setDevicePixelRatio(dichte);
}

void TBild::paintEvent(QPaintEvent*) {
    // Each paint asks the screen the control is on now; a move to another screen can change it.
    const bool doppelt = devicePixelRatioF() > 1 && FBilder.HatDoppelt();
    if (FAnsichtVeraltet || doppelt != FAnsichtDoppelt)
        ansichtErzeugen(doppelt);
    if (FAnsicht.isNull())
        return;
    QPainter p(this);
    if (FStretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), FAnsicht);
    } else if (FAnsichtDoppelt) {
        // At its logical size: pixel for pixel at 200 %, smoothly scaled down below that.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), Picture().size()), FAnsicht);
    } else {
        p.drawImage(0, 0, FAnsicht);
    }
}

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

QAccessibleInterface* TBild::ErzeugeZugang() {
    return new TWidgetZugang(this, QAccessible::Graphic);
}
