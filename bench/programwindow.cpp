#include "programwindow.h"

#include "mainform.h"
#include "programmstart.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

ProgramWindow::ProgramWindow() {
    main_ = std::make_unique<TMainForm>();
    ZentriertZeigen(*main_);
}

ProgramWindow::~ProgramWindow() = default;

bool ProgramWindow::waitForFirstExercise(int timeoutMs) {
    return RunEventsUntil([this] { return !main_->Uebung().ErsterStart; }, timeoutMs);
}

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
