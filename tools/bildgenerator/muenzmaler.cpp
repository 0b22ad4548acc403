#include "muenzmaler.h"

#include "malhilfe.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The coin is drawn in a frame of its own: centre 0,0 and radius 100 units.
constexpr double kRadius = 100.0;

struct Farben {
    QColor hell;
    QColor mittel;
    QColor dunkel;
    QColor schrift;
};

Farben Kupfer() {
    return {{246, 190, 150}, {203, 118, 66}, {118, 54, 26}, {92, 40, 16}};
}
Farben Gold() {
    return {{252, 236, 160}, {222, 184, 84}, {140, 102, 30}, {96, 66, 12}};
}
Farben Silber() {
    return {{250, 250, 250}, {196, 199, 204}, {106, 110, 118}, {58, 62, 70}};
}

QPainterPath Kreis(double r) {
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), r, r);
    return p;
}

// Shaded disc or ring: light from the top left.
void Flaeche(QPainter& p, const QPainterPath& form, const Farben& f, double r, double tiefe) {
    QRadialGradient verlauf(QPointF(0, 0), r, QPointF(-0.38 * r, -0.42 * r));
    verlauf.setColorAt(0.0, f.hell);
    verlauf.setColorAt(0.55, f.mittel);
    verlauf.setColorAt(1.0, Malhilfe::Mische(f.mittel, f.dunkel, tiefe));
    p.fillPath(form, verlauf);
}

// Raised rim between r and r - breite: bright at the top left, dark at the bottom right.
void Rand(QPainter& p, const QPainterPath& aussen, double r, double breite, const Farben& f) {
    const QPainterPath ring = aussen.subtracted(Kreis(r - breite));
    QLinearGradient verlauf(QPointF(-0.7 * r, -0.7 * r), QPointF(0.7 * r, 0.7 * r));
    verlauf.setColorAt(0.0, f.hell);
    verlauf.setColorAt(0.5, f.mittel);
    verlauf.setColorAt(1.0, f.dunkel);
    p.fillPath(ring, verlauf);
    p.setPen(QPen(Malhilfe::Mische(f.dunkel, f.mittel, 0.3), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r - breite, r - breite);
}

// Embossed text: a shadow below right, a highlight above left, the letters in between.
void Gepraegt(QPainter& p, const QPainterPath& text, const Farben& f, double tiefe) {
    p.fillPath(text.translated(tiefe, tiefe), Malhilfe::Mische(f.dunkel, f.schrift, 0.5));
    p.fillPath(text.translated(-0.6 * tiefe, -0.6 * tiefe), f.hell);
    p.fillPath(text, f.schrift);
}

// Letters along the lower part of a circle, upright at the bottom, reading left to right.
QPainterPath Bogenschrift(const QString& wort, double r, double hoehe, double schritt) {
    QPainterPath gesamt;
    const QFont schrift = Malhilfe::Schrift(hoehe, true);
    const double mitte = (wort.size() - 1) / 2.0;
    for (int i = 0; i < wort.size(); ++i) {
        const double winkel = 90.0 + (mitte - i) * schritt;
        const double bogen = winkel * std::numbers::pi / 180.0;
        QPainterPath zeichen = Malhilfe::TextMittig(wort.mid(i, 1), schrift, QPointF(0, 0));
        QTransform t;
        t.translate(r * std::cos(bogen), r * std::sin(bogen));
        t.rotate(winkel - 90.0);
        gesamt.addPath(t.map(zeichen));
    }
    return gesamt;
}

QPainterPath Umriss(bool kerben) {
    QPainterPath form = Kreis(kRadius);
    if (kerben) {
        for (int k = 0; k < 7; ++k) {
            const double w = (-90.0 + k * 360.0 / 7.0) * std::numbers::pi / 180.0;
            QPainterPath kerbe;
            kerbe.addEllipse(QPointF(107 * std::cos(w), 107 * std::sin(w)), 16, 16);
            form = form.subtracted(kerbe);
        }
    }
    return form;
}

void MaleEinfach(QPainter& p, const MuenzMaler::Muenze& m, const Farben& f) {
    const QPainterPath aussen = Umriss(m.kerben);
    Flaeche(p, aussen, f, kRadius, 0.6);
    Rand(p, aussen, kRadius, 12, f);
    // The field inside the rim lies slightly lower and is shaded more softly.
    Flaeche(p, Kreis(kRadius - 13.5), f, kRadius - 13.5, 0.35);
    const double breite = m.zahl.size() == 1 ? 62 : 112;
    const QPainterPath zahl = Malhilfe::TextEingepasst(m.zahl, Malhilfe::Schrift(100, true, true),
                                                       QPointF(0, -14), breite, 86);
    Gepraegt(p, zahl, f, 3.0);
    Gepraegt(p, Bogenschrift(m.wort, 64, 22, 17), f, 1.6);
}

void MaleZweiMetalle(QPainter& p, const MuenzMaler::Muenze& m, const Farben& ring,
                     const Farben& kern) {
    constexpr double kKern = 62.0;
    const QPainterPath aussen = Kreis(kRadius);
    Flaeche(p, aussen, ring, kRadius, 0.6);
    Rand(p, aussen, kRadius, 9, ring);
    Gepraegt(p, Bogenschrift(m.wort, 77, 19, 15), ring, 1.6);
    // The centre is a separate metal: a dark seam, then its own shading.
    p.setPen(QPen(ring.dunkel, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), kKern + 1, kKern + 1);
    Flaeche(p, Kreis(kKern), kern, kKern, 0.45);
    const QPainterPath zahl =
        Malhilfe::TextEingepasst(m.zahl, Malhilfe::Schrift(100, true, true), QPointF(0, 0), 52, 84);
    Gepraegt(p, zahl, kern, 3.0);
}

} // namespace

