/*
 * Paints small vector pictures with QPainter and turns them into button glyphs with one
 * see-through colour. Motiv clears an image, fits a motif's design box into it and calls the
 * motif's own function, which paints in box units from back to front. Several motifs share the
 * arrow, coin and note helpers. Glyphe calls Motiv and then settles each pixel to either the
 * background colour or an opaque blend, so no partial transparency is left.
 */
#include "symbolmaler.h"

#include "malhilfe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Arrow from a to b with a filled head.
void Pfeil(QPainter& p, QPointF a, QPointF b, double dicke, const QColor& farbe) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double laenge = std::hypot(dx, dy);
    // The points a and b must differ, because their distance is a divisor here. The unit vector e
    // points along the arrow and n across it. For dicke 3.2 the head is 7.04 long and reaches 7.04
    // to either side of the axis.
    const QPointF e(dx / laenge, dy / laenge);
    const QPointF n(-e.y(), e.x());
    const double kopf = dicke * 2.2;
    const QPointF basis = b - e * kopf;
    p.setPen(QPen(farbe, dicke, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs half a unit into the head, so that antialiasing leaves no light seam between
    // them.
    p.drawLine(a, basis + e * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    const QPointF spitze[3] = {b, basis + n * kopf, basis - n * kopf};
    p.drawPolygon(spitze, 3);
}

// A gold coin with a euro sign, centre m, radius r.
void Muenze(QPainter& p, QPointF m, double r) {
    // The focal point lies up and left of the centre, about 0.6 r away and so inside the circle,
    // which puts the highlight there.
    QRadialGradient verlauf(m, r, m - QPointF(r * 0.4, r * 0.45));
    verlauf.setColorAt(0.0, QColor(255, 238, 150));
    verlauf.setColorAt(0.6, QColor(226, 180, 50));
    verlauf.setColorAt(1.0, QColor(160, 110, 20));
    p.setPen(QPen(QColor(120, 80, 10), std::max(0.8, r * 0.1)));
    p.setBrush(verlauf);
    p.drawEllipse(m, r, r);
    const QPainterPath euro = Malhilfe::TextEingepasst(
        QStringLiteral("€"), Malhilfe::Schrift(40, true), m, r * 1.05, r * 1.15);
    p.fillPath(euro, QColor(120, 76, 8));
}

// An upright-lying green note, box r, turned by winkel degrees around its centre.
void Schein(QPainter& p, const QRectF& r, double winkel, const QColor& farbe) {
    p.save();
    p.translate(r.center());
    p.rotate(winkel);
    // The origin now lies at the note's centre, so the box is laid symmetrically around it and
    // turns in place. A negative winkel turns anticlockwise, as y points down.
    const QRectF k(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    QLinearGradient verlauf(k.topLeft(), k.bottomRight());
    verlauf.setColorAt(0.0, Malhilfe::Mische(farbe, Qt::white, 0.45));
    verlauf.setColorAt(1.0, farbe);
    p.setPen(QPen(Malhilfe::Mische(farbe, Qt::black, 0.45), std::max(0.8, r.height() * 0.07)));
    p.setBrush(verlauf);
    p.drawRect(k);
    p.setPen(Qt::NoPen);
    p.setBrush(Malhilfe::Mische(farbe, Qt::white, 0.6));
    p.drawEllipse(QPointF(0, 0), k.height() * 0.28, k.height() * 0.28);
    p.restore();
}

void Pruefen(QPainter& p) { // 32 x 29: a note and a coin, handed over to the right
    Schein(p, QRectF(1.5, 4, 20, 12), -12, QColor(40, 140, 70));
    Muenze(p, QPointF(11, 19.5), 7.8);
    Pfeil(p, QPointF(18.5, 15), QPointF(31, 15), 3.2, QColor(20, 120, 200));
}

void Beenden(QPainter& p) { // 24 x 20: an open door and an arrow leaving it
    p.setPen(QPen(QColor(90, 60, 30), 1.4));
    p.setBrush(QColor(70, 50, 35));
    p.drawRect(QRectF(2.5, 1.5, 10, 17));
    // The leaf shares the frame's left edge, and its free edge is shorter, from 3.5 to 17 instead
    // of 1.5 to 18.5, which makes it look swung open.
    QPainterPath fluegel;
    fluegel.moveTo(2.5, 1.5);
    fluegel.lineTo(8.5, 3.5);
    fluegel.lineTo(8.5, 17.0);
    fluegel.lineTo(2.5, 18.5);
    fluegel.closeSubpath();
    p.setBrush(QColor(196, 140, 80));
    p.drawPath(fluegel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 120));
    p.drawEllipse(QPointF(7.2, 10.5), 0.9, 0.9);
    Pfeil(p, QPointF(10, 10), QPointF(23, 10), 3.0, QColor(210, 30, 30));
}

void Neu(QPainter& p) { // 26 x 24: a fresh sheet with a bright star
    QPainterPath blatt;
    blatt.moveTo(4.5, 2.5);
    blatt.lineTo(15.5, 2.5);
    blatt.lineTo(20.5, 7.5);
    blatt.lineTo(20.5, 22.5);
    blatt.lineTo(4.5, 22.5);
    blatt.closeSubpath();
    p.setPen(QPen(QColor(80, 90, 110), 1.0));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(blatt);
    p.setBrush(QColor(210, 215, 225));
    QPainterPath ecke;
    ecke.moveTo(15.5, 2.5);
    ecke.lineTo(15.5, 7.5);
    ecke.lineTo(20.5, 7.5);
    ecke.closeSubpath();
    p.drawPath(ecke);
    p.setPen(QPen(QColor(150, 160, 180), 1.0));
    for (int k = 0; k < 4; ++k) {
        p.drawLine(QPointF(7, 11.5 + 3 * k), QPointF(k == 3 ? 13 : 17.5, 11.5 + 3 * k));
    }
    // Star at the upper right.
    QPainterPath stern;
    const QPointF m(19.5, 6.0);
    // Ten points, 36 degrees apart, alternate between radius 6 and 2.5. The first is at -90
    // degrees, which is straight up with y pointing down: (19.5, 0).
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 6.0 : 2.5;
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const QPointF q = m + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0) {
            stern.moveTo(q);
        } else {
            stern.lineTo(q);
        }
    }
    stern.closeSubpath();
    p.setPen(QPen(QColor(200, 120, 0), 0.9));
    p.setBrush(QColor(255, 206, 30));
    p.drawPath(stern);
}

