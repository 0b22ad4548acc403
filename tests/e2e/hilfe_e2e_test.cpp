/*
 * Drives the main window with mouse clicks and window manager requests and checks that the help
 * panel comes and goes with the maximized state. Each test builds its own Testfenster, lets
 * starten wait for the first start to finish, acts from outside and then polls with WarteBis,
 * because the window manager answers in its own time. One test builds the window in an empty
 * directory to see the panel report the missing help file.
 */
#include "../widgets/testfenster.h"
#include "bild.h"
#include "xeingabe.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

// The help view on a wide screen under a window manager.
class HilfeE2eTest : public QObject {
    Q_OBJECT

private slots:
    void hilfeKnopfMaximiertUndStelltWiederHer();
    void titelleisteMaximiertAuchMitPanel();
    void ohneHilfedateienMeldetDasPanel();

private:
    static void starten(Testfenster& t) {
        t.Haupt->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Haupt.get(), 60000));
        QVERIFY(XEingabe::WarteBis([&] { return !t.Uebung().ErsterStart; }));
    }
};

void HilfeE2eTest::hilfeKnopfMaximiertUndStelltWiederHer() {
    Testfenster t;
    starten(t);
    QVERIFY(QFile::exists(QDir::currentPath() + QStringLiteral("/Hilfe.rtf")));
    // On a screen wider than twice the window it stays centred and only moves up.
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->frameGeometry().top() == 1; }));
    // A centre at 960 needs a screen 1920 pixels wide, which is more than twice the window's 726
    // (1452).
    QVERIFY(qAbs(t.Haupt->frameGeometry().center().x() - 960) <= 2);
    XEingabe::Und(XEingabe::KlickMitte(t.Haupt->HilfeBtn));
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->HilfeText->isVisible(); }));
    QVERIFY(t.Haupt->isMaximized());
    QVERIFY(t.Haupt->HilfeText->toPlainText().startsWith(QStringLiteral("Tamblo – Hilfe")));
    QVERIFY(!t.Haupt->HilfeText->toPlainText().contains(QStringLiteral("fehlt")));
    // The panel starts where the normal window, 726 wide, would end. With a frame 1920 wide it
    // measures 1920 - 727 = 1193 and ends at 1919, one pixel short of the frame's width.
    QCOMPARE(t.Haupt->HilfeText->x(), 726);
    // The frame of the maximized window may still be on its way.
    QVERIFY(XEingabe::WarteBis(
        [&] { return t.Haupt->HilfeText->width() == t.Haupt->frameGeometry().width() - 727; }));
    QVERIFY(t.Haupt->LogoImage->isVisible());
    QCOMPARE(t.Haupt->LogoImage->pos(), QPoint(362, 709));
    QCOMPARE(t.Haupt->Werkzeugleiste->width(), t.Haupt->width());

    XEingabe::Und(XEingabe::KlickMitte(t.Haupt->HilfeBtn));
    QVERIFY(XEingabe::WarteBis([&] { return !t.Haupt->isMaximized(); }));
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->HilfeText->isHidden(); }));
    QVERIFY(t.Haupt->LogoImage->isHidden());
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->size() == QSize(726, 708); }));
}

void HilfeE2eTest::titelleisteMaximiertAuchMitPanel() {
    Testfenster t;
    starten(t);
    // Maximizes without the help button, so the panel has to follow the window state. That wmctrl
    // has returned does not mean the window has changed yet, hence the wait.
    QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-r", QString::number(t.Haupt->winId()),
                                                 "-b", "add,maximized_vert,maximized_horz"});
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->HilfeText->isVisible(); }));
    QVERIFY(t.Haupt->HilfeText->toPlainText().startsWith(QStringLiteral("Tamblo – Hilfe")));
    // The line after the title holds the (still empty) statistics line, a moment later.
    QVERIFY(XEingabe::WarteBis([&] {
        return t.Haupt->HilfeText->document()->findBlockByNumber(1).text() ==
               QStringLiteral("     ");
    }));
}

void HilfeE2eTest::ohneHilfedateienMeldetDasPanel() {
    QTemporaryDir leer;
    const QString vorher = QDir::currentPath();
    // The empty directory is current only while the window is built, and the old one is back
    // before it is shown. The message thus depends on where the window looks during construction.
    QDir::setCurrent(leer.path());
    Testfenster t;
    QDir::setCurrent(vorher);
    starten(t);
    XEingabe::Und(XEingabe::KlickMitte(t.Haupt->HilfeBtn));
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->HilfeText->isVisible(); }));
    QVERIFY(XEingabe::WarteBis([&] {
        return t.Haupt->HilfeText->toPlainText().contains(
            QStringLiteral("Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe nicht angezeigt "
                           "werden!"));
    }));
}

QTEST_MAIN(HilfeE2eTest)
#include "hilfe_e2e_test.moc"
