/*
 * Paints each picture with QPainter into an opaque image faktor times the requested size. The
 * painter is scaled by the same factor, so all coordinates below are in 1:1 units and both sizes
 * share one layout. Later calls cover earlier ones, which makes the drawing order part of the
 * design: base first, then shading, frames and text.
 */
#include "flaechenmaler.h"

#include "malhilfe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

QImage FlaechenMaler::Ablage(int breite, int hoehe, const QString& aufschrift, bool kunde,
                             int faktor) {
    const QColor grund = kunde ? QColor(214, 226, 236) : QColor(238, 222, 190);
    const QColor maserung = kunde ? QColor(150, 172, 196) : QColor(176, 140, 90);
    const QColor rahmen = kunde ? QColor(96, 124, 156) : QColor(150, 108, 60);
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_RGB32);
    // Stays in unscaled units, since the painter's scale enlarges it; multiplying by faktor here
    // would apply the factor twice.
    const QRectF flaeche(0, 0, breite, hoehe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(faktor, faktor);
    QLinearGradient verlauf(0, 0, 0, hoehe);
    verlauf.setColorAt(0.0, Malhilfe::Mische(grund, Qt::white, 0.35));
    verlauf.setColorAt(1.0, grund);
    p.fillRect(flaeche, verlauf);

    // Soft grain running along the table, very faint so laid-down money stands out.
    Rauschen zufall(kunde ? 11u : 7u);
    // Each line takes five values from zufall in a fixed sequence: alpha, pen width, height, phase
    // and amplitude. Adding or moving a call changes which value each later property receives. A
    // value of 0.5 gives alpha 14 + 9 = 23.
    for (int k = 0; k < 34; ++k) {
        QColor c = maserung;
        c.setAlpha(14 + static_cast<int>(zufall.Naechste() * 18));
        p.setPen(QPen(c, 0.6 + zufall.Naechste() * 1.2));
        const double y0 = zufall.Naechste() * hoehe;
        const double phase = zufall.Naechste() * 6.28;
        const double hub = 1.0 + zufall.Naechste() * 3.0;
        QPainterPath linie;
        // Runs from 4 units left of the picture to the right edge or beyond, so the line ends do
        // not show. The slow wave repeats about every 349 units, the small ripple about every 70.
        for (int x = -4; x <= breite + 4; x += 4) {
            const double y = y0 + hub * std::sin(x * 0.018 + phase) + 0.7 * std::sin(x * 0.09);
            if (x == -4) {
                linie.moveTo(x, y);
            } else {
                linie.lineTo(x, y);
            }
        }
        p.drawPath(linie);
    }
    // A slight darkening towards the edges frames the surface.
    QRadialGradient vignette(QPointF(breite / 2.0, hoehe / 2.0), breite * 0.62);
    // Fully clear up to 0.6 of the radius. At breite 350 the radius is 217, so darkening starts
    // about 130 units from the centre.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 28));
    p.fillRect(flaeche, vignette);

    // Without this a brush could fill the rounded rectangles and hide the surface. The 2-wide
    // frame inset by 1 covers units 0 to 2; the light line at 3.5 covers 3 to 4, leaving a gap of
    // one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rahmen, 2));
    p.drawRoundedRect(QRectF(1, 1, breite - 2, hoehe - 2), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, breite - 7, hoehe - 7), 4, 4);

    QColor schrift = rahmen;
    schrift.setAlpha(110);
    const QFont f = Malhilfe::Schrift(14, true);
    // The label becomes a path, so it scales as a shape with the painter; 12, 21 is the left end
    // of its baseline.
    QPainterPath text;
    text.addText(12, 21, f, aufschrift);
    p.fillPath(text, schrift);
    return bild;
}

