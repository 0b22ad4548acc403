#include "drehebild.h"

#include <QTransform>

QImage DreheBild(const QImage& quelle) {
    // Qt turns by whole quarter turns exactly, pixel for pixel; -90 degrees is
    // anticlockwise on the screen, whose y axis points down.
    return quelle.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(-90));
}

Bildsatz DreheBild(const Bildsatz& quelle) {
    return quelle.Umgewandelt([](const QImage& bild) { return DreheBild(bild); });
}
