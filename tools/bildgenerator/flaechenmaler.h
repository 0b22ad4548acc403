// Draws the large flat pictures: the two table areas where money is laid down (learner's and
// customer's), the separator line and the logo with the program's name. It writes no files.
#pragma once

#include <QImage>
#include <QString>

class FlaechenMaler {
public:
    // Table surface with a faint label in its upper left corner; warm for the learner's side,
    // cool for the customer's. The centre stays calm.
    static QImage Ablage(int breite, int hoehe, const QString& aufschrift, bool kunde);
    static QImage Trennlinie(int breite, int hoehe);
    static QImage Logo(int breite, int hoehe);
};
