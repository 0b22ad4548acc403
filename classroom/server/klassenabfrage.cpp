/*
 * Reads and deletes learners' records over the teacher's PostgreSQL connection and turns result
 * rows into the header's structs. Each function that talks to the server calls Verbinde before its
 * first query, or leaves that to the one it hands over to. JedeUebungVonAllen and LoescheLernende
 * open and end a transaction of their own, so neither may be called while one is already open on
 * the same connection. JedeUebungVon is the case of a list of one, and LoescheLernende takes its
 * count from UebungenVon. Lists of classes and learners are sorted here, not in SQL.
 */
#include "klassenabfrage.h"

#include "stueckzahlblob.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The date as a bound value: NULL for an invalid one, every day.
TPgWerte& tag(TPgWerte& w, QDate d) {
    // A NULL still takes its place in the list, so $2 and $3 keep their numbers whether or not a
    // date is given.
    return d.isValid() ? w.Text(d.toString(Qt::ISODate)) : w.Null();
}

} // namespace

std::optional<QStringList> MeineKlassen(TPgVerbindung& lehrkraft, QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    const PgAntwort a = lehrkraft.Fuehre("SELECT name FROM tamblo.klassen");
    if (!a.Gut) {
        if (fehler)
            *fehler = a.Fehler;
        return std::nullopt;
    }
    QStringList klassen;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
        klassen << a.TextIn(z, 0);
    // Sorted here because the database's collation need not be that of the user's locale.
    const QCollator ordnung = NamenOrdnung();
    std::stable_sort(klassen.begin(), klassen.end(),
                     [&](const QString& x, const QString& y) { return ordnung.compare(x, y) < 0; });
    return klassen;
}

std::optional<std::vector<Klassenzeile>> Klassentabelle(TPgVerbindung& lehrkraft,
                                                        const QStringList& klassen, QDate erster,
                                                        QDate letzter, QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    // The order of these calls gives the parameter numbers: the classes are $1, `erster` is $2,
    // `letzter` is $3.
    TPgWerte werte;
    werte.Texte(klassen);
    tag(werte, erster);
    tag(werte, letzter);
    // The date limits stand in the join's ON: in WHERE they would drop a learner who has other
    // days but none in the span, while here she stays, with coalesce turning her sums into 0. The
    // subselect for the last exercise ignores the span, so somebody idle this week still shows
    // when she last practised. Grouping by l.id keeps learners of the same name apart.
    const PgAntwort a = lehrkraft.Fuehre(
        "SELECT k.name, l.name, coalesce(sum(t.beurteilt), 0), coalesce(sum(t.richtig), 0),"
        " coalesce(sum(t.richtig_wenigste), 0),"
        " coalesce(sum(t.zu_viel_1 + t.zu_viel_10 + t.zu_viel_100), 0),"
        " coalesce(sum(t.zu_wenig_1 + t.zu_wenig_10 + t.zu_wenig_100), 0),"
        " coalesce(sum(t.dauer_ms), 0), coalesce(sum(t.unstimmig), 0),"
        " (SELECT max(x.zuletzt_ms) FROM tamblo.tage x WHERE x.lernende_id = l.id)"
        " FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id = l.klasse_id"
        " LEFT JOIN tamblo.tage t ON t.lernende_id = l.id"
        "  AND ($2::date IS NULL OR t.tag >= $2::date) AND ($3::date IS NULL OR t.tag <= $3::date)"
        " WHERE k.name = ANY ($1::text[]) GROUP BY k.name, l.id, l.name",
        werte);
    if (!a.Gut) {
        if (fehler)
            *fehler = a.Fehler;
        return std::nullopt;
    }
    std::vector<Klassenzeile> zeilen;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z) {
        Klassenzeile k;
        k.Klasse = a.TextIn(z, 0);
        k.Name = a.TextIn(z, 1);
        k.Beurteilt = a.ZahlIn(z, 2);
        k.Richtig = a.ZahlIn(z, 3);
        k.RichtigWenigste = a.ZahlIn(z, 4);
        k.ZuViel = a.ZahlIn(z, 5);
        k.ZuWenig = a.ZahlIn(z, 6);
        k.DauerSummeMs = a.ZahlIn(z, 7);
        k.Unstimmig = a.ZahlIn(z, 8);
        // max over no rows is NULL, so the field is tested before it is read; ZuletztMs then stays
        // empty, which stands for never.
        if (a.Zeilen[z][9])
            k.ZuletztMs = a.ZahlIn(z, 9);
        zeilen.push_back(k);
    }
    const QCollator ordnung = NamenOrdnung();
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const Klassenzeile& x, const Klassenzeile& y) {
                         // The name decides only when the classes compare equal: Zoe of 4a comes
                         // before Anna of 4b.
                         const int k = ordnung.compare(x.Klasse, y.Klasse);
                         return k != 0 ? k < 0 : ordnung.compare(x.Name, y.Name) < 0;
                     });
    return zeilen;
}

