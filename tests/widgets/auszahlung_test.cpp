/*
 * Checks how a customer's payment is laid out on the table: which pieces appear and in what order,
 * where they land, how they are drawn, and what ends a payment early. Each test sets an amount
 * through a shared helper that marks the payment as due and lets it run, then reads the result
 * from the table's register, the pieces' widgets and the label with the running sum. Events are
 * handled while a payment runs, so timers set beforehand can sample it or interrupt it. Random
 * offsets are scripted where exact positions matter.
 */
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "drehebild.h"
#include "testfenster.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Laying out the customer's payment.
class AuszahlungTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds these two by name and runs them around each test function and each data row, so
    // no row sees the pieces or piece numbers of the one before.
    void init();
    void cleanup();
    void stueckeInDerRichtigenFolge_data();
    void stueckeInDerRichtigenFolge();
    void laufendeSummeNachJedemStueck();
    void versatzGrenzen();
    void zweiTicksLegenEinmal();
    void drehtEinenScheinEineVierteldrehungNachLinks();
    void tablettScheineStehenDanachWiederAufrecht();
    void auszahlungsStueckeReagierenNichtAufDieMaus();
    void neueUebungBeendetEineLaufendeAuszahlung();

private:
    void auszahlen(double betrag);
    QList<TStueck*> stuecke() const;
    // Holds a window only between init() and cleanup(); the helpers use it unchecked.
    std::unique_ptr<Testfenster> t;
};

void AuszahlungTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung(); // the tests tick by hand
}

void AuszahlungTest::cleanup() {
    t.reset();
}

// The payment laid out on a cleared table, to its last piece.
void AuszahlungTest::auszahlen(double betrag) {
    // Clearing comes first, so that the pieces and the sum found afterwards belong to this payment
    // alone. The due flag must be set before the layout starts: once it is cleared, a tick lays
    // nothing.
    t->Tisch()->Leeren();
    t->Uebung().KundeGibtBetrag = betrag;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
}

// Returns the learner's pieces as well as the customer's; a test that mixes them has to separate
// them with IstRueckgeld().
QList<TStueck*> AuszahlungTest::stuecke() const {
    return t->Tisch()->findChildren<TStueck*>(Qt::FindDirectChildrenOnly);
}

void AuszahlungTest::stueckeInDerRichtigenFolge_data() {
    QTest::addColumn<double>("betrag");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("summe");
    // One of each of the fifteen denominations: 888 € in nine pieces from 500E to 1E, 88 cents in
    // six from 50C to 1C.
    QTest::newRow("888,88") << 888.88
                            << QStringList{"500E", "200E", "100E", "50E", "20E", "10E", "5E", "2E",
                                           "1E",   "50C",  "20C",  "10C", "5C",  "2C",  "1C"}
                            << QStringLiteral("888,88 €");
    // The largest denomination is used repeatedly before a smaller one is tried.
    QTest::newRow("1000") << 1000.0 << QStringList{"500E", "500E"} << QStringLiteral("1000 €");
    QTest::newRow("0,8") << 0.8 << QStringList{"50C", "20C", "10C"} << QStringLiteral("0,8 €");
    QTest::newRow("70") << 70.0 << QStringList{"50E", "20E"} << QStringLiteral("70 €");
}

void AuszahlungTest::stueckeInDerRichtigenFolge() {
    QFETCH(double, betrag);
    QFETCH(QStringList, codes);
    QFETCH(QString, summe);
    // Has to be read before the payment, which uses up numbers. The stored number is still free
    // while no name has been given; after that the next piece gets the following one. Starting
    // from 7, the pieces of 70 € would be img7_50E and img8_20E.
    const int erste = t->Tisch()->Flaechen()->Register().BildNummer +
                      (t->Tisch()->Flaechen()->Register().LetzterBildname.empty() ? 0 : 1);
    auszahlen(betrag);
    QCOMPARE(static_cast<int>(t->Tisch()->Flaechen()->Register().BildListe.size()), codes.size());
    for (int i = 0; i < codes.size(); ++i) {
        const QString name = QStringLiteral("img%1_%2").arg(erste + i).arg(codes[i]);
        QCOMPARE(QString::fromStdString(t->Tisch()->Flaechen()->Register().BildListe[i]), name);
        auto* stueck = t->Tisch()->findChild<TStueck*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(stueck);
        QVERIFY(stueck->isVisible());
        // Coins are drawn transparent, notes are not. The euro coins are compared as whole codes,
        // so that 10E or 100E does not pass for a coin.
        const bool muenze = codes[i].endsWith('C') || codes[i] == "1E" || codes[i] == "2E";
        QCOMPARE(stueck->Transparent(), muenze);
    }
    // QCOMPARE compares doubles with a tolerance, which a sum of cent amounts needs.
    QCOMPARE(t->Tisch()->Flaechen()->ImHand(), betrag);
    QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), summe);
    QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isHidden());
    QVERIFY(!t->Uebung().AuszahlungFaellig);
    // Later pieces lie above earlier ones, all of them above the pictures and
    // the proxy of the table (which lies beneath the memo and the buttons).
    const auto kinder = t->Tisch()->children();
    // Among sibling widgets, a later place in children() means higher in the stack. A registered
    // piece missing from the table gives index -1 and fails the comparison too.
    int vorher = kinder.indexOf(t->Tisch()->Traeger()->Geldschieber());
    for (const std::string& name : t->Tisch()->Flaechen()->Register().BildListe) {
        const int hier = kinder.indexOf(t->Stueck(name));
        QVERIFY(hier > vorher);
        vorher = hier;
    }
}

