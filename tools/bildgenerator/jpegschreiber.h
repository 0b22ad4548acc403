// Writes baseline JPEG files through libjpeg-turbo (quality 92, no chroma subsampling so thin
// coloured lines and numerals stay sharp). It does not read JPEG.
#pragma once

#include <QImage>
#include <QString>

class JpegSchreiber {
public:
    static bool Schreibe(const QImage& bild, const QString& pfad, int qualitaet = 92);
};
