// Checks the twice-size pictures for dense screens: one beside every picture of the program,
// in the resource file the program opens for them, lossless, exactly twice the size, the same
// picture when scaled back down, and coins whose outline never fades into the white that is left
// out.
#include "jpegleser.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>

#include <cmath>
#include <cstdint>
#include <ostream>

namespace {

const QString kOrdner = QStringLiteral(BILDER_ORDNER);

// The build's resource file of the twice-size pictures, as the program registers its installed one.
const bool kDoppelbilderAngemeldet =
    QResource::registerResource(QStringLiteral(TAMBLO_BILDER2X_DATEI));

// Every picture of the program, with the bound on the mean difference (levels of 0..255 per
// channel) between its twice-size picture scaled down and the 1:1 picture. The bounds leave room
// for what honestly differs, and lie clearly below what a picture shifted by one pixel or
// mirrored gives (measured: 4 to 30 levels for the true-colour pictures, 9 and more for the
// glyphs with a palette, 27 and more for the icon):
// - 2.5 for all drawn in true colour: edges and lettering are antialiased on each size's own
//   grid, and the JPEG files lose about one level (measured 0.8 to 2.1);
// - 4 for the notes: their paper grain (+-4 levels) is drawn anew for every pixel at each size,
//   which averages to about 2 levels (measured 2.5 to 3.4);
// - 6 for the glyphs whose file has 256 colours, 8 for the icon with 16 (measured up to 4.8 and
//   6.8): the full-colour twice-size picture does not share their few colours.
struct Doppelbild {
    const char* datei;
    double grenze;
};

void PrintTo(const Doppelbild& b, std::ostream* os) {
    *os << b.datei;
}

const Doppelbild kBilder[] = {
    {"cent1.bmp", 2.5},      {"cent2.bmp", 2.5},       {"cent5.bmp", 2.5},
    {"cent10.bmp", 2.5},     {"cent20.bmp", 2.5},      {"cent50.bmp", 2.5},
    {"euro1.bmp", 2.5},      {"euro2.bmp", 2.5},       {"euro5.jpg", 4},
    {"euro10.jpg", 4},       {"euro20.jpg", 4},        {"euro50.jpg", 4},
    {"euro100.jpg", 4},      {"euro200.jpg", 4},       {"euro500.jpg", 4},
    {"meineseite.jpg", 2.5}, {"meineseite2.jpg", 2.5}, {"trennung.jpg", 2.5},
    {"logo.jpg", 2.5},       {"pruefen.bmp", 2.5},     {"neu.bmp", 2.5},
    {"beenden.bmp", 6},      {"einstellung.bmp", 6},   {"web.bmp", 6},
    {"hilfe.bmp", 6},        {"icon.bmp", 8},
};

const char* const kMuenzen[] = {"cent1",  "cent2",  "cent5", "cent10",
                                "cent20", "cent50", "euro1", "euro2"};

QString Doppelt(const QString& name) {
    return name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
}

QByteArray Lese(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t Be32(const QByteArray& d, int pos) {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        w = (w << 8) | static_cast<uint8_t>(d[pos + i]);
    }
    return w;
}

// A picture shown see-through (the coins and glyphs, the .bmp files) as it looks on a light grey
// face: every pixel of its bottom-left colour takes that grey.
QImage AufGrau(const QImage& bild) {
    QImage z = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb durchsichtig = z.pixel(0, z.height() - 1);
    for (int y = 0; y < z.height(); ++y) {
        for (int x = 0; x < z.width(); ++x) {
            if (z.pixel(x, y) == durchsichtig)
                z.setPixel(x, y, qRgb(232, 232, 232));
        }
    }
    return z;
}

// Each 2 x 2 block averaged into one pixel (rounded): the plain way down to 1:1.
QImage Halbiert(const QImage& doppelt) {
    const QImage q = doppelt.convertToFormat(QImage::Format_RGB32);
    QImage z(q.width() / 2, q.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < z.height(); ++y) {
        for (int x = 0; x < z.width(); ++x) {
            int s[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = q.pixel(2 * x + dx, 2 * y + dy);
                    s[0] += qRed(p);
                    s[1] += qGreen(p);
                    s[2] += qBlue(p);
                }
            }
            z.setPixel(x, y, qRgb((s[0] + 2) / 4, (s[1] + 2) / 4, (s[2] + 2) / 4));
        }
    }
    return z;
}

// Mean absolute difference per channel, in levels of 0..255.
double MittlererUnterschied(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int r = 0; r < x.height(); ++r) {
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r);
            const QRgb q = y.pixel(c, r);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return summe / (3.0 * x.width() * x.height());
}

