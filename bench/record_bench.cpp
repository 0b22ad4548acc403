// The learner's record: the time of storing one exercise on the calling
// thread (the trainer stores on its GUI thread), into a real file in a
// temporary XDG_DATA_HOME, and the bytes an exercise takes in the file. The
// file is first filled with the exercises of years, so that the stores
// measured go into a file of a long-time learner. Prints key=value lines:
//   open_us              the first store of a run, which opens and checks the file
//   store_p50_us, store_p99_us, store_max_us   over the next <stores> stores
//   bytes_per_exercise   the closed file (its -wal folded in) at <fill> exercises
//   query_*_ms           for reference, the progress queries at that size
//
//   bench_record [stores, 2000] [fill, 100000]
#include "lernstandabfrage.h"
#include "lernstandcsv.h"
#include "lernstandfuellung.h"
#include "proccpu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void zeile(const char* name, const std::string& wert) {
    std::printf("%s=%s\n", name, wert.c_str());
}

template <typename F> double millisekunden(F f) {
    QElapsedTimer uhr;
    uhr.start();
    f();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    const int stores = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int fill = argc > 2 ? std::max(stores + 1, std::atoi(argv[2])) : 100000;
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "bench_record: no temporary folder\n");
        return 1;
    }
    qputenv("XDG_DATA_HOME", ordner.path().toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));

    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    const qint64 jahr = qint64(365) * 24 * 3600 * 1000;
    TUebungsgenerator generator(QStringLiteral("Anna"), jetzt - 4 * jahr, jetzt, fill);
    QString pfad;
    {
        TLernstandSpeicher speicher;
        pfad = speicher.Datei();
        if (!Fuelle(speicher, generator, fill - stores - 1)) {
            std::fprintf(stderr, "bench_record: filling stopped: %s\n",
                         qPrintable(speicher.NimmMeldung()));
            return 1;
        }
    }
    {
        // A new run of the trainer: its first store opens the file.
        TLernstandSpeicher speicher;
        std::vector<qint64> ns;
        ns.reserve(static_cast<size_t>(stores) + 1);
        for (int i = 0; i <= stores; ++i) {
            const Uebungseintrag e = generator.Naechste();
            QElapsedTimer uhr;
            uhr.start();
            const Speicherergebnis r = speicher.Speichere(e);
            ns.push_back(uhr.nsecsElapsed());
            if (r != Speicherergebnis::Gespeichert) {
                std::fprintf(stderr, "bench_record: not stored: %s\n",
                             qPrintable(speicher.NimmMeldung()));
                return 1;
            }
        }
        zeile("open_us", Fixed(static_cast<double>(ns[0]) / 1e3, 1));
        std::vector<qint64> gemessen(ns.begin() + 1, ns.end());
        std::sort(gemessen.begin(), gemessen.end());
        const auto quantil = [&](double q) {
            const size_t i = static_cast<size_t>(q * static_cast<double>(gemessen.size()));
            return static_cast<double>(gemessen[std::min(i, gemessen.size() - 1)]) / 1e3;
        };
        zeile("store_p50_us", Fixed(quantil(0.50), 1));
        zeile("store_p99_us", Fixed(quantil(0.99), 1));
        zeile("store_max_us", Fixed(static_cast<double>(gemessen.back()) / 1e3, 1));
        std::fflush(stdout);
    }
    const qint64 groesse = QFileInfo(pfad).size() + QFileInfo(pfad + QStringLiteral("-wal")).size();
    zeile("exercises", std::to_string(fill));
    zeile("bytes_per_exercise", Fixed(static_cast<double>(groesse) / fill, 1));
    std::fflush(stdout);

    TLernstandAbfrage abfrage(pfad);
    const QString anna = QStringLiteral("Anna");
    bool gut = true;
    const QDate heute = QDate::currentDate();
    zeile("query_month_with_before_ms",
          Fixed(millisekunden([&] {
                    gut &=
                        abfrage
                            .ZahlenMitDavor(anna, Zeitspanne::LokaleTage(heute.addDays(-29), heute))
                            .has_value();
                }),
                2));
    zeile("query_year_ms",
          Fixed(millisekunden([&] {
                    gut &= abfrage.Zahlen(anna, Zeitspanne::LokaleTage(heute.addDays(-364), heute))
                               .has_value();
                }),
                2));
    zeile(
        "query_all_years_ms",
        Fixed(millisekunden([&] {
                  gut &= abfrage.Zahlen(anna, Zeitspanne{0, jetzt + 1}, Raster::Woche).has_value();
              }),
              2));
    zeile("query_last_wrong_ms",
          Fixed(millisekunden([&] {
                    gut &= abfrage.LetzteFehler(anna, Zeitspanne{0, jetzt + 1}, 20).has_value();
                }),
                2));
    QFile nichts(QStringLiteral("/dev/null"));
    gut &= nichts.open(QIODevice::WriteOnly);
    zeile("csv_export_ms", Fixed(millisekunden([&] {
                                     gut &= SchreibeLernstandCsv(abfrage, anna, nichts,
                                                                 Bytereihenfolge::MitMarke);
                                 }),
                                 1));
    if (!gut) {
        std::fprintf(stderr, "bench_record: a query failed: %s\n",
                     qPrintable(abfrage.NimmMeldung()));
        return 1;
    }
    return 0;
}
