#pragma once

#include <QObject>

#include <functional>
#include <vector>

// A pause between two steps of a sequence: Pause(ms, danach) returns at once,
// and `danach` runs from the application's event loop once the milliseconds
// have passed. Meanwhile the application goes on as usual, repainting and
// handling input, and nothing ever waits inside a handler. A component can
// hold several waiting steps; each runs once, in the order its time comes.
// Abbrechen drops every waiting step of the component, so the owner of a
// sequence ends it cleanly, and a step never outlives its component. Each
// waiting step holds one of the component's own timers (no timer object of
// its own, so a step costs no allocation and nothing to delete); shows nothing.
class TMachPause : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)

public:
    explicit TMachPause(QObject* owner = nullptr);

    // The length of the last pause, in milliseconds; 1000 until the first.
    int Interval() const { return FInterval; }
    void SetInterval(int millisekunden) { FInterval = millisekunden; }

    // Runs danach after the given milliseconds (at least 1).
    void Pause(int Millisekunden, std::function<void()> danach);
    // Drops every step that still waits.
    void Abbrechen();
    bool Wartet() const { return !FWartende.empty(); }

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    struct Schritt {
        int Uhr;
        std::function<void()> Danach;
    };
    int FInterval = 1000;
    std::vector<Schritt> FWartende;
};
