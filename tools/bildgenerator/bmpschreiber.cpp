/*
 * Builds a complete BMP in memory and saves it with a single write. Both writers ask ZeilenLaenge
 * for the stored row length and use that value for the header and for each row buffer, so the
 * declared sizes match the bytes that follow. The order in the array is header, colour table if
 * any, then pixel rows from the bottom of the picture to the top.
 */
#include "bmpschreiber.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace {

// Appends the low byte first, as BMP requires on any host: 0x1234 becomes 34 12.
void Wort(QByteArray& a, uint16_t w) {
    a.append(static_cast<char>(w & 0xff));
    a.append(static_cast<char>(w >> 8));
}

void Doppelwort(QByteArray& a, uint32_t d) {
    Wort(a, static_cast<uint16_t>(d & 0xffff));
    Wort(a, static_cast<uint16_t>(d >> 16));
}

// File header and BITMAPINFOHEADER for an uncompressed bottom-up picture.
QByteArray Kopf(int breite, int hoehe, int bits, int farben, int zeilenLaenge) {
    // Pixel data starts after both headers and the colour table: 54 without a palette, 118 with 16
    // colours, 1078 with 256.
    const uint32_t versatz = 14 + 40 + 4 * static_cast<uint32_t>(farben);
    const uint32_t datenGroesse = static_cast<uint32_t>(zeilenLaenge * hoehe);
    QByteArray a;
    a.append("BM");
    Doppelwort(a, versatz + datenGroesse);
    Doppelwort(a, 0);
    Doppelwort(a, versatz);
    Doppelwort(a, 40);
    Doppelwort(a, static_cast<uint32_t>(breite));
    Doppelwort(a, static_cast<uint32_t>(hoehe));
    Wort(a, 1);
    Wort(a, static_cast<uint16_t>(bits));
    Doppelwort(a, 0); // BI_RGB
    Doppelwort(a, datenGroesse);
    Doppelwort(a, 3780); // 96 dpi
    Doppelwort(a, 3780);
    Doppelwort(a, static_cast<uint32_t>(farben));
    Doppelwort(a, 0);
    return a;
}

// BMP rows end on a four-byte boundary. A 24-bit row 5 pixels wide holds 15 bytes: (120 + 31) / 32
// = 4, times 4 gives 16.
int ZeilenLaenge(int breite, int bits) {
    return ((breite * bits + 31) / 32) * 4;
}

bool Speichern(const QByteArray& inhalt, const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           datei.write(inhalt) == inhalt.size();
}

} // namespace

bool BmpSchreiber::Schreibe24(const QImage& bild, const QString& pfad) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const int laenge = ZeilenLaenge(rgb.width(), 24);
    QByteArray a = Kopf(rgb.width(), rgb.height(), 24, 0, laenge);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The zero fill supplies the padding bytes that the pixel loop does not reach.
        QByteArray z(laenge, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            z[3 * x] = static_cast<char>(qBlue(zeile[x]));
            z[3 * x + 1] = static_cast<char>(qGreen(zeile[x]));
            z[3 * x + 2] = static_cast<char>(qRed(zeile[x]));
        }
        a.append(z);
    }
    return Speichern(a, pfad);
}

bool BmpSchreiber::SchreibePalette(const QImage& bild, int bitsProPixel, const QString& pfad) {
    const int farben = 1 << bitsProPixel;
    if (bild.format() != QImage::Format_Indexed8 || bild.colorCount() > farben ||
        (bitsProPixel != 8 && bitsProPixel != 4)) {
        return false;
    }
    const int laenge = ZeilenLaenge(bild.width(), bitsProPixel);
    QByteArray a = Kopf(bild.width(), bild.height(), bitsProPixel, farben, laenge);
    const QList<QRgb> tabelle = bild.colorTable();
    // Writes the full table even if the picture has fewer colours, because the header's offset
    // counts farben entries of four bytes each.
    for (int i = 0; i < farben; ++i) {
        const QRgb f = i < tabelle.size() ? tabelle[i] : qRgb(0, 0, 0);
        a.append(static_cast<char>(qBlue(f)));
        a.append(static_cast<char>(qGreen(f)));
        a.append(static_cast<char>(qRed(f)));
        a.append('\0');
    }
    for (int y = bild.height() - 1; y >= 0; --y) {
        const uchar* zeile = bild.constScanLine(y);
        QByteArray z(laenge, '\0');
        for (int x = 0; x < bild.width(); ++x) {
            if (bitsProPixel == 8) {
                z[x] = static_cast<char>(zeile[x]);
            } else {
                // Two pixels share a byte, the left one in the high half: indices 3 and 10 give
                // 0x3A.
                const int schiebe = (x % 2 == 0) ? 4 : 0;
                z[x / 2] = static_cast<char>(z[x / 2] | ((zeile[x] & 0x0f) << schiebe));
            }
        }
        a.append(z);
    }
    return Speichern(a, pfad);
}
