/*
 * Draws a button or window icon from a picture set through Qt's icon engine interface. Both paint
 * and pixmap go through scaledPixmap, which takes a cut-out picture from grundform, shrinks it if
 * needed and lets the style derive the disabled or selected form. The cut-out pictures are made on
 * first use and kept in the engine.
 */
#include "glyphensymbol.h"

#include "bild.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

class GlyphenEngine : public QIconEngine {
public:
    explicit GlyphenEngine(const Bildsatz& bild) : FBild(bild) {}

    QIconEngine* clone() const override { return new GlyphenEngine(FBild); }
    bool isNull() override { return FBild.isNull(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (FBild.isNull())
            return {};
        return {FBild.Einfach().size()};
    }

    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const QSize eigen = FBild.Einfach().size();
        // Never enlarges: a 32x16 picture keeps its size in a 48x48 request and becomes 16x8 in a
        // 16x16 one.
        if (eigen.width() <= groesse.width() && eigen.height() <= groesse.height())
            return eigen;
        return eigen.scaled(groesse, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(groesse, mode, state, 1.0);
    }

    // groesse is in device pixels; the result is at most that large.
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State,
                         qreal skala) override {
        QPixmap pm = grundform(skala > 1);
        if (pm.isNull())
            return pm;
        pm.setDevicePixelRatio(1);
        if (pm.width() > groesse.width() || pm.height() > groesse.height())
            pm = pm.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal skala = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = scaledPixmap(rect.size() * skala, mode, state, skala);
        pm.setDevicePixelRatio(skala);
        // Back from device pixels to logical ones: a 20x20 rect at scale 2 asks for 40x40 pixels,
        // and a 40x40 pixmap is then drawn 20x20, centred.
        const QSize logisch = (QSizeF(pm.size()) / skala).toSize();
        QRect ziel(QPoint(0, 0), logisch);
        ziel.moveCenter(rect.center());
        painter->drawPixmap(ziel, pm);
    }

private:
    // The picture with its see-through colour cut out, at 1:1 or at twice the size.
    QPixmap grundform(bool doppelt) {
        if (doppelt && FBild.HatDoppelt()) {
            if (FDoppelt.isNull())
                FDoppelt = QPixmap::fromImage(DurchsichtigMachen(FBild.Doppelt()));
            // A twice-size picture that gave no pixmap falls through to the 1:1 one, and the next
            // call tries it again.
            if (!FDoppelt.isNull())
                return FDoppelt;
        }
        if (FEinfach.isNull() && !FBild.isNull())
            FEinfach = QPixmap::fromImage(DurchsichtigMachen(FBild.Einfach()));
        return FEinfach;
    }

    Bildsatz FBild;
    QPixmap FEinfach;
    QPixmap FDoppelt;
};

} // namespace

QIcon GlyphenSymbol(const Bildsatz& bild) {
    if (bild.isNull())
        return {};
    // QIcon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new GlyphenEngine(bild));
}
