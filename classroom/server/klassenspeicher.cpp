#include "klassenspeicher.h"

#include "stueckzahlblob.h"

namespace {

// The learner is found by class and name, both bound values; a name the list
// does not know inserts nothing. ON CONFLICT makes a repeated exercise a no-op.
constexpr const char* Einfuegen =
    "INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,"
    " zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms,"
    " legeart, wenigste, wenigste_stuecke)"
    " SELECT $1::uuid, l.id, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16"
    " FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id = l.klasse_id"
    " WHERE k.name = $2 AND l.name = $3"
    " ON CONFLICT DO NOTHING";

// Whether the learner of a batch's exercise is on the class list.
constexpr const char* LernenderDa =
    "SELECT 1 FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id = l.klasse_id"
    " WHERE k.name = $1 AND l.name = $2";

TPgWerte werteVon(const Ausgangseintrag& a) {
    const Uebungseintrag& e = a.Uebung;
    TPgWerte w;
    w.Text(e.Kennung.toString(QUuid::WithoutBraces))
        .Text(a.Klasse)
        .Text(e.Lernender)
        .Zahl(e.ZeitMs)
        .Zahl(e.Level)
        .Zahl(e.RechnungCent)
        .Zahl(e.ZahlungCent)
        .Bytes(PackeStueckzahlen(e.Gelegt))
        .Zahl(AnzahlStuecke(e.Gelegt))
        .Zahl(static_cast<int>(e.Ergebnis))
        .Zahl(e.DifferenzCent)
        .Wahr(e.Abgelehnt)
        .Zahl(e.DauerMs)
        .Zahl(static_cast<int>(e.Art))
        .Bytes(PackeStueckzahlen(e.Wenigste))
        .Zahl(AnzahlStuecke(e.Wenigste));
    return w;
}

} // namespace

Sendebericht SendeUebungen(TPgVerbindung& server, const std::vector<Ausgangseintrag>& stapel) {
    Sendebericht bericht;
    if (!server.Verbinde()) {
        bericht.Fehler = server.LetzterFehler();
        return bericht;
    }
    bericht.WarVerbunden = true;
    const auto scheitere = [&](const PgAntwort& a) {
        bericht.Fehler = a.Fehler;
        // A statement refused by a live server is a refusal; a lost
        // connection (class 08, or none left) is a matter of waiting.
        const bool verbunden = server.IstVerbunden() && !a.SqlState.startsWith(QLatin1String("08"));
        bericht.Ergebnis = verbunden ? Sendeergebnis::Abgelehnt : Sendeergebnis::NichtErreicht;
        if (verbunden)
            server.Fuehre("ROLLBACK");
        else
            server.Trenne();
        return bericht;
    };
    PgAntwort a = server.Fuehre("BEGIN");
    if (!a.Gut)
        return scheitere(a);
    for (const Ausgangseintrag& eintrag : stapel) {
        a = server.Fuehre(Einfuegen, werteVon(eintrag));
        if (!a.Gut)
            return scheitere(a);
        if (a.Betroffen == 0) {
            // Either the exercise is there already, or its learner is not.
            const PgAntwort da = server.Fuehre(
                LernenderDa, TPgWerte().Text(eintrag.Klasse).Text(eintrag.Uebung.Lernender));
            if (!da.Gut)
                return scheitere(da);
            if (da.Zeilen.empty())
                bericht.OhneLernenden.push_back(eintrag.Zeile);
        }
    }
    a = server.Fuehre("COMMIT");
    if (!a.Gut)
        return scheitere(a);
    bericht.Ergebnis = Sendeergebnis::Gesendet;
    return bericht;
}
