// Reading aloud: from a piece laid by real mouse input (XTest: pressed on the tray's 1 € coin,
// dragged into "Dein Geld", released) to the moment its sentence is handed to the voice, with
// reading aloud on as nobody chose, the real voice module and speech-dispatcher behind it
// (run it inside tests/e2e/mit_sprachausgabe.sh). The time runs from the release reaching the
// application to the voice module's Sage, through the window's handler, the thread that reads
// aloud and its asking whether a screen reader runs. The window lays a dropped piece after a
// pause of its own of 10 ms, which is part of the time.
//
//   bench_vorlesen [pieces]
#include "bild.h"
#include "geldflaechen.h"
#include "geldtisch.h"
#include "mainform.h"
#include "proccpu.h"
#include "programmstart.h"
#include "programwindow.h"

#include <QApplication>
#include <QLibrary>
#include <QMouseEvent>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Zeiten = std::size_t (*)(std::size_t ab, double* ziel, std::size_t platz);

// The moment the last mouse release reached the application.
class Loslassuhr : public QObject {
public:
    double Zeit = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && Zeit == 0)
            Zeit = NowMs();
        return false;
    }
};

void bewege(Display* x, QPoint p) {
    XTestFakeMotionEvent(x, -1, p.x(), p.y(), CurrentTime);
    XFlush(x);
}

} // namespace

int main(int argc, char* argv[]) {
    const int stuecke = argc > 1 ? std::atoi(argv[1]) : 200;

    ProgrammVorbereiten();
    QApplication app(argc, argv);
    ProgrammEinrichten();
    ProgramWindow window;
    TMainForm& form = window.main();
    form.SetzeVorleseModul(QStringLiteral(UHR_MODUL));
    QLibrary uhr(QStringLiteral(UHR_MODUL));
    const auto zeiten = reinterpret_cast<Zeiten>(uhr.resolve("tamblo_bench_vorlesezeiten"));
    if (!zeiten) {
        std::fprintf(stderr, "bench_vorlesen: %s\n", qPrintable(uhr.errorString()));
        return 1;
    }
    if (!window.waitForFirstExercise(20000)) {
        std::fprintf(stderr, "bench_vorlesen: no first exercise\n");
        return 1;
    }
    // The exercise's own sentence first, once the customer's payment lies: the voice is there.
    if (!RunEventsUntil([&] { return zeiten(0, nullptr, 0) >= 1; }, 20000)) {
        std::fprintf(stderr, "bench_vorlesen: the exercise was not read (no voice?)\n");
        return 1;
    }
    RunEventsFor(500);

    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "bench_vorlesen: no display\n");
        return 1;
    }
    Loslassuhr loslassen;
    app.installEventFilter(&loslassen);
    TBild* euro = form.Tisch->Tablett()[6];
    TBild* flaeche = form.Tisch->Flaechen()->DeinGeld();
    const QPoint von = euro->mapToGlobal(euro->rect().center());
    std::vector<double> dauer;
    std::size_t gesagt = zeiten(0, nullptr, 0);
    for (int i = 0; i < stuecke; ++i) {
        // Spread over the area, away from its border.
        const QPoint nach =
            flaeche->mapToGlobal(QPoint(30 + (i * 37) % std::max(1, flaeche->width() - 60),
                                        30 + (i * 23) % std::max(1, flaeche->height() - 60)));
        bewege(x, von);
        RunEventsFor(20);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XFlush(x);
        RunEventsFor(20);
        bewege(x, (von + nach) / 2);
        RunEventsFor(20);
        bewege(x, nach);
        RunEventsFor(20);
        loslassen.Zeit = 0;
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XFlush(x);
        if (!RunEventsUntil([&] { return zeiten(gesagt, nullptr, 0) >= 1; }, 5000) ||
            loslassen.Zeit == 0) {
            std::fprintf(stderr, "bench_vorlesen: piece %d was not read\n", i + 1);
            return 1;
        }
        double wann = 0;
        zeiten(gesagt, &wann, 1);
        gesagt = zeiten(0, nullptr, 0);
        dauer.push_back(wann - loslassen.Zeit);
        // A child's pace, so that the screen reader is asked again now and then.
        RunEventsFor(60);
    }
    XCloseDisplay(x);
    std::sort(dauer.begin(), dauer.end());
    const auto anteil = [&](double q) {
        return dauer[std::min(dauer.size() - 1, static_cast<std::size_t>(q * dauer.size()))];
    };
    std::printf("pieces=%zu speech_p50_ms=%s speech_p99_ms=%s speech_max_ms=%s\n", dauer.size(),
                Fixed(anteil(0.5), 3).c_str(), Fixed(anteil(0.99), 3).c_str(),
                Fixed(dauer.back(), 3).c_str());
    return 0;
}
