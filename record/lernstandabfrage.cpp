#include "lernstandabfrage.h"

#include "stueckzahlblob.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace {

// One learner's span; the values are bound as name, from, to.
const QString Spanne = QStringLiteral(" FROM uebungen WHERE lernende_id = (SELECT id FROM lernende "
                                      "WHERE name = ?) AND zeit_ms >= ? AND zeit_ms < ?");

const QString LokalerTag = QStringLiteral("date(zeit_ms / 1000, 'unixepoch', 'localtime')");
// 'weekday 0' moves on to the next Sunday unless it is one; six days back is its Monday.
const QString LokaleWoche =
    QStringLiteral("date(zeit_ms / 1000, 'unixepoch', 'localtime', 'weekday 0', '-6 days')");

const QString Spalten =
    QStringLiteral("SELECT kennung, zeit_ms, level, rechnung_cent, zahlung_cent, gelegt, urteil, "
                   "differenz_cent, abgelehnt, dauer_ms, legeart, wenigste");

bool bereiteSpanne(QSqlQuery& q, const QString& sql, const QString& lernender, Zeitspanne s) {
    if (!q.prepare(sql))
        return false;
    q.bindValue(0, TLernstandDatei::Name(lernender));
    q.bindValue(1, s.VonMs);
    q.bindValue(2, s.BisMs);
    return true;
}

QDate datum(const QVariant& v) {
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// The row of a Spalten query as an entry; nullopt for values no store writes.
std::optional<Uebungseintrag> eintragAus(const QSqlQuery& q, const QString& lernender) {
    Uebungseintrag e;
    e.Kennung = QUuid::fromRfc4122(q.value(0).toByteArray());
    e.ZeitMs = q.value(1).toLongLong();
    e.Lernender = lernender;
    e.Level = q.value(2).toInt();
    e.RechnungCent = q.value(3).toLongLong();
    e.ZahlungCent = q.value(4).toLongLong();
    const int urteil = q.value(6).toInt();
    const int art = q.value(10).toInt();
    if (!EntpackeStueckzahlen(q.value(5).toByteArray(), e.Gelegt) ||
        !EntpackeStueckzahlen(q.value(11).toByteArray(), e.Wenigste) || urteil < 0 || urteil > 2 ||
        art < 0 || art > 2)
        return std::nullopt;
    e.Ergebnis = static_cast<Urteil>(urteil);
    e.DifferenzCent = q.value(7).toLongLong();
    e.Abgelehnt = q.value(8).toInt() != 0;
    e.DauerMs = q.value(9).toLongLong();
    e.Art = static_cast<Legeart>(art);
    return e;
}

} // namespace

Zeitspanne Zeitspanne::LokaleTage(QDate erster, QDate letzter) {
    return {erster.startOfDay().toMSecsSinceEpoch(),
            letzter.addDays(1).startOfDay().toMSecsSinceEpoch()};
}

qint64 Kennzahlen::MittlereDauerMs() const {
    return Beurteilt > 0 ? (DauerSummeMs + Beurteilt / 2) / Beurteilt : 0;
}

TLernstandAbfrage::TLernstandAbfrage(QString datei) : FDatei(std::move(datei), Dateizweck::Lesen) {}

TLernstandAbfrage::~TLernstandAbfrage() = default;

TLernstandAbfrage::Bereit TLernstandAbfrage::bereit() {
    if (FDatei.Oeffne())
        return Bereit::Ja;
    // Not there (or holding nothing yet) is an empty record; a fault left a message.
    return FDatei.LesenGescheitert() ? Bereit::Fehler : Bereit::Leer;
}

std::optional<QStringList> TLernstandAbfrage::Lernende() {
    switch (bereit()) {
    case Bereit::Leer:
        return QStringList();
    case Bereit::Fehler:
        return std::nullopt;
    case Bereit::Ja:
        break;
    }
    QSqlQuery q(FDatei.Verbindung());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT name FROM lernende ORDER BY name")))
        return std::nullopt;
    QStringList namen;
    while (q.next())
        namen << q.value(0).toString();
    if (q.lastError().isValid())
        return std::nullopt;
    return namen;
}

