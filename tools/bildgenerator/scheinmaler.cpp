/*
 * Paints a banknote upright from its table entry, layer over layer: paper, frame, value band, the
 * word below it, motif and foot, then grain over the finished pixels. The value in the entry
 * supplies the printed number, selects the building and seeds the grain, while its two colours are
 * mixed into the other tones. All painting uses the note's own unscaled units, and the painter's
 * scale alone makes the larger picture. Since later layers cover earlier ones, the order of the
 * steps is part of the design.
 */
#include "scheinmaler.h"

#include "malhilfe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Paper: a soft gradient, fine wavy security lines and a little grain.
void Papier(QPainter& p, const ScheinMaler::Schein& s) {
    const double w = s.breite;
    const double h = s.hoehe;
    // The end point lies only 0.4 of the width across but the full height down, so the paper
    // darkens mainly from top to bottom with a slight slant.
    QLinearGradient verlauf(0, 0, w * 0.4, h);
    verlauf.setColorAt(0.0, Malhilfe::Mische(s.papier, Qt::white, 0.45));
    verlauf.setColorAt(0.5, s.papier);
    verlauf.setColorAt(1.0, Malhilfe::Mische(s.papier, s.farbe, 0.25));
    p.fillRect(QRectF(0, 0, w, h), verlauf);

    QColor linie = s.farbe;
    linie.setAlpha(38);
    p.setPen(QPen(linie, 0.7));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 16; ++k) {
        QPainterPath welle;
        // Spreads the 16 lines from 10 units above the note to 10 below it. At a height of 198
        // they are 218 / 15, about 14.5 units, apart. The overhang exceeds the largest swing of 5
        // + 3 = 8, so the outermost lines lie wholly outside and no bare strip shows at the edges.
        const double basis = -10 + k * (h + 20) / 15.0;
        for (int x = 0; x <= s.breite; x += 2) {
            // Two sines of different wavelength, each shifted by its own phase per line, keep
            // neighbouring waves from running parallel.
            const double y =
                basis + 5.0 * std::sin(x * 0.11 + k * 0.9) + 3.0 * std::sin(x * 0.047 + k * 1.7);
            if (x == 0) {
                welle.moveTo(x, y);
            } else {
                welle.lineTo(x, y);
            }
        }
        p.drawPath(welle);
    }
}

// Brightens or darkens each pixel by a small random step. The numbers are drawn row by row from
// one sequence, so the same seed and image size give the same grain; changing the loop order would
// change the picture.
void Koernung(QImage& bild, uint32_t keim) {
    Rauschen zufall(keim);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // Naechste() stays below 1, so the product truncates to 0..8 and d lies in -4..4. The
            // same d goes to all three channels, which shifts brightness rather than hue; qBound
            // stops a channel of 254 from wrapping when 4 is added.
            const int d = static_cast<int>(zufall.Naechste() * 9.0) - 4;
            zeile[x] =
                qRgb(qBound(0, qRed(zeile[x]) + d, 255), qBound(0, qGreen(zeile[x]) + d, 255),
                     qBound(0, qBlue(zeile[x]) + d, 255));
        }
    }
}

// Closed outline of an opening with a semicircular top. y grows downwards, so unten is the foot
// and unten - hoehe the crown. hoehe should be at least half of breite, or the straight sides
// would end below the foot.
QPainterPath Rundbogen(double x, double unten, double breite, double hoehe) {
    const double r = breite / 2.0;
    QPainterPath p;
    p.moveTo(x, unten);
    p.lineTo(x, unten - hoehe + r);
    // Starts at the left end of the circle (180 degrees) and sweeps clockwise over the top to the
    // right end; a positive sweep would bulge downwards.
    p.arcTo(QRectF(x, unten - hoehe, breite, 2 * r), 180, -180);
    p.lineTo(x + breite, unten);
    p.closeSubpath();
    return p;
}

