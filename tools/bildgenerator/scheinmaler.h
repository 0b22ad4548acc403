// Draws the seven euro notes upright (portrait) in our own layout: paper in the colour of the
// value, a large numeral, "EURO" and an abstract building motif (arches, windows, a bridge).
// It imitates no real banknote design and writes no files.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class ScheinMaler {
public:
    struct Schein {
        QString datei; // e.g. "euro5.jpg"
        int breite;
        int hoehe;
        int wert;
        QColor farbe;  // the colour of the value
        QColor papier; // light tint of the paper
    };

    // The picture at faktor times the note's size in pixels (2 for dense screens).
    static QImage Male(const Schein& schein, int faktor = 1);
    // All seven notes, 5 € first.
    static QList<Schein> Alle();
};
