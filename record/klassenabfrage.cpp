/*
 * Reads one class's exercise figures per learner, and adds a class list to the same tables within
 * one transaction. Both functions ask the passed connection to connect first and report a failure
 * as nullopt, with the reason in `fehler` when that pointer is set. The table is counted by a
 * single SQL statement and sorted here by name; the import commits after the last member or rolls
 * back at the first failing statement.
 */
#include "klassenabfrage.h"

#include <algorithm>

std::optional<std::vector<Klassenzeile>> Klassentabelle(TPgVerbindung& lehrkraft,
                                                        const QString& klasse, qint64 vonMs,
                                                        qint64 bisMs, QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    // The span sits in the condition of the LEFT JOIN, not in WHERE, so a learner without
    // exercises in [vonMs, bisMs) still gets a row of zeros. The subquery for the latest exercise
    // ignores the span.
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
        // Null when the learner has no exercise at all; ZuletztMs then keeps its default.
        if (a.Zeilen[z][7])
            k.ZuletztMs = a.ZahlIn(z, 7);
        zeilen.push_back(k);
    }
    const QCollator ordnung = NamenOrdnung();
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const Klassenzeile& x, const Klassenzeile& y) {
                         return ordnung.compare(x.Name, y.Name) < 0;
                     });
    return zeilen;
}

std::optional<int> ImportiereKlassenliste(TPgVerbindung& lehrkraft,
                                          const std::vector<Klassenmitglied>& mitglieder,
                                          QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<int> {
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
        // Members of one class repeat its name; after the first insert the others hit the conflict
        // and pass without an error.
        a = lehrkraft.Fuehre(
            "INSERT INTO tamblo.klassen (name) VALUES ($1) ON CONFLICT (name) DO NOTHING",
            TPgWerte().Text(m.Klasse));
        if (!a.Gut)
            return scheitere(a.Fehler);
        a = lehrkraft.Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $2 FROM"
                             " tamblo.klassen WHERE name = $1 ON CONFLICT DO NOTHING",
                             TPgWerte().Text(m.Klasse).Text(m.Name));
        if (!a.Gut)
            return scheitere(a.Fehler);
        // Counts learners only, not classes. A row skipped by ON CONFLICT adds 0: three members,
        // one of them skipped, give 2.
        neu += a.Betroffen;
    }
    a = lehrkraft.Fuehre("COMMIT");
    if (!a.Gut)
        return scheitere(a.Fehler);
    return neu;
}
