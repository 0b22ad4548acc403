#include "../geldorakel.h"
#include "ansage.h"
#include "sogehts.h"
#include "testfenster.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// "So geht's" in the window: offered after a wrong answer, it puts that exercise back,
// lays the change of counting up into "Dein Geld" without moving the pointer, skips on a
// key, and leaves the same exercise to be laid again, a repeat the statistics do not count.
class SoGehtsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nachFalscherAntwortVorgefuehrtUndWiederholt();
    void tasteUeberspringt();
    void angebotenNurWennEtwasZuZeigenIst();
    void neueUebungBeendetDasZeigen();
    void vorDemErstenStueck();

private:
    void aufgabe(double rechnung, double zahlung, long long gelegt);
    void pruefen(const QString& knopf);
    std::unique_ptr<Testfenster> t;
};

void SoGehtsTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void SoGehtsTest::cleanup() {
    t.reset();
}

void SoGehtsTest::aufgabe(double rechnung, double zahlung, long long gelegt) {
    t->Uebung().Rechnungsbetrag = rechnung;
    t->Uebung().KundeGibtBetrag = zahlung;
    for (int index : Orakel::Stueckelung(gelegt)) {
        t->Tisch()->Traeger()->PerTasteLegen(index);
        t->AblageAbwarten();
    }
}

void SoGehtsTest::pruefen(const QString& knopf) {
    const auto antwort = AntworteDialog(knopf);
    t->Haupt->PruefenBtn->click();
    QVERIFY(Beantwortet(antwort));
}

void SoGehtsTest::nachFalscherAntwortVorgefuehrtUndWiederholt() {
    TSoGehts* so = t->Haupt->SoGehts;
    QVERIFY(so->Knopf()->isHidden());
    aufgabe(4.37, 5, 60); // 3 ct short
    pruefen(QStringLiteral("OK"));
    QVERIFY(!so->Knopf()->isHidden());
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
    QCOMPARE(t->Uebung().AnzahlZuWenig, 1);

    std::vector<int> gelegt;
    connect(t->Tisch(), &TGeldtisch::StueckGelegt, this,
            [&](int index, bool) { gelegt.push_back(index); });
    QSignalSpy beendet(so, &TSoGehts::Beendet);
    const QPoint zeiger = Plattform::Aktuell().GetCursorPos();
    so->Knopf()->click();
    QVERIFY(so->Knopf()->isHidden());
    QCOMPARE(t->Uebung().Rechnungsbetrag, 4.37);
    QCOMPARE(t->Uebung().KundeGibtBetrag, 5.0);
    t->ZahlungAuslegen();
    QVERIFY(so->Laeuft());
    // Every step said, and its pieces laid: 2 ct and 1 ct, then 50 ct and 10 ct.
    QStringList gesagt;
    connect(so, &TSoGehts::Gesagt, this, [&](const QString& s) { gesagt << s; });
    QTRY_VERIFY_WITH_TIMEOUT(gelegt.size() == 4, 60000);
    QCOMPARE(gelegt, (std::vector<int>{NennwertZuCodeanfang("2C"), NennwertZuCodeanfang("1C"),
                                       NennwertZuCodeanfang("50C"), NennwertZuCodeanfang("10C")}));
    QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), 63));
    QVERIFY(beendet.wait(60000));
    QCOMPARE(so->Zeile()->text(), QStringLiteral("Das Rückgeld ist 0,63 €. Jetzt du!"));
    QCOMPARE(t->Haupt->Ansage->Text(), so->Zeile()->text());
    QVERIFY(gesagt.contains(QStringLiteral("4,40 € und 60 ct sind 5,00 €.")));
    QCOMPARE(Plattform::Aktuell().GetCursorPos(), zeiger);
    // The learner's pieces are gone, the payment lies, and the same exercise is laid again.
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QCOMPARE(t->Tisch()->Flaechen()->ImHand(), 5.0);
    QCOMPARE(t->Haupt->Sitzungsstand().Stand(), Phase::Legen);
    aufgabe(4.37, 5, 63);
    pruefen(QStringLiteral("&Ja"));
    // The repeat counts in no counter of the statistics.
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
    QCOMPARE(t->Uebung().AnzahlZuWenig, 1);
    QVERIFY(so->Knopf()->isHidden());
    QVERIFY(so->Zeile()->isHidden());
}

