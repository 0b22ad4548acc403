// bildgenerator <outdir> [<tamblo_xx.ts> ...]: draws every picture of the program and writes it in
// its exact format: coins and two glyphs as 24-bit BMP, the other glyphs as 256-colour BMP, the
// window icon as 16-colour BMP, notes, areas, separator and logo as baseline JPEG, desktop icons as
// PNG, and a contact sheet of everything. Each picture of the program is drawn a second time at
// twice its size for dense screens and written losslessly as "<name>@2x.png" (24-bit PNG). The two
// areas carry a caption; for each translation file given they are drawn once more with its
// captions, as "meineseite_<code>.jpg" and "meineseite2_<code>.jpg", and so is the logo's line
// beside the name ("logo_<code>.jpg").
#include "bmpschreiber.h"
#include "farbreduktion.h"
#include "flaechenmaler.h"
#include "jpegschreiber.h"
#include "kontaktbogen.h"
#include "muenzmaler.h"
#include "scheinmaler.h"
#include "symbolmaler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The areas' captions, in the program's translation files under this context.
const char* const DeinGeld = QT_TRANSLATE_NOOP("Ablage", "Dein Geld");
const char* const Kunde = QT_TRANSLATE_NOOP("Ablage", "Kunde");
// The logo's line beside the name, shown above the help.
const char* const LogoZeile =
    QT_TRANSLATE_NOOP("Ablage", "Rückgeld geben üben – Schritt für Schritt");

// A translation file's language and its captions of the areas (German where it has none).
struct Beschriftungen {
    QString Sprache;
    QString DeinGeld = QString::fromUtf8(::DeinGeld);
    QString Kunde = QString::fromUtf8(::Kunde);
    QString LogoZeile = QString::fromUtf8(::LogoZeile);
};

bool LiesBeschriftungen(const QString& datei, Beschriftungen* b) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    QString kontext;
    QString quelle;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            b->Sprache = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            kontext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            quelle = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") &&
                   kontext == QLatin1String("Ablage")) {
            const QString text = xml.readElementText();
            if (text.isEmpty())
                continue;
            if (quelle == QString::fromUtf8(::DeinGeld))
                b->DeinGeld = text;
            else if (quelle == QString::fromUtf8(::Kunde))
                b->Kunde = text;
            else if (quelle == QString::fromUtf8(::LogoZeile))
                b->LogoZeile = text;
        }
    }
    return !xml.hasError() && !b->Sprache.isEmpty();
}

struct Glyphe {
    const char* datei;
    SymbolMaler::Symbol symbol;
    int breite;
    int hoehe;
    int bits;
};

const Glyphe kGlyphen[] = {
    {"pruefen.bmp", SymbolMaler::Symbol::Pruefen, 32, 29, 24},
    {"beenden.bmp", SymbolMaler::Symbol::Beenden, 24, 20, 8},
    {"neu.bmp", SymbolMaler::Symbol::Neu, 26, 24, 24},
    {"einstellung.bmp", SymbolMaler::Symbol::Einstellung, 22, 18, 8},
    {"web.bmp", SymbolMaler::Symbol::Web, 24, 24, 8},
    {"hilfe.bmp", SymbolMaler::Symbol::Hilfe, 24, 24, 8},
    {"icon.bmp", SymbolMaler::Symbol::Programm, 32, 32, 4},
};

const int kSymbolGroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

// "cent1.bmp" -> "cent1@2x.png": the same picture at twice the size.
QString Doppelt(const QString& name) {
    return name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
}

class Ausgabe {
public:
    explicit Ausgabe(const QDir& ordner) : ordner_(ordner) {}

