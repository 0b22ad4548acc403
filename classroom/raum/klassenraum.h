#pragma once

#include "pgparameter.h"

#include <QString>
#include <QStringList>

#include <optional>

// The school's configuration of a computer room, a system file written by the
// school's admin (/etc/tamblo/klassenraum.conf unless TAMBLO_KLASSENRAUM names
// another):
//
//   [Server]
//   Dienst=tamblo          the libpq service (pg_service.conf) naming the server
//   TLS=verify-full        libpq's sslmode; verify-full unless said otherwise
//   [Raum]
//   Klassen=4a, 4b         the classes that practise in this room
//
// The file names no password: libpq finds it in .pgpass. Without the file the
// trainer keeps its record on the machine only.
struct Klassenraum {
    QString Dienst;
    QString Tls = QStringLiteral("verify-full");
    QStringList Klassen;

    // The keyword/value pairs libpq connects with.
    PgParameter Verbindungsparameter() const;
};

// Where the configuration is looked for.
QString KlassenraumDatei();

// Reads the configuration: nullopt without a file (no message) or for a file
// that cannot be used, with a message for the admin in `fehler`.
std::optional<Klassenraum> LiesKlassenraum(const QString& datei, QString* fehler);
