// The GUI thread's longest stall while another process holds the learner's
// record's write lock for 3 s: the program's own window stores into a record
// file (the store module beside the program), a second process of this
// benchmark takes the file's write lock, and the learner checks three
// exercises meanwhile. A timer of 1 ms notes the longest gap between two of its
// ticks, from the lock's start until every exercise is stored and every dialog
// answered. Prints one key=value line per run.
//
//   bench_stall [runs]
//   bench_stall --sperre <file> <ms>    (the second process)
#include "mainform.h"
#include "proccpu.h"
#include "programmstart.h"
#include "programwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int sperren(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[2]));
    QSqlQuery q(db);
    if (!db.open() || !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return 1;
    std::puts("gesperrt");
    std::fflush(stdout);
    // A benchmark's stand-in for a program that holds the file: it only waits.
    QThread::msleep(static_cast<unsigned long>(std::atoi(argv[3])));
    return q.exec(QStringLiteral("ROLLBACK")) ? 0 : 1;
}

// Answers every dialog over the window with its default button, and counts them.
class Antworter : public QObject {
public:
    int Beantwortet = 0;
    Antworter() {
        connect(&FUhr, &QTimer::timeout, this, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            for (QPushButton* b : d->findChildren<QPushButton*>()) {
                if (b->isDefault()) {
                    ++Beantwortet;
                    b->click();
                    return;
                }
            }
        });
        FUhr.start(20);
    }

private:
    QTimer FUhr;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "--sperre") == 0)
        return sperren(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("lernstand.sqlite"));
        ProgramWindow window;
        if (!window.waitForFirstExercise(20000)) {
            std::fprintf(stderr, "bench_stall: no first exercise\n");
            return 1;
        }
        TMainForm& form = window.main();
        form.LernstandEinrichten(datei, QStringLiteral("Bench"), QStringLiteral(LERNSTAND_MODUL));
        Antworter antworter;
        // The first check makes the file; its dialog shows once it is stored.
        form.PruefenBtn->click();
        if (!RunEventsUntil([&] { return antworter.Beantwortet >= 1; }, 60000)) {
            std::fprintf(stderr, "bench_stall: the first check was not answered\n");
            return 1;
        }

        QProcess sperre;
        sperre.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--sperre"), datei, QStringLiteral("3000")});
        if (!RunEventsUntil([&] { return sperre.canReadLine(); }, 60000)) {
            std::fprintf(stderr, "bench_stall: the second process took no lock\n");
            return 1;
        }
        Stauuhr uhr;
        for (int pruefung = 2; pruefung <= 4; ++pruefung) {
            form.PruefenBtn->click();
            if (!RunEventsUntil([&] { return antworter.Beantwortet >= pruefung; }, 60000)) {
                std::fprintf(stderr, "bench_stall: check %d was not answered\n", pruefung);
                return 1;
            }
        }
        if (!RunEventsUntil([&] { return sperre.state() == QProcess::NotRunning; }, 60000)) {
            std::fprintf(stderr, "bench_stall: the second process did not end\n");
            return 1;
        }
        // One more check: its dialog shows once everything before it is stored.
        form.PruefenBtn->click();
        if (!RunEventsUntil([&] { return antworter.Beantwortet >= 5; }, 60000)) {
            std::fprintf(stderr, "bench_stall: the last check was not answered\n");
            return 1;
        }
        std::printf("stall_ms=%s\n", Fixed(uhr.LaengsterMs(), 3).c_str());
        std::fflush(stdout);
    }
    return 0;
}
