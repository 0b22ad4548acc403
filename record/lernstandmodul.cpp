// The module the trainer loads to store its exercises: TLernstandSpeicher behind the
// small interface of lernstandschreiber.h.
#include "lernstandschreiber.h"
#include "lernstandspeicher.h"

namespace {

// Hands each call straight to its own FSpeicher and keeps no other state. The unnamed namespace
// leaves the factory function below as the way to get one from outside.
class TModulSchreiber : public TLernstandSchreiber {
public:
    explicit TModulSchreiber(const QString& datei) : FSpeicher(datei) {}

    Schreibergebnis Speichere(const Uebungseintrag& eintrag) override {
        return AlsSchreibergebnis(FSpeicher.Speichere(eintrag));
    }
    std::optional<Lernziel> LiesLernziel(const QString& lernender) override {
        return FSpeicher.LiesLernziel(lernender);
    }
    bool SetzeGezielt(const QString& lernender, bool gezielt) override {
        return FSpeicher.SetzeGezielt(lernender, gezielt);
    }
    bool SetzeVorlesen(const QString& lernender, bool vorlesen) override {
        return FSpeicher.SetzeVorlesen(lernender, vorlesen);
    }
    QString NimmMeldung() override { return FSpeicher.NimmMeldung(); }

private:
    TLernstandSpeicher FSpeicher;
};

} // namespace

// C linkage keeps the exported name unmangled, so that it can be looked up by its plain text.
extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return LernstandSchreiberSchnittstelle;
}

// Each call makes a separate object with its own store; nothing here keeps or deletes it, so it
// passes to the caller.
extern "C" Q_DECL_EXPORT TLernstandSchreiber* tamblo_lernstand_schreiber(const QString& datei) {
    return new TModulSchreiber(datei);
}
