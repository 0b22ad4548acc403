// Writes Windows BMP files (BITMAPINFOHEADER, uncompressed, bottom-up) in an exact bit depth:
// 24-bit true colour, 8-bit with a 256-colour palette or 4-bit with a 16-colour palette.
// It does not choose colours: palette pictures come in as Format_Indexed8 with their colour table.
#pragma once

#include <QImage>
#include <QString>

class BmpSchreiber {
public:
    // 24 bits per pixel; alpha is ignored.
    static bool Schreibe24(const QImage& bild, const QString& pfad);
    // bitsProPixel 8 or 4; bild must be Format_Indexed8 with at most 2^bitsProPixel colours.
    static bool SchreibePalette(const QImage& bild, int bitsProPixel, const QString& pfad);
};
