#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

// The keyword/value pairs a libpq connection is opened with (service, sslmode,
// dbname ...), each value apart: never a connection string pieced together.
using PgParameter = std::vector<std::pair<QByteArray, QByteArray>>;
