#include "klassenraum.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <array>

namespace {

// libpq's sslmode values.
constexpr std::array<const char*, 6> TlsArten = {"disable", "allow",     "prefer",
                                                 "require", "verify-ca", "verify-full"};

bool istTlsArt(const QString& art) {
    for (const char* a : TlsArten)
        if (art == QLatin1String(a))
            return true;
    return false;
}

} // namespace

PgParameter Klassenraum::Verbindungsparameter() const {
    PgParameter p{
        {"service", Dienst.toUtf8()},
        {"sslmode", Tls.toUtf8()},
        // A server away must not hold a sender for long: it tries again later.
        {"connect_timeout", "5"},
    };
    MitLebenszeichen(p);
    p.emplace_back("application_name", "tamblo");
    return p;
}

QString KlassenraumDatei() {
    const QString eigene = qEnvironmentVariable("TAMBLO_KLASSENRAUM");
    return eigene.isEmpty() ? QStringLiteral("/etc/tamblo/klassenraum.conf") : eigene;
}

std::optional<Klassenraum> LiesKlassenraum(const QString& datei, QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<Klassenraum> {
        if (fehler) {
            //: %1 is the path of the room's configuration file, %2 what is wrong with it.
            *fehler = QCoreApplication::translate(
                          "Klassenraum", "Die Klassenraum-Einstellung %1 ist nicht brauchbar: %2")
                          .arg(datei, grund);
        }
        return std::nullopt;
    };
    if (fehler)
        fehler->clear();
    const QFileInfo info(datei);
    if (!info.exists())
        return std::nullopt;
    if (!info.isReadable())
        return scheitere(
            QCoreApplication::translate("Klassenraum", "Die Datei kann nicht gelesen werden."));

    QSettings s(datei, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return scheitere(
            QCoreApplication::translate("Klassenraum", "Die Datei ist keine INI-Datei."));
    Klassenraum k;
    k.Dienst = s.value(QStringLiteral("Server/Dienst")).toString().trimmed();
    k.Tls = s.value(QStringLiteral("Server/TLS"), k.Tls).toString().trimmed();
    // A service name is a section of pg_service.conf: letters, digits, _ . -
    static const QRegularExpression dienstForm(QStringLiteral("^[A-Za-z0-9_.-]{1,63}$"));
    if (!dienstForm.match(k.Dienst).hasMatch()) {
        //: „Dienst“ and [Server] are a key and a section of the configuration file and stay as
        //: they are.
        return scheitere(QCoreApplication::translate(
            "Klassenraum", "„Dienst“ unter [Server] muss der Name eines Dienstes aus "
                           "pg_service.conf sein (Buchstaben, Ziffern, _ . -)."));
    }
    if (!istTlsArt(k.Tls)) {
        //: „TLS“ and [Server] are a key and a section of the configuration file, and the
        //: values listed are libpq's; they stay as they are.
        return scheitere(QCoreApplication::translate(
            "Klassenraum", "„TLS“ unter [Server] muss disable, allow, prefer, require, verify-ca "
                           "oder verify-full sein."));
    }
    if (k.Tls != QLatin1String("verify-full"))
        //: In the program's log: %1 is the TLS mode the configuration names, %2 its file.
        qWarning().noquote() << QCoreApplication::translate(
                                    "Klassenraum",
                                    "tamblo: Die Verbindung zum Server der Schule prüft das "
                                    "Zertifikat nicht ganz (TLS=%1 in %2); verify-full ist "
                                    "sicherer.")
                                    .arg(k.Tls, datei);
    for (const QString& klasse : s.value(QStringLiteral("Raum/Klassen")).toStringList()) {
        const QString name = klasse.trimmed();
        if (!name.isEmpty() && !k.Klassen.contains(name))
            k.Klassen << name;
    }
    if (k.Klassen.isEmpty()) {
        //: „Klassen“ and [Raum] are a key and a section of the configuration file and stay as
        //: they are.
        return scheitere(QCoreApplication::translate("Klassenraum",
                                                     "„Klassen“ unter [Raum] nennt keine Klasse."));
    }

    return k;
}
