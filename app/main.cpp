#include "befehlszeile.h"
#include "geldtisch.h"
#include "klassenraumstart.h"
#include "lernstandort.h"
#include "mainform.h"
#include "programmbilder.h"
#include "programmsprache.h"
#include "programmstart.h"
#include "schriftkonfiguration.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    SpracheZumStartLaden(argc, argv, "tamblo");
    HilfeZeigenFallsVerlangt(argc, argv);
    // Read while the application object connects to the display.
    TSchriftkonfiguration schriften;
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    schriften.Warten();
    ProgrammEinrichten();
    // The table's pictures are decoded while the window's typefaces and controls are made.
    ProgrammbilderVorladen(TGeldtisch::Bildnamen());
    const Aufruf aufruf = AufrufLesen(QApplication::arguments());
    const QString datei = LernstandStandardDatei();

    std::unique_ptr<TMainForm> mainForm;
    const auto fenster = [&]() -> TMainForm& {
        if (!mainForm)
            mainForm = std::make_unique<TMainForm>();
        return *mainForm;
    };
    const auto zeigen = [&](TMainForm& f) {
        if (aufruf.Gezielt)
            f.GezieltVorgeben(*aufruf.Gezielt);
        if (aufruf.Vorlesen)
            f.VorlesenVorgeben(*aufruf.Vorlesen);
        // Every picture the window shows is decoded now; the embedded files need not stay.
        ProgrammbilderLoslassen();
        ZentriertZeigen(f);
    };
    const auto zuHause = [&] {
        TMainForm& f = fenster();
        f.LernstandEinrichten(datei, aufruf.Lernender);
        if (aufruf.LernendeGenannt)
            f.LernendeImTitel(aufruf.Lernender);
        zeigen(f);
    };
    const bool imRaum = RaumOeffnen(
        datei,
        // While the child chooses, the window is made, so that it opens at once.
        [&] { fenster(); },
        [&](Raumstart stand, const Raumwahl& wahl) {
            switch (stand) {
            case Raumstart::Beendet:
                QCoreApplication::exit(0);
                return;
            case Raumstart::OhneRaum:
                zuHause();
                return;
            case Raumstart::Gewaehlt:
                break;
            }
            TMainForm& f = fenster();
            f.KlassenLernstandEinrichten(datei, wahl.Name, wahl.Raum, wahl.Klasse);
            f.LernendeImTitel(wahl.Name);
            zeigen(f);
        });
    if (!imRaum)
        zuHause();
    return app.exec();
}
