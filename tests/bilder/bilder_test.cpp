// Checks the generated pictures (format, bit depth, size, white coin borders, glyph background),
// their embedding as resources, and the JPEG reader on good, broken and truncated data. The
// twice-size pictures have their own checks in doppelbilder_test.cpp.
#include "jpegleser.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <ostream>

namespace {

const QString kOrdner = QStringLiteral(BILDER_ORDNER);

enum class Art { Bmp, Jpeg };

struct Bild {
    const char* datei;
    Art art;
    int bits; // BMP bits per pixel; 0 for JPEG
    int breite;
    int hoehe;
};

void PrintTo(const Bild& b, std::ostream* os) {
    *os << b.datei;
}

// The table every picture must match.
const Bild kBilder[] = {
    {"cent1.bmp", Art::Bmp, 24, 55, 53},         {"cent2.bmp", Art::Bmp, 24, 56, 58},
    {"cent5.bmp", Art::Bmp, 24, 68, 68},         {"cent10.bmp", Art::Bmp, 24, 62, 64},
    {"cent20.bmp", Art::Bmp, 24, 58, 61},        {"cent50.bmp", Art::Bmp, 24, 74, 75},
    {"euro1.bmp", Art::Bmp, 24, 75, 78},         {"euro2.bmp", Art::Bmp, 24, 79, 82},
    {"euro5.jpg", Art::Jpeg, 0, 102, 198},       {"euro10.jpg", Art::Jpeg, 0, 98, 186},
    {"euro20.jpg", Art::Jpeg, 0, 101, 186},      {"euro50.jpg", Art::Jpeg, 0, 101, 184},
    {"euro100.jpg", Art::Jpeg, 0, 102, 182},     {"euro200.jpg", Art::Jpeg, 0, 101, 188},
    {"euro500.jpg", Art::Jpeg, 0, 102, 199},     {"meineseite.jpg", Art::Jpeg, 0, 377, 162},
    {"meineseite2.jpg", Art::Jpeg, 0, 367, 162}, {"trennung.jpg", Art::Jpeg, 0, 720, 8},
    {"logo.jpg", Art::Jpeg, 0, 720, 65},         {"pruefen.bmp", Art::Bmp, 24, 32, 29},
    {"beenden.bmp", Art::Bmp, 8, 24, 20},        {"neu.bmp", Art::Bmp, 24, 26, 24},
    {"einstellung.bmp", Art::Bmp, 8, 22, 18},    {"web.bmp", Art::Bmp, 8, 24, 24},
    {"hilfe.bmp", Art::Bmp, 8, 24, 24},          {"icon.bmp", Art::Bmp, 4, 32, 32},
};

QByteArray Lese(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Datei(const char* name) {
    return Lese(kOrdner + QLatin1Char('/') + QLatin1String(name));
}

uint32_t Le(const QByteArray& d, int pos, int bytes) {
    uint32_t w = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        w = (w << 8) | static_cast<uint8_t>(d[pos + i]);
    }
    return w;
}

uint32_t Be16(const QByteArray& d, qsizetype pos) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(d[pos])) << 8) |
           static_cast<uint8_t>(d[pos + 1]);
}

