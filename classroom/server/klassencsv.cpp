/*
 * Writes the optional byte order mark and the header row, then streams the exercises from
 * JedeUebungVonAllen straight to the device, each row prefixed with its class. Output already
 * written stays there when a later step fails.
 */
#include "klassencsv.h"

#include "klassenabfrage.h"

#include <QCoreApplication>
#include <QIODevice>

bool SchreibeKlassenCsv(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                        QIODevice& ziel, Bytereihenfolge marke, qint64* uebersprungen,
                        QString* fehler) {
    const auto nichtGeschrieben = [&] {
        if (fehler)
            *fehler = ziel.errorString();
        return false;
    };
    if (marke == Bytereihenfolge::MitMarke && ziel.write("\xEF\xBB\xBF", 3) != 3)
        return nichtGeschrieben();
    //: The first column of the class's CSV file: the school class ("4a").
    if (!SchreibeCsvZeile(ziel, QStringList{QCoreApplication::translate("Klassencsv", "Klasse")} +
                                    LernstandCsvKopf()))
        return nichtGeschrieben();
    QStringList klassen;
    // One ready cell per learner, in the order of `lernende`, so the callback's index fits both.
    for (const Klassenmitglied& m : lernende)
        klassen << TextZelle(m.Klasse);
    bool geschrieben = true;
    const bool gelesen = JedeUebungVonAllen(
        lehrkraft, lernende,
        [&](std::size_t i, const Uebungseintrag& e) {
            QStringList felder = LernstandCsvFelder(e);
            felder.prepend(klassen[qsizetype(i)]);
            geschrieben = SchreibeCsvZeile(ziel, felder);
            return geschrieben;
        },
        uebersprungen, fehler);
    // Asked before `gelesen`: a failed write also stops the reading, which then returns false with
    // an emptied `fehler`, and the device's reason has to be filled in here.
    if (!geschrieben)
        return nichtGeschrieben();
    if (!gelesen)
        return false;
    return true;
}
