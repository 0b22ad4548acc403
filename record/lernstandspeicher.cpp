/*
 * Writes checked exercises and learners' choices to the SQLite record through statements prepared
 * once on the open connection. Storing runs from SpeichereAlle through Oeffne and bereite to one
 * transaction, in which schreibe adds the learner, the exercise, its outbox row and its share of
 * the estimate. Reading a Lernziel, keeping a choice and deleting a learner open the file the same
 * way, but bracket their own work. A filled FUebung marks the connection as ready, so scheitere
 * must empty it along with the other statements.
 */
#include "lernstandspeicher.h"

#include "koennenzeilen.h"
#include "stueckzahlblob.h"

#include <QVariant>

namespace {

// SQLite's primary result codes SQLITE_BUSY, SQLITE_LOCKED and SQLITE_CONSTRAINT, compared with
// what SqliteCode returns.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteConstraint = 19;

} // namespace

// Ungueltig, Fehlgeschlagen and Aus all become Verworfen, since the same call again would end no
// better.
Schreibergebnis AlsSchreibergebnis(Speicherergebnis e) {
    switch (e) {
    case Speicherergebnis::Gespeichert:
        return Schreibergebnis::Gespeichert;
    case Speicherergebnis::Belegt:
        return Schreibergebnis::Belegt;
    default:
        return Schreibergebnis::Verworfen;
    }
}

QString TLernstandSpeicher::StandardDatei() {
    return TLernstandDatei::StandardPfad();
}

TLernstandSpeicher::TLernstandSpeicher(QString datei)
    : FDatei(std::move(datei), Dateizweck::Schreiben) {}

TLernstandSpeicher::~TLernstandSpeicher() = default;

bool TLernstandSpeicher::Oeffne() {
    if (FUebung)
        return true;
    // False can mean busy as well as off; SpeichereAlle tells the two apart with IstAus.
    if (!FDatei.Oeffne())
        return false;
    return bereite();
}

QString TLernstandSpeicher::PruefeFuerLeser(const QString& datei) {
    {
        // A missing file reads as nothing to read: no fault, and nothing is made.
        TLernstandDatei lesen(datei, Dateizweck::Lesen);
        if (lesen.Oeffne() || !lesen.LesenGescheitert())
            return {};
    }
    // The read-only object ended with the block above, so it no longer holds the file when this
    // one opens it for writing.
    TLernstandSpeicher speicher(datei);
    speicher.Oeffne();
    return speicher.NimmMeldung();
}

bool TLernstandSpeicher::bereite() {
    const QSqlDatabase db = FDatei.Verbindung();
    const auto vorbereitet = [&](std::optional<QSqlQuery>& q, const QString& sql) {
        q.emplace(db);
        return q->prepare(sql);
    };
    // The chain stops at the first statement that does not prepare. BEGIN IMMEDIATE takes the
    // write lock at once, so a busy file shows before anything is written. A known name makes the
    // learner's insert do nothing, which leaves last_insert_rowid() unset by it; hence the
    // exercise finds its learner by name.
    const bool gut =
        vorbereitet(FBeginne, QStringLiteral("BEGIN IMMEDIATE")) &&
        vorbereitet(FBestaetige, QStringLiteral("COMMIT")) &&
        vorbereitet(FVerwerfe, QStringLiteral("ROLLBACK")) &&
        vorbereitet(
            FLernender,
            QStringLiteral("INSERT INTO lernende (name) VALUES (?) ON CONFLICT DO NOTHING")) &&
        vorbereitet(FUebung,
                    QStringLiteral("INSERT INTO uebungen (kennung, lernende_id, zeit_ms, level, "
                                   "rechnung_cent, zahlung_cent, gelegt, gelegt_stuecke, urteil, "
                                   "differenz_cent, abgelehnt, dauer_ms, legeart, wenigste, "
                                   "wenigste_stuecke, wiederholung) VALUES (?, (SELECT id FROM "
                                   "lernende WHERE name = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?)")) &&
        vorbereitet(FAusgang, QStringLiteral("INSERT INTO ausgang (uebung_id, klasse) VALUES "
                                             "(last_insert_rowid(), ?)"));
    if (gut) {
        FKoennen.emplace(db);
        if (FKoennen->Bereit())
            return true;
        // Copied, because scheitere destroys FKoennen while it still uses the error.
        const QSqlError fehler = FKoennen->Fehler();
        scheitere(fehler);
        return false;
    }
    const QSqlError fehler = FUebung ? FUebung->lastError() : QSqlError();
    scheitere(fehler);
    return false;
}

