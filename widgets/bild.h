#pragma once

#include "bildsatz.h"
#include "zugang.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

// The picture with every pixel of its bottom-left pixel's colour made
// fully transparent.
QImage DurchsichtigMachen(const QImage& bild);

// A picture control: shows one picture at its natural size (and can take
// that size itself) or stretched to the control. A transparent picture
// leaves out every pixel that has the colour of its bottom-left pixel.
// Sizes are those of the 1:1 picture, in logical pixels. On a screen with
// more than one device pixel per logical pixel it paints the picture's
// twice-size form where the set has one (scaled down smoothly between 1
// and 2), so coins and notes stay sharp; at 100 % it never asks for it.
// Mouse presses, moves and releases go to handlers that the owner sets;
// the control does nothing with them itself. Mouse moves with no button
// held reach it only while mouse tracking is on. A screen reader finds it as
// a graphic named by its accessible name.
class TBild : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    using MausKnopfHandler = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                                Qt::KeyboardModifiers Shift, int X, int Y)>;
    using MausBewegHandler =
        std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TBild(QWidget* parent = nullptr);

    // The picture at 1:1.
    const QImage& Picture() const { return FBilder.Einfach(); }
    // The picture with its twice-size form: what a copy of this control's picture takes.
    const Bildsatz& Bilder() const { return FBilder; }
    void SetPicture(const Bildsatz& bild);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool an);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool an);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool an);

    // Left, top, width and height in one step.
    void SetBounds(int links, int oben, int breite, int hoehe);

    MausKnopfHandler OnMouseDown;
    MausBewegHandler OnMouseMove;
    MausKnopfHandler OnMouseUp;

    QAccessibleInterface* ErzeugeZugang() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ansichtErzeugen(bool doppelt);

    Bildsatz FBilder;
    // What paintEvent draws: the picture at the density of the screen, with the see-through
    // colour cut out. Made when next painted, so a hidden control, or one whose picture or
    // transparency changes again first, never pays for it.
    QImage FAnsicht;
    bool FAnsichtVeraltet = false;
    bool FAnsichtDoppelt = false;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FTransparent = false;
};