// Reads the BMP headers and checks them against the row; an uncompressed bottom-up picture.
void PruefeBmp(const QByteArray& d, const Bild& b) {
    ASSERT_GE(d.size(), 54);
    EXPECT_EQ(d.left(2), QByteArray("BM"));
    EXPECT_EQ(Le(d, 2, 4), static_cast<uint32_t>(d.size())) << "file size field";
    EXPECT_EQ(Le(d, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int32_t>(Le(d, 18, 4)), b.breite);
    EXPECT_EQ(static_cast<int32_t>(Le(d, 22, 4)), b.hoehe) << "positive: bottom-up";
    EXPECT_EQ(Le(d, 26, 2), 1u) << "planes";
    EXPECT_EQ(static_cast<int>(Le(d, 28, 2)), b.bits);
    EXPECT_EQ(Le(d, 30, 4), 0u) << "BI_RGB, uncompressed";
    const uint32_t farben = Le(d, 46, 4);
    const uint32_t paletteEintraege = b.bits == 24 ? 0u : (farben == 0 ? 1u << b.bits : farben);
    if (b.bits != 24) {
        EXPECT_LE(farben, 1u << b.bits);
    }
    const uint32_t zeile = ((static_cast<uint32_t>(b.breite) * b.bits + 31) / 32) * 4;
    EXPECT_EQ(Le(d, 10, 4), 54 + 4 * paletteEintraege) << "pixel data offset";
    EXPECT_EQ(static_cast<uint32_t>(d.size()), 54 + 4 * paletteEintraege + zeile * b.hoehe);
}

// Walks the JPEG markers up to the first frame header, which must be SOF0 (baseline).
void PruefeJpeg(const QByteArray& d, const Bild& b) {
    ASSERT_GE(d.size(), 4);
    ASSERT_EQ(Be16(d, 0), 0xFFD8u) << "SOI";
    qsizetype pos = 2;
    while (pos + 4 <= d.size()) {
        ASSERT_EQ(static_cast<uint8_t>(d[pos]), 0xFF) << "marker expected at " << pos;
        const uint8_t marker = static_cast<uint8_t>(d[pos + 1]);
        const uint32_t laenge = Be16(d, pos + 2);
        const bool rahmen =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (rahmen) {
            EXPECT_EQ(marker, 0xC0) << "first frame is not baseline SOF0";
            ASSERT_GE(d.size(), pos + 10);
            EXPECT_EQ(static_cast<uint8_t>(d[pos + 4]), 8) << "precision";
            EXPECT_EQ(static_cast<int>(Be16(d, pos + 5)), b.hoehe);
            EXPECT_EQ(static_cast<int>(Be16(d, pos + 7)), b.breite);
            EXPECT_EQ(static_cast<uint8_t>(d[pos + 9]), 3) << "colour components";
            return;
        }
        pos += 2 + laenge;
    }
    FAIL() << "no frame header";
}

class JedesBild : public ::testing::TestWithParam<Bild> {};

TEST_P(JedesBild, HatFormatTiefeUndGroesseUndIstEingebettet) {
    const Bild& b = GetParam();
    const QByteArray d = Datei(b.datei);
    ASSERT_FALSE(d.isEmpty()) << "missing " << b.datei << " in " << qPrintable(kOrdner);
    if (b.art == Art::Bmp) {
        PruefeBmp(d, b);
    } else {
        PruefeJpeg(d, b);
    }
    // The program loads exactly these bytes as ":/bilder/<name>".
    EXPECT_EQ(Lese(QStringLiteral(":/bilder/") + QLatin1String(b.datei)), d);
    QString fehler;
    const QImage bild = LadeBild(QStringLiteral(":/bilder/") + QLatin1String(b.datei), &fehler);
    ASSERT_FALSE(bild.isNull()) << qPrintable(fehler);
    EXPECT_EQ(bild.size(), QSize(b.breite, b.hoehe));
}

INSTANTIATE_TEST_SUITE_P(Bilder, JedesBild, ::testing::ValuesIn(kBilder),
                         [](const ::testing::TestParamInfo<Bild>& info) {
                             std::string n = info.param.datei;
                             for (char& c : n) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return n;
                         });

// A coin is shown with its white left out. Its outer border must be pure white (one pixel wide at
// 1:1, two in the twice-size picture), and every pure white pixel must be reachable from the
// border through white: a white pixel inside the coin would show as a hole.
void PruefeMuenze(const QImage& bild, int randBreite) {
    const QRgb weiss = qRgb(255, 255, 255);
    EXPECT_EQ(bild.pixel(0, bild.height() - 1), weiss) << "bottom-left pixel";
    QList<QPoint> offen;
    QList<bool> erreicht(bild.width() * bild.height(), false);
    for (int x = 0; x < bild.width(); ++x) {
        for (int y = 0; y < bild.height(); ++y) {
            const bool rand = x < randBreite || y < randBreite || x >= bild.width() - randBreite ||
                              y >= bild.height() - randBreite;
            if (rand) {
                EXPECT_EQ(bild.pixel(x, y), weiss) << "border at " << x << "," << y;
                erreicht[y * bild.width() + x] = true;
                offen.append(QPoint(x, y));
            }
        }
    }
    while (!offen.isEmpty()) {
        const QPoint q = offen.takeLast();
        const QPoint nachbarn[] = {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1),
                                   q - QPoint(0, 1)};
        for (const QPoint& n : nachbarn) {
            if (bild.rect().contains(n) && !erreicht[n.y() * bild.width() + n.x()] &&
                bild.pixel(n) == weiss) {
                erreicht[n.y() * bild.width() + n.x()] = true;
                offen.append(n);
            }
        }
    }
    int loecher = 0;
    int muenze = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            loecher += bild.pixel(x, y) == weiss && !erreicht[y * bild.width() + x];
            muenze += bild.pixel(x, y) != weiss;
        }
    }
    EXPECT_EQ(loecher, 0);
    // The coin fills most of its picture (an ellipse covers pi/4 of its box, the notched 20 cent
    // coin 0.69 where its outline is not widened by blended pixels).
    EXPECT_GT(muenze, bild.width() * bild.height() * 2 / 3);
}

TEST(Muenzen, RandReinWeissUndKeineLoecher) {
    for (const Bild& b : kBilder) {
        if (b.art != Art::Bmp || b.bits != 24 || QByteArray(b.datei).startsWith("pruefen") ||
            QByteArray(b.datei).startsWith("neu")) {
            continue;
        }
        SCOPED_TRACE(b.datei);
        const QString datei = kOrdner + QLatin1Char('/') + QLatin1String(b.datei);
        const QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.size(), QSize(b.breite, b.hoehe));
        PruefeMuenze(bild, 1);
        const QImage doppelt = QImage(datei.chopped(4) + QStringLiteral("@2x.png"))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(doppelt.size(), QSize(2 * b.breite, 2 * b.hoehe));
        PruefeMuenze(doppelt, 2);
    }
}

