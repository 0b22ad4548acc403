/*
 * Asks the school's PostgreSQL server for a class's figures and a learner's exercises, and adds
 * imported class lists to it. Each function first makes sure of the connection, then sends its
 * statements with bound values and reads the answer by column number, so a SELECT list and the
 * indices that read it must change together. Reading a learner's exercises goes page by page
 * through eintragAus, which checks each row before the caller sees it. The import is one
 * transaction that any failure rolls back.
 */
#include "klassenabfrage.h"

#include "stueckzahlblob.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

std::optional<std::vector<Klassenzeile>> Klassentabelle(TPgVerbindung& lehrkraft,
                                                        const QString& klasse, qint64 vonMs,
                                                        qint64 bisMs, QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    // The span stands in the LEFT JOIN's condition, not in WHERE, so a learner without exercises
    // in it keeps a line; count(u.kennung) skips the NULLs of that line and gives 0. The inner
    // SELECT ignores the span: with exercises at 1000, 2000 and 3000 and the span 1000 to 3000,
    // two are counted, yet the last one is 3000.
    const PgAntwort a = lehrkraft.Fuehre(
        "SELECT l.name,"
        " count(u.kennung) FILTER (WHERE NOT u.abgelehnt),"
        " count(u.kennung) FILTER (WHERE u.urteil = 0 AND NOT u.abgelehnt),"
        " count(u.kennung) FILTER (WHERE u.urteil = 0 AND NOT u.abgelehnt"
        "  AND u.gelegt_stuecke = u.wenigste_stuecke),"
        " count(u.kennung) FILTER (WHERE u.urteil = 1),"
        " count(u.kennung) FILTER (WHERE u.urteil = 2),"
        " coalesce(sum(u.dauer_ms) FILTER (WHERE NOT u.abgelehnt), 0),"
        " (SELECT max(x.zeit_ms) FROM tamblo.uebungen x WHERE x.lernende_id = l.id)"
        " FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id = l.klasse_id"
        " LEFT JOIN tamblo.uebungen u ON u.lernende_id = l.id AND u.zeit_ms >= $2"
        "  AND u.zeit_ms < $3"
        " WHERE k.name = $1 GROUP BY l.id, l.name",
        TPgWerte().Text(klasse).Zahl(vonMs).Zahl(bisMs));
    if (!a.Gut) {
        if (fehler)
            *fehler = a.Fehler;
        return std::nullopt;
    }
    std::vector<Klassenzeile> zeilen;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z) {
        Klassenzeile k;
        k.Name = a.TextIn(z, 0);
        k.Beurteilt = a.ZahlIn(z, 1);
        k.Richtig = a.ZahlIn(z, 2);
        k.RichtigWenigste = a.ZahlIn(z, 3);
        k.ZuViel = a.ZahlIn(z, 4);
        k.ZuWenig = a.ZahlIn(z, 5);
        k.DauerSummeMs = a.ZahlIn(z, 6);
        // max() over no rows is NULL: a learner who never practised keeps ZuletztMs empty, apart
        // from a real time of 0.
        if (a.Zeilen[z][7])
            k.ZuletztMs = a.ZahlIn(z, 7);
        zeilen.push_back(k);
    }
    // Sorted here and not by the server, whose collation need not be that of the user's locale.
    const QCollator ordnung = NamenOrdnung();
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const Klassenzeile& x, const Klassenzeile& y) {
                         return ordnung.compare(x.Name, y.Name) < 0;
                     });
    return zeilen;
}

namespace {

// Builds an exercise from row z, in the column order of the SELECT in JedeUebungVon. The piece
// counts in columns 5 and 11 are packed bytes; the row is refused if either does not unpack or if
// IstStimmig rejects the entry they complete.
std::optional<Uebungseintrag> eintragAus(const PgAntwort& a, std::size_t z,
                                         const QString& lernender) {
    Uebungseintrag e;
    e.Kennung = QUuid::fromString(a.TextIn(z, 0));
    e.Lernender = lernender;
    e.ZeitMs = a.ZahlIn(z, 1);
    e.Level = int(a.ZahlIn(z, 2));
    e.RechnungCent = a.ZahlIn(z, 3);
    e.ZahlungCent = a.ZahlIn(z, 4);
    e.Ergebnis = static_cast<Urteil>(a.ZahlIn(z, 6));
    e.DifferenzCent = a.ZahlIn(z, 7);
    // PostgreSQL's text form of a boolean is "t" or "f".
    e.Abgelehnt = a.TextIn(z, 8) == QLatin1String("t");
    e.DauerMs = a.ZahlIn(z, 9);
    e.Art = static_cast<Legeart>(a.ZahlIn(z, 10));
    if (!EntpackeStueckzahlen(a.BytesIn(z, 5), e.Gelegt) ||
        !EntpackeStueckzahlen(a.BytesIn(z, 11), e.Wenigste) || !IstStimmig(e))
        return std::nullopt;
    return e;
}

} // namespace

