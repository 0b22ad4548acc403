/*
 * Prepares the program before and after QApplication is created, then shows the main window and
 * runs the event loop.
 */
#include "bilder.h"
#include "mainform.h"
#include "programmstart.h"
#include "schriften.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ProgrammVorbereiten();
    SchriftenVorladen();
    ProgrammbilderVorladen();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    TMainForm mainForm;
    ZentriertZeigen(mainForm);
    return app.exec();
}