namespace {

// Builds an entry from one row of the SELECT in JedeUebungVonAllen. The indices follow that column
// list, so a column moved there must be moved here too; column 12, the learner's position, is read
// by the caller. nullopt marks a row that cannot be used.
std::optional<Uebungseintrag> eintragAus(const TPgZeile& z, const QString& lernender) {
    Uebungseintrag e;
    e.Kennung = QUuid::fromString(QLatin1StringView(z.Roh(0)));
    e.Lernender = lernender;
    e.ZeitMs = z.Zahl(1);
    e.Level = int(z.Zahl(2));
    e.RechnungCent = z.Zahl(3);
    e.ZahlungCent = z.Zahl(4);
    const qint64 urteil = z.Zahl(6);
    const qint64 art = z.Zahl(10);
    // Tested on the raw numbers before the casts, so that a 3 in the table rejects the row instead
    // of becoming an enum value outside 0 to 2.
    if (urteil < 0 || urteil > 2 || art < 0 || art > 2)
        return std::nullopt;
    e.Ergebnis = static_cast<Urteil>(urteil);
    e.DifferenzCent = z.Zahl(7);
    // PostgreSQL writes a boolean as "t" or "f" in its text form.
    e.Abgelehnt = z.Roh(8) == "t";
    e.DauerMs = z.Zahl(9);
    e.Art = static_cast<Legeart>(art);
    e.Wiederholung = z.Roh(13) == "t";
    // Evaluated from left to right: IstStimmig judges the entry only once both piece counts are
    // unpacked into it.
    if (!EntpackeStueckzahlen(z.Bytes(5), e.Gelegt) ||
        !EntpackeStueckzahlen(z.Bytes(11), e.Wenigste) || !IstStimmig(e))
        return std::nullopt;
    return e;
}

} // namespace

// Works in three steps inside one read-only transaction: settings, names to ids, then the
// exercises. `nimm` runs while rows are still arriving on `lehrkraft`, and a PostgreSQL connection
// handles one query at a time, so `nimm` must not start another on it.
bool JedeUebungVonAllen(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                        const std::function<bool(std::size_t, const Uebungseintrag&)>& nimm,
                        qint64* uebersprungen, QString* fehler) {
    // After a failed statement PostgreSQL refuses all further ones until the transaction ends, so
    // the ROLLBACK is what makes the connection usable for the next call.
    const auto scheitere = [&](const QString& grund) {
        lehrkraft.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = grund;
        return false;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    QStringList klassen, namen;
    for (const Klassenmitglied& m : lernende) {
        klassen << m.Klasse;
        namen << m.Name;
    }
    // A class is sorted at once in memory rather than on disk.
    for (const char* sql : {"BEGIN READ ONLY", "SET LOCAL work_mem = '64MB'"}) {
        // SET LOCAL lasts only until the transaction ends, so BEGIN has to come first, and the
        // larger work_mem is gone again after COMMIT or ROLLBACK.
        const PgAntwort a = lehrkraft.Fuehre(sql);
        if (!a.Gut)
            return scheitere(a.Fehler);
    }
    // The learners' ids first, in the list's order: then the exercises of all of them are read
    // in one pass over the table, not in one pass for each learner.
    const PgAntwort ids = lehrkraft.Fuehre(
        "SELECT w.nr, l.id FROM unnest($1::text[], $2::text[]) WITH ORDINALITY AS w (klasse,"
        " name, nr) JOIN tamblo.klassen k ON k.name = w.klasse JOIN tamblo.lernende l"
        " ON l.klasse_id = k.id AND l.name = w.name ORDER BY w.nr",
        TPgWerte().Texte(klassen).Texte(namen));
    if (!ids.Gut)
        return scheitere(ids.Fehler);
    QStringList liste;
    std::vector<std::size_t> stelle; // the learner's index in `lernende`, by position in the ids
    for (std::size_t z = 0; z < ids.Zeilen.size(); ++z) {
        // WITH ORDINALITY counts from 1, the vector from 0. A learner the join does not find has
        // no row, so positions and indices can drift apart: with the second of three missing,
        // `stelle` is {0, 2}.
        stelle.push_back(std::size_t(ids.ZahlIn(z, 0) - 1));
        liste << ids.TextIn(z, 1);
    }
    // Row by row as the server sends them: a long record never sits in memory whole.
    bool genommen = true;
    // array_position turns the id back into its place in $1, which keeps the list's order;
    // `kennung` settles ties within one millisecond. For a learner listed twice it gives the first
    // place, so her exercises come once, under the first index.
    const PgAntwort a = lehrkraft.JedeZeile(
        "SELECT u.kennung, u.zeit_ms, u.level, u.rechnung_cent, u.zahlung_cent, u.gelegt,"
        " u.urteil, u.differenz_cent, u.abgelehnt, u.dauer_ms, u.legeart, u.wenigste,"
        " array_position($1::bigint[], u.lernende_id) AS nr, u.wiederholung"
        " FROM tamblo.uebungen u"
        " WHERE u.lernende_id = ANY ($1::bigint[]) ORDER BY nr, u.zeit_ms, u.kennung",
        TPgWerte().Texte(liste), [&](const TPgZeile& z) {
            // With `stelle` {0, 2}, an nr of 2 gives p = 1 and i = 2, the third learner. A
            // position out of range becomes lernende.size(), which yields no entry instead of a
            // read past the end.
            const std::size_t p = std::size_t(z.Zahl(12) - 1);
            const std::size_t i = p < stelle.size() ? stelle[p] : lernende.size();
            const std::optional<Uebungseintrag> e =
                i < lernende.size() ? eintragAus(z, lernende[i].Name) : std::nullopt;
            if (!e) {
                // A row of an old version or written by hand: its readers go on without it.
                if (uebersprungen)
                    ++*uebersprungen;
                return true;
            }
            // Kept outside the lambda so that the code after the query can tell a stop asked for
            // by `nimm` from a full read.
            genommen = nimm(i, *e);
            return genommen;
        });
    if (!a.Gut)
        return scheitere(a.Fehler);
    // Nothing was written, so the answer to COMMIT decides nothing; it ends the transaction, also
    // when `nimm` stopped early.
    lehrkraft.Fuehre("COMMIT");
    // The caller's string may still hold an older reason; emptied, it tells a stop by `nimm` from
    // a server error.
    if (!genommen && fehler)
        fehler->clear();
    return genommen;
}

bool JedeUebungVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender,
                   const std::function<bool(const Uebungseintrag&)>& nimm, qint64* uebersprungen,
                   QString* fehler) {
    return JedeUebungVonAllen(
        lehrkraft, {{klasse, lernender}},
        [&](std::size_t, const Uebungseintrag& e) { return nimm(e); }, uebersprungen, fehler);
}

