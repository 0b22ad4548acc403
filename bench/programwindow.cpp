/*
 * Shows the main form and waits for its ErsterStart flag to clear.
 */
#include "programwindow.h"

#include "mainform.h"
#include "programmstart.h"

#include <QCoreApplication>

ProgramWindow::ProgramWindow() {
    main_ = std::make_unique<TMainForm>();
    ZentriertZeigen(*main_);
}

// Defined here because unique_ptr needs the complete TMainForm to delete it.
ProgramWindow::~ProgramWindow() = default;

bool ProgramWindow::waitForFirstExercise(int timeoutMs) {
    return RunEventsUntil([this] { return !main_->Uebung().ErsterStart; }, timeoutMs);
}
