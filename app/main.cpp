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
    Raumwahl wahl;
    const Raumstart raum = RaumWaehlen(datei, wahl);
    if (raum == Raumstart::Beendet)
        return 0;
    TMainForm mainForm;
    if (raum == Raumstart::Gewaehlt) {
        mainForm.KlassenLernstandEinrichten(datei, wahl.Name, wahl.Raum, wahl.Klasse);
        mainForm.LernendeImTitel(wahl.Name);
    } else {
        mainForm.LernstandEinrichten(datei, aufruf.Lernender);
        if (aufruf.LernendeGenannt)
            mainForm.LernendeImTitel(aufruf.Lernender);
    }
    // Every picture the window shows is decoded now; the embedded files need not stay.
    ProgrammbilderLoslassen();
    ZentriertZeigen(mainForm);
    return app.exec();
}