void SoGehtsTest::tasteUeberspringt() {
    TSoGehts* so = t->Haupt->SoGehts;
    aufgabe(12.37, 15.07, 0);
    pruefen(QStringLiteral("OK"));
    so->Knopf()->click();
    t->ZahlungAuslegen();
    QVERIFY(so->Laeuft());
    QSignalSpy beendet(so, &TSoGehts::Beendet);
    QTest::keyClick(t->Haupt.get(), Qt::Key_Space);
    QCOMPARE(beendet.count(), 1);
    QVERIFY(!so->Laeuft());
    QCOMPARE(so->Zeile()->text(), QStringLiteral("Das Rückgeld ist 2,70 €. Jetzt du!"));
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QCOMPARE(t->Haupt->Sitzungsstand().Stand(), Phase::Legen);
    // Nothing of the showing goes on afterwards.
    t->PausenAbwarten();
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
}

void SoGehtsTest::angebotenNurWennEtwasZuZeigenIst() {
    TSoGehts* so = t->Haupt->SoGehts;
    aufgabe(4.37, 5, 63); // right, with the fewest pieces
    pruefen(QStringLiteral("&Ja"));
    QVERIFY(so->Knopf()->isHidden());
    t->ZahlungAuslegen();
    // Right, but three 1 ct for the 3 ct: shown how it goes with fewer.
    t->Uebung().Rechnungsbetrag = 4.37;
    t->Uebung().KundeGibtBetrag = 5;
    for (const char* code : {"50C", "10C", "1C", "1C", "1C"}) {
        t->Tisch()->Traeger()->PerTasteLegen(NennwertZuCodeanfang(code));
        t->AblageAbwarten();
    }
    pruefen(QStringLiteral("&Ja"));
    QVERIFY(!so->Knopf()->isHidden());
}

// A new exercise drawn while it shows (as the settings' OK draws one) ends the showing,
// and nothing of it lands in the new exercise.
void SoGehtsTest::neueUebungBeendetDasZeigen() {
    TSoGehts* so = t->Haupt->SoGehts;
    aufgabe(4.37, 5, 0);
    pruefen(QStringLiteral("OK"));
    so->Knopf()->click();
    t->ZahlungAuslegen();
    QVERIFY(so->Laeuft());
    QSignalSpy beendet(so, &TSoGehts::Beendet);
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    QVERIFY(!so->Laeuft());
    QVERIFY(so->Zeile()->isHidden());
    t->PausenAbwarten();
    QCOMPARE(beendet.count(), 0);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QVERIFY(t->Haupt->Sitzungsstand().Stand() != Phase::Vorfuehrung);
}

// While the payment is laid again, before the first piece: a key skips as it does later, and
// a piece laid through a screen reader's action (no key, no press) ends the showing at once
// with its last line, the learner's piece left where she laid it.
void SoGehtsTest::vorDemErstenStueck() {
    TSoGehts* so = t->Haupt->SoGehts;
    aufgabe(4.37, 5, 0);
    pruefen(QStringLiteral("OK"));
    so->Knopf()->click();
    QVERIFY(so->Laeuft());
    QSignalSpy beendet(so, &TSoGehts::Beendet);
    QTest::keyClick(t->Haupt.get(), Qt::Key_Escape);
    QCOMPARE(beendet.count(), 1);
    QVERIFY(!so->Laeuft());
    t->ZahlungAuslegen();
    t->PausenAbwarten();
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QCOMPARE(t->Haupt->Sitzungsstand().Stand(), Phase::Legen);

    aufgabe(4.37, 5, 0);
    pruefen(QStringLiteral("OK"));
    so->Knopf()->click();
    t->Tisch()->Traeger()->PerTasteLegen(NennwertZuCodeanfang("50C"));
    t->AblageAbwarten();
    t->ZahlungAuslegen();
    QCOMPARE(beendet.count(), 2);
    QVERIFY(!so->Laeuft());
    QCOMPARE(so->Zeile()->text(), QStringLiteral("Das Rückgeld ist 0,63 €. Jetzt du!"));
    t->PausenAbwarten();
    QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), 50));
    QCOMPARE(t->Haupt->Sitzungsstand().Stand(), Phase::Legen);
}

QTEST_MAIN(SoGehtsTest)
#include "sogehts_test.moc"
