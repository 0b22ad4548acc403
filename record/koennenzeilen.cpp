/*
 * Reads and writes learners' skill estimates and choices through statements prepared once in the
 * constructor. Callers check Bereit first; after that each method binds its values, runs its
 * statement through fuehreAus and reports failure by nullopt or false, with the reason in FFehler.
 * Reading by name goes through Kennung to the read by id and then adds the class's choice where
 * the learner has none. AllesNachrechnen rebuilds the estimates from the stored exercises and
 * writes them with the same Schreibe. No method begins or commits a transaction, so the steps of a
 * write belong together only within the caller's.
 */
#include "koennenzeilen.h"

#include "stueckzahlblob.h"

#include <QVariant>

#include <map>

TKoennenZeilen::TKoennenZeilen(const QSqlDatabase& db)
    : FDb(db), FKennung(db), FKoennen(db), FKopf(db), FZeile(db), FZaehlt(db), FNeu(db),
      FWahlGezielt(db), FWahlVorlesen(db), FKlassenwahl(db) {
    // The positions of the question marks and of the selected columns are relied on by number in
    // the methods below, so a change here needs the same change there. The insert into koennen
    // doubles as an update: a second row for the same learner and skill replaces the values of the
    // first.
    const std::pair<QSqlQuery*, const char*> anweisungen[] = {
        {&FKennung, "SELECT id FROM lernende WHERE name = ?"},
        {&FKoennen, "SELECT faehigkeit, schaetzung, richtig, falsch, abstand, faellig FROM "
                    "koennen WHERE lernende_id = ?"},
        {&FKopf, "SELECT gezaehlt, gezielt, vorlesen FROM lernende WHERE id = ?"},
        {&FZeile, "INSERT INTO koennen (lernende_id, faehigkeit, schaetzung, richtig, falsch, "
                  "abstand, faellig) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (lernende_id, "
                  "faehigkeit) DO UPDATE SET schaetzung = excluded.schaetzung, richtig = "
                  "excluded.richtig, falsch = excluded.falsch, abstand = excluded.abstand, "
                  "faellig = excluded.faellig"},
        {&FZaehlt, "UPDATE lernende SET gezaehlt = ? WHERE id = ?"},
        {&FNeu, "INSERT INTO lernende (name) VALUES (?) ON CONFLICT DO NOTHING"},
        {&FWahlGezielt, "UPDATE lernende SET gezielt = ? WHERE name = ?"},
        {&FWahlVorlesen, "UPDATE lernende SET vorlesen = ? WHERE name = ?"},
        // On if the teacher chose it for any class of the room with the learner on its list.
        {&FKlassenwahl, "SELECT max(w.gezielt) FROM klassenliste l JOIN klassenwahl w ON "
                        "w.klasse = l.klasse WHERE l.name = ?"},
    };
    // Prepares all of them even after a failure, but keeps the first error, which is the one
    // Bereit and Fehler report.
    for (const auto& [q, sql] : anweisungen) {
        q->setForwardOnly(true);
        if (!q->prepare(QString::fromUtf8(sql)) && !FFehler.isValid())
            FFehler = q->lastError();
    }
}

bool TKoennenZeilen::fuehreAus(QSqlQuery& q) {
    if (q.exec())
        return true;
    FFehler = q.lastError();
    return false;
}

// Three answers: nullopt when the query failed, 0 for a name without a row, else the id. Callers
// have to tell the first two apart, since an unknown learner is no fault.
std::optional<qint64> TKoennenZeilen::Kennung(const QString& name) {
    FKennung.bindValue(0, name);
    if (!fuehreAus(FKennung))
        return std::nullopt;
    const qint64 id = FKennung.next() ? FKennung.value(0).toLongLong() : 0;
    // Ends the read now; a statement left on its row would keep SQLite's read lock on the file
    // until it is run again or destroyed.
    FKennung.finish();
    return id;
}

std::optional<Lernziel> TKoennenZeilen::Lies(qint64 lernender) {
    Lernziel z;
    FKopf.bindValue(0, lernender);
    if (!fuehreAus(FKopf))
        return std::nullopt;
    if (FKopf.next()) {
        z.Koennen.Uebungen = FKopf.value(0).toLongLong();
        // NULL means nobody chose and leaves the optional empty; 0 is a deliberate "off". Reading
        // the column straight as a number would turn both into "off".
        if (!FKopf.value(1).isNull())
            z.Gezielt = FKopf.value(1).toInt() != 0;
        if (!FKopf.value(2).isNull())
            z.Vorlesen = FKopf.value(2).toInt() != 0;
    }
    FKopf.finish();
    FKoennen.bindValue(0, lernender);
    if (!fuehreAus(FKoennen))
        return std::nullopt;
    while (FKoennen.next()) {
        Faehigkeit f;
        // A key of a later program's skill is not one of ours: left out.
        if (!AusSchluessel(FKoennen.value(0).toString().toStdString(), f))
            continue;
        Koennen& k = z.Koennen[f];
        k.Wahrscheinlichkeit = FKoennen.value(1).toDouble();
        k.Richtig = FKoennen.value(2).toInt();
        k.Falsch = FKoennen.value(3).toInt();
        k.Abstand = FKoennen.value(4).toInt();
        k.Faellig = FKoennen.value(5).toLongLong();
    }
    FKoennen.finish();
    return z;
}

