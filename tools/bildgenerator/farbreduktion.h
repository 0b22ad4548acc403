// Turns a true-colour picture into a palette picture (Format_Indexed8) with few colours by median
// cut. One colour is kept exact and reserved: the transparent background of glyphs and icons.
// No other pixel is ever mapped onto it. It does not dither.
#pragma once

#include <QImage>
#include <QRgb>

class Farbreduktion {
public:
    // Palette of at most maxFarben entries; entry 0 is `hintergrund`.
    static QImage ZuPalette(const QImage& bild, int maxFarben, QRgb hintergrund);
};