// Like Rundbogen, but with two curves meeting in a point. Their control points lie straight above
// the shoulders, so each curve leaves its side without a kink, and both reach the tip at a slant,
// which makes it sharp.
QPainterPath Spitzbogen(double x, double unten, double breite, double hoehe) {
    const double schulter = unten - hoehe + breite * 0.9;
    QPainterPath p;
    p.moveTo(x, unten);
    p.lineTo(x, schulter);
    p.quadTo(x, unten - hoehe + breite * 0.25, x + breite / 2, unten - hoehe);
    p.quadTo(x + breite, unten - hoehe + breite * 0.25, x + breite, schulter);
    p.lineTo(x + breite, unten);
    p.closeSubpath();
    return p;
}

// The motif sits in box m; dunkel draws the lines, flaeche fills the openings.
void Motiv(QPainter& p, int wert, const QRectF& m, const QColor& dunkel, const QColor& flaeche) {
    const QPen stift(dunkel, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stift);
    // This brush fills the walls. Cases with openings switch to white afterwards and paint them
    // over the wall, so the wall has to be drawn first.
    p.setBrush(flaeche);
    const double l = m.left();
    const double b = m.width();
    const double u = m.bottom();
    switch (wert) {
    case 5: { // a single round gate in a wall
        p.drawRect(QRectF(l + b * 0.1, m.top() + m.height() * 0.22, b * 0.8, m.height() * 0.78));
        p.setBrush(Qt::white);
        p.drawPath(Rundbogen(l + b * 0.3, u, b * 0.4, m.height() * 0.6));
        break;
    }
    case 10: { // two round arches on pillars
        p.drawRect(QRectF(l + b * 0.05, m.top() + m.height() * 0.3, b * 0.9, m.height() * 0.7));
        p.setBrush(Qt::white);
        // The arches cover 0.15 to 0.45 and 0.55 to 0.85 of the width, leaving a pillar of 0.1
        // between them, with the dot centred above it.
        p.drawPath(Rundbogen(l + b * 0.15, u, b * 0.3, m.height() * 0.55));
        p.drawPath(Rundbogen(l + b * 0.55, u, b * 0.3, m.height() * 0.55));
        p.setBrush(dunkel);
        p.drawEllipse(QPointF(l + b * 0.5, m.top() + m.height() * 0.36), 2.5, 2.5);
        break;
    }
    case 20: { // a pointed window with a round rose above
        p.drawPath(Spitzbogen(l + b * 0.18, u, b * 0.64, m.height()));
        p.setBrush(Qt::white);
        p.drawPath(Spitzbogen(l + b * 0.3, u, b * 0.4, m.height() * 0.78));
        p.drawEllipse(QPointF(l + b * 0.5, u - m.height() * 0.55), b * 0.11, b * 0.11);
        // The mullion starts just below the rose: for the 20 note the rose ends about 32 units
        // above the foot and the line begins at about 30.
        p.drawLine(QPointF(l + b * 0.5, u - m.height() * 0.42), QPointF(l + b * 0.5, u));
        break;
    }
    case 50: { // a tall window with four panes under an arched top
        p.drawRect(QRectF(l + b * 0.12, m.top() + m.height() * 0.1, b * 0.76, m.height() * 0.9));
        p.setBrush(Qt::white);
        const QPainterPath fenster = Rundbogen(l + b * 0.26, u - 4, b * 0.48, m.height() * 0.8);
        p.drawPath(fenster);
        const double mx = l + b * 0.5;
        p.drawLine(QPointF(mx, u - 4 - m.height() * 0.8), QPointF(mx, u - 4));
        // The crossbar's ends match the window's sides, 0.26 and 0.26 + 0.48 = 0.74. It must stay
        // below the start of the arch, where the sides are still straight.
        p.drawLine(QPointF(l + b * 0.26, u - m.height() * 0.36),
                   QPointF(l + b * 0.74, u - m.height() * 0.36));
        break;
    }
    case 100: { // a hall of columns under a triangular gable
        const double giebel = m.top() + m.height() * 0.3;
        QPainterPath dach;
        dach.moveTo(l - 2, giebel);
        dach.lineTo(l + b / 2, m.top());
        dach.lineTo(l + b + 2, giebel);
        dach.closeSubpath();
        p.drawPath(dach);
        p.drawRect(QRectF(l, giebel, b, m.height() * 0.1));
        const double saeulenOben = giebel + m.height() * 0.1;
        // Gable 0.3, beam 0.1 and base 0.1 of the height leave 0.5 for the columns.
        const double saeulenHoehe = u - m.height() * 0.1 - saeulenOben;
        for (int k = 0; k < 4; ++k) {
            // The columns start at 0.06, 0.31, 0.56 and 0.81 of the width; the last ends at 0.94,
            // so both margins are 0.06.
            p.drawRect(QRectF(l + b * (0.06 + k * 0.25), saeulenOben, b * 0.13, saeulenHoehe));
        }
        p.drawRect(QRectF(l - 2, u - m.height() * 0.1, b + 4, m.height() * 0.1));
        break;
    }
    case 200: { // a bridge of three spans over water
        const double deck = m.top() + m.height() * 0.35;
        p.drawRect(QRectF(l - 4, deck, b + 8, m.height() * 0.5));
        p.setBrush(Qt::white);
        for (int k = 0; k < 3; ++k) {
            // The spans stand on the lower edge of the deck block, at 0.85 of the box height,
            // which leaves the strip beneath for the water lines.
            p.drawPath(Rundbogen(l + b * (0.04 + k * 0.33), deck + m.height() * 0.5, b * 0.26,
                                 m.height() * 0.36));
        }
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 2; ++k) {
            const double y = u - m.height() * 0.08 + k * 5;
            p.drawLine(QPointF(l + 6 + k * 6, y), QPointF(l + b - 6 - k * 6, y));
        }
        break;
    }
    // Takes 500 and also every value without a case of its own.
    default: { // a modern glass front: a grid of windows
        p.drawRect(QRectF(l + b * 0.08, m.top(), b * 0.84, m.height()));
        p.setBrush(Qt::white);
        const int spalten = 3;
        const int reihen = 5;
        const double fw = b * 0.84 / spalten;
        const double fh = m.height() / reihen;
        for (int r = 0; r < reihen; ++r) {
            for (int c = 0; c < spalten; ++c) {
                // An inset of 3 on each side leaves bars 6 units wide between panes and 3 at the
                // outer wall.
                p.drawRect(QRectF(l + b * 0.08 + c * fw + 3, m.top() + r * fh + 3, fw - 6, fh - 6));
            }
        }
        break;
    }
    }
}

} // namespace

