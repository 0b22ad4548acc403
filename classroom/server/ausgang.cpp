/*
 * Reads waiting exercises from the table ausgang in row order and takes them out once the server
 * has answered. A sender gets a batch from Naechste and hands the same entries to Erledigt, which
 * finds the rows again by their Zeile. Reads and counts open FDatei first and answer nullopt or -1
 * on failure, so an empty batch or a 0 is not an error.
 */
#include "ausgang.h"

#include "uebungszeile.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

TAusgang::TAusgang(QString datei) : FDatei(std::move(datei), Dateizweck::Schreiben) {}

std::optional<std::vector<Ausgangseintrag>> TAusgang::Naechste(int hoechstens, qint64 nach) {
    if (!FDatei.Oeffne())
        return std::nullopt;
    QSqlQuery q(FDatei.Verbindung());
    q.setForwardOnly(true);
    if (!q.prepare(
            UebungsSpalten() +
            QStringLiteral(", lernende.name, ausgang.klasse, ausgang.uebung_id FROM ausgang "
                           "JOIN uebungen ON uebungen.id = ausgang.uebung_id JOIN lernende "
                           "ON lernende.id = uebungen.lernende_id WHERE ausgang.uebung_id > ? "
                           "ORDER BY ausgang.uebung_id LIMIT ?")))
        return std::nullopt;
    q.bindValue(0, nach);
    // SQLite takes a negative LIMIT as no limit, so a negative count becomes 0. With rows 3, 7 and
    // 9 waiting, a limit of 2 gives 3 and 7, and `nach` = 7 then gives 9.
    q.bindValue(1, std::max(hoechstens, 0));
    if (!q.exec())
        return std::nullopt;
    std::vector<Ausgangseintrag> eintraege;
    while (q.next()) {
        Ausgangseintrag a;
        // The three columns added to the query follow those of UebungsSpalten: name at +0, klasse
        // at +1, uebung_id at +2.
        a.Zeile = q.value(UebungsSpaltenAnzahl + 2).toLongLong();
        a.Klasse = q.value(UebungsSpaltenAnzahl + 1).toString();
        std::optional<Uebungseintrag> e =
            EintragAusZeile(q, q.value(UebungsSpaltenAnzahl).toString());
        if (e) {
            a.Uebung = std::move(*e);
            eintraege.push_back(std::move(a));
        }
    }
    // next() is false at the end and on an error alike; without this check a broken read would
    // pass for a short batch.
    if (q.lastError().isValid())
        return std::nullopt;
    return eintraege;
}

bool TAusgang::Erledigt(const std::vector<Ausgangseintrag>& gesendet,
                        const std::vector<AbgewieseneUebung>& abgewiesen) {
    if (gesendet.empty())
        return true;
    if (!FDatei.Oeffne())
        return false;
    QSqlQuery weg(FDatei.Verbindung());
    QSqlQuery beiseite(FDatei.Verbindung());
    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    return FDatei.InTransaktion([&] {
        if (!weg.prepare(QStringLiteral("DELETE FROM ausgang WHERE uebung_id = ?")) ||
            !beiseite.prepare(QStringLiteral(
                "INSERT OR REPLACE INTO abgewiesen (uebung_id, klasse, grund, zeit_ms) SELECT"
                " uebung_id, klasse, ?, ? FROM ausgang WHERE uebung_id = ?")))
            return false;
        // Must run before the deletes: the INSERT takes uebung_id and klasse from ausgang, and
        // with the row gone it would copy nothing and still succeed. The refused rows are expected
        // in `gesendet` too, as only that list is deleted.
        for (const AbgewieseneUebung& a : abgewiesen) {
            beiseite.bindValue(0, a.Grund);
            beiseite.bindValue(1, jetzt);
            beiseite.bindValue(2, a.Zeile);
            if (!beiseite.exec())
                return false;
        }
        for (const Ausgangseintrag& a : gesendet) {
            weg.bindValue(0, a.Zeile);
            if (!weg.exec())
                return false;
        }
        return true;
    });
}

qint64 TAusgang::Abgewiesen() {
    if (!FDatei.Oeffne())
        return -1;
    QSqlQuery q(FDatei.Verbindung());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM abgewiesen")) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

qint64 TAusgang::Wartend() {
    if (!FDatei.Oeffne())
        return -1;
    QSqlQuery q(FDatei.Verbindung());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM ausgang")) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}
