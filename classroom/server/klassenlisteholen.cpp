/*
 * Asks the server class by class, first for the class itself and then for its learners, and
 * gathers the answers in the form TKlassenlisteKopie::Ersetze takes. The first failed question
 * drops everything gathered, so a partial list is never returned as a whole one.
 */
#include "klassenlisteholen.h"

std::optional<Klassenlisten> HoleKlassenliste(TPgVerbindung& server, const QStringList& klassen,
                                              QString* fehler) {
    const auto scheitere = [&](const QString& grund) -> std::optional<Klassenlisten> {
        if (fehler)
            *fehler = grund;
        return std::nullopt;
    };
    if (!server.Verbinde())
        return scheitere(server.LetzterFehler());
    Klassenlisten listen;
    for (const QString& klasse : klassen) {
        const PgAntwort k = server.Fuehre("SELECT gezielt FROM tamblo.klassen WHERE name = $1",
                                          TPgWerte().Text(klasse));
        if (!k.Gut)
            return scheitere(k.Fehler);
        // No row is an answer, not a failure: the class stays out of Bekannt, and Ersetze then
        // keeps its exercises.
        if (k.Zeilen.empty())
            continue;
        listen.Bekannt << klasse;
        // PostgreSQL writes a boolean as "t" or "f" in text form.
        if (k.TextIn(0, 0) == QLatin1String("t"))
            listen.Gezielt << klasse;
        const PgAntwort a =
            server.Fuehre("SELECT l.name FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id ="
                          " l.klasse_id WHERE k.name = $1",
                          TPgWerte().Text(klasse));
        if (!a.Gut)
            return scheitere(a.Fehler);
        for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
            listen.Mitglieder.push_back({klasse, a.TextIn(z, 0)});
    }
    SortiereKlassenliste(listen.Mitglieder);
    return listen;
}
