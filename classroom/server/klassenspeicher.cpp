#include "klassenspeicher.h"

#include "stueckzahlblob.h"

namespace {

// Every value bound; the server finds the learner by class and name among the classes of
// the room's login, and answers NULL for an exercise stored (or there already) or its
// reason for one refused.
constexpr const char* Eintragen =
    "SELECT tamblo.uebung_eintragen($1::uuid, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12,"
    " $13, $14, $15, $16, $17, $18)";

TPgWerte werteVon(const Ausgangseintrag& a, const QString& rechner) {
    const Uebungseintrag& e = a.Uebung;
    TPgWerte w;
    w.Text(e.Kennung.toString(QUuid::WithoutBraces))
        .Text(rechner)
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
        .Zahl(AnzahlStuecke(e.Wenigste))
        .Wahr(e.Wiederholung);
    return w;
}

} // namespace

Sendebericht SendeUebungen(TPgVerbindung& server, const std::vector<Ausgangseintrag>& stapel,
                           const QString& rechner) {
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
        a = server.Fuehre(Eintragen, werteVon(eintrag, rechner));
        if (!a.Gut || a.Zeilen.size() != 1)
            return scheitere(a);
        if (a.Zeilen[0][0])
            bericht.Abweisungen.push_back({eintrag.Zeile, a.TextIn(0, 0)});
    }
    a = server.Fuehre("COMMIT");
    if (!a.Gut)
        return scheitere(a);
    bericht.Ergebnis = Sendeergebnis::Gesendet;
    return bericht;
}
