#pragma once

#include "uebungseintrag.h"

#include <QString>

// What the trainer asks of the learner's record: store one checked exercise, and
// give the one message a fault leaves. The store itself, with Qt SQL and SQLite,
// lives in a module of its own (tamblo-lernstandspeicher) that the trainer loads
// only when it stores the first exercise: a start, and every run that stores
// nothing, pays nothing for it. This header is all the trainer and the module share.
class TLernstandSchreiber {
public:
    virtual ~TLernstandSchreiber() = default;
    // True when the exercise was stored.
    virtual bool Speichere(const Uebungseintrag& eintrag) = 0;
    // The message for the user, once; empty when there is none.
    virtual QString NimmMeldung() = 0;
};

// The module's one function: a writer for the record file `datei`, owned by the caller.
using LernstandSchreiberMachen = TLernstandSchreiber* (*)(const QString& datei);
inline constexpr const char* LernstandSchreiberFunktion = "tamblo_lernstand_schreiber";
inline constexpr const char* LernstandSchreiberModul = "tamblo-lernstandspeicher";