void Einstellung(QPainter& p) { // 22 x 18: a cog wheel
    const QPointF m(11, 9);
    QPainterPath rad;
    const int zaehne = 8;
    // Four points per tooth, 11.25 degrees apart: two on the outer radius, two on the inner. The
    // shift by half a step puts k = 0 and 1 at -5.625 and +5.625 degrees, so that the first tooth
    // is centred on the x axis.
    for (int k = 0; k < zaehne * 4; ++k) {
        const double a = (k - 0.5) * 2 * std::numbers::pi / (zaehne * 4);
        const double r = (k % 4 == 0 || k % 4 == 1) ? 8.3 : 6.2;
        const QPointF q = m + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0) {
            rad.moveTo(q);
        } else {
            rad.lineTo(q);
        }
    }
    rad.closeSubpath();
    // The hole is cut out of the path, not painted over, so the background stays visible through
    // the hub.
    QPainterPath loch;
    loch.addEllipse(m, 2.6, 2.6);
    rad = rad.subtracted(loch);
    QRadialGradient verlauf(m, 9, m - QPointF(3, 3));
    verlauf.setColorAt(0.0, QColor(200, 208, 220));
    verlauf.setColorAt(1.0, QColor(90, 100, 120));
    p.setPen(QPen(QColor(50, 58, 72), 1.0));
    p.setBrush(verlauf);
    p.drawPath(rad);
}

