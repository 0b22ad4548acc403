/*
 * Loads a module, compares the interface id it answers with the wanted one and only then resolves
 * the requested function.
 */
#include "modulzugang.h"

#include "lernstandschreiber.h"

#include <QLibrary>

#include <cstring>

Modulzugang ModulFunktion(const QString& datei, const char* schnittstelle, const char* funktion) {
    Modulzugang z;
    // Never unloaded: what it made may live as long as the program.
    QLibrary modul(datei);
    const auto frage = reinterpret_cast<ModulSchnittstelle>(modul.resolve(SchnittstellenFunktion));
    if (!frage)
        return z;
    const char* gefunden = frage();
    if (!gefunden || std::strcmp(gefunden, schnittstelle) != 0) {
        z.Stand = Modulstand::AndereVersion;
        z.Gefunden = QString::fromLatin1(gefunden ? gefunden : "");
        return z;
    }
    // A matching module that lacks this function leaves Stand at Fehlt and Funktion null.
    z.Funktion = modul.resolve(funktion);
    if (z.Funktion)
        z.Stand = Modulstand::Da;
    return z;
}