QList<MuenzMaler::Muenze> MuenzMaler::Alle() {
    const QString cent = QStringLiteral("CENT");
    const QString euro = QStringLiteral("EURO");
    return {
        {QStringLiteral("cent1.bmp"), 55, 53, QStringLiteral("1"), cent, Metall::Kupfer, false},
        {QStringLiteral("cent2.bmp"), 56, 58, QStringLiteral("2"), cent, Metall::Kupfer, false},
        {QStringLiteral("cent5.bmp"), 68, 68, QStringLiteral("5"), cent, Metall::Kupfer, false},
        {QStringLiteral("cent10.bmp"), 62, 64, QStringLiteral("10"), cent, Metall::Gold, false},
        {QStringLiteral("cent20.bmp"), 58, 61, QStringLiteral("20"), cent, Metall::Gold, true},
        {QStringLiteral("cent50.bmp"), 74, 75, QStringLiteral("50"), cent, Metall::Gold, false},
        {QStringLiteral("euro1.bmp"), 75, 78, QStringLiteral("1"), euro, Metall::EinEuro, false},
        {QStringLiteral("euro2.bmp"), 79, 82, QStringLiteral("2"), euro, Metall::ZweiEuro, false},
    };
}

QImage MuenzMaler::Male(const Muenze& m, int faktor) {
    const int breite = m.breite * faktor;
    const int hoehe = m.hoehe * faktor;
    QImage ebene(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    ebene.fill(Qt::transparent);
    {
        QPainter p(&ebene);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(faktor, faktor);
        // One pixel and a half of white all around keeps the outer border untouched.
        p.translate(m.breite / 2.0, m.hoehe / 2.0);
        p.scale((m.breite - 3.0) / (2 * kRadius), (m.hoehe - 3.0) / (2 * kRadius));
        switch (m.metall) {
        case Metall::Kupfer:
            MaleEinfach(p, m, Kupfer());
            break;
        case Metall::Gold:
            MaleEinfach(p, m, Gold());
            break;
        case Metall::EinEuro:
            MaleZweiMetalle(p, m, Gold(), Silber());
            break;
        case Metall::ZweiEuro:
            MaleZweiMetalle(p, m, Silber(), Gold());
            break;
        }
        // A thin dark edge keeps the outline crisp against the white.
        p.setPen(QPen(QColor(70, 60, 50, 150), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Umriss(m.kerben));
    }
    // Which pixels belong to the coin: at 1:1 every touched one, blended onto white.
    const int deckend = faktor == 1 ? 1 : 128;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (faktor == 1) {
        QPainter p(&bild);
        p.drawImage(0, 0, ebene);
    } else {
        // Dense screens: a pixel belongs to the coin, in its own colour, or to the white
        // background; a half-covered edge pixel mixed with white would show as a light fringe on
        // the table areas once the white is left out.
        const QImage farbe = ebene.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < hoehe; ++y) {
            const auto* q = reinterpret_cast<const QRgb*>(farbe.constScanLine(y));
            auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < breite; ++x) {
                if (qAlpha(q[x]) >= deckend)
                    z[x] = q[x] | 0xff000000u;
            }
        }
    }
    // White is the transparent colour of a coin picture: no pixel of the coin itself may be white,
    // and the border must be nothing else.
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const auto* deckung = reinterpret_cast<const QRgb*>(ebene.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const bool rand =
                x < faktor || y < faktor || x >= breite - faktor || y >= hoehe - faktor;
            if (rand) {
                zeile[x] = qRgb(255, 255, 255);
            } else if (qAlpha(deckung[x]) >= deckend && (zeile[x] & 0xffffff) == 0xffffff) {
                zeile[x] = qRgb(254, 254, 254);
            }
        }
    }
    return bild;
}
