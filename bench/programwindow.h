#pragma once

#include <functional>
#include <memory>

class TMainForm;

// The program's main window (with its settings dialog), made and shown the way the
// program's own start does, for benchmarks that run inside the process. The
// application object must exist. Measures nothing itself.
class ProgramWindow {
public:
    ProgramWindow();
    ~ProgramWindow();

    TMainForm& main() { return *main_; }

    // Runs the event loop until the first paint has drawn the first
    // exercise; false after timeoutMs without it.
    bool waitForFirstExercise(int timeoutMs);

private:
    std::unique_ptr<TMainForm> main_;
};

// Runs the event loop until done() holds or timeoutMs have passed; returns done().
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for the given time.
void RunEventsFor(int ms);
// A monotonic clock in milliseconds.
double NowMs();
