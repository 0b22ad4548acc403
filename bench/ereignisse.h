#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Running the event loop inside a benchmark, and watching it run.

// Runs the event loop until done() holds or timeoutMs have passed; returns done().
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for the given time.
void RunEventsFor(int ms);
// A monotonic clock in milliseconds.
double NowMs();

// The longest gap between two ticks of a 1 ms timer of this thread, from its
// making on: how long the thread's event loop stood still at most.
class Stauuhr : public QObject {
public:
    Stauuhr();
    double LaengsterMs() const { return double(FLaengster) / 1e6; }

private:
    QTimer FUhr;
    QElapsedTimer FZeit;
    qint64 FLetzter = 0;
    qint64 FLaengster = 0;
};
