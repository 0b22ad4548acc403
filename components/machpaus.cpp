#include "machpaus.h"

#include <QTimer>

TMachPause::TMachPause(QObject* owner) : QObject(owner) {}

void TMachPause::Pause(int Millisekunden, std::function<void()> danach) {
    FInterval = Millisekunden;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    FWartende.append(timer);
    connect(timer, &QTimer::timeout, this, [this, timer, danach = std::move(danach)] {
        FWartende.removeOne(timer);
        // The step may drop the component's other steps or start new ones; this
        // timer is gone from the list already and goes once the step is done.
        timer->deleteLater();
        if (danach)
            danach();
    });
    timer->start(Millisekunden);
}

void TMachPause::Abbrechen() {
    for (QTimer* t : std::as_const(FWartende)) {
        t->stop();
        t->deleteLater();
    }
    FWartende.clear();
}
