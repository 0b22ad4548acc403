/*
 * Answers questions about a learner's stored exercises by read-only queries: key figures for a
 * span, the latest mistakes, the aim, the exercises for a skill, and a walk through all of them.
 * Most methods hand gelesen an empty value and a lambda that runs the query, while JedeUebung asks
 * bereit itself; both ways, a failed query ends in nullopt or false. Spans are half open, from
 * included and to excluded. Zahlen picks its source by ganzeTage: spans of whole local days use
 * the daily sums, others the single exercises.
 */
#include "lernstandabfrage.h"

#include "koennenzeilen.h"

#include "stueckzahlblob.h"
#include "uebungszeile.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <utility>

namespace {

// One learner's span; the values are bound as name, from, to.
const QString Spanne = QStringLiteral(" FROM uebungen WHERE lernende_id = (SELECT id FROM lernende "
                                      "WHERE name = ?) AND zeit_ms >= ? AND zeit_ms < ?");

// One learner's rows per local day and level in [from, to), dates as YYYY-MM-DD.
const QString TageDerSpanne =
    QStringLiteral("(SELECT * FROM tage WHERE lernende_id = (SELECT id FROM lernende WHERE name = "
                   "?) AND tag >= ? AND tag < ?)");

// One learner's exercises in [from, to) in milliseconds, each counted as the
// rows per day count it.
const QString UebungenDerSpanne =
    QStringLiteral("(SELECT * FROM uebungen_je_tag WHERE lernende_id = (SELECT id FROM lernende "
                   "WHERE name = ?) AND zeit_ms >= ? AND zeit_ms < ?)");

// The span as local dates [first, after the last) when it begins and ends at a
// local midnight or is open at that end; nullopt for any other span.
std::optional<std::pair<QString, QString>> ganzeTage(Zeitspanne s) {
    // Gives the date only if the time is exactly the first moment of that local day; one
    // millisecond later gives nullopt. Comparing with startOfDay also holds on days whose clock
    // change skips midnight. Years outside 1000 to 9999 are refused, as their text would not sort
    // by time.
    const auto tag = [](qint64 ms) -> std::optional<QString> {
        const QDate d = QDateTime::fromMSecsSinceEpoch(ms).date();
        if (!d.isValid() || d.year() < 1000 || d.year() > 9999 ||
            d.startOfDay().toMSecsSinceEpoch() != ms)
            return std::nullopt;
        return d.toString(Qt::ISODate);
    };
    // ISO dates of four-digit years sort as text as they sort in time. A
    // time out of SQLite's reach counts on the day "0000-00-00".
    const std::optional<QString> von = s.VonMs == std::numeric_limits<qint64>::min()
                                           ? std::optional<QString>(QStringLiteral("0000-00-00"))
                                           : tag(s.VonMs);
    // The end is excluded, so a week from Monday to Sunday ends with the date of the next Monday,
    // matching "tag < ?" in the query. The open end uses a text that sorts after any real date.
    const std::optional<QString> bis = s.BisMs == std::numeric_limits<qint64>::max()
                                           ? std::optional<QString>(QStringLiteral("9999-99-99"))
                                           : tag(s.BisMs);
    // One end inside a day is enough to rule out the daily sums, since a day's row cannot be
    // split.
    if (!von || !bis)
        return std::nullopt;
    return std::pair{*von, *bis};
}

// Binds name, from and to, in this order, to the prepared `sql`.
bool bereiteSpanne(QSqlQuery& q, const QString& sql, const QString& lernender, const QVariant& von,
                   const QVariant& bis) {
    // Binding comes after prepare, because preparing a statement discards earlier bindings. Only
    // places 0 to 2 are filled; a query with a further question mark binds it itself, as
    // LetzteFehler does.
    if (!q.prepare(sql))
        return false;
    q.bindValue(0, TLernstandDatei::Name(lernender));
    q.bindValue(1, von);
    q.bindValue(2, bis);
    return true;
}

// For sources compared by zeit_ms; the variant above, given two ISO dates, serves those compared
// by tag.
bool bereiteSpanne(QSqlQuery& q, const QString& sql, const QString& lernender, Zeitspanne s) {
    return bereiteSpanne(q, sql, lernender, s.VonMs, s.BisMs);
}

QDate datum(const QVariant& v) {
    // Text that is no real date, such as the day "0000-00-00", gives an invalid QDate and not an
    // error.
    return QDate::fromString(v.toString(), Qt::ISODate);
}

} // namespace

