// Draws the small pictures: the button glyphs (exit, new exercise, settings, web, help, giving
// money) and the program icon. Glyphs get a uniform magenta background, which the buttons leave
// out as the colour of the bottom-left pixel; the icon is also drawn with alpha for the desktop.
// It reduces no colours and writes no files.
#pragma once

#include <QImage>
#include <QRgb>

class SymbolMaler {
public:
    enum class Symbol { Pruefen, Beenden, Neu, Einstellung, Web, Hilfe, Programm };

    // The transparent colour of glyphs and the 16-colour icon. No drawn pixel has it.
    static constexpr QRgb kHintergrund = 0xffff00ff;

    // Antialiased motif on a transparent background.
    static QImage Motiv(Symbol symbol, int breite, int hoehe);
    // Motif on the magenta background; soft edges are blended onto a light button face.
    static QImage Glyphe(Symbol symbol, int breite, int hoehe);
};
