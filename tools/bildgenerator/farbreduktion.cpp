/*
 * Reduces a picture in three passes: count the colours apart from the background, divide them into
 * boxes whose averages form the palette, then map each pixel to the nearest entry. The background
 * bypasses counting and averaging, so it stays exact at index 0. Colours are compared with alpha
 * forced to opaque throughout.
 */
#include "farbreduktion.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>

namespace {

// One distinct colour and the number of pixels that have it; the count is its weight in medians
// and averages.
struct Eintrag {
    std::array<int, 3> kanal;
    int anzahl;
};

using Kiste = QList<Eintrag>;

// An empty box yields 0 - 255 = -255, so it can never win the search for the widest channel.
int Spanne(const Kiste& k, int c) {
    int lo = 255;
    int hi = 0;
    for (const Eintrag& e : k) {
        lo = std::min(lo, e.kanal[c]);
        hi = std::max(hi, e.kanal[c]);
    }
    return hi - lo;
}

// Pixel-weighted average, rounded by adding n / 2. Three pixels of 10 and one of 21 sum to 51, and
// (51 + 2) / 4 = 13. The box must not be empty, or n is zero.
QRgb Mittel(const Kiste& k) {
    long long s[3] = {0, 0, 0};
    long long n = 0;
    for (const Eintrag& e : k) {
        for (int c = 0; c < 3; ++c) {
            s[c] += static_cast<long long>(e.kanal[c]) * e.anzahl;
        }
        n += e.anzahl;
    }
    return qRgb(static_cast<int>((s[0] + n / 2) / n), static_cast<int>((s[1] + n / 2) / n),
                static_cast<int>((s[2] + n / 2) / n));
}

// Weighted squared distance with green counting most. Only comparisons use it, so no root is
// taken; the maximum, 9 * 255 * 255 = 585225, fits an int.
int Abstand(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

} // namespace

QImage Farbreduktion::ZuPalette(const QImage& bild, int maxFarben, QRgb hintergrund) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb grund = hintergrund | 0xff000000u;
    QHash<QRgb, int> haeufigkeit;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((z[x] | 0xff000000u) != grund) {
                haeufigkeit[z[x] | 0xff000000u]++;
            }
        }
    }
    // The single starting box stays empty if the picture is all background; the palette then holds
    // just entry 0.
    QList<Kiste> kisten(1);
    // In colour order, not the hash's: its order changes from run to run, and with it the
    // splits, the palette and the pixels of every build.
    QList<QRgb> farben = haeufigkeit.keys();
    std::sort(farben.begin(), farben.end());
    for (QRgb f : farben) {
        kisten[0].append({{qRed(f), qGreen(f), qBlue(f)}, haeufigkeit.value(f)});
    }
    // Split the box with the widest channel at its weighted median until the palette is full.
    while (kisten.size() < maxFarben - 1) {
        int beste = -1;
        int besteSpanne = 0;
        int besterKanal = 0;
        for (int i = 0; i < kisten.size(); ++i) {
            for (int c = 0; c < 3; ++c) {
                const int s = Spanne(kisten[i], c);
                // A box with one colour cannot be divided. Ties keep the earlier box and channel,
                // which keeps the result repeatable.
                if (kisten[i].size() > 1 && s > besteSpanne) {
                    beste = i;
                    besteSpanne = s;
                    besterKanal = c;
                }
            }
        }
        if (beste < 0) {
            break;
        }
        Kiste k = kisten.takeAt(beste);
        std::sort(k.begin(), k.end(), [besterKanal](const Eintrag& a, const Eintrag& b) {
            return a.kanal[besterKanal] < b.kanal[besterKanal];
        });
        long long gesamt = 0;
        for (const Eintrag& e : k) {
            gesamt += e.anzahl;
        }
        long long summe = 0;
        qsizetype schnitt = 1;
        // Stopping before the last entry leaves both halves non-empty. With counts 5, 1, 1, 1 the
        // total is 8; the first entry already gives 2 * 5 >= 8, so the cut falls after it.
        for (qsizetype i = 0; i < k.size() - 1; ++i) {
            summe += k[i].anzahl;
            schnitt = i + 1;
            if (2 * summe >= gesamt) {
                break;
            }
        }
        kisten.append(k.mid(0, schnitt));
        kisten.append(k.mid(schnitt));
    }
    QList<QRgb> palette{grund};
    for (const Kiste& k : kisten) {
        if (!k.isEmpty()) {
            QRgb f = Mittel(k);
            if (f == grund) {
                f = qRgb(qRed(f), 1, qBlue(f)); // never the background colour
            }
            palette.append(f);
        }
    }
    QImage ergebnis(rgb.size(), QImage::Format_Indexed8);
    ergebnis.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* ziel = ergebnis.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb f = z[x] | 0xff000000u;
            if (f == grund) {
                ziel[x] = 0;
                continue;
            }
            // The search starts at 1, so index 0 stays with the background. Entry 1 exists here
            // because this pixel's colour was counted and filled a box.
            int besterIndex = 1;
            int besterAbstand = Abstand(f, palette[1]);
            for (int i = 2; i < palette.size(); ++i) {
                const int d = Abstand(f, palette[i]);
                if (d < besterAbstand) {
                    besterAbstand = d;
                    besterIndex = i;
                }
            }
            // The index has to fit a byte, so maxFarben must not exceed 256.
            ziel[x] = static_cast<uchar>(besterIndex);
        }
    }
    return ergebnis;
}
