/*
 * Checks the verdict on the change from the outside: aufgabe() sets the amounts and lays the
 * pieces, the check button is clicked, and the dialog's wording is compared along with the
 * counters. Whether a new exercise began is read from the number of random draws, which stays the
 * same as long as the old one is kept. AntworteDialog() has to be set up before the click, and its
 * results are read only after Beantwortet() has confirmed the answer.
 */
#include "../geldorakel.h"
#include "beschriftung.h"
#include "betrag.h"
#include "testfenster.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

// The check of the change: the dialogs are answered here, never left open.
class PruefenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void richtigMitJa();
    void richtigMitNeinZaehltNichts();
    void richtigMitEscapeZaehltNichts();
    void urteile_data();
    void urteile();

private:
    void aufgabe(double rechnung, double zahlung, double gelegt);
    std::unique_ptr<Testfenster> t;
};

void PruefenTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void PruefenTest::cleanup() {
    t.reset();
}

// An exercise with the learner's change laid as pieces, the fewest for the amount.
void PruefenTest::aufgabe(double rechnung, double zahlung, double gelegt) {
    t->Uebung().Rechnungsbetrag = rechnung;
    t->Uebung().KundeGibtBetrag = zahlung;
    // Worked out in whole cents: 3.2 becomes 320 and is laid as 2 €, 1 € and 20 ct. For 0.0 there
    // is no piece and the table stays empty.
    for (int index : Orakel::Stueckelung(Orakel::Cent(gelegt))) {
        t->Tisch()->Traeger()->PerTasteLegen(index);
        t->AblageAbwarten();
    }
    // Compared to the cent, since the amount on the table is a double and sums of such values need
    // not be exact.
    QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), Orakel::Cent(gelegt)));
}

void PruefenTest::richtigMitJa() {
    aufgabe(16.8, 20, 3.2);
    // Noted before the check, because only the difference tells whether this check drew anything.
    const int ziehungen = t->Zufall->Ziehungen;
    QString text, titel;
    const auto antwort = AntworteDialog(QStringLiteral("&Ja"), &text, &titel);
    t->Haupt->PruefenBtn->click();
    QVERIFY(Beantwortet(antwort));
    QCOMPARE(titel, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?"));
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
    QCOMPARE(t->Uebung().LevelZaehler, 1);
    QCOMPARE(t->Uebung().AnzahlZuViel, 0);
    QCOMPARE(t->Uebung().AnzahlZuWenig, 0);
    QCOMPARE(t->Zufall->Ziehungen, ziehungen + 3); // the next exercise was drawn
    QCOMPARE(t->Haupt->StatistikMemo->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
}

void PruefenTest::richtigMitNeinZaehltNichts() {
    aufgabe(16.8, 20, 3.2);
    const int ziehungen = t->Zufall->Ziehungen;
    // The second round lays nothing: after "Nein" the pieces are still there, and the same
    // question must come again.
    for (int mal = 0; mal < 2; ++mal) {
        QString text;
        const auto antwort = AntworteDialog(QStringLiteral("&Nein"), &text);
        t->Haupt->PruefenBtn->click();
        QVERIFY(Beantwortet(antwort));
        QCOMPARE(text, QStringLiteral("Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?"));
        QCOMPARE(t->Uebung().AnzahlUebungen, 0);
        QCOMPARE(t->Uebung().LevelZaehler, 0);
        QCOMPARE(t->Zufall->Ziehungen, ziehungen);
        QCOMPARE(t->Uebung().KundeGibtBetrag, 20.0);
    }
}

void PruefenTest::richtigMitEscapeZaehltNichts() {
    aufgabe(16.8, 20, 3.2);
    const int ziehungen = t->Zufall->Ziehungen;
    t->Haupt->PruefenBtn->click();
    // The dialog is not yet up when click() returns, so the key press has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 60000);
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
    QCOMPARE(t->Uebung().AnzahlUebungen, 0);
    QCOMPARE(t->Zufall->Ziehungen, ziehungen);
    // Closing the dialog through its title bar counts nothing either.
    t->Haupt->PruefenBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 60000);
    QApplication::activeModalWidget()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
    QCOMPARE(t->Uebung().AnzahlUebungen, 0);
    QCOMPARE(t->Zufall->Ziehungen, ziehungen);
    // Checked again, the same exercise asks again: "Nein" left it on the table.
    const auto antwort = AntworteDialog(QStringLiteral("&Ja"));
    t->Haupt->PruefenBtn->click();
    QVERIFY(Beantwortet(antwort));
    // One, not three: neither Escape nor closing the dialog was counted.
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
}

// Every row is measured against 3,20 € due: 3.7 is 0,50 € too much, 3.15 is 5 ct too little. The
// messages drop trailing zeros, hence "0,5" and "3,2".
void PruefenTest::urteile_data() {
    QTest::addColumn<double>("gelegt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("zuViel");
    QTest::addColumn<int>("zuWenig");
    QTest::newRow("0,50 zu viel") << 3.7 << "Rückgeld ist FALSCH! 0,5 € zu viel!" << 1 << 0;
    QTest::newRow("2 zu wenig") << 1.2 << "Rückgeld ist FALSCH! 2 € zu wenig!" << 0 << 1;
    QTest::newRow("5 Cent zu wenig") << 3.15 << "Rückgeld ist FALSCH! 0,05 € zu wenig!" << 0 << 1;
    QTest::newRow("nichts gelegt") << 0.0 << "Rückgeld ist FALSCH! 3,2 € zu wenig!" << 0 << 1;
}

void PruefenTest::urteile() {
    QFETCH(double, gelegt);
    QFETCH(QString, meldung);
    QFETCH(int, zuViel);
    QFETCH(int, zuWenig);
    aufgabe(16.8, 20, gelegt);
    QString text, titel;
    const auto antwort = AntworteDialog(QStringLiteral("OK"), &text, &titel);
    t->Haupt->PruefenBtn->click();
    QVERIFY(Beantwortet(antwort));
    QCOMPARE(titel, QStringLiteral("Warnung"));
    QCOMPARE(text, meldung);
    // Unlike a right answer declined with "Nein", a wrong one counts as soon as it is checked.
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
    QCOMPARE(t->Uebung().LevelZaehler, 1);
    QCOMPARE(t->Uebung().AnzahlZuViel, zuViel);
    QCOMPARE(t->Uebung().AnzahlZuWenig, zuWenig);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0); // the next exercise began
    QVERIFY(MemoIstRot(t->Haupt->StatistikMemo));
}

QTEST_MAIN(PruefenTest)
#include "pruefen_test.moc"
