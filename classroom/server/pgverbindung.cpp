/*
 * Wraps libpq so that a statement goes out with its values bound apart and comes back as plain Qt
 * values. A caller fills a value list, runs Verbinde, then passes statements to Fuehre, which
 * copies the whole answer, or to JedeZeile, which lends out one row at a time. A failure comes
 * back in the answer and is also kept on the connection object as text and kind, where the next
 * failure replaces it. A statement that succeeds leaves that record alone; only a newly opened
 * connection clears it. Neither statement method reconnects by itself.
 */
#include "pgverbindung.h"

#include <libpq-fe.h>

#include <locale.h>

namespace {

// libpq's messages in English on this thread while it lives: their words tell the causes
// apart, whatever language the user reads. Only this thread's locale changes.
class TEnglischeMeldungen {
public:
    TEnglischeMeldungen() {
        locale_t basis = duplocale(uselocale(locale_t(0)));
        FEnglisch = basis ? newlocale(LC_MESSAGES_MASK, "C", basis) : locale_t(0);
        // newlocale takes over `basis` when it succeeds and leaves it alone when it fails, so it
        // is freed here only in the second case. Without an English locale the thread simply keeps
        // its own.
        if (!FEnglisch && basis)
            freelocale(basis);
        FVorher = FEnglisch ? uselocale(FEnglisch) : locale_t(0);
    }
    ~TEnglischeMeldungen() {
        if (!FEnglisch)
            return;
        // The old locale goes back first, since a locale may not be freed while the thread still
        // uses it.
        uselocale(FVorher);
        freelocale(FEnglisch);
    }
    TEnglischeMeldungen(const TEnglischeMeldungen&) = delete;
    TEnglischeMeldungen& operator=(const TEnglischeMeldungen&) = delete;

private:
    locale_t FEnglisch;
    locale_t FVorher;
};

} // namespace

Serverfehler OrdneVerbindungsfehler(const QString& meldung, bool brauchtePasswort,
                                    bool nahmPasswort) {
    const auto steht = [&](const char* wort) {
        return meldung.contains(QLatin1String(wort), Qt::CaseInsensitive);
    };
    if (steht("does not match host name"))
        return Serverfehler::ZertifikatName;
    if (steht("certificate verify failed") || steht("root certificate file") ||
        steht("certificate revocation list") || steht("self-signed certificate") ||
        steht("unable to get local issuer"))
        return Serverfehler::ZertifikatUnbekannt;
    if (steht("server does not support SSL"))
        return Serverfehler::OhneTls;
    // Both password tests stand before the one for FATAL, because the server's refusal of a
    // password carries that word too: "FATAL: password authentication failed" with a password used
    // gives FalschesPasswort, not Abgewiesen.
    if (brauchtePasswort)
        return Serverfehler::KeinPasswort;
    if (nahmPasswort)
        return Serverfehler::FalschesPasswort;
    // The server answered and refused: its words are its own language's, but its messages
    // at log-in carry the severity FATAL (FATALE, FATAL ...).
    if (steht("FATAL") || steht("pg_hba.conf") || steht("does not exist"))
        return Serverfehler::Abgewiesen;
    return Serverfehler::NichtErreichbar;
}

// A null QString is sent as an empty text, not as SQL NULL; only Null() makes a NULL.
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

TPgWerte& TPgWerte::Texte(const QStringList& texte) {
    QByteArray liste = "{";
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QByteArray element = texte[i].toUtf8();
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // put before a quote would be doubled as well. The text a"b becomes "a\"b". As each
        // element is quoted, commas, braces, an empty text and the word NULL stay ordinary text,
        // and an empty list gives {}.
        element.replace('\\', "\\\\").replace('"', "\\\"");
        if (i > 0)
            liste += ',';
        liste += '"' + element + '"';
    }
    liste += '}';
    FWerte.emplace_back(liste);
    return *this;
}

TPgWerte& TPgWerte::Null() {
    FWerte.emplace_back(std::nullopt);
    return *this;
}

// NULL reads as a null QString, while a row or column the answer does not have makes at() throw.
// Callers check the number of rows first.
QString PgAntwort::TextIn(std::size_t zeile, std::size_t spalte) const {
    const auto& wert = Zeilen.at(zeile).at(spalte);
    return wert ? QString::fromUtf8(*wert) : QString();
}

// NULL and text that is not a whole number both give 0, so where 0 has a meaning of its own the
// caller must look at the value in Zeilen.
qint64 PgAntwort::ZahlIn(std::size_t zeile, std::size_t spalte) const {
    const auto& wert = Zeilen.at(zeile).at(spalte);
    return wert ? wert->toLongLong() : 0;
}

QByteArray PgAntwort::BytesIn(std::size_t zeile, std::size_t spalte) const {
    const auto& wert = Zeilen.at(zeile).at(spalte);
    if (!wert || !wert->startsWith("\\x"))
        return {};
    // Skips the two characters of the prefix: \x0aff becomes the two bytes 0A and FF.
    return QByteArray::fromHex(wert->mid(2));
}