// Glyphs and the icon, at 1:1 and at twice the size: the bottom-left pixel carries the uniform
// background colour, and the motif itself is drawn in other colours.
TEST(Glyphen, HintergrundUntenLinksUndMotivSichtbar) {
    for (const char* name :
         {"pruefen.bmp", "beenden.bmp", "neu.bmp", "einstellung.bmp", "web.bmp", "hilfe.bmp",
          "icon.bmp", "pruefen@2x.png", "beenden@2x.png", "neu@2x.png", "einstellung@2x.png",
          "web@2x.png", "hilfe@2x.png", "icon@2x.png"}) {
        SCOPED_TRACE(name);
        const QImage bild = QImage(kOrdner + QLatin1Char('/') + QLatin1String(name))
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(bild.isNull());
        const QRgb grund = bild.pixel(0, bild.height() - 1);
        EXPECT_EQ(grund, qRgb(255, 0, 255));
        EXPECT_EQ(bild.pixel(0, 0), grund) << "top-left corner is background too";
        int motiv = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                motiv += bild.pixel(x, y) != grund;
            }
        }
        EXPECT_GT(motiv, bild.width() * bild.height() / 4);
    }
}

struct Note {
    const char* datei;
    int breite;
    int hoehe;
    int rotVorBlau; // +1: the note is clearly redder than blue, -1: bluer, 0: not checked
};

// Decoding each note through our reader gives its size and keeps red and blue where they are
// (a swapped channel order would turn the red 10 into a blue one).
TEST(JpegLeser, DekodiertJedeNoteInIhrerGroesseUndFarbe) {
    const Note noten[] = {{"euro5.jpg", 102, 198, 0},   {"euro10.jpg", 98, 186, 1},
                          {"euro20.jpg", 101, 186, -1}, {"euro50.jpg", 101, 184, 1},
                          {"euro100.jpg", 102, 182, 0}, {"euro200.jpg", 101, 188, 1},
                          {"euro500.jpg", 102, 199, 0}};
    for (const Note& n : noten) {
        SCOPED_TRACE(n.datei);
        QString fehler;
        const QImage bild = JpegDekodieren(Datei(n.datei), &fehler);
        ASSERT_FALSE(bild.isNull()) << qPrintable(fehler);
        EXPECT_TRUE(fehler.isEmpty());
        EXPECT_EQ(bild.format(), QImage::Format_RGB888);
        EXPECT_EQ(bild.size(), QSize(n.breite, n.hoehe));
        long long rot = 0;
        long long blau = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                rot += qRed(bild.pixel(x, y));
                blau += qBlue(bild.pixel(x, y));
            }
        }
        const long long flaeche = static_cast<long long>(bild.width()) * bild.height();
        if (n.rotVorBlau > 0) {
            EXPECT_GT(rot - blau, 20 * flaeche);
        } else if (n.rotVorBlau < 0) {
            EXPECT_GT(blau - rot, 20 * flaeche);
        }
    }
}

// Broken input returns a null image and a message; the process goes on (an exit would end this
// test program and fail it).
TEST(JpegLeser, KaputteOderAbgeschnitteneDatenSindEinFehler) {
    const QByteArray gut = Datei("euro500.jpg");
    ASSERT_GT(gut.size(), 1000);
    QByteArray muell(4000, '\0');
    for (int i = 0; i < muell.size(); ++i) {
        muell[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    QByteArray ohneDaten = gut;
    ohneDaten.truncate(gut.indexOf(QByteArray("\xFF\xDA", 2)) + 2);
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"empty", QByteArray()},
        {"garbage", muell},
        {"not a JPEG at all", QByteArray("BM just some text")},
        {"only the start marker", gut.left(2)},
        {"cut inside the headers", gut.left(120)},
        {"cut at the start of the scan", ohneDaten},
        {"cut in the middle", gut.left(gut.size() / 2)},
        {"end marker missing", gut.left(gut.size() - 2)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QString fehler;
        EXPECT_TRUE(JpegDekodieren(f.daten, &fehler).isNull());
        EXPECT_FALSE(fehler.isEmpty());
        // Without a place for the message the result is the same.
        EXPECT_TRUE(JpegDekodieren(f.daten).isNull());
    }
}

TEST(LadeBild, FehlendeDateiGibtNullbildUndMeldung) {
    for (const char* pfad : {":/bilder/gibtesnicht.jpg", ":/bilder/gibtesnicht.bmp"}) {
        SCOPED_TRACE(pfad);
        QString fehler;
        EXPECT_TRUE(LadeBild(QLatin1String(pfad), &fehler).isNull());
        EXPECT_TRUE(fehler.contains(QLatin1String("gibtesnicht"))) << qPrintable(fehler);
    }
}

} // namespace
