// The payout of 888,88 € (fifteen pieces) through the program's own timer
// tick, from the tick to the moment the last piece has been painted and the
// window flushed; then the CPU time the process spends over a chain of pause
// steps of the program's pause component. Prints one key=value line per run.
//
//   bench_payout [payout runs] [pause runs]
#include "geldflaechen.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "mainform.h"
#include "proccpu.h"
#include "programmstart.h"
#include "programwindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr double Amount = 888.88;
constexpr std::size_t Pieces = 15;

// Times one payout: its start is the tick of the program's payout timer, its
// end the return to the event loop after the last piece's first paint.
class PayoutClock : public QObject {
public:
    explicit PayoutClock(TMainForm& form) : form_(form) { qApp->installEventFilter(this); }
    ~PayoutClock() override { qApp->removeEventFilter(this); }

    void arm(QEventLoop* loop) {
        loop_ = loop;
        start_ = end_ = -1;
    }
    double elapsedMs() const { return end_ < 0 ? -1 : end_ - start_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!loop_)
            return false;
        const auto& liste = form_.Tisch->Flaechen()->Register().BildListe;
        if (e->type() == QEvent::Timer && watched == form_.AuszahlTimer && start_ < 0 &&
            form_.Uebung().AuszahlungFaellig) {
            start_ = NowMs();
        } else if (e->type() == QEvent::Paint && start_ >= 0 && liste.size() == Pieces &&
                   watched->objectName().toStdString() == liste.back()) {
            QEventLoop* loop = loop_;
            loop_ = nullptr;
            QTimer::singleShot(0, this, [this, loop] {
                end_ = NowMs();
                loop->quit();
            });
        }
        return false;
    }

private:
    TMainForm& form_;
    QEventLoop* loop_ = nullptr;
    double start_ = -1;
    double end_ = -1;
};

} // namespace

int main(int argc, char* argv[]) {
    const int payoutRuns = argc > 1 ? std::atoi(argv[1]) : 7;
    const int pauseRuns = argc > 2 ? std::atoi(argv[2]) : 5;
    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    ProgramWindow window;
    if (!window.waitForFirstExercise(20000)) {
        std::fprintf(stderr, "bench_payout: no first exercise\n");
        return 1;
    }
    TMainForm& form = window.main();
    // The first exercise's own payout is not measured.
    form.Uebung().AuszahlungFaellig = false;
    RunEventsFor(300);

    PayoutClock clock(form);
    for (int run = 0; run < payoutRuns; ++run) {
        form.Tisch->Leeren();
        form.Uebung().KundeGibtBetrag = Amount;
        RunEventsFor(100);
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        clock.arm(&loop);
        form.Uebung().AuszahlungFaellig = true;
        form.AuszahlTimer->start(); // the next tick comes one interval from now
        timeout.start(form.AuszahlTimer->interval() + 10000);
        loop.exec();
        const std::size_t gelegt = form.Tisch->Flaechen()->Register().BildListe.size();
        if (clock.elapsedMs() < 0 || gelegt != Pieces) {
            std::fprintf(stderr, "bench_payout: payout did not finish\n");
            return 1;
        }
        std::printf("payout_ms=%s pieces=%zu\n", Fixed(clock.elapsedMs(), 3).c_str(), gelegt);
        std::fflush(stdout);
    }

    // Ten pauses of 200 ms a run, one step after another as the program chains
    // them; the payout timer keeps ticking as in the program.
    TMachPause pause(&form);
    for (int run = 0; run < pauseRuns; ++run) {
        const double cpu0 = OwnCpuSeconds();
        const double wall0 = NowMs();
        QEventLoop kette;
        int schritte = 0;
        std::function<void()> naechster = [&] {
            if (++schritte == 10)
                kette.quit();
            else
                pause.Pause(200, naechster);
        };
        pause.Pause(200, naechster);
        kette.exec();
        const double wall = (NowMs() - wall0) / 1000;
        const double cpu = OwnCpuSeconds() - cpu0;
        // The same waits as plain Qt timer waits: what any wait of this pattern costs here.
        const double floor0 = OwnCpuSeconds();
        for (int i = 0; i < 10; ++i)
            RunEventsFor(200);
        std::printf("pause_cpu_s=%s pause_wall_s=%s floor_cpu_s=%s\n", Fixed(cpu, 6).c_str(),
                    Fixed(wall, 3).c_str(), Fixed(OwnCpuSeconds() - floor0, 6).c_str());
        std::fflush(stdout);
    }
    return 0;
}