bool TPgZeile::IstNull(int spalte) const {
    // The row index is 0 here and in Roh because in single-row mode each result holds exactly one
    // row.
    return PQgetisnull(FErgebnis, 0, spalte);
}

// A view into libpq's result without a copy; it dangles once JedeZeile clears that result after
// the callback.
QByteArrayView TPgZeile::Roh(int spalte) const {
    return QByteArrayView(PQgetvalue(FErgebnis, 0, spalte), PQgetlength(FErgebnis, 0, spalte));
}

QString TPgZeile::Text(int spalte) const {
    return IstNull(spalte) ? QString() : QString::fromUtf8(Roh(spalte));
}

qint64 TPgZeile::Zahl(int spalte) const {
    // For NULL libpq hands out an empty value, which does not parse and so ends as 0 without a
    // test of its own.
    const QByteArrayView w = Roh(spalte);
    bool gut = false;
    const qint64 z = w.toLongLong(&gut);
    return gut ? z : 0;
}

QByteArray TPgZeile::Bytes(int spalte) const {
    const QByteArrayView w = Roh(spalte);
    if (IstNull(spalte) || !w.startsWith("\\x"))
        return {};
    return QByteArray::fromHex(w.sliced(2).toByteArray());
}

TPgVerbindung::TPgVerbindung(Parameter parameter) : FParameter(std::move(parameter)) {}

TPgVerbindung::~TPgVerbindung() {
    Trenne();
}

// Reads the state libpq last saw and asks nothing of the server: a connection that dropped while
// idle still counts as open until a statement fails on it.
bool TPgVerbindung::IstVerbunden() const {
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
    // A broken connection object still holds memory and perhaps a socket, so it is released before
    // its pointer is overwritten.
    Trenne();
    std::vector<const char*> schluessel;
    std::vector<const char*> werte;
    for (const auto& [s, w] : FParameter) {
        schluessel.push_back(s.constData());
        werte.push_back(w.constData());
    }
    // libpq finds the end of both arrays by a null keyword. The pointers borrow from FParameter,
    // which outlives the call.
    schluessel.push_back(nullptr);
    werte.push_back(nullptr);
    {
        const TEnglischeMeldungen englisch;
        FVerbindung = PQconnectdbParams(schluessel.data(), werte.data(), 0);
    }
    if (IstVerbunden()) {
        // The server's notices ("already exists, skipping") are not for the user.
        PQsetNoticeProcessor(
            FVerbindung, [](void*, const char*) {}, nullptr);
        FFehler.clear();
        FArt = Serverfehler::Keiner;
        return true;
    }
    // Message and password flags live in the connection object, so they are read before Trenne
    // frees it; even a failed attempt leaves an object to free, except when memory ran out.
    FFehler = FVerbindung ? QString::fromUtf8(PQerrorMessage(FVerbindung)).trimmed()
                          : QStringLiteral("out of memory");
    FArt = OrdneVerbindungsfehler(FFehler, FVerbindung && PQconnectionNeedsPassword(FVerbindung),
                                  FVerbindung && PQconnectionUsedPassword(FVerbindung));
    Trenne();
    return false;
}

namespace {

// The pointers borrow from `werte`, which must stay unchanged until the statement has been sent. A
// null pointer is libpq's way of saying NULL.
std::vector<const char*> zeigerAuf(const TPgWerte& werte) {
    std::vector<const char*> zeiger;
    for (const auto& w : werte.Liste())
        zeiger.push_back(w ? w->constData() : nullptr);
    return zeiger;
}

// The message, its SQLSTATE and the hint a failed statement's result carries.
void lieseFehler(const PGresult* r, PgAntwort& antwort) {
    antwort.Fehler = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    if (const char* stand = PQresultErrorField(r, PG_DIAG_SQLSTATE))
        antwort.SqlState = QString::fromLatin1(stand);
    if (const char* hinweis = PQresultErrorField(r, PG_DIAG_MESSAGE_HINT))
        antwort.Hinweis = QString::fromUtf8(hinweis);
}

// PQcancel only asks the server to stop, and the request may come too late. Its outcome is
// therefore ignored, and the caller must still read the connection's results to their end.
void abbrechen(pg_conn* verbindung) {
    if (PGcancel* abbruch = PQgetCancel(verbindung)) {
        char grund[256];
        PQcancel(abbruch, grund, sizeof grund);
        PQfreeCancel(abbruch);
    }
}

} // namespace

// Keeps the cause of an earlier failed attempt, such as FalschesPasswort, and falls back to
// NichtErreichbar only when none is recorded.
PgAntwort TPgVerbindung::NichtVerbunden() {
    PgAntwort antwort;
    antwort.Fehler = FFehler.isEmpty() ? QStringLiteral("not connected") : FFehler;
    if (FArt == Serverfehler::Keiner)
        FArt = Serverfehler::NichtErreichbar;
    return antwort;
}

void TPgVerbindung::MerkeFehler(const PgAntwort& antwort) {
    FFehler = antwort.Fehler;
    // The lost connection is tested first, so it wins over whatever SQLSTATE came along. SQLSTATE
    // 08006 gives NichtErreichbar, 42501 on a live connection KeinRecht, and 23505 Sonstiges.
    FArt = !IstVerbunden() || antwort.SqlState.startsWith(QLatin1String("08"))
               ? Serverfehler::NichtErreichbar
           : antwort.SqlState == QLatin1String("42501") ? Serverfehler::KeinRecht
                                                        : Serverfehler::Sonstiges;
}