std::optional<Kennzahlen> TLernstandAbfrage::Zahlen(const QString& lernender, Zeitspanne spanne,
                                                    Raster raster) {
    switch (bereit()) {
    case Bereit::Leer:
        return Kennzahlen();
    case Bereit::Fehler:
        return std::nullopt;
    case Bereit::Ja:
        break;
    }
    const QSqlDatabase db = FDatei.Verbindung();
    Kennzahlen k;

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!bereiteSpanne(q,
                       QStringLiteral("SELECT ") + LokalerTag +
                           QStringLiteral(" AS tag, sum(urteil = 0 AND abgelehnt = 0), "
                                          "sum(urteil = 1), sum(urteil = 2), sum(abgelehnt)") +
                           Spanne + QStringLiteral(" GROUP BY tag ORDER BY tag"),
                       lernender, spanne) ||
        !q.exec())
        return std::nullopt;
    while (q.next()) {
        k.ProTag.push_back({datum(q.value(0)), q.value(1).toInt(), q.value(2).toInt(),
                            q.value(3).toInt(), q.value(4).toInt()});
    }

    q = QSqlQuery(db);
    q.setForwardOnly(true);
    const QString abschnitt = raster == Raster::Tag ? LokalerTag : LokaleWoche;
    if (!bereiteSpanne(q,
                       QStringLiteral("SELECT ") + abschnitt +
                           QStringLiteral(" AS abschnitt, level, count(*), sum(urteil = 0)") +
                           Spanne +
                           QStringLiteral(" AND abgelehnt = 0 GROUP BY abschnitt, level "
                                          "ORDER BY abschnitt, level"),
                       lernender, spanne) ||
        !q.exec())
        return std::nullopt;
    while (q.next()) {
        k.ProLevel.push_back(
            {datum(q.value(0)), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    }

    q = QSqlQuery(db);
    q.setForwardOnly(true);
    if (!bereiteSpanne(q,
                       QStringLiteral("SELECT urteil, CASE WHEN abs(differenz_cent) < 10 THEN 0 "
                                      "WHEN abs(differenz_cent) < 100 THEN 1 ELSE 2 END AS gruppe, "
                                      "count(*)") +
                           Spanne + QStringLiteral(" AND urteil <> 0 GROUP BY urteil, gruppe"),
                       lernender, spanne) ||
        !q.exec())
        return std::nullopt;
    while (q.next()) {
        const int urteil = q.value(0).toInt();
        const int gruppe = q.value(1).toInt();
        if (gruppe < 0 || gruppe > 2 || (urteil != 1 && urteil != 2))
            return std::nullopt;
        (urteil == 1 ? k.Fehler.ZuViel : k.Fehler.ZuWenig)[gruppe] = q.value(2).toInt();
    }

    q = QSqlQuery(db);
    q.setForwardOnly(true);
    if (!bereiteSpanne(q,
                       QStringLiteral("SELECT count(*), coalesce(sum(dauer_ms), 0), "
                                      "coalesce(sum(urteil = 0), 0), coalesce(sum(urteil = 0 AND "
                                      "gelegt_stuecke = wenigste_stuecke), 0)") +
                           Spanne + QStringLiteral(" AND abgelehnt = 0"),
                       lernender, spanne) ||
        !q.exec() || !q.next())
        return std::nullopt;
    k.Beurteilt = q.value(0).toInt();
    k.DauerSummeMs = q.value(1).toLongLong();
    k.Richtig = q.value(2).toInt();
    k.RichtigMitWenigsten = q.value(3).toInt();
    return k;
}

std::optional<Vergleich> TLernstandAbfrage::ZahlenMitDavor(const QString& lernender,
                                                           Zeitspanne spanne, Raster raster) {
    std::optional<Kennzahlen> jetzt = Zahlen(lernender, spanne, raster);
    if (!jetzt)
        return std::nullopt;
    std::optional<Kennzahlen> davor = Zahlen(lernender, spanne.Davor(), raster);
    if (!davor)
        return std::nullopt;
    return Vergleich{std::move(*jetzt), std::move(*davor)};
}

std::optional<std::vector<Uebungseintrag>>
TLernstandAbfrage::LetzteFehler(const QString& lernender, Zeitspanne spanne, int anzahl) {
    switch (bereit()) {
    case Bereit::Leer:
        return std::vector<Uebungseintrag>();
    case Bereit::Fehler:
        return std::nullopt;
    case Bereit::Ja:
        break;
    }
    QSqlQuery q(FDatei.Verbindung());
    q.setForwardOnly(true);
    if (!bereiteSpanne(
            q,
            Spalten + Spanne +
                QStringLiteral(" AND urteil <> 0 ORDER BY zeit_ms DESC, id DESC LIMIT ?"),
            lernender, spanne))
        return std::nullopt;
    q.bindValue(3, std::max(anzahl, 0));
    if (!q.exec())
        return std::nullopt;
    std::vector<Uebungseintrag> fehler;
    while (q.next()) {
        std::optional<Uebungseintrag> e = eintragAus(q, lernender);
        if (!e)
            return std::nullopt;
        fehler.push_back(std::move(*e));
    }
    if (q.lastError().isValid())
        return std::nullopt;
    return fehler;
}

bool TLernstandAbfrage::JedeUebung(const QString& lernender,
                                   const std::function<bool(const Uebungseintrag&)>& nimm) {
    switch (bereit()) {
    case Bereit::Leer:
        return true;
    case Bereit::Fehler:
        return false;
    case Bereit::Ja:
        break;
    }
    QSqlQuery q(FDatei.Verbindung());
    q.setForwardOnly(true);
    if (!q.prepare(Spalten + QStringLiteral(" FROM uebungen WHERE lernende_id = (SELECT id FROM "
                                            "lernende WHERE name = ?) ORDER BY zeit_ms, id")))
        return false;
    q.bindValue(0, TLernstandDatei::Name(lernender));
    if (!q.exec())
        return false;
    while (q.next()) {
        std::optional<Uebungseintrag> e = eintragAus(q, lernender);
        if (!e || !nimm(*e))
            return false;
    }
    return !q.lastError().isValid();
}
