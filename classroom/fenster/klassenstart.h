#pragma once

#include "pgparameter.h"

#include <QString>

#include <functional>

class TKlassenfenster;

// The teacher's connection: the service named, else the room's, else libpq's own
// defaults (PGSERVICE, PGHOST ...); verify-full unless the room's configuration names
// another TLS mode.
PgParameter Klassenserver(const QString& dienst);

// tamblo-lernstand --klassen: the class window on the service named, centred, read from
// the server and run until it closes; returns the exit status. `gebaut` is called with the
// window once it is built and before it shows (the bench watches its first paint).
int KlassenfensterStarten(const QString& dienst,
                          const std::function<void(TKlassenfenster&)>& gebaut = {});

// tamblo-lernstand --klassen --csv: every exercise of every class the teacher teaches, as the
// class window saves it, on standard output without a byte-order mark and without a window;
// the reason on standard error when the server cannot be read. Returns the exit status.
int KlassenCsvAusgeben(const QString& dienst);
