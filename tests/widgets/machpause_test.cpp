/*
 * Checks when the steps given to TMachPause run, in what order, and when they are dropped. A test
 * hands Pause lambdas that write into its local variables, then turns the event loop with the QTRY
 * macros or qWait, since no step can run before that. Wartet() is compared with the timers the
 * event dispatcher really holds for the component. The 60-second limits only end a test that
 * hangs; they measure nothing.
 */
#include "machpaus.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

// The pause component: a step runs once its milliseconds have passed, from the
// event loop, never inside the call that asked for it.

namespace {
// Timers the event loop still holds for the component: none once no step waits.
qsizetype LaufendeTimer(QObject* o) {
    // Counts the timers registered for o itself, not for its children, so the tests expect one
    // timer on the component per waiting step.
    return QAbstractEventDispatcher::instance()->registeredTimers(o).size();
}
} // namespace
class MachPauseTest : public QObject {
    Q_OBJECT

private slots:
    void neuMitIntervall1000UndOhneWartendenSchritt();
    void pauseKehrtSofortZurueckUndMerktIhrIntervall();
    void schrittLaeuftFruehestensNachSeinerZeit();
    void schritteLaufenInDerFolgeIhrerZeit();
    void abbrechenVerwirftAlleWartendenSchritte();
    void schrittKannWeiterePausenBeginnenUndAbbrechen();
    void schritteSterbenMitDerKomponente();
};

void MachPauseTest::neuMitIntervall1000UndOhneWartendenSchritt() {
    TMachPause p;
    QCOMPARE(p.Interval(), 1000);
    QVERIFY(!p.Wartet());
    QCOMPARE(LaufendeTimer(&p), 0);
}

void MachPauseTest::pauseKehrtSofortZurueckUndMerktIhrIntervall() {
    TMachPause p;
    int gelaufen = 0;
    p.Pause(10, [&] { ++gelaufen; });
    QCOMPARE(gelaufen, 0);
    QVERIFY(p.Wartet());
    QCOMPARE(p.Interval(), 10);
    // A second call while the first step still waits must not replace it: two timers, and
    // Interval() takes the newer value.
    p.Pause(200, [&] { ++gelaufen; });
    QCOMPARE(p.Interval(), 200);
    QCOMPARE(LaufendeTimer(&p), 2);
    QTRY_COMPARE_WITH_TIMEOUT(gelaufen, 2, 60000);
    QVERIFY(!p.Wartet());
    QCOMPARE(LaufendeTimer(&p), 0);
    QCOMPARE(p.Interval(), 200);
    p.SetInterval(30);
    QCOMPARE(p.Interval(), 30);
}

// A lower bound only: however loaded the machine, a step never runs early.
void MachPauseTest::schrittLaeuftFruehestensNachSeinerZeit() {
    TMachPause p;
    for (const int ms : {10, 100, 200, 10}) {
        QElapsedTimer uhr;
        uhr.start();
        // -1 means "not run yet"; an elapsed time cannot be negative.
        qint64 ns = -1;
        p.Pause(ms, [&] { ns = uhr.nsecsElapsed(); });
        QTRY_VERIFY_WITH_TIMEOUT(ns >= 0, 60000);
        // Compared in nanoseconds: a step after 9,900,000 ns would fail Pause(10), which needs
        // 10,000,000.
        QVERIFY2(ns >= ms * 1000000LL,
                 qPrintable(QStringLiteral("Pause(%1) took %2 ns").arg(ms).arg(ns)));
    }
}

void MachPauseTest::schritteLaufenInDerFolgeIhrerZeit() {
    TMachPause p;
    QStringList gesehen;
    p.Pause(100, [&] { gesehen << QStringLiteral("100"); });
    p.Pause(10, [&] { gesehen << QStringLiteral("10"); });
    // Asked for as 100, 10, 50, so neither the order of the calls nor its reverse gives the
    // expected 10, 50, 100.
    p.Pause(50, [&] { gesehen << QStringLiteral("50"); });
    QTRY_COMPARE_WITH_TIMEOUT(gesehen.size(), 3, 60000);
    QCOMPARE(gesehen, (QStringList{"10", "50", "100"}));
    QVERIFY(!p.Wartet());
}

void MachPauseTest::abbrechenVerwirftAlleWartendenSchritte() {
    TMachPause p;
    TMachPause andere;
    int gelaufen = 0;
    bool andereGelaufen = false;
    p.Pause(10, [&] { ++gelaufen; });
    p.Pause(20, [&] { ++gelaufen; });
    // Waits as long as the later dropped step, so by the time it has run the dropped ones would
    // have been due as well.
    andere.Pause(20, [&] { andereGelaufen = true; });
    p.Abbrechen();
    QVERIFY(!p.Wartet());
    QCOMPARE(LaufendeTimer(&p), 0);
    // Another component's steps are its own.
    QTRY_VERIFY_WITH_TIMEOUT(andereGelaufen, 60000);
    QTest::qWait(40);
    QCOMPARE(gelaufen, 0);
}

void MachPauseTest::schrittKannWeiterePausenBeginnenUndAbbrechen() {
    TMachPause p;
    QStringList gesehen;
    bool verworfen = false;
    p.Pause(30, [&] { verworfen = true; });
    p.Pause(10, [&] {
        gesehen << QStringLiteral("erster");
        // Drops the step still waiting, and chains the next.
        p.Abbrechen();
        p.Pause(10, [&] { gesehen << QStringLiteral("zweiter"); });
    });
    QTRY_COMPARE_WITH_TIMEOUT(gesehen.size(), 2, 60000);
    QCOMPARE(gesehen, (QStringList{"erster", "zweiter"}));
    // Runs past the 30 ms at which the dropped step would have come.
    QTest::qWait(40);
    QVERIFY(!verworfen);
    QVERIFY(!p.Wartet());
}

void MachPauseTest::schritteSterbenMitDerKomponente() {
    // On the heap, so that the component can go while its step waits and gelaufen outlives it.
    auto p = std::make_unique<TMachPause>();
    bool gelaufen = false;
    p->Pause(10, [&] { gelaufen = true; });
    QVERIFY(p->Wartet());
    QCOMPARE(LaufendeTimer(p.get()), 1);
    p.reset();
    QTest::qWait(30);
    QVERIFY(!gelaufen);
}

QTEST_MAIN(MachPauseTest)
#include "machpause_test.moc"