void AuszahlungTest::laufendeSummeNachJedemStueck() {
    QStringList gesehen;
    QTimer abtaster;
    // Runs during the pauses between pieces and notes the caption only when it has changed.
    QObject::connect(&abtaster, &QTimer::timeout, [&] {
        const QString s = t->Haupt->BetragInHandLabel->Caption();
        if (gesehen.isEmpty() || gesehen.back() != s)
            gesehen << s;
    });
    abtaster.start(1);
    auszahlen(17.35);
    abtaster.stop();
    // The sampler may have stopped before seeing the last sum, so it is added by hand and a repeat
    // removed. The starting "0 €" is dropped because it may or may not have been sampled.
    gesehen << t->Haupt->BetragInHandLabel->Caption();
    gesehen.removeDuplicates();
    gesehen.removeAll(QStringLiteral("0 €"));
    QCOMPARE(gesehen, (QStringList{"10 €", "15 €", "17 €", "17,2 €", "17,3 €", "17,35 €"}));
}

void AuszahlungTest::versatzGrenzen() {
    // The literal positions below are measured from this point.
    QCOMPARE(t->Tisch()->Flaechen()->GeldVomSchuldner()->pos(), QPoint(375, 477));
    for (int runde = 0; runde < 3; ++runde) {
        // One offset for each of the sixteen pieces, the extremes among them.
        t->Zufall->Skript({}, {0, 59, 17, 0, 59, 33, 5, 0, 59, 0, 59, 12, 0, 59, 47, 1});
        auszahlen(888.88 + 500);
        // An empty script shows that the payment drew all sixteen offsets.
        QVERIFY(t->Zufall->SkriptLeer());
        // 1388,88 €: two 500 € notes, one 200 € and one 100 €, and eight coins.
        int muenzen = 0, fuenfhunderter = 0, zweihunderter = 0, hunderter = 0;
        for (TStueck* s : stuecke()) {
            const QString name = s->objectName();
            const QString code = name.mid(name.indexOf(QLatin1Char('_')) + 1);
            if (code.endsWith(QLatin1Char('C')) || code == QLatin1String("1E") ||
                code == QLatin1String("2E")) {
                ++muenzen;
                // Sixty positions each way, one for each offset from 0 to 59: x starts 110 right
                // of the origin, y 10 below it.
                QVERIFY2(s->x() >= 485 && s->x() <= 544, qPrintable(name));
                QVERIFY2(s->y() >= 487 && s->y() <= 546, qPrintable(name));
                // One offset serves both directions, so coins lie on a diagonal: x = 500 requires
                // y = 502.
                QCOMPARE(s->x() - 375, s->y() - 477 + 100);
            } else if (code == QLatin1String("500E")) {
                ++fuenfhunderter;
                QCOMPARE(s->y(), 487);
                QVERIFY(s->x() >= 375 + 60 && s->x() <= 375 + 119);
            } else if (code == QLatin1String("100E")) {
                ++hunderter;
                QCOMPARE(s->y(), 507);
            } else if (code == QLatin1String("200E")) {
                ++zweihunderter;
                QCOMPARE(s->y(), 497);
            }
        }
        // The counts prove that each branch above was really reached. Notes of 50 € and less are
        // not checked for position.
        QCOMPARE(muenzen, 8);
        QCOMPARE(fuenfhunderter, 2);
        QCOMPARE(zweihunderter, 1);
        QCOMPARE(hunderter, 1);
    }
}

