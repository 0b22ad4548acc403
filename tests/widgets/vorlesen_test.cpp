#include "testfenster.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The button "Vorlesen" in the trainer's window: in a free place that none of the form's
// controls shares; without speech-dispatcher or without the module it turns
// disabled with its reason as tool tip, and the window goes on meanwhile.
class VorlesenTest : public QObject {
    Q_OBJECT

private slots:
    void imFreienPlatz();
    void ohneSprachausgabeAbgeschaltet_data();
    void ohneSprachausgabeAbgeschaltet();
};

void VorlesenTest::imFreienPlatz() {
    Testfenster t;
    QPushButton* knopf = t.Haupt->VorlesenBtn;
    QCOMPARE(knopf->accessibleName(), QStringLiteral("Vorlesen"));
    QCOMPARE(knopf->accessibleDescription(), QStringLiteral("Liest die Übung vor (F5)."));
    const QRect platz = knopf->geometry();
    // Every other child of the window, and every picture of the tray, lies elsewhere.
    for (QWidget* w : t.Haupt->findChildren<QWidget*>()) {
        if (w == knopf || w->isAncestorOf(knopf) || knopf->isAncestorOf(w) || !w->isVisible())
            continue;
        if (w->parentWidget() != t.Haupt.get() && w->parentWidget() != t.Tisch())
            continue;
        if (w == t.Tisch())
            continue;
        QVERIFY2(!platz.intersects(w->geometry()),
                 qPrintable(w->objectName() + QStringLiteral(" lies under the button")));
    }
}

void VorlesenTest::ohneSprachausgabeAbgeschaltet_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("grund");
    // No speech-dispatcher at the address, and none started for it.
    QTest::newRow("kein speech-dispatcher")
        << QStringLiteral(VORLESE_MODUL) << QStringLiteral("speech-dispatcher");
    QTest::newRow("kein Modul") << QStringLiteral("/nonexistent/tamblo-vorlesen.so")
                                << QStringLiteral("Ein Teil von Tamblo fehlt (tamblo-vorlesen)");
}

void VorlesenTest::ohneSprachausgabeAbgeschaltet() {
    QFETCH(QString, modul);
    QFETCH(QString, grund);
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/speechd.sock");
    Testfenster t;
    t.Haupt->SetzeVorleseModul(modul);
    QPushButton* knopf = t.Haupt->VorlesenBtn;
    QVERIFY(knopf->isEnabled());
    // The window's own timer goes on while the voice is looked for.
    int ticks = 0;
    QTimer uhr;
    connect(&uhr, &QTimer::timeout, this, [&] { ++ticks; });
    uhr.start(10);
    knopf->click();
    QTRY_VERIFY_WITH_TIMEOUT(!knopf->isEnabled(), 60000);
    QVERIFY2(knopf->toolTip().startsWith(QStringLiteral("Vorlesen geht nicht: ")),
             qPrintable(knopf->toolTip()));
    QVERIFY2(knopf->toolTip().contains(grund), qPrintable(knopf->toolTip()));
    QVERIFY(ticks > 0);
}

QTEST_MAIN(VorlesenTest)
#include "vorlesen_test.moc"