bool JedeUebungVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender,
                   const std::function<bool(const Uebungseintrag&)>& nimm, QString* fehler) {
    const auto scheitere = [&](const QString& grund) {
        if (fehler)
            *fehler = grund;
        return false;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    // Page by page after the last one read, so that a long record never sits in memory whole.
    constexpr int Seite = 5000;
    // The smallest time and the all-zero UUID sort before real exercises, so the first page begins
    // at the oldest one.
    qint64 nachZeit = std::numeric_limits<qint64>::min();
    QString nachKennung = QStringLiteral("00000000-0000-0000-0000-000000000000");
    for (;;) {
        // Time and identifier are compared as a pair, in the same order as ORDER BY. If a page
        // ends amid several exercises of the same millisecond, the next one goes on with the rest
        // of them; by time alone they would be skipped. Unlike an OFFSET, this start does not
        // shift when rows are added meanwhile.
        const PgAntwort a = lehrkraft.Fuehre(
            "SELECT u.kennung, u.zeit_ms, u.level, u.rechnung_cent, u.zahlung_cent, u.gelegt,"
            " u.urteil, u.differenz_cent, u.abgelehnt, u.dauer_ms, u.legeart, u.wenigste"
            " FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id = u.lernende_id"
            " JOIN tamblo.klassen k ON k.id = l.klasse_id"
            " WHERE k.name = $1 AND l.name = $2 AND (u.zeit_ms, u.kennung) > ($3, $4::uuid)"
            " ORDER BY u.zeit_ms, u.kennung LIMIT $5",
            TPgWerte().Text(klasse).Text(lernender).Zahl(nachZeit).Text(nachKennung).Zahl(Seite));
        if (!a.Gut)
            return scheitere(a.Fehler);
        for (std::size_t z = 0; z < a.Zeilen.size(); ++z) {
            // One unusable row ends the whole reading; the exercises before it have already gone
            // to `nimm`.
            const std::optional<Uebungseintrag> e = eintragAus(a, z, lernender);
            if (!e)
                //: An exercise read from the school's server lacks a part.
                return scheitere(QCoreApplication::translate(
                    "Klassenabfrage", "Eine Übung auf dem Server ist unvollständig."));

            if (!nimm(*e)) {
                // An empty reason tells the caller that its own function stopped the reading, not
                // the server.
                if (fehler)
                    fehler->clear();
                return false;
            }
        }
        // A short page is the last: 12000 exercises come as 5000, 5000 and 2000. With exactly
        // 5000, a second query returns no rows and ends the loop here. Past this point the page is
        // full, so it has a last row to go on from.
        if (a.Zeilen.size() < std::size_t(Seite))
            return true;
        nachZeit = a.ZahlIn(a.Zeilen.size() - 1, 1);
        nachKennung = a.TextIn(a.Zeilen.size() - 1, 0);
    }
}

std::optional<int> ImportiereKlassenliste(TPgVerbindung& lehrkraft,
                                          const std::vector<Klassenmitglied>& mitglieder,
                                          QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<int> {
        // After a failed statement PostgreSQL refuses further ones until the transaction ends, so
        // without this the connection would be of no use to the next call.
        lehrkraft.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    PgAntwort a = lehrkraft.Fuehre("BEGIN");
    if (!a.Gut)
        return scheitere(a.Fehler);
    int neu = 0;
    for (const Klassenmitglied& m : mitglieder) {
        a = lehrkraft.Fuehre(
            "INSERT INTO tamblo.klassen (name) VALUES ($1) ON CONFLICT (name) DO NOTHING",
            TPgWerte().Text(m.Klasse));
        if (!a.Gut)
            return scheitere(a.Fehler);
        // The class was inserted or found just before, so the SELECT has its id to give.
        a = lehrkraft.Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $2 FROM"
                             " tamblo.klassen WHERE name = $1 ON CONFLICT DO NOTHING",
                             TPgWerte().Text(m.Klasse).Text(m.Name));
        if (!a.Gut)
            return scheitere(a.Fehler);
        // A learner already there affects 0 rows. Anna, Ben and Anna again for a new class 4a add
        // 1 + 1 + 0 = 2; new classes are not counted.
        neu += a.Betroffen;
    }
    a = lehrkraft.Fuehre("COMMIT");
    if (!a.Gut)
        return scheitere(a.Fehler);
    return neu;
}
