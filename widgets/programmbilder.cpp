#include "programmbilder.h"

#include "datenordner.h"
#include "glyphensymbol.h"
#include "jpegleser.h"
#include "programmsprache.h"
#include "speicherseiten.h"

#include <QDir>
#include <QHash>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace {

const QString Ordner = QStringLiteral(":/bilder/");

// The resource file registered as the twice-size pictures; empty while none is.
QString& DoppelbilderDatei() {
    static QString datei;
    return datei;
}

// Whether the twice-size pictures can be read; on the first call that finds
// none registered, registers the file in the program's data folder.
bool DoppelbilderBereit() {
    static bool versucht = false;
    if (DoppelbilderDatei().isEmpty() && !versucht) {
        versucht = true;
        if (const QString ordner = ProgrammDatenordner(); !ordner.isEmpty())
            DoppelbilderAnmelden(ordner + QStringLiteral("bilder2x.rcc"));
    }
    return !DoppelbilderDatei().isEmpty();
}

// The pictures a thread of their own decodes at start, each as a future the window takes.
struct Vorrat {
    QHash<QString, std::shared_future<QImage>> Bilder;
    std::thread Faden;

    void Warten() {
        if (Faden.joinable())
            Faden.join();
    }
    ~Vorrat() { Warten(); }
};

Vorrat& vorrat() {
    static Vorrat v;
    return v;
}

} // namespace

void ProgrammbilderVorladen(const QStringList& namen) {
    static bool einmal = false;
    if (einmal)
        return;
    einmal = true;
    std::vector<std::pair<QString, std::promise<QImage>>> auftraege;
    for (const QString& name : namen) {
        if (vorrat().Bilder.contains(name))
            continue;
        std::promise<QImage> bild;
        vorrat().Bilder.insert(name, bild.get_future().share());
        auftraege.emplace_back(Ordner + name, std::move(bild));
    }
    vorrat().Faden = std::thread([auftraege = std::move(auftraege)]() mutable {
        for (auto& [pfad, bild] : auftraege)
            bild.set_value(LadeBild(pfad));
    });
}

bool DoppelbilderAnmelden(const QString& datei) {
    if (!DoppelbilderDatei().isEmpty())
        return DoppelbilderDatei() == datei;
    if (!QResource::registerResource(datei))
        return false;
    DoppelbilderDatei() = datei;
    return true;
}

QString SprachbildName(const QString& name) {
    const QString eigenes = SprachDateiname(name, AktuelleSprache());
    return eigenes != name && QResource(Ordner + eigenes).isValid() ? eigenes : name;
}

Bildsatz LadeProgrammbild(const QString& name) {
    // Every control showing the same picture shares one set, and with it its twice-size form.
    static QHash<QString, Bildsatz> geladen;
    if (const auto it = geladen.constFind(name); it != geladen.constEnd())
        return *it;
    const auto vorgeladen = vorrat().Bilder.constFind(name);
    const QImage einfach =
        vorgeladen != vorrat().Bilder.constEnd() ? vorgeladen->get() : LadeBild(Ordner + name);
    const QString doppelt =
        name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    const Bildsatz satz(einfach, [pfad = Ordner + doppelt] {
        return DoppelbilderBereit() ? LadeBild(pfad) : QImage();
    });
    if (!satz.isNull())
        geladen.insert(name, satz);
    return satz;
}

void ProgrammbilderLoslassen() {
    // What the start's thread decoded is taken by now (or never will be).
    vorrat().Warten();
    vorrat().Bilder.clear();
    // The embedded files lie one after another in the program's constants; whole pages between
    // the first and the last go. Files from elsewhere under the same folder (the twice-size
    // pictures' resource file, once a dense screen has asked for one) lie outside them and stay.
    const std::vector<Speicherbereich> programm =
        NurGeleseneTeile(QResource(Ordner + QStringLiteral("trennung.jpg")).data());
    const uchar* anfang = nullptr;
    const uchar* ende = nullptr;
    for (const QString& name : QDir(Ordner).entryList(QDir::Files)) {
        const QResource datei(Ordner + name);
        if (datei.compressionAlgorithm() != QResource::NoCompression || !datei.data() ||
            !LiegtIn(programm, datei.data(), static_cast<std::size_t>(datei.size())))
            continue;
        const uchar* von = datei.data();
        anfang = anfang ? std::min(anfang, von) : von;
        ende = std::max(ende, von + datei.size());
    }
    if (anfang && LiegtIn(programm, anfang, static_cast<std::size_t>(ende - anfang)))
        NurGeleseneSeitenFreigeben(anfang, static_cast<std::size_t>(ende - anfang));
    // The JPEG reader's code is needed again only for a picture decoded later.
    for (const Speicherbereich& teil : NurGeleseneTeile(JpegBibliotheksCode()))
        NurGeleseneSeitenFreigeben(teil.Anfang, teil.Laenge);
}

QIcon LadeGlyphe(const QString& name) {
    return GlyphenSymbol(LadeProgrammbild(name));
}

QIcon LadeFenstersymbol() {
    return LadeGlyphe(QStringLiteral("icon.bmp"));
}
