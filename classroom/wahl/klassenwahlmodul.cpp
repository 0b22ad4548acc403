// The module tamblo-klassenwahl a room's trainer loads (klassenraummodul.h): the chooser
// "Wer übt?".
#include "klassenraummodul.h"
#include "klassenwahl.h"

extern "C" Q_DECL_EXPORT Klassenwahlfenster* tamblo_klassenwahl_machen(const QStringList& klassen) {
    return new TKlassenwahl(klassen);
}

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return KlassenraumSchnittstelle;
}