void Web(QPainter& p) { // 24 x 24: a globe
    const QPointF m(12, 12);
    QRadialGradient verlauf(m, 10.5, m - QPointF(3.5, 4));
    verlauf.setColorAt(0.0, QColor(140, 200, 255));
    verlauf.setColorAt(1.0, QColor(20, 80, 170));
    p.setPen(QPen(QColor(15, 50, 120), 1.0));
    p.setBrush(verlauf);
    p.drawEllipse(m, 10.3, 10.3);
    p.setPen(QPen(QColor(235, 245, 255, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m, 4.5, 10.3);
    p.drawLine(QPointF(12, 1.7), QPointF(12, 22.3));
    p.drawLine(QPointF(1.7, 12), QPointF(22.3, 12));
    p.drawLine(QPointF(3.5, 7), QPointF(20.5, 7));
    p.drawLine(QPointF(3.5, 17), QPointF(20.5, 17));
}

void Hilfe(QPainter& p) { // 24 x 24: a question mark in a blue disc
    const QPointF m(12, 12);
    QRadialGradient verlauf(m, 10.5, m - QPointF(3, 4));
    verlauf.setColorAt(0.0, QColor(110, 170, 250));
    verlauf.setColorAt(1.0, QColor(20, 70, 170));
    p.setPen(QPen(QColor(10, 40, 110), 1.0));
    p.setBrush(verlauf);
    p.drawEllipse(m, 10.3, 10.3);
    const QPainterPath frage = Malhilfe::TextEingepasst(
        QStringLiteral("?"), Malhilfe::Schrift(40, true), m + QPointF(0.3, 0), 10, 14);
    p.fillPath(frage, QColor(252, 252, 252));
}

// 32 x 32 frame: two notes fanned behind a coin. klein leaves out the second note.
void Programm(QPainter& p, bool klein) {
    if (!klein) {
        Schein(p, QRectF(3, 6, 22, 13), -28, QColor(40, 90, 180));
    }
    Schein(p, QRectF(4, 8, 24, 14), -8, QColor(40, 140, 70));
    // With radius 11 the coin ends at 31 in the 32-unit box, which leaves just enough room for its
    // rim.
    Muenze(p, QPointF(20, 20), klein ? 11 : 10);
}

} // namespace

QImage SymbolMaler::Motiv(Symbol symbol, int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Each motif is designed in its own box and scaled to fit, keeping its proportions.
    const auto einpassen = [&](double w, double h) {
        const double f = std::min(breite / w, hoehe / h);
        p.translate((breite - w * f) / 2, (hoehe - h * f) / 2);
        p.scale(f, f);
    };
    switch (symbol) {
    case Symbol::Pruefen:
        einpassen(32, 29);
        Pruefen(p);
        break;
    case Symbol::Beenden:
        einpassen(24, 20);
        Beenden(p);
        break;
    case Symbol::Neu:
        einpassen(26, 24);
        Neu(p);
        break;
    case Symbol::Einstellung:
        einpassen(22, 18);
        Einstellung(p);
        break;
    case Symbol::Web:
        einpassen(24, 24);
        Web(p);
        break;
    case Symbol::Hilfe:
        einpassen(24, 24);
        Hilfe(p);
        break;
    case Symbol::Programm:
        einpassen(32, 32);
        Programm(p, breite < 24);
        break;
    }
    return bild;
}

QImage SymbolMaler::Glyphe(Symbol symbol, int breite, int hoehe) {
    // Plain ARGB32 holds colours not multiplied by alpha. The blend below applies the alpha
    // itself, and premultiplied values would be darkened twice.
    const QImage motiv = Motiv(symbol, breite, hoehe).convertToFormat(QImage::Format_ARGB32);
    const QRgb flaeche = qRgb(232, 232, 232);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        const auto* q = reinterpret_cast<const QRgb*>(motiv.constScanLine(y));
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const int a = qAlpha(q[x]);
            if (a < 90) {
                z[x] = kHintergrund;
                continue;
            }
            // Pixels that get here become opaque. With a = 128, a red of 20 over 232 becomes (20 *
            // 128 + 232 * 127) / 255 = 125.
            const auto mix = [a](int vorn, int hinten) {
                return (vorn * a + hinten * (255 - a)) / 255;
            };
            QRgb f = qRgb(mix(qRed(q[x]), qRed(flaeche)), mix(qGreen(q[x]), qGreen(flaeche)),
                          mix(qBlue(q[x]), qBlue(flaeche)));
            // A blend that happens to hit the background colour would become a hole in the glyph,
            // so it is moved one step away in red and blue.
            if (f == kHintergrund) {
                f = qRgb(254, 0, 254);
            }
            z[x] = f;
        }
    }
    // The buttons take the bottom-left pixel as the transparent colour.
    bild.setPixel(0, hoehe - 1, kHintergrund);
    return bild;
}
