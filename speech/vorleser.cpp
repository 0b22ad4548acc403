#include "vorleser.h"

#include "datenordner.h"
#include "modulzugang.h"
#include "vorlesemodul.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <optional>

// Lives on the reading thread: loads the module, holds the voice, says.
class TVorleseArbeiter : public QObject {
    Q_OBJECT
public:
    TVorleseArbeiter(QString sprache, QString modul)
        : FSprache(std::move(sprache)), FModul(std::move(modul)) {}

    void Sage(const QString& satz, bool ausdruecklich) {
        if (!bereit())
            return;
        if (!ausdruecklich && bildschirmleser())
            return;
        FAusgabe->Sage(satz);
    }

signals:
    void Stimme(bool da, const QString& warum);
    void Bildschirmleser(bool laeuft);

private:
    bool bereit() {
        if (FAusgabe || FAus)
            return FAusgabe != nullptr;
        const QString datei =
            FModul.isEmpty() ? ProgrammModul(QString::fromLatin1(VorleseModul)) : FModul;
        const Modulzugang machen =
            ModulFunktion(datei, VorleseSchnittstelle, SprachausgabeFunktion);
        QString warum;
        if (const auto f = reinterpret_cast<SprachausgabeMachen>(machen.Funktion)) {
            std::unique_ptr<Sprachausgabe> a(f());
            if (a->Spricht(FSprache, &warum))
                FAusgabe = std::move(a);
        } else {
            //: The tool tip of the button "Vorlesen" when a part of the program is missing.
            warum = QCoreApplication::translate(
                        "Vorlesen", "Vorlesen geht nicht: Ein Teil von Tamblo fehlt (%1).")
                        .arg(QString::fromLatin1(VorleseModul));
        }
        FAus = !FAusgabe;
        emit Stimme(FAusgabe != nullptr, warum);
        return FAusgabe != nullptr;
    }

    // Asked again when the last answer is a few seconds old: a screen reader started
    // meanwhile is heard from the next sentence on.
    bool bildschirmleser() {
        if (!FGefragt.isValid() || FGefragt.hasExpired(3000)) {
            const bool laeuft = FAusgabe->BildschirmleserLaeuft();
            FGefragt.start();
            if (FLaeuft != laeuft)
                emit Bildschirmleser(laeuft);
            FLaeuft = laeuft;
        }
        return *FLaeuft;
    }

    QString FSprache;
    QString FModul;
    std::unique_ptr<Sprachausgabe> FAusgabe;
    bool FAus = false;
    QElapsedTimer FGefragt;
    // The last answer; nothing before the first.
    std::optional<bool> FLaeuft;
};

TVorleser::TVorleser(QString sprache, QString modul, QObject* eltern)
    : QObject(eltern), FSprache(std::move(sprache)), FModul(std::move(modul)) {}

TVorleser::~TVorleser() {
    if (!FFaden)
        return;
    FFaden->quit();
    // A voice that hangs does not hold up the window's end: the thread is left to the
    // process's end.
    if (FFaden->wait(QDeadlineTimer(2000)))
        delete FFaden;
}

void TVorleser::starte() {
    if (FArbeiter)
        return;
    FFaden = new QThread;
    FArbeiter = new TVorleseArbeiter(FSprache, FModul);
    FArbeiter->moveToThread(FFaden);
    connect(FFaden, &QThread::finished, FArbeiter, &QObject::deleteLater);
    connect(FArbeiter, &TVorleseArbeiter::Stimme, this, &TVorleser::Stimme, Qt::QueuedConnection);
    connect(FArbeiter, &TVorleseArbeiter::Bildschirmleser, this, &TVorleser::Bildschirmleser,
            Qt::QueuedConnection);
    FFaden->setObjectName(QStringLiteral("Vorlesen"));
    FFaden->start();
}

void TVorleser::Sage(const QString& satz, Anlass anlass) {
    starte();
    const bool ausdruecklich = anlass == Anlass::Ausdruecklich;
    QMetaObject::invokeMethod(
        FArbeiter, [a = FArbeiter, satz, ausdruecklich] { a->Sage(satz, ausdruecklich); },
        Qt::QueuedConnection);
}

#include "vorleser.moc"
