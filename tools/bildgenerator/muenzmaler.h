// Draws the eight euro coins in our own style: metal by value (copper, gold-coloured, two-metal),
// radial shading, a raised rim and a large numeral. The coin fills its picture on a pure white
// background whose outer border stays exactly white. At twice the size (faktor 2) the same coin
// is drawn for dense screens, with a hard outline instead of a soft one: its edge pixels are never
// mixed with the white that the program leaves out. It writes no files.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

class MuenzMaler {
public:
    enum class Metall { Kupfer, Gold, EinEuro, ZweiEuro };

    struct Muenze {
        QString datei; // e.g. "cent5.bmp"
        int breite;
        int hoehe;
        QString zahl; // the numeral on the coin
        QString wort; // "CENT" or "EURO"
        Metall metall;
        bool kerben; // the 20 cent coin has notches in its edge
    };

    // The picture at faktor times the coin's size in pixels.
    static QImage Male(const Muenze& muenze, int faktor = 1);
    // All eight coins, 1 cent first.
    static QList<Muenze> Alle();
};