Speicherergebnis TLernstandSpeicher::scheitere(const QSqlError& fehler) {
    const QString meldung = FDatei.MeldungFuer(fehler);
    // The queries go before the file is turned off, as Qt wants none left on a connection that
    // closes.
    FBeginne.reset();
    FBestaetige.reset();
    FVerwerfe.reset();
    FLernender.reset();
    FUebung.reset();
    FAusgang.reset();
    FKoennen.reset();
    FDatei.Abschalten(meldung);
    return Speicherergebnis::Fehlgeschlagen;
}

// Must run straight after the exercise's insert, whose row id it takes from last_insert_rowid().
// Without a class there is nothing to do, which counts as success.
bool TLernstandSpeicher::legeInAusgang() {
    if (FAusgangKlasse.isEmpty())
        return true;
    FAusgang->bindValue(0, FAusgangKlasse);
    return FAusgang->exec();
}

Speicherergebnis TLernstandSpeicher::Speichere(const Uebungseintrag& e) {
    return SpeichereAlle({e});
}

Speicherergebnis TLernstandSpeicher::SpeichereAlle(const std::vector<Uebungseintrag>& eintraege) {
    if (IstAus())
        return Speicherergebnis::Aus;
    // All entries are checked before the file is opened, so one bad entry costs no transaction. An
    // empty list passes and commits an empty transaction.
    for (const Uebungseintrag& e : eintraege)
        if (!IstStimmig(e))
            return Speicherergebnis::Ungueltig;
    // The record was on at the start of this call, so if it is off now, this call found the fault.
    if (!Oeffne())
        return IstAus() ? Speicherergebnis::Fehlgeschlagen : Speicherergebnis::Belegt;

    if (!FBeginne->exec()) {
        const QSqlError fehler = FBeginne->lastError();
        const int code = TLernstandDatei::SqliteCode(fehler);
        if (code == SqliteBusy || code == SqliteLocked) {
            // Nothing was written, after SQLite's own wait; the record stays on, and the
            // caller may try again.
            if (!FBelegtGemeldet)
                FDatei.Hinweise(FDatei.MeldungFuer(fehler));
            // Stays set for the life of the object: ten busy tries give one message, not ten.
            FBelegtGemeldet = true;
            return Speicherergebnis::Belegt;
        }
        return scheitere(fehler);
    }

    // The first error ends the loop. If the third of three entries repeats a stored id, the
    // rollback also takes back the first two and any learner added for them.
    QSqlError fehler;
    for (const Uebungseintrag& e : eintraege) {
        fehler = schreibe(e);
        if (fehler.isValid())
            break;
    }
    if (!fehler.isValid()) {
        if (FBestaetige->exec())
            return Speicherergebnis::Gespeichert;
        fehler = FBestaetige->lastError();
    }
    // Reached after a failed COMMIT too. The error was copied earlier, so the rollback cannot
    // change the verdict below.
    FVerwerfe->exec();
    // A broken rule (the same id twice) leaves the record as it was and on.
    if (TLernstandDatei::SqliteCode(fehler) == SqliteConstraint)
        return Speicherergebnis::Ungueltig;
    return scheitere(fehler);
}

// The order matters: the learner's row must exist before the exercise looks up its id, and the
// outbox row must follow the exercise directly.
QSqlError TLernstandSpeicher::schreibe(const Uebungseintrag& e) {
    FLernender->bindValue(0, TLernstandDatei::Name(e.Lernender));
    if (!FLernender->exec())
        return FLernender->lastError();
    QSqlQuery& u = *FUebung;
    // Positions 0 to 15 follow the placeholders in bereite. Position 1 is the name for the inner
    // SELECT, not a column's value.
    int i = 0;
    u.bindValue(i++, e.Kennung.toRfc4122());
    u.bindValue(i++, TLernstandDatei::Name(e.Lernender));
    u.bindValue(i++, e.ZeitMs);
    u.bindValue(i++, e.Level);
    u.bindValue(i++, e.RechnungCent);
    u.bindValue(i++, e.ZahlungCent);
    u.bindValue(i++, PackeStueckzahlen(e.Gelegt));
    u.bindValue(i++, AnzahlStuecke(e.Gelegt));
    // The enum's number goes into the file, and EintragAusZeile casts it back; renumbering Urteil
    // or Legeart would change the meaning of stored rows.
    u.bindValue(i++, static_cast<int>(e.Ergebnis));
    u.bindValue(i++, e.DifferenzCent);
    u.bindValue(i++, e.Abgelehnt ? 1 : 0);
    u.bindValue(i++, e.DauerMs);
    u.bindValue(i++, static_cast<int>(e.Art));
    u.bindValue(i++, PackeStueckzahlen(e.Wenigste));
    u.bindValue(i++, AnzahlStuecke(e.Wenigste));
    u.bindValue(i++, e.Wiederholung ? 1 : 0);
    if (!u.exec())
        return u.lastError();
    if (!legeInAusgang())
        return FAusgang->lastError();
    if (ZaehltInsKoennen(e) && !zaehle(e))
        return FKoennen->Fehler();
    return {};
}

