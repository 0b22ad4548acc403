/*
 * Decides at the start whether the exercises go to a classroom or stay on this machine. The room
 * is read from its configuration file, then the chooser is fetched from a separately loaded module
 * and asked for class and name. Each failure on the way leads to OhneRaum, so the trainer still
 * starts; only a chooser that returns false gives Beendet.
 */
#include "klassenraumstart.h"

#include "datenordner.h"
#include "klassenraummodul.h"
#include "modulzugang.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

void sagen(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tamblo"), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

Raumstart RaumWaehlen(const QString& datei, Raumwahl& wahl) {
    QString fehler;
    std::optional<Klassenraum> raum = LiesKlassenraum(KlassenraumDatei(), &fehler);
    if (!raum) {
        // An empty fehler means there is nothing to report, and the start goes on without a
        // message box.
        if (!fehler.isEmpty())
            sagen(fehler + QStringLiteral("\n\n") +
                  QCoreApplication::translate("Klassenraumstart",
                                              "Tamblo speichert die Übungen nur auf diesem "
                                              "Rechner."));
        return Raumstart::OhneRaum;
    }
    // Kept loaded for the run: the writer comes from the same module later.
    const Modulzugang modul = ModulFunktion(ProgrammModul(QString::fromLatin1(KlassenraumModul)),
                                            KlassenraumSchnittstelle, KlassenwahlFunktion);
    // A null function stays null through the cast, so the test below catches every way the lookup
    // can fail; Stand then only picks the wording.
    const auto zeigen = reinterpret_cast<KlassenwahlZeigen>(modul.Funktion);
    if (!zeigen) {
        const QString teil = QString::fromLatin1(KlassenraumModul);
        sagen((modul.Stand == Modulstand::AndereVersion
                   //: %1 is the module's file name, %2 the version it was made for.
                   ? QCoreApplication::translate("Klassenraumstart",
                                                 "Ein Teil von Tamblo (%1) gehört zu einer "
                                                 "anderen Version (%2). Tamblo speichert die "
                                                 "Übungen nur auf diesem Rechner.")
                         .arg(teil, modul.Gefunden)
                   : QCoreApplication::translate("Klassenraumstart",
                                                 "Ein Teil von Tamblo fehlt (%1). Tamblo speichert "
                                                 "die Übungen nur auf diesem Rechner.")
                         .arg(teil)));
        return Raumstart::OhneRaum;
    }
    // The chooser writes class and name straight into wahl, so after Beendet they may be partly
    // filled. The room follows only on success, and it is moved after the call because the chooser
    // still reads it.
    if (!zeigen(*raum, datei, &wahl.Klasse, &wahl.Name))
        return Raumstart::Beendet;
    wahl.Raum = std::move(*raum);
    return Raumstart::Gewaehlt;
}
