#include "machpaus.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class MachPauseTest : public QObject {
    Q_OBJECT

private slots:
    void neuMitIntervall1000UndStehendemTimer();
    void pauseBehaeltIhrIntervall();
    void ereignisseLaufenWaehrendDerPause();
    void innerePauseBeendetAuchDieAeussere();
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

QTEST_MAIN(MachPauseTest)
#include "machpause_test.moc"
