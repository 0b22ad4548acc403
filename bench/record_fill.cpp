// Fills a learner's record with exercises spread over the last years, for
// benchmarks of the progress window: 100,000 make about 70 a day over four
// years, 1,000 one every day or two.
//
//   bench_record_fill <data folder> [exercises, 100000] [years, 4] [learner, "Anna"]
//
// The record is <data folder>/tamblo/lernstand.sqlite, as the program finds
// it with XDG_DATA_HOME=<data folder>; exercises go after any already there.
// Prints the file and its size.
#include "lernstandfuellung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_record_fill <data folder> [exercises] [years] "
                             "[learner]\n");
        return 2;
    }
    qputenv("XDG_DATA_HOME",
            QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    const int anzahl = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int jahre = argc > 3 ? std::atoi(argv[3]) : 4;
    const QString lernender = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("Anna");

    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    const qint64 von = jetzt - qint64(jahre) * 365 * 24 * 3600 * 1000;
    TUebungsgenerator generator(lernender, von, jetzt, anzahl);
    qint64 datei = 0;
    QString pfad;
    {
        TLernstandSpeicher speicher;
        pfad = speicher.Datei();
        if (!Fuelle(speicher, generator, anzahl)) {
            std::fprintf(stderr, "bench_record_fill: %s\n", qPrintable(speicher.NimmMeldung()));
            return 1;
        }
    }
    datei = QFileInfo(pfad).size();
    std::printf("%s: %d exercises, %lld bytes\n", qPrintable(pfad), anzahl,
                static_cast<long long>(datei));
    return 0;
}
