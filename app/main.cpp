#include "befehlszeile.h"
#include "lernstandort.h"
#include "mainform.h"
#include "programmbilder.h"
#include "programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    HilfeZeigenFallsVerlangt(argc, argv);
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    const Aufruf aufruf = AufrufLesen(QApplication::arguments());
    TMainForm mainForm;
    mainForm.LernstandEinrichten(LernstandStandardDatei(), aufruf.Lernender);
    // Every picture the window shows is decoded now; the embedded files need not stay.
    ProgrammbilderLoslassen();
    ZentriertZeigen(mainForm);
    return app.exec();
}
