#include "../geldorakel.h"
#include "../widgets/testfenster.h"
#include "beschriftung.h"
#include "geldflaechen.h"
#include "xeingabe.h"
#include "zahlung.h"

#include <QPushButton>
#include <QRadioButton>

// The program's first minutes with real X input under a window manager.
class StartE2eTest : public QObject {
    Q_OBJECT

private slots:
    void stufeUeberDenDialogWechseln();
};

namespace {
// The payout of an exercise draws its offsets from the same random source
// as the next exercise: a test scripts the next draws only once it is done.
bool AuszahlungFertig(Testfenster& t) {
    return XEingabe::WarteBis([&] {
        return !t.Uebung().AuszahlungFaellig && !t.Tisch()->Zahlung()->Laeuft() &&
               Orakel::Cent(t.Tisch()->Flaechen()->ImHand()) ==
                   Orakel::Cent(t.Uebung().KundeGibtBetrag);
    });
}
} // namespace

void StartE2eTest::stufeUeberDenDialogWechseln() {
    Testfenster t;
    // 3,25 € under rule 1: a 5 € note, laid out at offset 10 + 30.
    t.Zufall->Skript({0.25}, {3, 1, 30});
    t.Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.Haupt.get(), 60000));
    QVERIFY(XEingabe::WarteBis([&] { return !t.Uebung().ErsterStart; }));
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(1, 10));
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  3,25 €  "));
    // The first paint put the window at the top of the screen.
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->frameGeometry().top() == 1; }));
    // 1280 pixels are less than twice the window: it moves to the left edge too.
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->frameGeometry().left() == 2; }));

    // "Einstellung", then "Beträge bis 500 €", then Enter.
    QVERIFY(AuszahlungFertig(t));
    // 123,5 € under rule 2: 125 € as 100, 20 and 5 euros.
    t.Zufall->Skript({0.5}, {123, 2, 30, 30, 30});
    QStringList skript = XEingabe::KlickMitte(t.Haupt->EinstellungBtn);
    skript << QStringLiteral("search") << QStringLiteral("--sync") << QStringLiteral("--name")
           << QStringLiteral("^Einstellung$") << QStringLiteral("mousemove")
           << QStringLiteral("--window") << QStringLiteral("%1") << QStringLiteral("48")
           << QStringLiteral("176") << QStringLiteral("click") << QStringLiteral("1")
           << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("key")
           << QStringLiteral("Return");
    XEingabe::Los(skript);
    QVERIFY(XEingabe::WarteBis([&] { return t.Haupt->windowTitle() == Fenstertitel(5, 500); }));
    QVERIFY(t.Haupt->EinstellForm()->bis500->isChecked());
    QCOMPARE(t.Haupt->Level(), 5);
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  123,5 €  "));

    // "Neue Übung" draws the next exercise.
    QVERIFY(AuszahlungFertig(t));
    // 42,75 € under rule 1: 45 € as 20, 20 and 5 euros.
    t.Zufall->Skript({0.75}, {42, 1, 30, 30, 30});
    XEingabe::Und(XEingabe::KlickMitte(t.Haupt->NeuBitBtn));
    QVERIFY(XEingabe::WarteBis(
        [&] { return t.Haupt->RechnungsbetragLabel->Caption() == QStringLiteral("  42,75 €  "); }));
    QCOMPARE(t.Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  45 €  "));
    QVERIFY(AuszahlungFertig(t));
    QCOMPARE(t.Haupt->BetragInHandLabel->Caption(), QStringLiteral("45 €"));
}

QTEST_MAIN(StartE2eTest)
#include "start_e2e_test.moc"