// Sizes are width, then height, in pixels at factor 1. The number after them is the value that
// selects the motif, and the colours are the ink and the paper.
QList<ScheinMaler::Schein> ScheinMaler::Alle() {
    return {
        {QStringLiteral("euro5.jpg"), 102, 198, 5, {104, 110, 118}, {222, 224, 224}},
        {QStringLiteral("euro10.jpg"), 98, 186, 10, {196, 40, 48}, {248, 214, 208}},
        {QStringLiteral("euro20.jpg"), 101, 186, 20, {34, 86, 178}, {212, 226, 248}},
        {QStringLiteral("euro50.jpg"), 101, 184, 50, {228, 114, 20}, {252, 226, 192}},
        {QStringLiteral("euro100.jpg"), 102, 182, 100, {34, 132, 64}, {210, 238, 210}},
        {QStringLiteral("euro200.jpg"), 101, 188, 200, {168, 118, 26}, {242, 226, 178}},
        {QStringLiteral("euro500.jpg"), 102, 199, 500, {118, 56, 150}, {230, 214, 240}},
    };
}

QImage ScheinMaler::Male(const Schein& s, int faktor) {
    // The new image holds undefined pixels; Papier fills the whole area first, so no separate
    // clearing is needed.
    QImage bild(s.breite * faktor, s.hoehe * faktor, QImage::Format_RGB32);
    const double w = s.breite;
    const double h = s.hoehe;
    const QColor dunkel = Malhilfe::Mische(s.farbe, Qt::black, 0.3);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(faktor, faktor);
        Papier(p, s);

        // Coloured frame with a thin inner line.
        p.setBrush(Qt::NoBrush);
        // A pen straddles its path, so a 4 unit line inset by 2 covers exactly the outer 4 units.
        p.setPen(QPen(s.farbe, 4));
        p.drawRect(QRectF(2, 2, w - 4, h - 4));
        p.setPen(QPen(Malhilfe::Mische(s.farbe, Qt::white, 0.3), 0.8));
        p.drawRect(QRectF(6.5, 6.5, w - 13, h - 13));

        // Top: a coloured band holding the large value in white.
        const QRectF band(7, 7, w - 14, h * 0.25);
        QLinearGradient bandVerlauf(band.topLeft(), band.bottomRight());
        bandVerlauf.setColorAt(0.0, Malhilfe::Mische(s.farbe, Qt::white, 0.12));
        bandVerlauf.setColorAt(1.0, dunkel);
        p.fillRect(band, bandVerlauf);
        const QString wert = QString::number(s.wert);
        // Three digits need almost the full band, 78 of 88 units on the 500 note; shorter values
        // are held to 0.62 of it. The band height may limit them further.
        const double zahlBreite = s.wert >= 100 ? band.width() - 10 : band.width() * 0.62;
        const QPainterPath zahl =
            Malhilfe::TextEingepasst(wert, Malhilfe::Schrift(100, true, true), band.center(),
                                     zahlBreite, band.height() - 12);
        p.fillPath(zahl.translated(1.2, 1.2), Malhilfe::Mische(dunkel, Qt::black, 0.4));
        p.fillPath(zahl, Qt::white);

        // "EURO" under the band.
        const double euroOben = band.bottom() + 4;
        // The word takes at most 1 to 13 units below euroOben. Even on the shortest note, 182
        // high, it ends near 69.5, above the motif's top at 72.8.
        const QPainterPath euro =
            Malhilfe::TextEingepasst(QStringLiteral("EURO"), Malhilfe::Schrift(40, true),
                                     QPointF(w / 2, euroOben + 7), w - 30, 12);
        p.fillPath(euro, dunkel);

        // Middle: the motif on a soft round glow.
        const QRectF motiv(15, h * 0.40, w - 30, h * 0.39);
        QRadialGradient schein(motiv.center(), w * 0.48);
        schein.setColorAt(0.0, QColor(255, 255, 255, 150));
        schein.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(schein);
        p.drawEllipse(motiv.center(), w * 0.48, w * 0.48);
        QColor flaeche = Malhilfe::Mische(s.farbe, s.papier, 0.45);
        // Motiv leaves its own pen and brush set on the painter, so the steps after it choose
        // theirs anew.
        Motiv(p, s.wert, motiv, dunkel, flaeche);
        // The ground the building stands on.
        p.setPen(QPen(dunkel, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, motiv.bottom() + 1.5), QPointF(w - 10, motiv.bottom() + 1.5));

        // Bottom: the value again, smaller, left; a ring of dots right.
        const QPainterPath klein = Malhilfe::TextEingepasst(
            wert, Malhilfe::Schrift(60, true, true), QPointF(w * 0.32, h - 20), w * 0.42, 18);
        p.fillPath(klein, s.farbe);
        p.setPen(Qt::NoPen);
        p.setBrush(Malhilfe::Mische(s.farbe, s.papier, 0.35));
        const QPointF ring(w * 0.76, h - 20);
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4.0;
            // Eight dots, 45 degrees apart. They reach 9 + 1.7 = 10.7 units from the centre, which
            // keeps them clear of the inner frame line below.
            p.drawEllipse(ring + QPointF(9 * std::cos(a), 9 * std::sin(a)), 1.7, 1.7);
        }
    }
    // Runs after the block above has ended the painter, because it writes to the pixels directly.
    // It works on final pixels, so at factor 2 the grain is finer, not an enlarged copy. The seed
    // depends on the value alone, so repeated runs match.
    Koernung(bild, static_cast<uint32_t>(s.wert) * 7919u);
    return bild;
}
