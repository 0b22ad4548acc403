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
    for (const Klassenmitglied& m : lernende) {
        bool geschrieben = true;
        const QString klasse = TextZelle(m.Klasse);
        const bool gelesen = JedeUebungVon(
            lehrkraft, m.Klasse, m.Name,
            [&](const Uebungseintrag& e) {
                geschrieben = SchreibeCsvZeile(ziel, QStringList{klasse} + LernstandCsvFelder(e));
                return geschrieben;
            },
            uebersprungen, fehler);
        if (!geschrieben)
            return nichtGeschrieben();
        if (!gelesen)
            return false;
    }
    return true;
}
