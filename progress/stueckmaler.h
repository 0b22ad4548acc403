#pragma once

#include "wenigstestuecke.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;

// Paints the pieces of some change in a row with the program's own coin and
// note pictures, shrunk to a given height: notes first, turned on their side,
// then coins from the largest, with pieces of one kind fanned over each other.
// Coins leave out their white ground. Where the device has more than one pixel
// per logical pixel (a dense screen, a print-out), it paints from the pictures'
// twice-size forms, scaled smoothly to the device's pixels, so coins and notes
// stay sharp. Keeps the scaled pictures for the next paint. Does not lay out
// anything but the row itself. GUI thread only.
class TStueckmaler {
public:
    // `hoehe`: the height of a 2-euro coin in logical pixels.
    explicit TStueckmaler(qreal hoehe = 36);

    qreal Hoehe() const;
    // The row's width when it may take `breite` at most (pieces of one kind
    // then lie closer); 0 for no pieces.
    qreal Breite(const Stueckzahlen& zahlen, qreal breite = 1e9) const;

    // Paints the row with its top left at `ort`, vertically centred in Hoehe(),
    // for a device with `dichte` device pixels per logical pixel.
    void Male(QPainter& p, QPointF ort, const Stueckzahlen& zahlen, qreal dichte,
              qreal breite = 1e9);

    // The logical size of one piece.
    QSizeF Groesse(int nennwert) const;

private:
    struct Lage {
        int Nennwert;
        qreal X;
    };
    std::vector<Lage> lagen(const Stueckzahlen& zahlen, qreal breite) const;
    const QImage& bild(int nennwert, qreal dichte);

    qreal FMassstab;
    QHash<quint64, QImage> FFertig; // by denomination and density
};
