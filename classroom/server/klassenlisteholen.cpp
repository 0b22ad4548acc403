/*
 * Asks the server for one class at a time over a single connection and gathers the answers in one
 * list, which is handed back only if every query succeeded.
 */
#include "klassenlisteholen.h"

std::optional<std::vector<Klassenmitglied>>
HoleKlassenliste(TPgVerbindung& server, const QStringList& klassen, QString* fehler) {
    if (!server.Verbinde()) {
        if (fehler)
            *fehler = server.LetzterFehler();
        return std::nullopt;
    }
    std::vector<Klassenmitglied> alle;
    for (const QString& klasse : klassen) {
        const PgAntwort a =
            server.Fuehre("SELECT l.name FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id ="
                          " l.klasse_id WHERE k.name = $1",
                          TPgWerte().Text(klasse));
        if (!a.Gut) {
            if (fehler)
                *fehler = a.Fehler;
            return std::nullopt;
        }
        for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
            alle.push_back({klasse, a.TextIn(z, 0)});
    }
    // The query has no ORDER BY, so the list gets its order here, once all classes are in.
    SortiereKlassenliste(alle);
    return alle;
}
