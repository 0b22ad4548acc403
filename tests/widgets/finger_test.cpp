#include "../geldorakel.h"
#include "stueck.h"
#include "testfenster.h"
#include "traeger.h"

#include <QCursor>
#include <QPointingDevice>
#include <QTest>

// Play by finger on a touch screen the test registers: a tap on the tray lays the piece, a
// drag carries it into "Dein Geld", pressing and holding a laid piece takes it back, the
// totals follow, and the pointer never moves: there is none under a finger.
class FingerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tippenZiehenHalten();

private:
    void beruehren(QPoint client);
    void wischen(QPoint client);
    void heben(QPoint client);
    std::unique_ptr<Testfenster> t;
    QPointingDevice* FBildschirm = nullptr;
};

void FingerTest::init() {
    if (!FBildschirm)
        FBildschirm = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void FingerTest::cleanup() {
    t.reset();
}

void FingerTest::beruehren(QPoint client) {
    QTest::touchEvent(t->Haupt->windowHandle(), FBildschirm).press(0, client);
}

void FingerTest::wischen(QPoint client) {
    QTest::touchEvent(t->Haupt->windowHandle(), FBildschirm).move(0, client);
}

void FingerTest::heben(QPoint client) {
    QTest::touchEvent(t->Haupt->windowHandle(), FBildschirm).release(0, client);
}

void FingerTest::tippenZiehenHalten() {
    const QPoint zeiger(5, 5);
    QCursor::setPos(zeiger);
    TGeldtisch* tisch = t->Tisch();
    const auto mitte = [&](int index) { return tisch->Tablett()[index]->geometry().center(); };
    const int zweiEuro = NennwertZuCodeanfang("2E");
    const int zehnCent = NennwertZuCodeanfang("10C");

    // A tap on the 2-euro coin lays it.
    beruehren(mitte(zweiEuro));
    heben(mitte(zweiEuro));
    t->AblageAbwarten();
    QVERIFY(Orakel::AufDenCent(tisch->Rueckgeld(), 200));
    TStueck* erstes = t->LetztesStueck();
    QVERIFY(erstes && erstes->isVisible());

    // A drag carries a 10-cent coin into the area, where the finger lets go of it.
    const QPoint ziel = tisch->Flaechen()->DeinGeld()->geometry().center() + QPoint(60, 0);
    beruehren(mitte(zehnCent));
    for (int s = 1; s <= 5; ++s)
        wischen(mitte(zehnCent) + (ziel - mitte(zehnCent)) * s / 5);
    heben(ziel);
    t->AblageAbwarten();
    QVERIFY(Orakel::AufDenCent(tisch->Rueckgeld(), 210));
    TStueck* zweites = t->LetztesStueck();
    QVERIFY(zweites && zweites != erstes);
    QVERIFY(tisch->Flaechen()->DeinGeld()->geometry().intersects(zweites->geometry()));

    // Pressed and held, a laid piece goes back; a short touch on it does not.
    const QPoint aufZweitem = zweites->geometry().center();
    beruehren(aufZweitem);
    heben(aufZweitem);
    t->PausenAbwarten();
    QVERIFY(Orakel::AufDenCent(tisch->Rueckgeld(), 210));
    beruehren(aufZweitem);
    QTRY_VERIFY_WITH_TIMEOUT(Orakel::AufDenCent(tisch->Rueckgeld(), 200), 60000);
    heben(aufZweitem);
    t->PausenAbwarten();
    QVERIFY(Orakel::AufDenCent(tisch->Rueckgeld(), 200));
    QVERIFY(erstes->isVisible());

    // Through all of it the pointer stayed where it was.
    QCOMPARE(QCursor::pos(), zeiger);
}

QTEST_MAIN(FingerTest)
#include "finger_test.moc"