// Reads the estimate, changes it in memory and writes it back. The write lock held since BEGIN
// IMMEDIATE keeps another trainer from writing in between, which would lose a count.
bool TLernstandSpeicher::zaehle(const Uebungseintrag& e) {
    const std::optional<qint64> id = FKoennen->Kennung(TLernstandDatei::Name(e.Lernender));
    if (!id)
        return false;
    std::optional<Lernziel> ziel = FKoennen->Lies(*id);
    if (!ziel)
        return false;
    Zaehle(ziel->Koennen, e.RechnungCent, e.ZahlungCent, e.Gelegt);
    return FKoennen->Schreibe(*id, ziel->Koennen);
}

std::optional<Lernziel> TLernstandSpeicher::LiesLernziel(const QString& lernender) {
    if (!Oeffne())
        return std::nullopt;
    const QSqlDatabase db = FDatei.Verbindung();
    // One snapshot for the count and the rows, whatever another trainer writes meanwhile.
    QSqlQuery beginne(db), bestaetige(db);
    // A plain BEGIN takes no write lock, unlike FBeginne, so reading does not compete with a
    // trainer that stores.
    if (!beginne.exec(QStringLiteral("BEGIN")))
        return std::nullopt;
    const std::optional<Lernziel> ziel = FKoennen->Lies(TLernstandDatei::Name(lernender));
    // Runs even when Lies gave nothing; a transaction left open would make the next BEGIN fail.
    bestaetige.exec(QStringLiteral("COMMIT"));
    return ziel;
}

bool TLernstandSpeicher::SetzeGezielt(const QString& lernender, std::optional<bool> gezielt) {
    return setzeWahl(lernender, TKoennenZeilen::Wahl::Gezielt, gezielt);
}

bool TLernstandSpeicher::SetzeVorlesen(const QString& lernender, std::optional<bool> vorlesen) {
    return setzeWahl(lernender, TKoennenZeilen::Wahl::Vorlesen, vorlesen);
}

bool TLernstandSpeicher::setzeWahl(const QString& lernender, TKoennenZeilen::Wahl wahl,
                                   std::optional<bool> an) {
    // A failed BEGIN leaves nothing to roll back. Later failures are rolled back and return false
    // without turning the record off.
    if (!Oeffne() || !FBeginne->exec())
        return false;
    if (FKoennen->Setze(TLernstandDatei::Name(lernender), wahl, an) && FBestaetige->exec())
        return true;
    FVerwerfe->exec();
    return false;
}

bool TLernstandSpeicher::LoescheLernenden(const QString& lernender) {
    if (!Oeffne())
        return false;
    const QSqlDatabase db = FDatei.Verbindung();
    QSqlQuery uebungen(db);
    QSqlQuery tage(db);
    QSqlQuery name(db);
    // Prepared before the transaction begins, so a failure here can simply return.
    if (!uebungen.prepare(QStringLiteral("DELETE FROM uebungen WHERE lernende_id = (SELECT id FROM "
                                         "lernende WHERE name = ?)")) ||
        !tage.prepare(QStringLiteral("DELETE FROM tage WHERE lernende_id = (SELECT id FROM "
                                     "lernende WHERE name = ?)")) ||
        !name.prepare(QStringLiteral("DELETE FROM lernende WHERE name = ?")))
        return false;
    for (QSqlQuery* q : {&uebungen, &tage, &name})
        q->bindValue(0, TLernstandDatei::Name(lernender));
    if (!FBeginne->exec())
        return false;
    // The learner goes last, because the first two deletes find the id through that row. For an
    // unknown name each delete matches no row, and the result is still true.
    if (uebungen.exec() && tage.exec() && name.exec() && FBestaetige->exec())
        return true;
    FVerwerfe->exec();
    return false;
}
