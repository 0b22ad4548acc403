#pragma once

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
// Mouse presses, moves and releases go to handlers that the owner sets;
// the control does nothing with them itself. Mouse moves with no button
// held reach it only while mouse tracking is on.
class TBild : public QWidget {
    Q_OBJECT

public:
    using MausKnopfHandler = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                                Qt::KeyboardModifiers Shift, int X, int Y)>;
    using MausBewegHandler =
        std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

    explicit TBild(QWidget* parent = nullptr);

    const QImage& Picture() const { return FBild; }
    void SetPicture(const QImage& bild);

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

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void bildAufbereiten();
    void ansichtErzeugen();

    QImage FBild;
    QPixmap FAnsicht; // what paintEvent draws: the picture, with the see-through colour cut out
    bool FAnsichtVeraltet = false;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FTransparent = false;
};