// Both days are included, so the end is the start of the day after the last: the same day given
// twice spans that one day, be it 23, 24 or 25 hours long.
Zeitspanne Zeitspanne::LokaleTage(QDate erster, QDate letzter) {
    return {erster.startOfDay().toMSecsSinceEpoch(),
            letzter.addDays(1).startOfDay().toMSecsSinceEpoch()};
}

qint64 MittlereDauerMs(qint64 summeMs, qint64 anzahl) {
    // Adding half the count before dividing rounds to the nearest whole: 10 ms over 4 exercises
    // gives (10 + 2) / 4 = 3, and 9 ms gives 11 / 4 = 2. No exercises give 0 instead of a division
    // by zero.
    return anzahl > 0 ? (summeMs + anzahl / 2) / anzahl : 0;
}

qint64 Kennzahlen::MittlereDauerMs() const {
    // The leading colons are needed: inside the member its own name hides the free function of the
    // same name.
    return ::MittlereDauerMs(DauerSummeMs, Beurteilt);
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
    return gelesen<QStringList>(QStringList(), [&]() -> std::optional<QStringList> {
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
    });
}

// Runs three queries over one source: the counts per day, the shares per section and level, and
// the totals. Any of them failing to run gives nullopt for the whole, so no half-filled figures
// are handed out.
std::optional<Kennzahlen> TLernstandAbfrage::Zahlen(const QString& lernender, Zeitspanne spanne,
                                                    Raster raster) {
    return gelesen<Kennzahlen>(Kennzahlen(), [&]() -> std::optional<Kennzahlen> {
        const QSqlDatabase db = FDatei.Verbindung();
        // A span of whole local days is summed from the rows per day, any other
        // from its exercises, brought into the same shape.
        const std::optional<std::pair<QString, QString>> tage = ganzeTage(spanne);
        // Both sources take name, from and to in this order and offer the same column names, so
        // the three queries below can be written once for either.
        const QString quelle = tage ? TageDerSpanne : UebungenDerSpanne;
        // Starts each query with a new QSqlQuery on the connection, which also lets go of the
        // previous result. The bounds must be of the source's kind, dates for the daily sums and
        // milliseconds for the exercises, so the same condition chooses both.
        const auto bereite = [&](QSqlQuery& q, const QString& sql) {
            q = QSqlQuery(db);
            q.setForwardOnly(true);
            const bool gebunden = tage ? bereiteSpanne(q, sql, lernender, tage->first, tage->second)
                                       : bereiteSpanne(q, sql, lernender, spanne);
            return gebunden && q.exec();
        };
        Kennzahlen k;
        QSqlQuery q;

        // A day can have one row per level; grouping by tag alone adds them up. Too much and too
        // little are each the sum of three columns, which the last query keeps apart. Days without
        // a row do not appear in ProTag.
        if (!bereite(q,
                     QStringLiteral("SELECT tag, sum(richtig), sum(zu_viel_1 + zu_viel_10 + "
                                    "zu_viel_100), sum(zu_wenig_1 + zu_wenig_10 + zu_wenig_100), "
                                    "sum(abgelehnt) FROM ") +
                         quelle + QStringLiteral(" GROUP BY tag ORDER BY tag")))
            return std::nullopt;
        while (q.next()) {
            k.ProTag.push_back({datum(q.value(0)), q.value(1).toInt(), q.value(2).toInt(),
                                q.value(3).toInt(), q.value(4).toInt()});
        }

        // 'weekday 0' moves on to the next Sunday unless it is one; six days back is its Monday.
        const QString abschnitt = raster == Raster::Tag
                                      ? QStringLiteral("tag")
                                      : QStringLiteral("date(tag, 'weekday 0', '-6 days')");
        // Sections where nothing was judged, for example with declined exercises alone, are
        // dropped by HAVING, so each entry has a count above zero to divide by. The alias lets the
        // same GROUP BY serve days and weeks.
        if (!bereite(
                q, QStringLiteral("SELECT ") + abschnitt +
                       QStringLiteral(" AS abschnitt, level, sum(beurteilt), sum(richtig) FROM ") +
                       quelle +
                       QStringLiteral(" GROUP BY abschnitt, level HAVING sum(beurteilt) > 0 "
                                      "ORDER BY abschnitt, level")))
            return std::nullopt;
        while (q.next()) {
            k.ProLevel.push_back(
                {datum(q.value(0)), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
        }

        // Without GROUP BY there is one result row even for an empty span, but its sums are NULL;
        // coalesce turns them into 0. A missing row is therefore a failure and not an empty span.
        if (!bereite(
                q, QStringLiteral("SELECT coalesce(sum(beurteilt), 0), coalesce(sum(dauer_ms), 0), "
                                  "coalesce(sum(richtig), 0), coalesce(sum(richtig_wenigste), 0), "
                                  "coalesce(sum(zu_viel_1), 0), coalesce(sum(zu_viel_10), 0), "
                                  "coalesce(sum(zu_viel_100), 0), coalesce(sum(zu_wenig_1), 0), "
                                  "coalesce(sum(zu_wenig_10), 0), coalesce(sum(zu_wenig_100), 0) "
                                  "FROM ") +
                       quelle) ||
            !q.next())
            return std::nullopt;
        k.Beurteilt = q.value(0).toInt();
        k.DauerSummeMs = q.value(1).toLongLong();
        k.Richtig = q.value(2).toInt();
        k.RichtigMitWenigsten = q.value(3).toInt();
        // Columns 4 to 6 hold the too-much counts and 7 to 9 the too-little counts, each in the
        // order 1, 10, 100. So g = 1 reads columns 5 and 8, the two counts ending in _10.
        for (int g = 0; g < 3; ++g) {
            k.Fehler.ZuViel[g] = q.value(4 + g).toInt();
            k.Fehler.ZuWenig[g] = q.value(7 + g).toInt();
        }
        return k;
    });
}

// Asks Zahlen twice, for the span and for the one its Davor gives, with the same raster. Both must
// succeed: a comparison with one side unreadable would look like a span without exercises.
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
    return gelesen<std::vector<Uebungseintrag>>(
        std::vector<Uebungseintrag>(), [&]() -> std::optional<std::vector<Uebungseintrag>> {
            QSqlQuery q(FDatei.Verbindung());
            q.setForwardOnly(true);
            // A verdict other than 0 is a mistake, as Urteil::Richtig is 0. The sort by id after
            // the time keeps the choice stable when several exercises share a millisecond.
            if (!bereiteSpanne(
                    q,
                    UebungsSpalten() + Spanne +
                        QStringLiteral(" AND urteil <> 0 ORDER BY zeit_ms DESC, id DESC LIMIT ?"),
                    lernender, spanne))
                return std::nullopt;
            // The fourth question mark, after the three of the span. SQLite takes a negative LIMIT
            // as "no limit", so a negative count is raised to 0 and gives an empty list.
            q.bindValue(3, std::max(anzahl, 0));
            if (!q.exec())
                return std::nullopt;
            std::vector<Uebungseintrag> fehler;
            while (q.next()) {
                std::optional<Uebungseintrag> e = EintragAusZeile(q, lernender);
                // One row that cannot be turned into an entry fails the whole answer, so the
                // caller never gets a list with a silent gap.
                if (!e)
                    return std::nullopt;
                fehler.push_back(std::move(*e));
            }
            if (q.lastError().isValid())
                return std::nullopt;
            return fehler;
        });
}

std::optional<Lernziel> TLernstandAbfrage::LiesLernziel(const QString& lernender) {
    return gelesen<Lernziel>(Lernziel{}, [&]() -> std::optional<Lernziel> {
        TKoennenZeilen zeilen(FDatei.Verbindung());
        // The object prepares its writing statements too, so Bereit is false if any table or
        // column they name is absent, even though only Lies is used here.
        if (!zeilen.Bereit())
            return std::nullopt;
        return zeilen.Lies(TLernstandDatei::Name(lernender));
    });
}

// The database holds no skill for an exercise; it is worked out from the amounts and the pieces
// laid. So the query has no LIMIT, and the loop filters and stops by itself. Declined and repeated
// exercises are left out, the same rule as ZaehltInsKoennen.
std::optional<std::vector<Uebungseintrag>>
TLernstandAbfrage::GeuebteUebungen(const QString& lernender, Faehigkeit faehigkeit, int anzahl) {
    return gelesen<std::vector<Uebungseintrag>>(
        std::vector<Uebungseintrag>(), [&]() -> std::optional<std::vector<Uebungseintrag>> {
            QSqlQuery q(FDatei.Verbindung());
            q.setForwardOnly(true);
            // Newest first, through the index on learner and time, until enough are found.
            if (!q.prepare(
                    UebungsSpalten() +
                    QStringLiteral(" FROM uebungen WHERE lernende_id = (SELECT id FROM lernende "
                                   "WHERE name = ?) AND abgelehnt = 0 AND wiederholung = 0 "
                                   "ORDER BY zeit_ms DESC, id DESC")))
                return std::nullopt;
            q.bindValue(0, TLernstandDatei::Name(lernender));
            if (!q.exec())
                return std::nullopt;
            std::vector<Uebungseintrag> geuebt;
            // The size is tested before next, so no row is fetched beyond the last one needed, and
            // a count of 0 or less reads none. For a rarely practised skill the loop may run
            // through the learner's whole history.
            while (static_cast<int>(geuebt.size()) < anzahl && q.next()) {
                std::optional<Uebungseintrag> e = EintragAusZeile(q, lernender);
                if (!e)
                    return std::nullopt;
                // The union of two sets: an exercise belongs to the skill if the amounts ask for
                // it or if the pieces laid point to it as a source of error. One of the two is
                // enough.
                const Faehigkeiten f = Gefragt(e->RechnungCent, e->ZahlungCent) |
                                       Fehlerquellen(e->RechnungCent, e->ZahlungCent, e->Gelegt);
                if (f.test(Stelle(faehigkeit)))
                    geuebt.push_back(std::move(*e));
            }
            if (q.lastError().isValid())
                return std::nullopt;
            return geuebt;
        });
}

// Hands over a learner's exercises one at a time, oldest first, without gathering them in memory,
// declined and repeated ones included. An empty record is a success in which nimm is never called.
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
    if (!q.prepare(UebungsSpalten() +
                   QStringLiteral(" FROM uebungen WHERE lernende_id = (SELECT id FROM "
                                  "lernende WHERE name = ?) ORDER BY zeit_ms, id")))
        return false;
    q.bindValue(0, TLernstandDatei::Name(lernender));
    if (!q.exec())
        return false;
    while (q.next()) {
        std::optional<Uebungseintrag> e = EintragAusZeile(q, lernender);
        // False comes back for an unreadable row as well as when nimm asks to stop, so a caller
        // that stops on purpose has to remember that itself. Entries handed over before stay
        // handed over.
        if (!e || !nimm(*e))
            return false;
    }
    // The loop also ends when fetching a row fails; true is returned only if the last row was
    // really reached.
    return !q.lastError().isValid();
}
