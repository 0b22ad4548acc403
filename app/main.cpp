#include "mainform.h"
#include "programmbilder.h"
#include "programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ProgrammVorbereiten();
    ProgrammbilderVorladen();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    TMainForm mainForm;
    ZentriertZeigen(mainForm);
    return app.exec();
}
