#include "machpaus.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class MachPauseTest : public QObject {
    Q_OBJECT

private slots:
    void neuMitIntervall1000UndStehendemTimer();
    void pauseBehaeltIhrIntervall();
    void pauseDauertMindestensIhrIntervall();
    void ereignisseLaufenWaehrendDerPause();
    void innerePauseBeendetAuchDieAeussere();
    void innerePauseUndDerLaufendeTimer_data();
    void innerePauseUndDerLaufendeTimer();
};

void MachPauseTest::neuMitIntervall1000UndStehendemTimer() {
    TMachPause p;
    QCOMPARE(p.Interval(), 1000);
    QTimer* timer = p.findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
}

void MachPauseTest::pauseBehaeltIhrIntervall() {
    TMachPause p;
    p.Pause(10);
    QCOMPARE(p.Interval(), 10);
    p.Pause(10);
    QCOMPARE(p.Interval(), 10);
    p.Pause(200);
    QCOMPARE(p.Interval(), 200);
    QVERIFY(!p.findChild<QTimer*>()->isActive());
    p.SetInterval(30);
    QCOMPARE(p.Interval(), 30);
}

// A lower bound only: however loaded the machine, a pause never ends early.
void MachPauseTest::pauseDauertMindestensIhrIntervall() {
    TMachPause p;
    for (const int ms : {10, 100, 200, 10}) {
        QElapsedTimer uhr;
        uhr.start();
        p.Pause(ms);
        const qint64 ns = uhr.nsecsElapsed();
        QVERIFY2(ns >= ms * 1000000LL,
                 qPrintable(QStringLiteral("Pause(%1) took %2 ns").arg(ms).arg(ns)));
    }
}

void MachPauseTest::ereignisseLaufenWaehrendDerPause() {
    TMachPause p;
    bool gelaufen = false;
    bool nachDerPause = false;
    QTimer::singleShot(5, [&] { gelaufen = true; });
    p.Pause(200);
    nachDerPause = gelaufen;
    QVERIFY(nachDerPause);
}

void MachPauseTest::innerePauseBeendetAuchDieAeussere() {
    TMachPause p;
    bool innenFertig = false;
    QTimer::singleShot(0, [&] {
        p.Pause(10);
        innenFertig = true;
    });
    QElapsedTimer uhr;
    uhr.start();
    p.Pause(30000);
    QVERIFY(innenFertig);
    // Ended by the inner pause, long before its own 30 seconds.
    QVERIFY(uhr.elapsed() < 20000);
    QCOMPARE(p.Interval(), 10);
}

void MachPauseTest::innerePauseUndDerLaufendeTimer_data() {
    QTest::addColumn<int>("innen");
    QTest::addColumn<QStringList>("elapses");
    // The outer pause waits 100 ms; about 40 ms in, a handler pauses again.
    // A reference timer with the inner interval starts right before the
    // inner pause: it elapses before the pause's timer exactly when the
    // inner pause restarted that timer. The order of the two elapses is
    // what counts, not the time on the clock.
    QTest::newRow("same interval keeps the schedule")
        << 100 << QStringList{QStringLiteral("pause"), QStringLiteral("reference")};
    QTest::newRow("another interval restarts")
        << 150 << QStringList{QStringLiteral("reference"), QStringLiteral("pause")};
}

void MachPauseTest::innerePauseUndDerLaufendeTimer() {
    QFETCH(int, innen);
    QFETCH(QStringList, elapses);
    TMachPause p;
    QTimer* takt = p.findChild<QTimer*>();
    QVERIFY(takt);
    QStringList gesehen;
    connect(takt, &QTimer::timeout, this, [&] { gesehen << QStringLiteral("pause"); });
    QTimer referenz;
    referenz.setTimerType(Qt::PreciseTimer);
    referenz.setSingleShot(true);
    referenz.setInterval(innen);
    connect(&referenz, &QTimer::timeout, this, [&] { gesehen << QStringLiteral("reference"); });
    bool innenFertig = false;
    QTimer::singleShot(40, Qt::PreciseTimer, this, [&] {
        referenz.start();
        p.Pause(innen);
        innenFertig = true;
    });
    p.Pause(100);
    QVERIFY(innenFertig);
    // Both waits ended at one elapse of the pause's timer.
    QTRY_VERIFY(!referenz.isActive());
    QVERIFY(!takt->isActive());
    QCOMPARE(gesehen, elapses);
}

QTEST_MAIN(MachPauseTest)
#include "machpause_test.moc"
