/*
 * Wraps libpq for the rest of the program: values are turned into text parameters, and results are
 * copied into an answer that no longer depends on libpq's memory. A statement does not connect by
 * itself, so callers call Verbinde first. Failures come back as return values, with the latest
 * message kept in the connection.
 */
#include "pgverbindung.h"

#include <libpq-fe.h>

TPgWerte& TPgWerte::Text(const QString& text) {
    FWerte.emplace_back(text.toUtf8());
    return *this;
}

TPgWerte& TPgWerte::Zahl(qint64 zahl) {
    FWerte.emplace_back(QByteArray::number(zahl));
    return *this;
}

TPgWerte& TPgWerte::Wahr(bool wahr) {
    FWerte.emplace_back(wahr ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
    return *this;
}

TPgWerte& TPgWerte::Bytes(const QByteArray& bytes) {
    // bytea's hex input form, a value like any other text parameter.
    FWerte.emplace_back(QByteArrayLiteral("\\x") + bytes.toHex());
    return *this;
}

TPgWerte& TPgWerte::Null() {
    FWerte.emplace_back(std::nullopt);
    return *this;
}

QString PgAntwort::TextIn(std::size_t zeile, std::size_t spalte) const {
    // at() throws for a row or column that is not there, so callers check the row count first.
    // NULL becomes a null QString, which isEmpty() cannot tell from empty text.
    const auto& wert = Zeilen.at(zeile).at(spalte);
    return wert ? QString::fromUtf8(*wert) : QString();
}

qint64 PgAntwort::ZahlIn(std::size_t zeile, std::size_t spalte) const {
    const auto& wert = Zeilen.at(zeile).at(spalte);
    // NULL and text that is not a number both give 0.
    return wert ? wert->toLongLong() : 0;
}

QByteArray PgAntwort::BytesIn(std::size_t zeile, std::size_t spalte) const {
    const auto& wert = Zeilen.at(zeile).at(spalte);
    if (!wert || !wert->startsWith("\\x"))
        return {};
    // Skips the prefix: \x01ff becomes the two bytes 01 and ff.
    return QByteArray::fromHex(wert->mid(2));
}

TPgVerbindung::TPgVerbindung(Parameter parameter) : FParameter(std::move(parameter)) {}

TPgVerbindung::~TPgVerbindung() {
    Trenne();
}

bool TPgVerbindung::IstVerbunden() const {
    // PQstatus reports what libpq last noticed and does not probe the network; a server that
    // vanished shows up only at the next statement.
    return FVerbindung && PQstatus(FVerbindung) == CONNECTION_OK;
}

void TPgVerbindung::Trenne() {
    if (FVerbindung)
        PQfinish(FVerbindung);
    FVerbindung = nullptr;
}

bool TPgVerbindung::Verbinde() {
    if (IstVerbunden())
        return true;
    // A broken connection still owns its pg_conn, which must be freed before the pointer is
    // overwritten.
    Trenne();
    std::vector<const char*> schluessel;
    std::vector<const char*> werte;
    for (const auto& [s, w] : FParameter) {
        schluessel.push_back(s.constData());
        werte.push_back(w.constData());
    }
    // libpq finds the end of both arrays by a null entry.
    schluessel.push_back(nullptr);
    werte.push_back(nullptr);
    FVerbindung = PQconnectdbParams(schluessel.data(), werte.data(), 0);
    if (IstVerbunden()) {
        // The server's notices ("already exists, skipping") are not for the user.
        PQsetNoticeProcessor(
            FVerbindung, [](void*, const char*) {}, nullptr);
        FFehler.clear();
        return true;
    }
    // A failed attempt usually still returns an object holding the reason, so the message is read
    // before Trenne frees it.
    FFehler = FVerbindung ? QString::fromUtf8(PQerrorMessage(FVerbindung)).trimmed()
                          : QStringLiteral("out of memory");
    Trenne();
    return false;
}

PgAntwort TPgVerbindung::Fuehre(const char* sql, const TPgWerte& werte) {
    PgAntwort antwort;
    if (!IstVerbunden()) {
        antwort.Fehler = FFehler.isEmpty() ? QStringLiteral("not connected") : FFehler;
        return antwort;
    }
    // These pointers borrow the buffers in `werte`, which must outlive the call; a null pointer is
    // sent as SQL NULL.
    std::vector<const char*> zeiger;
    for (const auto& w : werte.Liste())
        zeiger.push_back(w ? w->constData() : nullptr);
    // Without given types the server infers each parameter's type from the statement; the last 0
    // asks for results as text.
    PGresult* r = PQexecParams(FVerbindung, sql, static_cast<int>(zeiger.size()), nullptr,
                               zeiger.data(), nullptr, nullptr, 0);
    const ExecStatusType stand = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    antwort.Gut = stand == PGRES_COMMAND_OK || stand == PGRES_TUPLES_OK;
    if (antwort.Gut) {
        // The count is empty text for statements such as BEGIN, which toInt() turns into 0.
        antwort.Betroffen = QByteArray(PQcmdTuples(r)).toInt();
        const int zeilen = PQntuples(r);
        const int spalten = PQnfields(r);
        antwort.Zeilen.resize(static_cast<std::size_t>(zeilen));
        for (int z = 0; z < zeilen; ++z) {
            auto& zeile = antwort.Zeilen[static_cast<std::size_t>(z)];
            for (int s = 0; s < spalten; ++s) {
                if (PQgetisnull(r, z, s))
                    zeile.emplace_back(std::nullopt);
                else
                    zeile.emplace_back(QByteArray(PQgetvalue(r, z, s), PQgetlength(r, z, s)));
            }
        }
    } else {
        antwort.Fehler =
            QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(FVerbindung)).trimmed();
        // Stays empty when the failure came from libpq rather than the server, as with a lost
        // connection.
        if (r && PQresultErrorField(r, PG_DIAG_SQLSTATE))
            antwort.SqlState = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        // A later successful statement does not clear this; only a new connection does.
        FFehler = antwort.Fehler;
    }
    if (r)
        PQclear(r);
    return antwort;
}
