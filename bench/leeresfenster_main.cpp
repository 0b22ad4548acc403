// The bare window as a program of its own: the start-up and memory floor.
#include "leeresfenster.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LeeresFenster fenster;
    fenster.show();
    return app.exec();
}
