/*
 * Reads a stored exercise back into an Uebungseintrag, with the SELECT text and the reader sharing
 * one fixed column order. The learner's name comes from the caller, since the row is not asked for
 * it.
 */
#include "uebungszeile.h"

#include "stueckzahlblob.h"

#include <QVariant>

QString UebungsSpalten() {
    // Indexes 0 to 12, matching UebungsSpaltenAnzahl; a column added here must raise that number,
    // or callers misread their own columns.
    return QStringLiteral(
        "SELECT kennung, zeit_ms, level, rechnung_cent, zahlung_cent, gelegt, urteil, "
        "differenz_cent, abgelehnt, dauer_ms, legeart, wenigste, wiederholung");
}

std::optional<Uebungseintrag> EintragAusZeile(const QSqlQuery& q, const QString& lernender) {
    Uebungseintrag e;
    e.Kennung = QUuid::fromRfc4122(q.value(0).toByteArray());
    e.ZeitMs = q.value(1).toLongLong();
    e.Lernender = lernender;
    e.Level = q.value(2).toInt();
    e.RechnungCent = q.value(3).toLongLong();
    e.ZahlungCent = q.value(4).toLongLong();
    const int urteil = q.value(6).toInt();
    const int art = q.value(10).toInt();
    // Checked before the casts below, so an urteil of 3 gives nullopt, not an Urteil without a
    // name.
    if (!EntpackeStueckzahlen(q.value(5).toByteArray(), e.Gelegt) ||
        !EntpackeStueckzahlen(q.value(11).toByteArray(), e.Wenigste) || urteil < 0 || urteil > 2 ||
        art < 0 || art > 2)
        return std::nullopt;
    e.Ergebnis = static_cast<Urteil>(urteil);
    e.DifferenzCent = q.value(7).toLongLong();
    e.Abgelehnt = q.value(8).toInt() != 0;
    e.DauerMs = q.value(9).toLongLong();
    e.Art = static_cast<Legeart>(art);
    e.Wiederholung = q.value(12).toInt() != 0;
    return e;
}