class JedesDoppelbild : public ::testing::TestWithParam<Doppelbild> {};

// Written as 8-bit true colour without alpha, in the resource file byte for byte, and exactly twice
// the size of the 1:1 picture.
TEST_P(JedesDoppelbild, IstVerlustfreiHinterlegtUndDoppeltSoGross) {
    ASSERT_TRUE(kDoppelbilderAngemeldet) << TAMBLO_BILDER2X_DATEI;
    const QString name = QLatin1String(GetParam().datei);
    const QByteArray d = Lese(kOrdner + QLatin1Char('/') + Doppelt(name));
    ASSERT_GE(d.size(), 33) << "missing " << qPrintable(Doppelt(name));
    EXPECT_EQ(d.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(d.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(static_cast<int>(d[24]), 8) << "bit depth";
    EXPECT_EQ(static_cast<int>(d[25]), 2) << "colour type: RGB";
    EXPECT_EQ(Lese(QStringLiteral(":/bilder/") + Doppelt(name)), d);

    const QImage einfach = LadeBild(QStringLiteral(":/bilder/") + name);
    ASSERT_FALSE(einfach.isNull());
    EXPECT_EQ(static_cast<int>(Be32(d, 16)), 2 * einfach.width());
    EXPECT_EQ(static_cast<int>(Be32(d, 20)), 2 * einfach.height());
}

// Scaled down, the twice-size picture is the 1:1 picture (see kBilder for the bounds). Coins and
// glyphs are compared as they are shown, their see-through colour on a light grey.
TEST_P(JedesDoppelbild, VerkleinertGleichDemEinfachen) {
    const QString name = QLatin1String(GetParam().datei);
    QImage einfach = LadeBild(QStringLiteral(":/bilder/") + name);
    QImage doppelt = LadeBild(QStringLiteral(":/bilder/") + Doppelt(name));
    ASSERT_FALSE(einfach.isNull());
    ASSERT_EQ(doppelt.size(), einfach.size() * 2);
    if (name.endsWith(QStringLiteral(".bmp"))) {
        einfach = AufGrau(einfach);
        doppelt = AufGrau(doppelt);
    }
    EXPECT_LE(MittlererUnterschied(Halbiert(doppelt), einfach), GetParam().grenze);
}

INSTANTIATE_TEST_SUITE_P(Bilder, JedesDoppelbild, ::testing::ValuesIn(kBilder),
                         [](const ::testing::TestParamInfo<Doppelbild>& info) {
                             std::string n = info.param.datei;
                             return n.substr(0, n.find('.'));
                         });

// Around a coin the program leaves out the white of its bottom-left pixel (its border and
// background are checked with the 1:1 coins in bilder_test.cpp). At twice the size no pixel of the
// outline is blended with that white: such a pixel would stay as a light seam around the coin on
// the wooden and blue areas. At 1:1 the outline is blended onto white, which shows that the test
// can see such a seam.
TEST(Muenzen, DoppeltOhneHellenSaum) {
    const QRgb weiss = qRgb(255, 255, 255);
    // An outline pixel borders on the left-out white; "light" is within 40 levels of white in
    // every channel, lighter than the metal of any coin's dark edge.
    const auto helleSaumpunkte = [&](const QImage& bild) {
        int hell = 0;
        for (int y = 1; y < bild.height() - 1; ++y) {
            for (int x = 1; x < bild.width() - 1; ++x) {
                const QRgb p = bild.pixel(x, y);
                if (p == weiss)
                    continue;
                const bool saum = bild.pixel(x - 1, y) == weiss || bild.pixel(x + 1, y) == weiss ||
                                  bild.pixel(x, y - 1) == weiss || bild.pixel(x, y + 1) == weiss;
                hell += saum && qRed(p) > 215 && qGreen(p) > 215 && qBlue(p) > 215;
            }
        }
        return hell;
    };
    for (const char* m : kMuenzen) {
        SCOPED_TRACE(m);
        const QString pfad = QStringLiteral(":/bilder/") + QLatin1String(m);
        const QImage einfach =
            LadeBild(pfad + QStringLiteral(".bmp")).convertToFormat(QImage::Format_RGB32);
        const QImage doppelt =
            LadeBild(pfad + QStringLiteral("@2x.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(doppelt.size(), einfach.size() * 2);
        EXPECT_EQ(helleSaumpunkte(doppelt), 0);
        EXPECT_GT(helleSaumpunkte(einfach), 0) << "the 1:1 coin, blended onto white";
    }
}

} // namespace