std::optional<Lernziel> TKoennenZeilen::Lies(const QString& name) {
    const std::optional<qint64> id = Kennung(name);
    if (!id)
        return std::nullopt;
    // An unknown name starts from an empty aim but still goes on to the class's choice, as a
    // teacher may have listed a learner who has not practised yet.
    std::optional<Lernziel> z = *id ? Lies(*id) : Lernziel{};
    // Asks whether a choice exists, not whether it is on: a learner's own "off" stands against the
    // teacher's "on".
    if (!z || z->Gezielt)
        return z;
    FKlassenwahl.bindValue(0, name);
    if (!fuehreAus(FKlassenwahl))
        return std::nullopt;
    // max without GROUP BY gives one row even when no class matches, with NULL in it, so the null
    // check is what detects "no choice". With classes at 0 and 1 it gives 1, with only 0 it gives
    // "off".
    if (FKlassenwahl.next() && !FKlassenwahl.value(0).isNull())
        z->Gezielt = FKlassenwahl.value(0).toInt() != 0;
    FKlassenwahl.finish();
    return z;
}

// Writes one row per practised skill and the count of exercises last. It stops at the first
// failure, with the rows before it already executed; undoing them is up to the caller's
// transaction.
bool TKoennenZeilen::Schreibe(qint64 lernender, const Koennensstand& stand) {
    for (Faehigkeit f : AlleFaehigkeiten) {
        const Koennen& k = stand[f];
        if (k == Koennen{})
            continue; // never answered: the start of the estimate, no row needed
        int i = 0;
        FZeile.bindValue(i++, lernender);
        FZeile.bindValue(i++, QString::fromLatin1(Schluessel(f)));
        FZeile.bindValue(i++, k.Wahrscheinlichkeit);
        FZeile.bindValue(i++, k.Richtig);
        FZeile.bindValue(i++, k.Falsch);
        FZeile.bindValue(i++, k.Abstand);
        FZeile.bindValue(i++, k.Faellig);
        if (!fuehreAus(FZeile))
            return false;
    }
    FZaehlt.bindValue(0, stand.Uebungen);
    FZaehlt.bindValue(1, lernender);
    return fuehreAus(FZaehlt);
}

bool TKoennenZeilen::Setze(const QString& name, Wahl wahl, std::optional<bool> an) {
    // First makes sure that the learner has a row, because the update below would match nothing
    // for a new name and still succeed. An existing row is left as it is.
    FNeu.bindValue(0, name);
    if (!fuehreAus(FNeu))
        return false;
    QSqlQuery& q = wahl == Wahl::Gezielt ? FWahlGezielt : FWahlVorlesen;
    // The typed but empty QVariant is bound as NULL, which Lies reads back as "nobody chose"; true
    // becomes 1 and false 0.
    q.bindValue(0, an ? QVariant(*an ? 1 : 0) : QVariant(QMetaType::fromType<int>()));
    q.bindValue(1, name);
    return fuehreAus(q);
}

// Counts in memory first and writes only when all exercises were read. The sort by time within a
// learner matters, as each exercise is counted onto the stand left by the one before; the id
// settles equal times.
bool TKoennenZeilen::AllesNachrechnen() {
    QSqlQuery q(FDb);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT lernende_id, rechnung_cent, zahlung_cent, gelegt FROM uebungen WHERE "
            "abgelehnt = 0 AND wiederholung = 0 ORDER BY lernende_id, zeit_ms, id")) ||
        !fuehreAus(q)) {
        // When prepare failed, fuehreAus never ran and recorded nothing, so the error is fetched
        // from the query here.
        if (!FFehler.isValid())
            FFehler = q.lastError();
        return false;
    }
    std::map<qint64, Koennensstand> staende;
    while (q.next()) {
        Stueckzahlen gelegt{};
        // A blob this program did not write counts as nothing laid.
        EntpackeStueckzahlen(q.value(3).toByteArray(), gelegt);
        Zaehle(staende[q.value(0).toLongLong()], q.value(1).toLongLong(), q.value(2).toLongLong(),
               gelegt);
    }
    // next returns false at the end and on a fault alike. Without this check a read broken off
    // halfway would be written as the full estimate.
    if (q.lastError().isValid()) {
        FFehler = q.lastError();
        return false;
    }
    for (const auto& [lernender, stand] : staende)
        if (!Schreibe(lernender, stand))
            return false;
    return true;
}
