#pragma once

#include "uebungseintrag.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

// An exercise as a row of the record file's uebungen table, read back.

// The columns, in the order EintragAusZeile reads them from 0 on, as the
// start of a SELECT; the caller adds FROM and the rest.
QString UebungsSpalten();
// How many columns UebungsSpalten selects: the caller's own columns follow from this index.
inline constexpr int UebungsSpaltenAnzahl = 13;

// The row of an UebungsSpalten query as an entry of `lernender`; nullopt for
// values no store writes.
std::optional<Uebungseintrag> EintragAusZeile(const QSqlQuery& q, const QString& lernender);
