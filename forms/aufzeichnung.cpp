#include "aufzeichnung.h"

#include "datenordner.h"
#include "lernstandschreiber.h"

#include <QLibrary>

#include <utility>

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, QString modul)
    : FDatei(std::move(datei)), FLernender(std::move(lernender)), FModul(std::move(modul)) {}

TAufzeichnung::~TAufzeichnung() = default;

bool TAufzeichnung::bereit() {
    if (FSchreiber)
        return true;
    if (FAus)
        return false;
    // Loaded once and kept for the run: the library is never unloaded.
    QLibrary modul(FModul.isEmpty() ? ProgrammModul(QString::fromLatin1(LernstandSchreiberModul))
                                    : FModul);
    const auto machen =
        reinterpret_cast<LernstandSchreiberMachen>(modul.resolve(LernstandSchreiberFunktion));
    if (machen)
        FSchreiber.reset(machen(FDatei));
    if (!FSchreiber) {
        FAus = true;
        FMeldung = QStringLiteral("Dein Lernstand kann nicht gespeichert werden: Ein Teil von "
                                  "Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen "
                                  "werden nicht aufgeschrieben.")
                       .arg(QString::fromLatin1(LernstandSchreiberModul));
        return false;
    }
    return true;
}

void TAufzeichnung::Speichere(Uebungseintrag eintrag) {
    if (!bereit())
        return;
    eintrag.Lernender = FLernender;
    FSchreiber->Speichere(eintrag);
}

QString TAufzeichnung::NimmMeldung() {
    QString meldung = FSchreiber ? FSchreiber->NimmMeldung() : std::exchange(FMeldung, QString());
    return meldung;
}
