#pragma once

#include <QObject>

class QTimer;

// A wait of a number of milliseconds during which the application keeps
// handling its events: repaints, input and timers run inside the wait.
// Between events the wait sleeps; it never spins the processor. A pause
// started by a handler that runs inside another pause of the same
// component ends both: with the same interval it waits for the running
// timer's next elapse, with another it restarts the timer. Owns one timer;
// shows nothing.
class TMachPause : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)

public:
    explicit TMachPause(QObject* owner = nullptr);

    int Interval() const;
    void SetInterval(int millisekunden);

    // Waits the given milliseconds (at least 1) while events are handled.
    void Pause(int Millisekunden);
    // Waits for one elapse of the timer at its current interval.
    void Warte();

private:
    void TimerAbgelaufen();

    QTimer* FTimer; // a child: it lives exactly as long as the component
    bool FAbgelaufen = false;
};
