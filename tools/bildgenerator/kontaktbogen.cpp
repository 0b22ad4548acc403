/*
 * Composes one overview sheet from pictures passed in by file name: a mock-up of the program
 * window, a column of small glyphs and icons, and rows with the files at natural size. Male sets
 * the layout and carries a running y downwards, while Fenster draws in window coordinates under a
 * translated painter. Freigestellt turns the background colour of BMP pictures transparent
 * wherever they are shown as the window would show them. The sheet is painted on a tall canvas and
 * cropped to the used height at the end.
 */
#include "kontaktbogen.h"

#include "malhilfe.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

constexpr int kRand = 20;
constexpr int kFensterBreite = 726;
constexpr int kFensterHoehe = 708;
const QColor kGrau(128, 128, 128);

// One picture's place in window coordinates. With breite 0 the hoehe is ignored as well; otherwise
// the picture is stretched to both.
struct Platz {
    const char* datei;
    int links;
    int oben;
    int breite; // 0: natural size
    int hoehe;
};

// The tray as the main window places it, in creation order (later ones cover earlier ones).
const Platz kAblage[] = {
    {"trennung.jpg", 2, 127, 0, 0},    {"meineseite2.jpg", 375, 477, 0, 0},
    {"trennung.jpg", 2, 440, 0, 0},    {"euro5.jpg", 376, 235, 102, 184},
    {"euro10.jpg", 256, 235, 98, 184}, {"euro20.jpg", 136, 235, 101, 184},
    {"euro50.jpg", 16, 235, 0, 0},     {"euro500.jpg", 608, 235, 0, 0},
    {"euro200.jpg", 568, 235, 0, 0},   {"euro100.jpg", 520, 235, 0, 0},
    {"cent1.bmp", 632, 157, 0, 0},     {"cent2.bmp", 565, 156, 0, 0},
    {"cent5.bmp", 484, 150, 0, 0},     {"cent10.bmp", 404, 151, 0, 0},
    {"cent20.bmp", 325, 152, 0, 0},    {"cent50.bmp", 226, 144, 0, 0},
    {"euro1.bmp", 124, 144, 0, 0},     {"euro2.bmp", 24, 142, 0, 0},
    {"meineseite.jpg", 0, 477, 0, 0},
};

// Decides by extension which pictures carry a background colour to be removed; the JPEG ones are
// drawn as full rectangles.
bool IstMuenzeOderGlyphe(const QString& name) {
    return name.endsWith(QStringLiteral(".bmp"));
}

void Bild(QPainter& p, const QImage& bild, const QRect& ziel) {
    p.drawImage(ziel, bild);
}

// The point is the left end of the text's baseline, not its upper corner, so y values lie near the
// bottom of the letters.
void Text(QPainter& p, QPointF links, const QString& text, double groesse, const QColor& farbe,
          bool fett = false) {
    QFont schrift = Malhilfe::Schrift(groesse, fett);
    schrift.setFamily(QStringLiteral("Liberation Sans"));
    p.setFont(schrift);
    p.setPen(farbe);
    p.drawText(links, text);
}

// A button with its glyph left of the caption.
void Knopf(QPainter& p, const QRect& r, const QImage& glyphe, const QString& text) {
    p.setPen(QColor(150, 150, 150));
    p.setBrush(QColor(236, 236, 236));
    // The half-unit inset puts the one-pixel outline on pixel centres, which keeps it sharp under
    // antialiasing.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QImage g = Kontaktbogen::Freigestellt(glyphe);
    // Eight units from the left and centred vertically: a glyph 20 high in a button 28 high starts
    // 4 below the top. The caption follows 6 units after the glyph.
    p.drawImage(r.left() + 8, r.top() + (r.height() - g.height()) / 2, g);
    Text(p, QPointF(r.left() + 14 + g.width(), r.top() + r.height() / 2.0 + 5), text, 13, Qt::black,
         true);
}

