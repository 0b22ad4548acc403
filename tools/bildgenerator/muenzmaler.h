// Draws the eight euro coins in our own style: metal by value (copper, gold-coloured, two-metal),
// radial shading, a raised rim and a large numeral. The coin fills its picture on a pure white
// background whose outer border stays exactly white. It writes no files.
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

    static QImage Male(const Muenze& muenze);
    // All eight coins, 1 cent first.
    static QList<Muenze> Alle();
};