// Stacks three one-unit rows, the dark one between two lighter ones, which fade to white over the
// outer 12 percent at each end. With hoehe 6 the middle is 3, so the light rows cover 1 to 2 and 3
// to 4 and the dark one 2 to 3.
QImage FlaechenMaler::Trennlinie(int breite, int hoehe, int faktor) {
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.scale(faktor, faktor);
    const double mitte = hoehe / 2.0;
    QLinearGradient dunkel(0, 0, breite, 0);
    dunkel.setColorAt(0.0, QColor(255, 255, 255));
    dunkel.setColorAt(0.12, QColor(120, 136, 160));
    dunkel.setColorAt(0.88, QColor(120, 136, 160));
    dunkel.setColorAt(1.0, QColor(255, 255, 255));
    p.fillRect(QRectF(0, mitte - 1, breite, 1), dunkel);
    QLinearGradient mittel(0, 0, breite, 0);
    mittel.setColorAt(0.0, QColor(255, 255, 255));
    mittel.setColorAt(0.12, QColor(176, 188, 206));
    mittel.setColorAt(0.88, QColor(176, 188, 206));
    mittel.setColorAt(1.0, QColor(255, 255, 255));
    p.fillRect(QRectF(0, mitte - 2, breite, 1), mittel);
    p.fillRect(QRectF(0, mitte, breite, 1), mittel);
    return bild;
}

QImage FlaechenMaler::Logo(int breite, int hoehe, const QString& zeile, int faktor) {
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(faktor, faktor);
    QLinearGradient verlauf(0, 0, breite, hoehe);
    verlauf.setColorAt(0.0, QColor(22, 92, 60));
    verlauf.setColorAt(0.6, QColor(30, 118, 86));
    verlauf.setColorAt(1.0, QColor(24, 84, 110));
    p.fillRect(QRectF(0, 0, breite, hoehe), verlauf);
    // Painted after the gradient so that the strip covers its lowest four units.
    p.fillRect(QRectF(0, hoehe - 4, breite, 4), QColor(226, 184, 70));

    // A little stack of coins at the left.
    const QColor gold(226, 182, 64);
    const QColor silber(200, 204, 210);
    const QColor kupfer(200, 118, 66);
    const QColor metalle[3] = {kupfer, silber, gold};
    // Each coin sits 15 right of and 5 above the previous one and overlaps it, so gold ends on
    // top. At hoehe 60 the centres are (34, 34), (49, 29) and (64, 24). The focal point up and to
    // the left places the highlight there.
    for (int k = 0; k < 3; ++k) {
        const QPointF m(34 + k * 15, hoehe / 2.0 + 4 - k * 5);
        QRadialGradient g(m, 17, m - QPointF(6, 7));
        g.setColorAt(0.0, Malhilfe::Mische(metalle[k], Qt::white, 0.6));
        g.setColorAt(1.0, Malhilfe::Mische(metalle[k], Qt::black, 0.25));
        p.setPen(QPen(Malhilfe::Mische(metalle[k], Qt::black, 0.5), 1.2));
        p.setBrush(g);
        p.drawEllipse(m, 17, 17);
    }
    // Centred on the gold coin: 34 + 2 * 15 = 64 and 4 - 2 * 5 = -6. Move it whenever the stack
    // moves.
    p.fillPath(Malhilfe::TextMittig(QStringLiteral("€"), Malhilfe::Schrift(20, true),
                                    QPointF(64, hoehe / 2.0 - 6)),
               QColor(110, 74, 10));

    QPainterPath name;
    name.addText(100, 45, Malhilfe::Schrift(40, true), QStringLiteral("Tamblo"));
    // The shadow is the same path shifted by 2, and has to come before the white name to lie
    // beneath it.
    p.fillPath(name.translated(2, 2), QColor(0, 0, 0, 90));
    p.fillPath(name, QColor(255, 255, 255));

    QPainterPath unterzeile;
    // Starts at a fixed position, not at the measured end of the name, so a wider name or font
    // needs a new value here.
    unterzeile.addText(290, 42, Malhilfe::Schrift(20, false), zeile);
    p.fillPath(unterzeile, QColor(250, 230, 160));
    return bild;
}
