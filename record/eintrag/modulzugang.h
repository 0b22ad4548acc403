#pragma once

#include <QString>

// A function of one of the program's modules, looked up only when the module was
// built against the same interface as the program (lernstandschreiber.h): a module
// left from another version would be called with objects it does not know.
enum class Modulstand {
    Da,
    Fehlt,         // no file, or not one of ours
    AndereVersion, // ours, but of another interface; Gefunden says which
};

struct Modulzugang {
    Modulstand Stand = Modulstand::Fehlt;
    QFunctionPointer Funktion = nullptr;
    QString Gefunden;
};

// Loads `datei` (kept loaded for the run) and looks up `funktion` once the module
// answers `schnittstelle`.
Modulzugang ModulFunktion(const QString& datei, const char* schnittstelle, const char* funktion);
