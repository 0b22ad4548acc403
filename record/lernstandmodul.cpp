// The module the trainer loads to store its exercises: TLernstandSpeicher behind the
// small interface of lernstandschreiber.h.
#include "lernstandschreiber.h"
#include "lernstandspeicher.h"

namespace {

class TModulSchreiber : public TLernstandSchreiber {
public:
    explicit TModulSchreiber(const QString& datei) : FSpeicher(datei) {}

    bool Speichere(const Uebungseintrag& eintrag) override {
        return FSpeicher.Speichere(eintrag) == Speicherergebnis::Gespeichert;
    }
    QString NimmMeldung() override { return FSpeicher.NimmMeldung(); }

private:
    TLernstandSpeicher FSpeicher;
};

} // namespace

extern "C" Q_DECL_EXPORT TLernstandSchreiber* tamblo_lernstand_schreiber(const QString& datei) {
    return new TModulSchreiber(datei);
}
