// The module a room's trainer loads (klassenraummodul.h): the class lists for its chooser
// and the writer that sends each exercise to the class server.
#include "klassenlisteholen.h"
#include "klassenmeldungen.h"
#include "klassenraummodul.h"
#include "klassenschreiber.h"

extern "C" Q_DECL_EXPORT void
tamblo_klassenlisten_holen(const Klassenraum& raum, const QString& datei,
                           const std::function<void(std::vector<Klassenmitglied>)>& kopie,
                           const std::function<void(std::vector<Klassenmitglied>)>& vomServer,
                           const std::function<void(QString)>& weg) {
    {
        const auto liste = TKlassenlisteKopie(datei).Lies(raum.Klassen);
        if (liste && !liste->empty())
            kopie(*liste);
    }
    TPgVerbindung server(raum.Verbindungsparameter());
    QString fehler;
    const auto listen = HoleKlassenliste(server, raum.Klassen, &fehler);
    if (!listen) {
        // A server away is the child's usual case; any other cause is for the adults.
        weg(server.LetzteArt() == Serverfehler::NichtErreichbar ? QString()
                                                                : ServerMeldung(server));
        return;
    }
    TKlassenlisteKopie(datei).Ersetze(raum.Klassen, *listen);
    vomServer(listen->Mitglieder);
}

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return KlassenraumSchnittstelle;
}

extern "C" Q_DECL_EXPORT TLernstandSchreiber*
tamblo_klassen_schreiber(const QString& datei, const Klassenraum& raum, const QString& klasse) {
    return new TKlassenSchreiber(datei, raum, klasse);
}
