// Draws the large flat pictures: the two table areas where money is laid down (learner's and
// customer's), the separator line and the logo with the program's name, each also at twice its
// size for dense screens (faktor 2). It writes no files.
#pragma once

#include <QImage>
#include <QString>

class FlaechenMaler {
public:
    // Table surface with a faint label in its upper left corner; warm for the learner's side,
    // cool for the customer's. The centre stays calm.
    // breite and hoehe are the picture's size at 1:1; it comes out faktor times as large.
    static QImage Ablage(int breite, int hoehe, const QString& aufschrift, bool kunde,
                         int faktor = 1);
    static QImage Trennlinie(int breite, int hoehe, int faktor = 1);
    static QImage Logo(int breite, int hoehe, const QString& zeile, int faktor = 1);
};
