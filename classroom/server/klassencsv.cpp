/*
 * Writes the CSV start once, then streams each learner's exercises from JedeUebungVon straight to
 * the device, so no learner's record is held whole. Rows written before a failure stay on the
 * device.
 */
#include "klassencsv.h"

#include "klassenabfrage.h"

#include <QIODevice>

bool SchreibeKlassenCsv(TPgVerbindung& lehrkraft, const QString& klasse,
                        const QStringList& lernende, QIODevice& ziel, Bytereihenfolge marke,
                        QString* fehler) {
    const auto nichtGeschrieben = [&] {
        if (fehler)
            *fehler = ziel.errorString();
        return false;
    };
    if (!SchreibeCsvAnfang(ziel, marke))
        return nichtGeschrieben();
    for (const QString& lernender : lernende) {
        bool geschrieben = true;
        const bool gelesen = JedeUebungVon(
            lehrkraft, klasse, lernender,
            [&](const Uebungseintrag& e) {
                geschrieben = SchreibeCsvZeile(ziel, LernstandCsvFelder(e));
                return geschrieben;
            },
            fehler);
        // Checked before `gelesen`: a failed write also makes JedeUebungVon return false, but with
        // `fehler` cleared, so the device's reason has to be filled in here.
        if (!geschrieben)
            return nichtGeschrieben();
        if (!gelesen)
            return false;
    }
    return true;
}