void AuszahlungTest::zweiTicksLegenEinmal() {
    auszahlen(70);
    QCOMPARE(stuecke().size(), 2);
    t->Haupt->AuszahlTimerTimer(t->Haupt->AuszahlTimer);
    t->Haupt->AuszahlTimerTimer(t->Haupt->AuszahlTimer);
    QCOMPARE(stuecke().size(), 2);
    QCOMPARE(t->Tisch()->Flaechen()->ImHand(), 70.0);
}

void AuszahlungTest::drehtEinenScheinEineVierteldrehungNachLinks() {
    QImage schein(102, 198, QImage::Format_RGB32);
    for (int y = 0; y < 198; ++y)
        for (int x = 0; x < 102; ++x)
            schein.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) % 256));
    // Red holds x and green holds y, so no two pixels are equal and any misplaced one shows.
    const QImage gedreht = DreheBild(schein);
    QCOMPARE(gedreht.size(), QSize(198, 102));
    QCOMPARE(gedreht.pixel(0, 0), schein.pixel(101, 0));     // top right to top left
    QCOMPARE(gedreht.pixel(0, 101), schein.pixel(0, 0));     // top left to bottom left
    QCOMPARE(gedreht.pixel(197, 101), schein.pixel(0, 197)); // bottom left to bottom right
    // Every pixel: (x, y) becomes (y, W - 1 - x).
    for (int y = 0; y < 198; ++y)
        for (int x = 0; x < 102; ++x)
            QCOMPARE(gedreht.pixel(y, 101 - x), schein.pixel(x, y));

    // The payout piece of the 5 euro note has the turned size.
    auszahlen(5);
    const auto liste = stuecke();
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste[0]->size(), QSize(198, 102));
    QVERIFY(!liste[0]->Transparent());
}

void AuszahlungTest::tablettScheineStehenDanachWiederAufrecht() {
    QList<QImage> vorher;
    QList<QSize> groessen;
    for (TBild* b : t->Tisch()->Tablett()) {
        vorher << b->Picture();
        groessen << b->size();
    }
    // This amount uses every denomination, so each tray picture has had its turn.
    auszahlen(888.88);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(t->Tisch()->Tablett()[i]->Picture(), vorher[i]);
        QCOMPARE(t->Tisch()->Tablett()[i]->size(), groessen[i]);
    }
}

void AuszahlungTest::auszahlungsStueckeReagierenNichtAufDieMaus() {
    // Two pieces, 2E and 10C; the learner's coin laid next makes three.
    auszahlen(2.1);
    t->Tisch()->Traeger()->PerTasteLegen(3); // 10 cents of the learner's
    t->AblageAbwarten();
    QList<TStueck*> gezahlt;
    for (TStueck* s : stuecke()) {
        if (!s->IstRueckgeld())
            gezahlt << s;
    }
    QCOMPARE(gezahlt.size(), 2);
    for (TStueck* s : gezahlt) {
        QTest::mouseClick(s, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(s->isVisible());
    }
    QCOMPARE(stuecke().size(), 3);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.1);
}

void AuszahlungTest::neueUebungBeendetEineLaufendeAuszahlung() {
    QList<QImage> tablett;
    for (TBild* b : t->Tisch()->Tablett())
        tablett << b->Picture();
    bool geklickt = false;
    // Fires while the payment is still pausing between its fifteen pieces, so the click arrives in
    // the middle of it.
    QTimer::singleShot(35, [&] {
        t->Haupt->NeuBitBtn->click();
        geklickt = true;
    });
    auszahlen(888.88);
    QVERIFY(geklickt);
    // Nothing of the old payment remains; the new one waits for its tick.
    QCOMPARE(stuecke().size(), 0);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
    QCOMPARE(t->Tisch()->Flaechen()->ImHand(), 0.0);
    QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), QStringLiteral("0 €"));
    QVERIFY(t->Uebung().AuszahlungFaellig);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(t->Tisch()->Tablett()[i]->Picture(), tablett[i]);
    // Lays the new exercise's payment, showing that the abandoned one does not block the next.
    t->ZahlungAuslegen();
    QCOMPARE(t->Tisch()->Flaechen()->ImHand(), t->Uebung().KundeGibtBetrag);
    QVERIFY(!stuecke().isEmpty());
}

QTEST_MAIN(AuszahlungTest)
#include "auszahlung_test.moc"
