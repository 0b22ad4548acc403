// Many exercises one after another, each with its payout laid out, as a
// learner goes through them: the peak resident size after the first exercise
// and after the last. A leak shows as growth. Prints one key=value line.
//
//   bench_exercises [exercises]
#include "geldtisch.h"
#include "mainform.h"
#include "proccpu.h"
#include "programmstart.h"
#include "programwindow.h"
#include "zahlung.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[]) {
    const int exercises = argc > 1 ? std::atoi(argv[1]) : 1000;
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    ProgramWindow window;
    TMainForm& form = window.main();
    // The first exercise and its payout, through the program's own timer.
    if (!window.waitForFirstExercise(20000) ||
        !RunEventsUntil(
            [&] { return !form.Uebung().AuszahlungFaellig && !form.Tisch->Zahlung()->Laeuft(); },
            20000)) {
        std::fprintf(stderr, "bench_exercises: no first exercise with its payout\n");
        return 1;
    }
    RunEventsFor(300);
    const long first = PeakRssKb(getpid());

    // The rest without waiting for the timer: each new exercise, then its payout.
    form.AuszahlTimer->stop();
    for (int i = 2; i <= exercises; ++i) {
        form.NeuBitBtnClick(form.NeuBitBtn);
        form.AuszahlTimerTimer(form.AuszahlTimer);
        // Its pieces come one after another, each after a short pause.
        if (!RunEventsUntil([&] { return !form.Tisch->Zahlung()->Laeuft(); }, 20000)) {
            std::fprintf(stderr, "bench_exercises: payout %d did not finish\n", i);
            return 1;
        }
        // Painted as on the screen, now and then, and what was freed is gone.
        if (i % 20 == 0) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    RunEventsFor(300);
    std::printf("exercises=%d hwm_first_kb=%ld hwm_last_kb=%ld\n", exercises, first,
                PeakRssKb(getpid()));
    return 0;
}
