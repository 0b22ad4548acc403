// Lays every generated picture out at 1:1 on one grey sheet so the set can be judged by eye: a
// replica of the main window's tray and areas with some money laid down, then each file as it is,
// the glyphs and icons also enlarged. It draws no picture of its own and writes no files.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

class Kontaktbogen {
public:
    // bilder: the pictures as read back from their files, by file name.
    // symbole: the desktop icons, smallest first.
    static QImage Male(const QMap<QString, QImage>& bilder, const QList<QImage>& symbole);
    // The picture with every pixel of its bottom-left colour made transparent, as the program
    // shows coins and glyphs.
    static QImage Freigestellt(const QImage& bild);
};
