/*
 * Waits by running nested event loops, so timers, input and painting go on meanwhile.
 */
#include "ereignisse.h"

#include <QEventLoop>

#include <chrono>

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const double end = NowMs() + timeoutMs;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || NowMs() >= end)
            loop.quit();
    });
    if (done())
        return true;
    poll.start();
    loop.exec();
    // Asked once more, so a condition that comes true right at the deadline still counts.
    return done();
}

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

Stauuhr::Stauuhr() {
    FUhr.setTimerType(Qt::PreciseTimer);
    connect(&FUhr, &QTimer::timeout, this, [this] {
        const qint64 jetzt = FZeit.nsecsElapsed();
        // Ticks at 1, 2 and 45 ms give 43 ms. A stall counts only once the tick after it has run.
        if (jetzt - FLetzter > FLaengster)
            FLaengster = jetzt - FLetzter;
        FLetzter = jetzt;
    });
    FZeit.start();
    FUhr.start(1);
}
