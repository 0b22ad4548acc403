// The module the trainer loads to read aloud (vorlesemodul.h).
#include "vorlesemodul.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextToSpeech>

namespace {

// The value of `name` in the environment a process started with ("" when it has none).
QByteArray umgebungswert(const QString& prozess, const QByteArray& name) {
    QFile umgebung(prozess + QStringLiteral("/environ"));
    if (!umgebung.open(QIODevice::ReadOnly))
        return {};
    const QByteArray vorne = name + '=';
    for (const QByteArray& zeile : umgebung.readAll().split('\0'))
        if (zeile.startsWith(vorne))
            return zeile.mid(vorne.size());
    return {};
}

// Whether a screen reader runs on this desktop: Orca started by hand (from a terminal, or by
// a desktop's session start) leaves the accessibility bus's switch as it was, and only the
// switch in a desktop's settings sets it. Orca is a Python program: its script is the first
// or second word of its command line. It is this desktop's when it shares our session bus
// (or, without one, our display); one of another login of the same user speaks elsewhere.
bool bildschirmleserProzess() {
    const uint ich = QFileInfo(QStringLiteral("/proc/self")).ownerId();
    QByteArray merkmal = "DBUS_SESSION_BUS_ADDRESS";
    QByteArray unseres = qgetenv(merkmal.constData());
    if (unseres.isEmpty()) {
        merkmal = "DISPLAY";
        unseres = qgetenv(merkmal.constData());
    }
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& nummer : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool zahl = false;
        nummer.toUInt(&zahl);
        const QString prozess = proc.filePath(nummer);
        if (!zahl || QFileInfo(prozess).ownerId() != ich)
            continue;
        QFile befehl(prozess + QStringLiteral("/cmdline"));
        if (!befehl.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> woerter = befehl.read(4096).split('\0');
        bool orca = false;
        for (qsizetype i = 0; i < woerter.size() && i < 2; ++i)
            orca = orca || QFileInfo(QString::fromLocal8Bit(woerter[i])).fileName() ==
                               QLatin1String("orca");
        if (orca && umgebungswert(prozess, merkmal) == unseres)
            return true;
    }
    return false;
}

class TSprachausgabe : public Sprachausgabe {
public:
    TSprachausgabe() : FStimme(QStringLiteral("speechd")) {}

    bool Spricht(const QString& sprache, QString* warum) override {
        if (FStimme.state() == QTextToSpeech::Error) {
            if (warum)
                //: The tool tip of the button "Vorlesen" when no speech output runs.
                *warum = QCoreApplication::translate(
                    "Vorlesen", "Vorlesen geht nicht: Die Sprachausgabe (speech-dispatcher) "
                                "läuft nicht.");
            return false;
        }
        const QLocale gewuenscht(sprache);
        for (const QLocale& l : FStimme.availableLocales()) {
            if (l.language() != gewuenscht.language())
                continue;
            FStimme.setLocale(l);
            if (!FStimme.availableVoices().isEmpty())
                return true;
        }
        if (warum)
            //: The tool tip of the button "Vorlesen" when no voice speaks the language.
            *warum = QCoreApplication::translate(
                "Vorlesen", "Vorlesen geht nicht: Für diese Sprache ist keine Stimme da.");
        return false;
    }

    void Sage(const QString& satz) override {
        FStimme.stop(QTextToSpeech::BoundaryHint::Immediate);
        FStimme.say(satz);
    }

    bool BildschirmleserLaeuft() override {
        // A connection of its own, closed again at once: nothing of D-Bus stays behind when
        // the thread that reads aloud is left to the process's end.
        const QString name = QStringLiteral("tamblo-vorlesen-bildschirmleser");
        bool laeuft = false;
        {
            const QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
            if (bus.isConnected()) {
                QDBusMessage frage = QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
                frage << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
                const QDBusMessage antwort = bus.call(frage, QDBus::Block, 2000);
                if (antwort.type() == QDBusMessage::ReplyMessage && !antwort.arguments().isEmpty())
                    laeuft = qvariant_cast<QDBusVariant>(antwort.arguments().constFirst())
                                 .variant()
                                 .toBool();
            }
        }
        QDBusConnection::disconnectFromBus(name);
        return laeuft || bildschirmleserProzess();
    }

private:
    QTextToSpeech FStimme;
};

} // namespace

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return VorleseSchnittstelle;
}

extern "C" Q_DECL_EXPORT Sprachausgabe* tamblo_sprachausgabe_machen() {
    return new TSprachausgabe;
}