    void Jpeg(const QString& name, const QImage& bild) {
        Pruefe(name, JpegSchreiber::Schreibe(bild, ordner_.filePath(name)));
    }
    void Bmp24(const QString& name, const QImage& bild) {
        Pruefe(name, BmpSchreiber::Schreibe24(bild, ordner_.filePath(name)));
    }
    void BmpPalette(const QString& name, const QImage& bild, int bits) {
        const QImage palette = Farbreduktion::ZuPalette(bild, 1 << bits, SymbolMaler::kHintergrund);
        Pruefe(name, BmpSchreiber::SchreibePalette(palette, bits, ordner_.filePath(name)));
    }
    void Png(const QString& name, const QImage& bild) {
        Pruefe(name, bild.save(ordner_.filePath(name), "PNG"));
    }
    // The twice-size picture beside the file `name`: opaque, 24 bits per pixel, lossless.
    void Png2x(const QString& name, const QImage& bild) {
        Png(Doppelt(name), bild.convertToFormat(QImage::Format_RGB32));
    }
    bool Fehlerfrei() const { return fehlerfrei_; }
    // Every written picture as read back from its file, for the contact sheet.
    const QMap<QString, QImage>& Gelesen() const { return gelesen_; }

private:
    void Pruefe(const QString& name, bool geschrieben) {
        QImage zurueck(ordner_.filePath(name));
        if (!geschrieben || zurueck.isNull()) {
            std::fprintf(stderr, "bildgenerator: %s nicht geschrieben\n", qPrintable(name));
            fehlerfrei_ = false;
        }
        gelesen_.insert(name, zurueck);
    }

    QDir ordner_;
    QMap<QString, QImage> gelesen_;
    bool fehlerfrei_ = true;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: bildgenerator <Ausgabeordner> [<tamblo_xx.ts> ...]\n");
        return 2;
    }
    QList<Beschriftungen> sprachen{Beschriftungen{}};
    for (int i = 2; i < argc; ++i) {
        Beschriftungen b;
        if (!LiesBeschriftungen(QString::fromLocal8Bit(argv[i]), &b)) {
            std::fprintf(stderr, "bildgenerator: %s ist keine lesbare Übersetzung\n", argv[i]);
            return 1;
        }
        sprachen << b;
    }
    QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bildgenerator: Ordner %s nicht anlegbar\n", argv[1]);
        return 1;
    }
    Ausgabe aus(ordner);
    for (const MuenzMaler::Muenze& m : MuenzMaler::Alle()) {
        aus.Bmp24(m.datei, MuenzMaler::Male(m));
        aus.Png2x(m.datei, MuenzMaler::Male(m, 2));
    }
    for (const ScheinMaler::Schein& s : ScheinMaler::Alle()) {
        aus.Jpeg(s.datei, ScheinMaler::Male(s));
        aus.Png2x(s.datei, ScheinMaler::Male(s, 2));
    }
    for (int faktor : {1, 2}) {
        const auto schreibe = [&](const QString& name, const QImage& bild) {
            if (faktor == 1) {
                aus.Jpeg(name, bild);
            } else {
                aus.Png2x(name, bild);
            }
        };
        for (const Beschriftungen& b : sprachen) {
            const QString zusatz = b.Sprache.isEmpty() ? QString() : QLatin1Char('_') + b.Sprache;
            schreibe(QStringLiteral("meineseite%1.jpg").arg(zusatz),
                     FlaechenMaler::Ablage(377, 162, b.DeinGeld, false, faktor));
            schreibe(QStringLiteral("meineseite2%1.jpg").arg(zusatz),
                     FlaechenMaler::Ablage(367, 162, b.Kunde, true, faktor));
            schreibe(QStringLiteral("logo%1.jpg").arg(zusatz),
                     FlaechenMaler::Logo(720, 65, b.LogoZeile, faktor));
        }
        schreibe(QStringLiteral("trennung.jpg"), FlaechenMaler::Trennlinie(720, 8, faktor));
    }
    for (const Glyphe& g : kGlyphen) {
        const QImage bild = SymbolMaler::Glyphe(g.symbol, g.breite, g.hoehe);
        const QString name = QString::fromLatin1(g.datei);
        if (g.bits == 24) {
            aus.Bmp24(name, bild);
        } else {
            aus.BmpPalette(name, bild, g.bits);
        }
        // In full colour: the palette of the small glyph is for its file format only.
        aus.Png2x(name, SymbolMaler::Glyphe(g.symbol, 2 * g.breite, 2 * g.hoehe));
    }
    QList<QImage> symbole;
    for (int groesse : kSymbolGroessen) {
        const QImage bild = SymbolMaler::Motiv(SymbolMaler::Symbol::Programm, groesse, groesse)
                                .convertToFormat(QImage::Format_ARGB32);
        aus.Png(QStringLiteral("tamblo-%1.png").arg(groesse), bild);
        symbole.append(bild);
    }
    aus.Png(QStringLiteral("kontaktbogen.png"), Kontaktbogen::Male(aus.Gelesen(), symbole));
    return aus.Fehlerfrei() ? 0 : 1;
}
