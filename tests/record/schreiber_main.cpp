// A writer for the record's tests: stores exercises of one learner in the
// record of XDG_DATA_HOME, one after another, and writes each exercise's id
// on a line of its own once Speichere has returned, so that every printed id
// is one the file must hold. Arguments: how many (0, the default: until
// killed), the learner's name (default "Kai") and a pause in milliseconds
// after each exercise (default 0). A file another writer holds is tried again,
// as the trainer's record does, for a minute at most. Exit status 0 when all
// were stored, 1 (with the reason on standard error) at the first that was not.
#include "../zufallsuebung.h"
#include "lernstandspeicher.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    const long anzahl = argc > 1 ? std::atol(argv[1]) : 0;
    const QString name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Kai");
    const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 0;

    std::mt19937 zufall(static_cast<unsigned>(::getpid()));
    TLernstandSpeicher speicher;
    for (long i = 0; anzahl == 0 || i < anzahl; ++i) {
        const Uebungseintrag e = ZufaelligeUebung(zufall, name);
        Speicherergebnis r = speicher.Speichere(e);
        for (int versuch = 0; r == Speicherergebnis::Belegt && versuch < 60000; ++versuch) {
            ::usleep(1000);
            r = speicher.Speichere(e);
        }
        if (r != Speicherergebnis::Gespeichert) {
            std::fprintf(stderr, "lernstand_schreiber: exercise %ld not stored (%d): %s\n", i,
                         static_cast<int>(r), qPrintable(speicher.NimmMeldung()));
            return 1;
        }
        // One write a line, so that a line is either read whole or not at all.
        const QByteArray zeile = e.Kennung.toString(QUuid::WithoutBraces).toLatin1() + '\n';
        if (::write(STDOUT_FILENO, zeile.constData(), static_cast<size_t>(zeile.size())) !=
            zeile.size())
            return 1;
        if (pauseMs > 0)
            ::usleep(static_cast<useconds_t>(pauseMs) * 1000);
    }
    return 0;
}
