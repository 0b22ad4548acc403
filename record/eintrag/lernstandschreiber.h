#pragma once

#include "lernziel.h"
#include "uebungseintrag.h"

#include <QString>

#include <optional>

// What the trainer asks of the learner's record: store one checked exercise, and
// give the one message a fault leaves. The store itself, with Qt SQL and SQLite,
// lives in a module of its own (tamblo-lernstandspeicher) that the trainer loads
// only when it stores the first exercise: a start, and every run that stores
// nothing, pays nothing for it. This header is all the trainer and the module share.

enum class Schreibergebnis {
    Gespeichert, // committed to the file
    Belegt,      // another program holds the file; nothing stored, try again later
    Verworfen,   // not stored, and trying again would not help; a message says why
};

class TLernstandSchreiber {
public:
    virtual ~TLernstandSchreiber() = default;
    virtual Schreibergebnis Speichere(const Uebungseintrag& eintrag) = 0;
    // The learner's aimed practice as the record keeps it; nullopt when it cannot be read now.
    virtual std::optional<Lernziel> LiesLernziel(const QString& lernender) = 0;
    // Keeps the choice of aimed drawing for the learner; false when it could not be kept.
    virtual bool SetzeGezielt(const QString& lernender, bool gezielt) = 0;
    // Keeps the choice of reading aloud by itself; false when it could not be kept.
    virtual bool SetzeVorlesen(const QString& lernender, bool vorlesen) = 0;
    // The message for the user, once; empty when there is none.
    virtual QString NimmMeldung() = 0;
};

// Every module of the program answers this function with the id of the interface
// it was built against. The version in the id changes with every change of this
// header or of klassenraummodul.h, and a module of another version is not used.
using ModulSchnittstelle = const char* (*)();
inline constexpr const char* SchnittstellenFunktion = "tamblo_modul_schnittstelle";

// The module's one function: a writer for the record file `datei`, owned by the caller.
using LernstandSchreiberMachen = TLernstandSchreiber* (*)(const QString& datei);
inline constexpr const char* LernstandSchreiberFunktion = "tamblo_lernstand_schreiber";
inline constexpr const char* LernstandSchreiberModul = "tamblo-lernstandspeicher";
inline constexpr const char* LernstandSchreiberSchnittstelle = "de.tamblo.Lernstandschreiber/4";
