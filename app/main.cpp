#include "mainform.h"
#include "programmbilder.h"
#include "programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    TMainForm mainForm;
    // Every picture the window shows is decoded now; the embedded files need not stay.
    ProgrammbilderLoslassen();
    ZentriertZeigen(mainForm);
    return app.exec();
}
