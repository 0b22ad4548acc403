// Writes the progress tests' small record (lernstandfixture.h) around the current week, for the
// tests that start the program itself.
//   lernstand_beispiel <file>
#include "lernstandfixture.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lernstand_beispiel <file>\n");
        return 2;
    }
    const QDate heute = QDate::currentDate();
    return Lernstandfixture::Schreibe(QString::fromLocal8Bit(argv[1]),
                                      heute.addDays(1 - heute.dayOfWeek()))
               ? 0
               : 1;
}
