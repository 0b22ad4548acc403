#include "aufzeichnung.h"

#include "datenordner.h"
#include "klassenraummodul.h"
#include "lernstandschreiber.h"

#include <QCoreApplication>
#include <QLibrary>

#include <utility>

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, QString modul)
    : FDatei(std::move(datei)), FLernender(std::move(lernender)), FModul(std::move(modul)) {}

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, Klassenraum raum, QString klasse,
                             QString modul)
    : FDatei(std::move(datei)), FLernender(std::move(lernender)), FModul(std::move(modul)),
      FRaum(std::move(raum)), FKlasse(std::move(klasse)) {
    bereit();
}

TAufzeichnung::~TAufzeichnung() = default;

bool TAufzeichnung::bereit() {
    if (FSchreiber)
        return true;
    if (FAus)
        return false;
    // Loaded once and kept for the run: the library is never unloaded.
    const char* name = FRaum ? KlassenraumModul : LernstandSchreiberModul;
    QLibrary modul(FModul.isEmpty() ? ProgrammModul(QString::fromLatin1(name)) : FModul);
    if (FRaum) {
        const auto machen =
            reinterpret_cast<KlassenSchreiberMachen>(modul.resolve(KlassenSchreiberFunktion));
        if (machen)
            FSchreiber.reset(machen(FDatei, *FRaum, FKlasse));
    } else {
        const auto machen =
            reinterpret_cast<LernstandSchreiberMachen>(modul.resolve(LernstandSchreiberFunktion));
        if (machen)
            FSchreiber.reset(machen(FDatei));
    }
    if (!FSchreiber) {
        FAus = true;
        FMeldung =
            QCoreApplication::translate(
                "TAufzeichnung", "Dein Lernstand kann nicht gespeichert werden: Ein Teil von "
                                 "Tamblo fehlt (%1). Du kannst weiter üben, aber deine Übungen "
                                 "werden nicht aufgeschrieben.")
                .arg(QString::fromLatin1(name));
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