qint64 UebungenVon(TPgVerbindung& lehrkraft, const QString& klasse, const QString& lernender) {
    if (!lehrkraft.Verbinde())
        return -1;
    // count(u.kennung) skips the NULL that the LEFT JOIN gives a learner without exercises, so she
    // counts 0. An aggregate without GROUP BY returns one row even when nothing matches, so an
    // unknown learner gives 0 as well, not -1.
    const PgAntwort a = lehrkraft.Fuehre(
        "SELECT count(u.kennung) FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id ="
        " l.klasse_id LEFT JOIN tamblo.uebungen u ON u.lernende_id = l.id"
        " WHERE k.name = $1 AND l.name = $2",
        TPgWerte().Text(klasse).Text(lernender));
    return a.Gut && a.Zeilen.size() == 1 ? a.ZahlIn(0, 0) : -1;
}

std::optional<qint64> LoescheLernende(TPgVerbindung& lehrkraft, const QString& klasse,
                                      const QString& lernender, QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<qint64> {
        lehrkraft.Fuehre("ROLLBACK");
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (!lehrkraft.Verbinde())
        return scheitere(lehrkraft.LetzterFehler());
    const PgAntwort anfang = lehrkraft.Fuehre("BEGIN");
    if (!anfang.Gut)
        return scheitere(anfang.Fehler);
    // Counted before the DELETE, since afterwards nothing would be left to count.
    const qint64 uebungen = UebungenVon(lehrkraft, klasse, lernender);
    if (uebungen < 0)
        return scheitere(lehrkraft.LetzterFehler());
    const PgAntwort weg = lehrkraft.Fuehre(
        "DELETE FROM tamblo.lernende l USING tamblo.klassen k WHERE k.id = l.klasse_id"
        " AND k.name = $1 AND l.name = $2",
        TPgWerte().Text(klasse).Text(lernender));
    if (!weg.Gut)
        return scheitere(weg.Fehler);
    // This is where a learner who is not there is noticed, as the count above is 0 for her too.
    // Any number of rows but one is rolled back.
    if (weg.Betroffen != 1)
        //: %1 is the learner's name, %2 the class ("4a").
        return scheitere(
            QCoreApplication::translate("Klassenabfrage", "%1 steht nicht (mehr) in der Klasse %2.")
                .arg(lernender, klasse));
    // The deletion lasts only once COMMIT succeeds, so the number is not returned before that.
    const PgAntwort ende = lehrkraft.Fuehre("COMMIT");
    if (!ende.Gut)
        return scheitere(ende.Fehler);
    return uebungen;
}

std::optional<std::vector<Abweisungszeile>> AbweisungenMeinerKlassen(TPgVerbindung& lehrkraft,
                                                                     QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    const PgAntwort a = lehrkraft.Fuehre(
        "SELECT raum, rechner, grund, anzahl FROM tamblo.abweisungen_meiner_klassen()");
    if (!a.Gut) {
        if (fehler)
            *fehler = a.Fehler;
        return std::nullopt;
    }
    std::vector<Abweisungszeile> zeilen;
    // The braces fill Abweisungszeile by position: the SELECT's columns must stay in the order of
    // its fields.
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
        zeilen.push_back({a.TextIn(z, 0), a.TextIn(z, 1), a.TextIn(z, 2), a.ZahlIn(z, 3)});
    return zeilen;
}
