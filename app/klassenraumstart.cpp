#include "klassenraumstart.h"

#include "datenordner.h"
#include "klassenraummodul.h"

#include <QCoreApplication>
#include <QLibrary>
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
        if (!fehler.isEmpty())
            sagen(fehler + QStringLiteral("\n\n") +
                  QCoreApplication::translate("Klassenraumstart",
                                              "Tamblo speichert die Übungen nur auf diesem "
                                              "Rechner."));
        return Raumstart::OhneRaum;
    }
    // Kept loaded for the run: the writer comes from the same module later.
    QLibrary modul(ProgrammModul(QString::fromLatin1(KlassenraumModul)));
    const auto zeigen = reinterpret_cast<KlassenwahlZeigen>(modul.resolve(KlassenwahlFunktion));
    if (!zeigen) {
        sagen(QCoreApplication::translate("Klassenraumstart",
                                          "Ein Teil von Tamblo fehlt (%1). Tamblo speichert die "
                                          "Übungen nur auf diesem Rechner.")
                  .arg(QString::fromLatin1(KlassenraumModul)));
        return Raumstart::OhneRaum;
    }
    if (!zeigen(*raum, datei, &wahl.Klasse, &wahl.Name))
        return Raumstart::Beendet;
    wahl.Raum = std::move(*raum);
    return Raumstart::Gewaehlt;
}
