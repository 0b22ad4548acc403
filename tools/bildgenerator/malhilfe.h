// Small drawing helpers shared by the painters of the generator: fonts, centred text outlines,
// colour mixing and a repeatable noise source. It draws no picture of its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>

class Malhilfe {
public:
    // Sans-serif font with a pixel size; schmal picks the condensed cut.
    static QFont Schrift(double pixel, bool fett, bool schmal = false);
    // Outline of text whose ink box is centred on mitte (the ink, not the advance box).
    static QPainterPath TextMittig(const QString& text, const QFont& schrift, QPointF mitte);
    // Outline of text scaled so that its ink box fits breite x hoehe, centred on mitte.
    static QPainterPath TextEingepasst(const QString& text, const QFont& schrift, QPointF mitte,
                                       double breite, double hoehe);
    // Linear mix: t = 0 gives a, t = 1 gives b.
    static QColor Mische(const QColor& a, const QColor& b, double t);
};

// Tiny repeatable pseudo-random source, so every build draws the same pixels.
class Rauschen {
public:
    explicit Rauschen(uint32_t keim) : zustand_(keim == 0 ? 1u : keim) {}
    // Uniform in [0, 1).
    double Naechste() {
        zustand_ ^= zustand_ << 13;
        zustand_ ^= zustand_ >> 17;
        zustand_ ^= zustand_ << 5;
        return static_cast<double>(zustand_) / 4294967296.0;
    }

private:
    uint32_t zustand_;
};
