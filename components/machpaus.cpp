#include "machpaus.h"

#include <QCoreApplication>
#include <QTimer>

TMachPause::TMachPause(QObject* owner) : QObject(owner), FTimer(new QTimer(this)) {
    FTimer->setInterval(1000);
    FTimer->setTimerType(Qt::PreciseTimer);
    FTimer->stop();
    connect(FTimer, &QTimer::timeout, this, &TMachPause::TimerAbgelaufen);
}

int TMachPause::Interval() const {
    return FTimer->interval();
}

void TMachPause::SetInterval(int millisekunden) {
    FTimer->setInterval(millisekunden);
}

void TMachPause::Pause(int Millisekunden) {
    if (Millisekunden != FTimer->interval())
        FTimer->setInterval(Millisekunden);
    Warte();
}

void TMachPause::Warte() {
    FAbgelaufen = false;
    // A running timer (a wait inside a wait of the same length) keeps its
    // schedule; only a new interval, set by Pause, restarts it.
    if (!FTimer->isActive())
        FTimer->start();
    // Sleeps until the next event; the timer's elapse is one.
    while (!FAbgelaufen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FTimer->stop();
}

void TMachPause::TimerAbgelaufen() {
    FAbgelaufen = true;
}
