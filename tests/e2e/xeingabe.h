#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// Real X input for end-to-end tests: xdotool runs as a separate process
// while the program under test keeps handling its events, so a modal
// dialog that the input opens does not block the rest of the script.
class XEingabe {
public:
    // Starts xdotool with the arguments; returns at once.
    static void Los(const QStringList& argumente) {
        auto* p = new QProcess(qApp);
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        p->start(QStringLiteral("xdotool"), argumente);
    }

    // Runs xdotool and handles events until it has finished.
    static void Und(const QStringList& argumente) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), argumente);
        while (p.state() != QProcess::NotRunning)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Handles events for the given time, as a hand pauses between two moves.
    static void Warte(int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Handles events until the condition holds or the time is up. A minute: a busy school
    // machine, or a test run beside a full build, may take many seconds for what takes
    // milliseconds here; the limit only ends a test that would otherwise hang.
    template <typename Bedingung> static bool WarteBis(Bedingung b, int ms = 60000) {
        QElapsedTimer uhr;
        uhr.start();
        while (!b()) {
            if (uhr.elapsed() > ms)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // A screen point in the device pixels that xdotool speaks, from the logical pixels of Qt's
    // positions: scaled by the screen's ratio and rounded, as Qt itself converts the cursor.
    static QPoint Geraet(QPoint logisch) {
        const qreal f = QGuiApplication::primaryScreen()->devicePixelRatio();
        return QPoint(qRound(logisch.x() * f), qRound(logisch.y() * f));
    }

    // xdotool arguments that move the pointer to a logical screen point.
    static QStringList Zeiger(QPoint logisch) {
        const QPoint g = Geraet(logisch);
        return {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y())};
    }

    // xdotool arguments for a left click at a widget's client point.
    static QStringList Klick(const QWidget* w, QPoint p) {
        const QPoint g = Geraet(w->mapToGlobal(p));
        return {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y()),
                QStringLiteral("click"), QStringLiteral("1")};
    }
    static QStringList KlickMitte(const QWidget* w) { return Klick(w, w->rect().center()); }
};
