#include "../widgets/testfenster.h"
#include "programmstart.h"
#include "xeingabe.h"

#include <QPushButton>
#include <QScreen>
#include <QWindow>

// Placement under a window manager, whose frame is known only once a window
// is on the screen: the main window and the settings dialog are centred by
// their outer size, frame included.
class PlatzE2eTest : public QObject {
    Q_OBJECT

private slots:
    void hauptfensterMittigMitRahmen();
    void dialogMittigMitRahmenUndDannWoErWar();

private:
    // Whether the window shows with a frame around it, title bar above. On its
    // way there Qt may report a frame of one pixel or one at the client's corner.
    static bool mitRahmen(const QWidget* w) {
        // Asked before the window is on the screen, Qt would keep a wrong frame.
        if (!w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
            return false;
        const QRect aussen = w->frameGeometry();
        return aussen.contains(w->geometry()) && w->geometry().top() > aussen.top();
    }
    // Waits until the window shows with its frame and stays in one place.
    static QRect ruhigeAussengeometrie(const QWidget* w) {
        QRect vorher;
        XEingabe::WarteBis([&] {
            const QRect jetzt = w->frameGeometry();
            const bool ruhig = mitRahmen(w) && jetzt == vorher;
            vorher = jetzt;
            XEingabe::Warte(100);
            return ruhig;
        });
        return w->frameGeometry();
    }
};

void PlatzE2eTest::hauptfensterMittigMitRahmen() {
    Testfenster t;
    ZentriertZeigen(*t.Haupt);
    QVERIFY(XEingabe::WarteBis([&] { return !t.Uebung().ErsterStart; }));
    const QRect aussen = ruhigeAussengeometrie(t.Haupt.get());
    QVERIFY(aussen.width() > 726); // openbox adds a frame
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen wider than twice the window the first paint keeps it centred and moves it up.
    QCOMPARE(aussen.left(), desktop.left() + (desktop.width() - aussen.width()) / 2);
    QCOMPARE(aussen.top(), 1);
}

void PlatzE2eTest::dialogMittigMitRahmenUndDannWoErWar() {
    Testfenster t;
    t.Zeigen();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    QRect erstesMal, zweitesMal;
    const QPoint verschoben(100, 120);
    int oeffnungen = 0;
    // Looks at the dialog while it is open; the first time it moves it elsewhere.
    QTimer::singleShot(0, this, [&] {
        TEinstellForm* einstellung = t.Haupt->EinstellForm();
        erstesMal = ruhigeAussengeometrie(einstellung);
        einstellung->move(verschoben);
        XEingabe::WarteBis(
            [&] { return ruhigeAussengeometrie(einstellung).topLeft() == verschoben; });
        ++oeffnungen;
        einstellung->OkBtn->click();
    });
    t.Haupt->EinstellungBtn->click();
    QVERIFY(XEingabe::WarteBis([&] { return oeffnungen == 1; }));
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->EinstellForm()->isHidden(); }));
    QCOMPARE(erstesMal.left(), bildschirm.left() + (bildschirm.width() - erstesMal.width()) / 2);
    QCOMPARE(erstesMal.top(), bildschirm.top() + (bildschirm.height() - erstesMal.height()) / 2);

    QTimer::singleShot(0, this, [&] {
        TEinstellForm* einstellung = t.Haupt->EinstellForm();
        zweitesMal = ruhigeAussengeometrie(einstellung);
        ++oeffnungen;
        einstellung->OkBtn->click();
    });
    t.Haupt->EinstellungBtn->click();
    QVERIFY(XEingabe::WarteBis([&] { return oeffnungen == 2; }));
    QCOMPARE(zweitesMal.topLeft(), verschoben);
}

QTEST_MAIN(PlatzE2eTest)
#include "platz_e2e_test.moc"