void Fenster(QPainter& p, const QMap<QString, QImage>& b) {
    p.fillRect(QRect(0, 0, kFensterBreite, kFensterHoehe), Qt::white);
    // Keeps tray pictures and laid-down notes that reach past the window from spilling onto the
    // rest of the sheet.
    p.setClipRect(QRect(0, 0, kFensterBreite, kFensterHoehe));
    p.fillRect(QRect(0, 0, kFensterBreite, 33), QColor(192, 192, 192));
    Knopf(p, QRect(25, 2, 112, 28), b["beenden.bmp"], QStringLiteral("Beenden"));
    Knopf(p, QRect(161, 2, 128, 28), b["neu.bmp"], QStringLiteral("Neue Übung"));
    Knopf(p, QRect(313, 2, 120, 28), b["einstellung.bmp"], QStringLiteral("Einstellung"));
    Knopf(p, QRect(457, 2, 112, 28), b["web.bmp"], QStringLiteral("Webseite"));
    Knopf(p, QRect(593, 2, 112, 28), b["hilfe.bmp"], QStringLiteral("Hilfe"));

    Text(p, QPointF(77, 61), QStringLiteral("Jemand schuldet dir:"), 16, Qt::black, true);
    Text(p, QPointF(516, 61), QStringLiteral("Schuldner gibt dir:"), 16, Qt::black, true);
    p.fillRect(QRect(79, 70, 156, 37), Qt::black);
    p.fillRect(QRect(517, 70, 156, 37), Qt::black);
    Text(p, QPointF(92, 100), QStringLiteral("66,80 €"), 32, QColor(0, 255, 0), true);
    Text(p, QPointF(530, 100), QStringLiteral("70,00 €"), 32, QColor(0, 255, 0), true);

    for (const Platz& pl : kAblage) {
        const QString name = QString::fromLatin1(pl.datei);
        // A name absent from the map yields a null image, so nothing appears at that place and the
        // sheet is still produced.
        QImage bild = b.value(name);
        if (IstMuenzeOderGlyphe(name)) {
            bild = Kontaktbogen::Freigestellt(bild);
        }
        const QSize groesse = pl.breite > 0 ? QSize(pl.breite, pl.hoehe) : bild.size();
        Bild(p, bild, QRect(QPoint(pl.links, pl.oben), groesse));
    }
    // The amounts are fixed text and have to agree with the pieces drawn below: 5 + 2 + 0.20 +
    // 0.50 + 0.02 = 7.72 on the left and 50 + 20 = 70 on the right. Change both together.
    Text(p, QPointF(44, 470), QStringLiteral("Rückgeld für Schuldner:"), 16, Qt::black, true);
    Text(p, QPointF(259, 470), QStringLiteral("7,72 €"), 16, Qt::black, true);
    Text(p, QPointF(417, 470), QStringLiteral("Er hat dir Geld gegeben: "), 16, Qt::black, true);
    Text(p, QPointF(627, 470), QStringLiteral("70 €"), 16, Qt::black, true);

    // Some money laid down: coins on the learner's side, the payment (notes turned) on the
    // customer's side.
    QTransform viertel;
    // A quarter turn anticlockwise. transformed() returns an image just large enough for the
    // result, so the points below are still the upper left corners of the turned notes.
    viertel.rotate(-90);
    p.drawImage(QPoint(20, 500), b["euro5.jpg"].transformed(viertel));
    const std::pair<const char*, QPoint> muenzen[] = {{"euro2.bmp", {240, 495}},
                                                      {"cent20.bmp", {300, 560}},
                                                      {"cent50.bmp", {240, 560}},
                                                      {"cent2.bmp", {310, 500}}};
    for (const auto& [name, ort] : muenzen) {
        p.drawImage(ort, Kontaktbogen::Freigestellt(b[QString::fromLatin1(name)]));
    }
    p.drawImage(QPoint(390, 500), b["euro50.jpg"].transformed(viertel));
    p.drawImage(QPoint(420, 520), b["euro20.jpg"].transformed(viertel));

    const QImage pruefen = b["pruefen.bmp"];
    p.setClipping(false);
    Knopf(p, QRect(48, 642, 201, 33), pruefen, QStringLiteral("Dem Schuldner geben"));
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(QRect(0, 682, kFensterBreite - 1, 25));
    Text(p, QPointF(6, 700), QStringLiteral("Übungen: 3   zu viel: 0   zu wenig: 1"), 13, Qt::black,
         true);
}

// One labelled row of pictures at 1:1, left to right; returns the height used.
int Reihe(QPainter& p, QPoint ort, const QMap<QString, QImage>& b, const QStringList& namen) {
    int x = ort.x();
    int hoehe = 0;
    for (const QString& name : namen) {
        const QImage bild = b.value(name);
        p.drawImage(x, ort.y() + 16, bild);
        Text(p, QPointF(x, ort.y() + 11), name, 11, Qt::white);
        // Narrow pictures still take 80 units so that their captions have room; 14 more separate
        // the columns.
        x += std::max(bild.width(), 80) + 14;
        hoehe = std::max(hoehe, bild.height());
    }
    // Adds 16 for the caption above the pictures and 14 as a gap below the tallest one.
    return hoehe + 30;
}

} // namespace

// Takes the bottom left pixel as the background and clears each pixel of exactly that colour,
// inside the motif too. The picture therefore needs background in that corner and a motif that
// avoids the colour. Near matches, such as blended edges, stay opaque.
QImage Kontaktbogen::Freigestellt(const QImage& bild) {
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    // A null image has no corner pixel to read, so it is returned as it is.
    if (ergebnis.isNull()) {
        return ergebnis;
    }
    const QRgb durchsichtig = ergebnis.pixel(0, ergebnis.height() - 1);
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x) {
            if (z[x] == durchsichtig) {
                z[x] = 0;
            }
        }
    }
    return ergebnis;
}

