#pragma once

#include "lernziel.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <optional>

// A learner's aimed practice as rows of the record file: the estimate in the table
// koennen and the count and the choice in lernende (lernstandschema.h). Statements
// are prepared once for the connection; the caller holds the transaction.
class TKoennenZeilen {
public:
    explicit TKoennenZeilen(const QSqlDatabase& db);

    // Whether every statement was prepared; the error when not.
    bool Bereit() const { return !FFehler.isValid(); }
    const QSqlError& Fehler() const { return FFehler; }

    // The learner's id, or 0 when the record does not know the name.
    std::optional<qint64> Kennung(const QString& name);
    std::optional<Lernziel> Lies(qint64 lernender);
    // The same by name: nothing answered, for a name the record does not know. Where the
    // learner chose nothing, the choice is the teacher's for the learner's class on a room's
    // machine (table klassenwahl), if there is one.
    std::optional<Lernziel> Lies(const QString& name);
    bool Schreibe(qint64 lernender, const Koennensstand& stand);
    // A choice of the learner's (aimed drawing, reading aloud by itself); nullopt: nobody
    // chose. Adds the learner when new.
    enum class Wahl { Gezielt, Vorlesen };
    bool Setze(const QString& name, Wahl wahl, std::optional<bool> an);

    // The estimate of every learner counted again from the exercises, in the order
    // they were checked: what a file brought to the layout with the estimate needs.
    bool AllesNachrechnen();

private:
    bool fuehreAus(QSqlQuery& q);

    QSqlDatabase FDb;
    QSqlQuery FKennung, FKoennen, FKopf, FZeile, FZaehlt, FNeu, FWahlGezielt, FWahlVorlesen,
        FKlassenwahl;
    QSqlError FFehler;
};