// Rows may already have reached the callback when the query fails, so the caller must not take
// them as complete before Gut is true. The callback must not run another statement on this
// connection, since that would discard the results still pending.
PgAntwort TPgVerbindung::JedeZeile(const char* sql, const TPgWerte& werte,
                                   const std::function<bool(const TPgZeile&)>& zeile) {
    PgAntwort antwort;
    if (!IstVerbunden())
        return NichtVerbunden();
    const std::vector<const char*> zeiger = zeigerAuf(werte);
    if (!PQsendQueryParams(FVerbindung, sql, static_cast<int>(zeiger.size()), nullptr,
                           zeiger.data(), nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(FVerbindung)) {
        antwort.Fehler = QString::fromUtf8(PQerrorMessage(FVerbindung)).trimmed();
        FFehler = antwort.Fehler;
        FArt = IstVerbunden() ? Serverfehler::Sonstiges : Serverfehler::NichtErreichbar;
        while (PGresult* r = PQgetResult(FVerbindung))
            PQclear(r);
        return antwort;
    }
    bool weiter = true;
    bool fertig = false;
    // Runs until libpq returns null, also after a stop or an error; until then the connection
    // takes no new statement.
    while (PGresult* r = PQgetResult(FVerbindung)) {
        const ExecStatusType stand = PQresultStatus(r);
        if (stand == PGRES_SINGLE_TUPLE) {
            if (weiter && !zeile(TPgZeile(r))) {
                weiter = false;
                // The rows still to come are not wanted: the server stops sending them.
                abbrechen(FVerbindung);
            }
        } else if (stand == PGRES_TUPLES_OK || stand == PGRES_COMMAND_OK) {
            // Rows alone do not prove a full answer. In single-row mode a last result without rows
            // marks the regular end, and also comes when nothing matched.
            fertig = true;
        } else if (weiter && antwort.Fehler.isEmpty()) {
            lieseFehler(r, antwort);
        }
        PQclear(r);
    }
    // After a stop by the callback the server usually reports the cancelled query as an error;
    // that was wanted, so the answer counts as good.
    antwort.Gut = weiter ? fertig && antwort.Fehler.isEmpty() : true;
    if (!antwort.Gut) {
        if (antwort.Fehler.isEmpty())
            antwort.Fehler = QString::fromUtf8(PQerrorMessage(FVerbindung)).trimmed();
        MerkeFehler(antwort);
    }
    return antwort;
}

PgAntwort TPgVerbindung::Fuehre(const char* sql, const TPgWerte& werte) {
    PgAntwort antwort;
    if (!IstVerbunden())
        return NichtVerbunden();
    const std::vector<const char*> zeiger = zeigerAuf(werte);
    PGresult* r = PQexecParams(FVerbindung, sql, static_cast<int>(zeiger.size()), nullptr,
                               zeiger.data(), nullptr, nullptr, 0);
    // A null result means libpq could not send the statement or ran out of memory; it is handled
    // as a failure whose message lies with the connection.
    const ExecStatusType stand = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    antwort.Gut = stand == PGRES_COMMAND_OK || stand == PGRES_TUPLES_OK;
    if (antwort.Gut) {
        // Commands that count no rows, like BEGIN, give an empty text here and thus 0.
        antwort.Betroffen = QByteArray(PQcmdTuples(r)).toInt();
        const int zeilen = PQntuples(r);
        const int spalten = PQnfields(r);
        antwort.Zeilen.resize(static_cast<std::size_t>(zeilen));
        for (int z = 0; z < zeilen; ++z) {
            auto& zeile = antwort.Zeilen[static_cast<std::size_t>(z)];
            for (int s = 0; s < spalten; ++s) {
                // NULL needs its own test, as PQgetvalue returns an empty string for it too. Other
                // values are copied by length, so they outlive PQclear.
                if (PQgetisnull(r, z, s))
                    zeile.emplace_back(std::nullopt);
                else
                    zeile.emplace_back(QByteArray(PQgetvalue(r, z, s), PQgetlength(r, z, s)));
            }
        }
    } else {
        if (r)
            lieseFehler(r, antwort);
        else
            antwort.Fehler = QString::fromUtf8(PQerrorMessage(FVerbindung)).trimmed();
        MerkeFehler(antwort);
    }
    if (r)
        PQclear(r);
    return antwort;
}

QByteArray TPgVerbindung::Passwortform(const QString& login, const QByteArray& passwort) {
    if (!IstVerbunden())
        return {};
    // The algorithm is named outright, so libpq need not ask the server for its setting. Both
    // texts are read as C strings, up to their first zero byte.
    char* form = PQencryptPasswordConn(FVerbindung, passwort.constData(),
                                       login.toUtf8().constData(), "scram-sha-256");
    if (!form)
        return {};
    QByteArray ergebnis(form);
    PQfreemem(form);
    return ergebnis;
}