QImage Kontaktbogen::Male(const QMap<QString, QImage>& b, const QList<QImage>& symbole) {
    // The right column starts at 20 + 726 + 40 = 786, which makes the sheet 1206 wide.
    const int rechts = kRand + kFensterBreite + 40;
    // 2400 is a working height, cropped at the end. If more rows push y + kRand past it, raise it,
    // or the lower pictures are lost.
    QImage bogen(rechts + 420, 2400, QImage::Format_RGB32);
    bogen.fill(kGrau);
    QPainter p(&bogen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Text(p, QPointF(kRand, 26), QStringLiteral("Tamblo – alle Bilder 1:1"), 18, Qt::white, true);

    // Moves the origin so Fenster can use window coordinates; restoring also drops its clip, pen
    // and brush before the column is drawn.
    p.save();
    p.translate(kRand, 40);
    Fenster(p, b);
    p.restore();

    // Right column: glyphs and icons at 1:1 and enlarged four times.
    int y = 40;
    const QStringList klein = {QStringLiteral("pruefen.bmp"), QStringLiteral("beenden.bmp"),
                               QStringLiteral("neu.bmp"),     QStringLiteral("einstellung.bmp"),
                               QStringLiteral("web.bmp"),     QStringLiteral("hilfe.bmp"),
                               QStringLiteral("icon.bmp")};
    for (const QString& name : klein) {
        const QImage bild = b.value(name);
        Text(p, QPointF(rechts, y + 12), name, 11, Qt::white);
        p.drawImage(rechts, y + 18, bild);
        // Shown first with its background colour and then, further right, with it removed, each at
        // 1:1 and four times the size.
        p.drawImage(QRect(rechts + 50, y + 18, bild.width() * 4, bild.height() * 4), bild);
        p.drawImage(rechts + 190, y + 18, Freigestellt(bild));
        p.drawImage(QRect(rechts + 230, y + 18, bild.width() * 4, bild.height() * 4),
                    Freigestellt(bild));
        // Advances by the enlarged height plus caption and gap: a glyph 20 high takes 80 + 28 =
        // 108.
        y += bild.height() * 4 + 28;
    }
    int x = rechts;
    Text(p, QPointF(rechts, y + 12), QStringLiteral("tamblo-16 … tamblo-256.png"), 11, Qt::white);
    for (const QImage& s : symbole) {
        // Larger icons would not fit this row; those 128 wide follow below it, and other widths
        // above 64 are left out.
        if (s.width() > 64) {
            continue;
        }
        p.drawImage(x, y + 18, s);
        x += s.width() + 8;
    }
    // Leaves room for the 18 units above the icons and up to 64 for the icons themselves, 82 in
    // all.
    y += 90;
    for (const QImage& s : symbole) {
        if (s.width() == 128) {
            p.drawImage(rechts, y, s);
            y += s.height() + 20;
        }
    }

    // Every file as it is, on grey, below the window and the right column.
    y = std::max(y, 40 + kFensterHoehe + 30);
    // Each call returns the height it used, so the next row starts beneath it; the order of these
    // calls is the order on the sheet.
    y += Reihe(p, {kRand, y}, b,
               {QStringLiteral("euro2.bmp"), QStringLiteral("euro1.bmp"),
                QStringLiteral("cent50.bmp"), QStringLiteral("cent20.bmp"),
                QStringLiteral("cent10.bmp"), QStringLiteral("cent5.bmp"),
                QStringLiteral("cent2.bmp"), QStringLiteral("cent1.bmp")});
    y += Reihe(p, {kRand, y}, b,
               {QStringLiteral("euro5.jpg"), QStringLiteral("euro10.jpg"),
                QStringLiteral("euro20.jpg"), QStringLiteral("euro50.jpg"),
                QStringLiteral("euro100.jpg"), QStringLiteral("euro200.jpg"),
                QStringLiteral("euro500.jpg")});
    y += Reihe(p, {kRand, y}, b,
               {QStringLiteral("meineseite.jpg"), QStringLiteral("meineseite2.jpg")});
    y += Reihe(p, {kRand, y}, b, {QStringLiteral("logo.jpg")});
    y += Reihe(p, {kRand, y}, b, {QStringLiteral("trennung.jpg")});
    // Ends painting before the image is copied, so the painter no longer holds it.
    p.end();
    // Crops to the last row plus a margin of kRand.
    return bogen.copy(0, 0, bogen.width(), y + kRand);
}
