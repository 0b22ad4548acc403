// "Wer übt?" alone, as a room's trainer shows it first, for the tests where a screen reader
// listens: the class 4a of Emil, Mia, Mila and Milan, the chosen name shown until Enter. Prints
// the chosen name and ends with status 0; ends with status 1 when the chooser was left.
#include "klassenwahl.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TKlassenwahl wahl({QStringLiteral("4a")});
    wahl.SetzeZeigedauer(600000);
    wahl.ZeigeListe({{"4a", "Emil"}, {"4a", "Mia"}, {"4a", "Mila"}, {"4a", "Milan"}},
                    TKlassenwahl::Quelle::Server);
    if (wahl.exec() != QDialog::Accepted)
        return 1;
    std::printf("%s\n", wahl.Name().toUtf8().constData());
    return 0;
}
