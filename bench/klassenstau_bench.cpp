// The teacher's class window while the school's server hangs: the window reads the
// class from the bench's server, then the server and every process of it are halted
// with SIGSTOP and the teacher changes the span. A timer of 1 ms notes the longest
// gap between two of its ticks from the halt until the window says that the server
// does not answer; the time until it says so is noted too. The server then goes on
// (SIGCONT). Prints one key=value line per run.
//
//   bench_klassenstau <server's folder> [runs]
#include "../tests/klasse/serveranhalten.h"
#include "ereignisse.h"
#include "klassenfenster.h"
#include "proccpu.h"
#include "zeitraum.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "bench_klassenstau <server's folder> [runs]\n");
        return 2;
    }
    const QByteArray ordner = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QApplication app(argc, argv);
    const PgParameter server = {
        {"host", ordner}, {"dbname", "tamblo"}, {"user", "lehrerin"}, {"connect_timeout", "10"}};
    const QString daten = QString::fromLocal8Bit(ordner) + QStringLiteral("/data");
    for (int run = 0; run < runs; ++run) {
        TKlassenfenster f(server, QDate::currentDate());
        f.show();
        f.Neu();
        if (!RunEventsUntil([&] { return !f.Fragt() && f.Tabelle()->rowCount() > 0; }, 60000)) {
            std::fprintf(stderr, "bench_klassenstau: no table: %s\n", qPrintable(f.Meldung()));
            return 1;
        }
        auto* zeitraum = f.findChild<QComboBox*>(QStringLiteral("Zeitraum"));
        const QString stumm = QStringLiteral("Der Server der Schule antwortet nicht.");
        Stauuhr uhr;
        QElapsedTimer seit;
        if (!HalteServerAn(daten, true)) {
            std::fprintf(stderr, "bench_klassenstau: the server could not be halted\n");
            return 1;
        }
        seit.start();
        zeitraum->setCurrentIndex(
            zeitraum->currentIndex() == int(Zeitraum::Alles) ? 0 : int(Zeitraum::Alles));
        const bool gesagt = RunEventsUntil([&] { return f.Meldung().startsWith(stumm); }, 60000);
        const double gesagtMs = double(seit.nsecsElapsed()) / 1e6;
        const double stauMs = uhr.LaengsterMs();
        HalteServerAn(daten, false);
        if (!gesagt) {
            std::fprintf(stderr, "bench_klassenstau: the window did not say it: %s\n",
                         qPrintable(f.Meldung()));
            return 1;
        }
        std::printf("stall_ms=%s said_ms=%s\n", Fixed(stauMs, 3).c_str(),
                    Fixed(gesagtMs, 1).c_str());
        std::fflush(stdout);
    }
    return 0;
}
