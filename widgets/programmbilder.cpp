#include "programmbilder.h"

#include "datenordner.h"
#include "glyphensymbol.h"
#include "jpegleser.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QResource>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QString Ordner = QStringLiteral(":/bilder/");

// The JPEG pictures decoded ahead on a thread of their own, while the program
// connects to the display and reads its fonts. The thread touches no QObject:
// it reads the embedded bytes and decodes them with libjpeg; only the
// finished images come back.
class Vorrat {
public:
    void Starten() {
        std::lock_guard sperre(FSperre);
        if (FFaden.joinable())
            return;
        // Qt takes the first thread that asks for its thread data as the main
        // thread; that must be this one, not the decoder.
        QThread::currentThread();
        // All but the logo, which shows only with the help and is decoded then.
        // A plain suffix test: a name filter would compile a regular expression.
        QStringList namen;
        for (const QString& name : QDir(Ordner).entryList(QDir::Files, QDir::Name))
            if (name.endsWith(QLatin1String(".jpg")) && name != QLatin1String("logo.jpg"))
                namen.append(name);
        FNamen = namen;
        FLaeuft = true;
        FFaden = std::thread([this, namen] { dekodieren(namen); });
    }

    // The decoded picture, once it is ready; null at once when it is not among them.
    QImage Nehmen(const QString& name) {
        std::unique_lock sperre(FSperre);
        if (!FNamen.contains(name))
            return {};
        FBereit.wait(sperre, [&] { return !FLaeuft || FFertig.contains(name); });
        return FFertig.value(name);
    }

    ~Vorrat() {
        if (FFaden.joinable())
            FFaden.join();
    }

private:
    void dekodieren(const QStringList& namen) {
        for (const QString& name : namen) {
            const QResource datei(Ordner + name, QLocale::c());
            const QImage bild = JpegDekodieren(datei.uncompressedData());
            std::lock_guard sperre(FSperre);
            FFertig.insert(name, bild);
            FBereit.notify_all();
        }
        std::lock_guard sperre(FSperre);
        FLaeuft = false;
        FBereit.notify_all();
    }

    std::mutex FSperre;
    std::condition_variable FBereit;
    QStringList FNamen;
    QHash<QString, QImage> FFertig;
    bool FLaeuft = false;
    std::thread FFaden;
};

Vorrat& DerVorrat() {
    static Vorrat vorrat;
    return vorrat;
}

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

} // namespace

bool DoppelbilderAnmelden(const QString& datei) {
    if (!DoppelbilderDatei().isEmpty())
        return DoppelbilderDatei() == datei;
    if (!QResource::registerResource(datei))
        return false;
    DoppelbilderDatei() = datei;
    return true;
}

void ProgrammbilderVorladen() {
    DerVorrat().Starten();
}

Bildsatz LadeProgrammbild(const QString& name) {
    // Every control showing the same picture shares one set, and with it its twice-size form.
    static QHash<QString, Bildsatz> geladen;
    if (const auto it = geladen.constFind(name); it != geladen.constEnd())
        return *it;
    QImage einfach = DerVorrat().Nehmen(name);
    if (einfach.isNull())
        einfach = LadeBild(Ordner + name);
    const QString doppelt =
        name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    const Bildsatz satz(einfach, [pfad = Ordner + doppelt] {
        return DoppelbilderBereit() ? LadeBild(pfad) : QImage();
    });
    if (!satz.isNull())
        geladen.insert(name, satz);
    return satz;
}

QIcon LadeGlyphe(const QString& name) {
    return GlyphenSymbol(LadeProgrammbild(name));
}

QIcon LadeFenstersymbol() {
    return LadeGlyphe(QStringLiteral("icon.bmp"));
}
