#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// The keyword/value pairs a libpq connection is opened with (service, sslmode,
// dbname ...), each value apart: never a connection string pieced together.
using PgParameter = std::vector<std::pair<QByteArray, QByteArray>>;

// Appends libpq's keepalives: a connection on TCP whose server went away (a machine
// switched off, a cable pulled) ends within about half a minute instead of never.
inline void MitLebenszeichen(PgParameter& p) {
    p.emplace_back("keepalives_idle", "10");
    p.emplace_back("keepalives_interval", "5");
    p.emplace_back("keepalives_count", "3");
    p.emplace_back("tcp_user_timeout", "15000");
}
