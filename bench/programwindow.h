#pragma once

#include "ereignisse.h"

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
