/*
 * Reads and replaces the class lists kept in the learner's record file. Both methods open the file
 * first and run their queries on its connection. Replacing ties three things in that file
 * together: the names, the choice of aimed practice, and the outbox and refused exercises of
 * learners who have left a list.
 */
#include "klassenliste.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

TKlassenlisteKopie::TKlassenlisteKopie(QString datei)
    : FDatei(std::move(datei), Dateizweck::Schreiben) {}

std::optional<std::vector<Klassenmitglied>> TKlassenlisteKopie::Lies(const QStringList& klassen) {
    if (!FDatei.Oeffne())
        return std::nullopt;
    QSqlQuery q(FDatei.Verbindung());
    // Rows are read once from front to back, so Qt need not cache them; this has to be set before
    // the query runs.
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT name FROM klassenliste WHERE klasse = ?")))
        return std::nullopt;
    std::vector<Klassenmitglied> alle;
    for (const QString& klasse : klassen) {
        q.bindValue(0, klasse);
        if (!q.exec())
            return std::nullopt;
        while (q.next())
            alle.push_back({klasse, q.value(0).toString()});
    }
    // The query gives no order, so the sort waits until the rows of all classes are in.
    SortiereKlassenliste(alle);
    return alle;
}

bool TKlassenlisteKopie::Ersetze(const QStringList& klassen, const Klassenlisten& listen) {
    if (!FDatei.Oeffne())
        return false;
    const QSqlDatabase db = FDatei.Verbindung();
    QSqlQuery weg(db), neu(db), ausgang(db), abgewiesen(db), wahlWeg(db), wahl(db);
    // The rows of `tabelle` for the class whose learner is not on its list any more.
    const auto geloeschte = [](const char* tabelle) {
        // A table name cannot be a bound value, so it is written into the text; the class is bound
        // twice, for the exercise's row and for the list.
        return QStringLiteral("DELETE FROM %1 WHERE klasse = ? AND uebung_id IN (SELECT u.id"
                              " FROM uebungen u JOIN lernende l ON l.id = u.lernende_id WHERE"
                              " NOT EXISTS (SELECT 1 FROM klassenliste k WHERE k.klasse = ?"
                              " AND k.name = l.name))")
            .arg(QLatin1String(tabelle));
    };
    return FDatei.InTransaktion([&] {
        if (!weg.prepare(QStringLiteral("DELETE FROM klassenliste WHERE klasse = ?")) ||
            !neu.prepare(QStringLiteral(
                "INSERT INTO klassenliste (klasse, name) VALUES (?, ?) ON CONFLICT DO NOTHING")) ||
            !ausgang.prepare(geloeschte("ausgang")) ||
            !abgewiesen.prepare(geloeschte("abgewiesen")) ||
            !wahlWeg.prepare(QStringLiteral("DELETE FROM klassenwahl WHERE klasse = ?")) ||
            !wahl.prepare(QStringLiteral("INSERT INTO klassenwahl (klasse, gezielt) VALUES (?, ?)"
                                         " ON CONFLICT DO NOTHING")))
            return false;
        // Every class asked for is emptied, known or not. With 4a and 4b asked for and only 4a
        // known, 4b loses its list and its choice, but the last loop passes it over and its
        // exercises stay.
        for (const QString& klasse : klassen) {
            for (QSqlQuery* q : {&weg, &wahlWeg}) {
                q->bindValue(0, klasse);
                if (!q->exec())
                    return false;
            }
        }
        for (const QString& klasse : listen.Bekannt) {
            wahl.bindValue(0, klasse);
            // A known class gets a row even without aimed practice: 0 means not chosen, no row
            // means the server did not know the class.
            wahl.bindValue(1, listen.Gezielt.contains(klasse) ? 1 : 0);
            if (!wahl.exec())
                return false;
        }
        for (const Klassenmitglied& m : listen.Mitglieder) {
            neu.bindValue(0, m.Klasse);
            neu.bindValue(1, m.Name);
            if (!neu.exec())
                return false;
        }
        // This must follow the inserts: against the emptied list NOT EXISTS would hold for every
        // learner, and all exercises of the class in both tables would go.
        for (const QString& klasse : listen.Bekannt) {
            for (QSqlQuery* q : {&ausgang, &abgewiesen}) {
                q->bindValue(0, klasse);
                q->bindValue(1, klasse);
                if (!q->exec())
                    return false;
            }
        }
        return true;
    });
}
