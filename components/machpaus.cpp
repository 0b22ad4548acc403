#include "machpaus.h"

#include <QTimerEvent>

#include <algorithm>

TMachPause::TMachPause(QObject* owner) : QObject(owner) {}

void TMachPause::Pause(int Millisekunden, std::function<void()> danach) {
    FInterval = Millisekunden;
    const int uhr = startTimer(Millisekunden, Qt::PreciseTimer);
    FWartende.push_back({uhr, std::move(danach)});
}

void TMachPause::timerEvent(QTimerEvent* e) {
    const auto schritt = std::find_if(FWartende.begin(), FWartende.end(),
                                      [e](const Schritt& s) { return s.Uhr == e->timerId(); });
    if (schritt == FWartende.end()) {
        QObject::timerEvent(e);
        return;
    }
    killTimer(e->timerId());
    // The step may drop the component's other steps or start new ones: it is
    // off the list before it runs.
    const std::function<void()> danach = std::move(schritt->Danach);
    FWartende.erase(schritt);
    if (danach)
        danach();
}

void TMachPause::Abbrechen() {
    for (const Schritt& s : FWartende)
        killTimer(s.Uhr);
    FWartende.clear();
}
