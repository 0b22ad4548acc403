/*
 * Writes the CSV start once, then every learner's exercises row by row, and gives up at the first
 * failure.
 */
#include "csvausgabe.h"

#include "lernstandabfrage.h"

#include <QIODevice>

bool SchreibeCsvFuer(TLernstandAbfrage& abfrage, const QStringList& lernende, QIODevice& ziel,
                     Bytereihenfolge marke) {
    if (!SchreibeCsvAnfang(ziel, marke))
        return false;
    for (const QString& lernender : lernende) {
        bool geschrieben = true;
        const bool gelesen = abfrage.JedeUebung(lernender, [&](const Uebungseintrag& e) {
            // Kept outside the callback too, so a failed write counts whatever JedeUebung returns.
            geschrieben = SchreibeCsvZeile(ziel, LernstandCsvFelder(e));
            return geschrieben;
        });
        if (!gelesen || !geschrieben)
            return false;
    }
    return true;
}
