// Dragging a placed piece with 200 pieces on the table: the CPU time of the
// process per mouse move, each move sent as real X input (XTest) and counted
// when the moved piece has been repainted and the window flushed. Under
// callgrind each batch of moves is dumped on its own, so that the
// instruction count per move can be read from the dumps.
//
//   bench_drag [batches] [moves per batch]
#include "bild.h"
#include "geldflaechen.h"
#include "geldtisch.h"
#include "mainform.h"
#include "nennwerte.h"
#include "proccpu.h"
#include "programmstart.h"
#include "programwindow.h"
#include "stueck.h"
#include "traeger.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int TablePieces = 200;
constexpr int AreaTop = 477;
constexpr int AreaWidth = 377;
constexpr int AreaHeight = 162;

// Drives the drag of one piece: sends the next move once the piece has
// taken the previous one and been painted at its new place.
class DragDriver : public QObject {
public:
    DragDriver(Display* x, TBild* piece, QPoint grip) : x_(x), piece_(piece), grip_(grip) {
        piece_->installEventFilter(this);
        watchdog_.setSingleShot(true);
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            ++lost_;
            next();
        });
    }

    bool pressed() const { return pressed_; }
    int lost() const { return lost_; }

    // Sends count moves; returns the number the piece received.
    int runBatch(int count, int timeoutMs) {
        timeoutMs_ = timeoutMs;
        remaining_ = count;
        received_ = 0;
        awaitingPaint_ = false;
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(0, this, [this] { next(); });
        loop.exec();
        loop_ = nullptr;
        return received_;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            pressed_ = true;
        } else if (e->type() == QEvent::MouseMove && loop_) {
            ++received_;
            awaitingPaint_ = true;
        } else if (e->type() == QEvent::Paint && awaitingPaint_) {
            awaitingPaint_ = false;
            watchdog_.stop();
            // After the rest of this repaint and the flush.
            QTimer::singleShot(0, this, [this] { next(); });
        }
        return false;
    }

private:
    void next() {
        if (remaining_ == 0) {
            loop_->quit();
            return;
        }
        --remaining_;
        // Back and forth a few pixels a step, as a hand drags.
        const int p = step_ % 40;
        const int q = step_ % 10;
        ++step_;
        const int dx = 3 * (p < 20 ? p : 40 - p);
        const int dy = 2 * (q < 5 ? q : 10 - q);
        XTestFakeMotionEvent(x_, -1, grip_.x() + dx, grip_.y() + dy, CurrentTime);
        XFlush(x_);
        watchdog_.start(timeoutMs_);
    }

    Display* x_;
    TBild* piece_;
    QPoint grip_;
    QTimer watchdog_;
    QEventLoop* loop_ = nullptr;
    bool pressed_ = false;
    bool awaitingPaint_ = false;
    int remaining_ = 0;
    int received_ = 0;
    int lost_ = 0;
    int step_ = 1; // step 0 is where the press happened
    int timeoutMs_ = 1000;
};

// Lays a piece of the given denomination into the learner's area the way a
// drop from the tray does.
TBild* placePiece(TMainForm& form, int denomination, int left, int top) {
    // Laid as with the keyboard, the program's own take and drop, then moved to its place.
    const auto& liste = form.Tisch->Flaechen()->Register().BildListe;
    const std::size_t before = liste.size();
    form.Tisch->Traeger()->PerTasteLegen(denomination);
    // The piece lies a moment after the key.
    if (!RunEventsUntil([&] { return !form.Tisch->Traeger()->AblageLaeuft(); }, 5000) ||
        liste.size() != before + 1)
        return nullptr;
    auto* piece = form.Tisch->findChild<TBild*>(QString::fromStdString(liste.back()),
                                                Qt::FindDirectChildrenOnly);
    if (piece)
        piece->move(left, form.Tisch->Flaechen()->DeinGeld()->y() + top);
    return piece;
}

} // namespace

int main(int argc, char* argv[]) {
    const int batches = argc > 1 ? std::atoi(argv[1]) : 5;
    const int moves = argc > 2 ? std::atoi(argv[2]) : 200;
    const bool callgrind = RUNNING_ON_VALGRIND;
    const int slow = callgrind ? 50 : 1;

    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    ProgramWindow window;
    if (!window.waitForFirstExercise(20000 * slow)) {
        std::fprintf(stderr, "bench_drag: no first exercise\n");
        return 1;
    }
    TMainForm& form = window.main();
    form.Uebung().AuszahlungFaellig = false;
    form.AuszahlTimer->stop(); // nothing but the drag runs while it is measured

    std::mt19937 random(1951);
    for (int i = 0; i + 1 < TablePieces; ++i) {
        const int d = static_cast<int>(random() % AnzahlNennwerte);
        const QSize size = form.Tisch->Tablett()[d]->Picture().size();
        const int left = static_cast<int>(random() % std::max(1, AreaWidth - size.width()));
        const int top = static_cast<int>(random() % std::max(1, AreaHeight - size.height()));
        placePiece(form, d, left, top);
    }
    // The dragged one lies on top: a one-euro coin well inside the area.
    // A coin taken last: the coin's push rules apply to the release.
    TBild* piece = placePiece(form, 6, 120, 40);
    RunEventsFor(300);
    if (!piece || form.Tisch->findChildren<TStueck*>(Qt::FindDirectChildrenOnly).size() <
                      static_cast<qsizetype>(TablePieces)) {
        std::fprintf(stderr, "bench_drag: pieces missing\n");
        return 1;
    }

    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "bench_drag: no display\n");
        return 1;
    }
    const QPoint grip = form.mapToGlobal(piece->geometry().topLeft() + QPoint(20, 20));
    DragDriver driver(x, piece, grip);
    XTestFakeMotionEvent(x, -1, grip.x(), grip.y(), CurrentTime);
    XFlush(x);
    RunEventsFor(100 * slow);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XFlush(x);
    if (!RunEventsUntil(
            [&] { return driver.pressed() && form.Tisch->Traeger()->Zug().StueckAktiv; },
            3000 * slow)) {
        std::fprintf(stderr, "bench_drag: the piece was not taken\n");
        return 1;
    }
    RunEventsFor(100 * slow);

    CALLGRIND_START_INSTRUMENTATION;
    int status = 0;
    for (int b = 0; b < batches && status == 0; ++b) {
        CALLGRIND_ZERO_STATS;
        const double cpu0 = OwnCpuSeconds();
        const int received = driver.runBatch(moves, 1000 * slow);
        const double cpu = OwnCpuSeconds() - cpu0;
        CALLGRIND_DUMP_STATS_AT("drag batch");
        if (received == 0) {
            std::fprintf(stderr, "bench_drag: no move reached the piece\n");
            status = 1;
            break;
        }
        std::printf("moves=%d move_cpu_us=%s lost=%d\n", received,
                    Fixed(cpu / received * 1e6, 2).c_str(), driver.lost());
        std::fflush(stdout);
    }
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    RunEventsFor(300 * slow);
    XCloseDisplay(x);
    return status;
}
