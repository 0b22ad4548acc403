// A room's machine for the class tests: stores exercises of one learner in the
// record of XDG_DATA_HOME with the outbox on, while a sender on its own thread
// sends them to the server that PGHOST, PGDATABASE and PGUSER name. Writes each
// exercise's id on a line once it is stored, and ends once the outbox is empty.
// Arguments: how many, the class, the learner's name, a pause in milliseconds
// after each exercise (default 0). Exit status 0 when every exercise was
// stored and sent, 1 (with the reason on standard error) otherwise; it gives up
// waiting for the server after KLASSEN_FRIST_S seconds (default 600).
#include "../zufallsuebung.h"
#include "klassensender.h"
#include "lernstandspeicher.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    if (argc < 4) {
        std::fprintf(stderr, "klassen_schreiber: how many, class, name [pause ms]\n");
        return 2;
    }
    const long anzahl = std::atol(argv[1]);
    const QString klasse = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    const int pauseMs = argc > 4 ? std::atoi(argv[4]) : 0;
    const int fristS = qEnvironmentVariableIsSet("KLASSEN_FRIST_S")
                           ? qEnvironmentVariableIntValue("KLASSEN_FRIST_S")
                           : 600;

    TLernstandSpeicher speicher;
    speicher.SchreibeInAusgang(klasse);
    QThread faden;
    auto* sender = new TKlassenSender(speicher.Datei(),
                                      {{"connect_timeout", "5"}, {"application_name", "tamblo"}});
    sender->moveToThread(&faden);
    QObject::connect(&faden, &QThread::finished, sender, &QObject::deleteLater);
    faden.start();

    std::mt19937 zufall(static_cast<unsigned>(::getpid()));
    for (long i = 0; i < anzahl; ++i) {
        const Uebungseintrag e = ZufaelligeUebung(zufall, name);
        const Speicherergebnis r = speicher.Speichere(e);
        if (r != Speicherergebnis::Gespeichert) {
            std::fprintf(stderr, "klassen_schreiber: exercise %ld not stored (%d): %s\n", i,
                         static_cast<int>(r), qPrintable(speicher.NimmMeldung()));
            faden.quit();
            faden.wait();
            return 1;
        }
        const QByteArray zeile = e.Kennung.toString(QUuid::WithoutBraces).toLatin1() + '\n';
        if (::write(STDOUT_FILENO, zeile.constData(), static_cast<size_t>(zeile.size())) !=
            zeile.size())
            return 1;
        QMetaObject::invokeMethod(sender, &TKlassenSender::Anstossen, Qt::QueuedConnection);
        if (pauseMs > 0)
            ::usleep(static_cast<useconds_t>(pauseMs) * 1000);
    }

    // The last nudge's round reports an empty outbox, or a later round does.
    int ergebnis = 1;
    QObject::connect(sender, &TKlassenSender::Stand, &app, [&](bool, qint64 wartend) {
        if (wartend == 0) {
            ergebnis = 0;
            app.quit();
        }
    });
    QMetaObject::invokeMethod(sender, &TKlassenSender::Anstossen, Qt::QueuedConnection);
    QTimer::singleShot(fristS * 1000, &app, [&] {
        std::fprintf(stderr, "klassen_schreiber: outbox not empty after %d s\n", fristS);
        app.quit();
    });
    app.exec();
    faden.quit();
    faden.wait();
    return ergebnis;
}
