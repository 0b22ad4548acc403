#include "beschriftung.h"
#include "bild.h"
#include "generator.h"
#include "testfenster.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class HauptfensterTest : public QObject {
    Q_OBJECT

private slots:
    void ersteUebungBeimErstenZeichnen();
    void layoutWieVorgegeben();
    void einstellungWechseltLevelUndTitel();
    void einstellungSchliessenOhneOkStartetNichts();
    void escapeSchliesstDenDialogNicht();
    void automatischerSchrittUeber31Uebungen();
    void ohneAutomatikZaehltDerZaehlerWeiter();
    void statistikzeileTexteUndFarbe();
    void beendenSchliesstDasFenster();
    void erstesZeichnenSchiebtDasFenster_data();
    void erstesZeichnenSchiebtDasFenster();
};

void HauptfensterTest::ersteUebungBeimErstenZeichnen() {
    Testfenster t;
    // 4,37 € under rule 1: paid with a 5 € note, laid out at offset 10 + 20.
    t.Zufall->Skript({0.378}, {4, 1, 20});
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  66,80 €  "));
    QCOMPARE(t.Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  70,00 €  "));
    QCOMPARE(t.Haupt->windowTitle(), QStringLiteral("Tamblo V.1.51"));
    t.Zeigen();
    QCOMPARE(t.Haupt->windowTitle(), QStringLiteral("Tamblo V.1.51 - Level1 = bis 10 €"));
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  4,37 €  "));
    QCOMPARE(t.Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  5 €  "));
    QCOMPARE(t.Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
    QCOMPARE(t.Haupt->BetragInHandLabel->Caption(), QStringLiteral("0 €"));
    QVERIFY(t.Haupt->Memo1->toPlainText().isEmpty());
    QVERIFY(Zustand.AuszahlungFaellig);
    QCOMPARE(QApplication::focusWidget(), t.Haupt->PruefenBtn);
    const int ziehungen = t.Zufall->Ziehungen;
    QCOMPARE(ziehungen, 3);

    // Later paints start nothing.
    t.Haupt->hide();
    t.Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.Haupt.get()));
    t.Haupt->repaint();
    QTest::qWait(50);
    QCOMPARE(t.Zufall->Ziehungen, ziehungen);
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  4,37 €  "));
}

void HauptfensterTest::layoutWieVorgegeben() {
    Testfenster t;
    t.Zeigen();
    TMainForm& f = *t.Haupt;
    QCOMPARE(f.size(), QSize(726, 708));
    struct Platz {
        QWidget* w;
        QRect r;
    };
    const Platz plaetze[] = {
        {f.Trennung1, {2, 127, 720, 8}},    {f.MeineSeite2, {375, 477, 367, 162}},
        {f.Euro5, {376, 235, 102, 184}},    {f.Euro10, {256, 235, 98, 184}},
        {f.Euro20, {136, 235, 101, 184}},   {f.Euro50, {16, 235, 101, 184}},
        {f.Euro500, {608, 235, 102, 199}},  {f.Euro200, {568, 235, 101, 188}},
        {f.Euro100, {520, 235, 102, 182}},  {f.Cent1, {632, 157, 55, 53}},
        {f.Cent2, {565, 156, 56, 58}},      {f.Cent5, {484, 150, 68, 68}},
        {f.Cent10, {404, 151, 62, 64}},     {f.Cent20, {325, 152, 58, 61}},
        {f.Cent50, {226, 144, 74, 75}},     {f.Euro1, {124, 144, 75, 78}},
        {f.Euro2, {24, 142, 79, 82}},       {f.MeineSeite, {0, 477, 377, 162}},
        {f.Memo1, {-1, 682, 727, 25}},      {f.PruefenBtn, {48, 642, 201, 33}},
        {f.ToolBar1, {0, 0, 726, 33}},      {f.BeendenBtn, {25, 2, 112, 28}},
        {f.NeuBitBtn, {161, 2, 128, 28}},   {f.BitBtn1, {313, 2, 120, 28}},
        {f.zuTrelmoBtn, {457, 2, 112, 28}}, {f.HilfeBtn, {593, 2, 112, 28}},
    };
    for (const Platz& p : plaetze)
        QCOMPARE(p.w->geometry(), p.r);
    QCOMPARE(f.Label1->pos(), QPoint(44, 454));
    QCOMPARE(f.Label1->text(), QStringLiteral("Rückgeld für Schuldner:"));
    QCOMPARE(f.Label2->text(), QStringLiteral("Er hat dir Geld gegeben: "));
    QCOMPARE(f.Label3->text(), QStringLiteral("Jemand schuldet dir:"));
    QCOMPARE(f.Label4->text(), QStringLiteral("Schuldner gibt dir:"));
    QCOMPARE(f.HilfeBtn->text(), QStringLiteral("  Hilfe       "));
    QCOMPARE(f.BeendenBtn->toolTip(), QStringLiteral("Beendet das Programm"));
    QVERIFY(!f.zuTrelmoBtn->toolTip().isEmpty());
    QVERIFY(f.Geldschieber->isHidden());
    QVERIFY(f.LogoImage->isHidden());
    QVERIFY(f.RichEdit1->isHidden());
    QCOMPARE(f.RechnungsbetragLabel->font().pixelSize(), 32);
    QVERIFY(f.RechnungsbetragLabel->font().bold());
    QCOMPARE(f.Label1->font().pixelSize(), 16);
    QCOMPARE(f.PruefenBtn->font().pixelSize(), 13);
    QVERIFY(!f.PruefenBtn->icon().isNull());
    QCOMPARE(f.PruefenBtn->iconSize(), QSize(32, 29));
    QCOMPARE(f.Timer1->interval(), 1000);
    QVERIFY(f.Timer1->isActive());
    // Buttons, memo and tool bar lie above every picture.
    const auto kinder = f.children();
    QVERIFY(kinder.indexOf(f.Memo1) > kinder.indexOf(f.LogoImage));
    QVERIFY(kinder.indexOf(f.ToolBar1) > kinder.indexOf(f.Geldschieber));
    // Tab order: check button, then the tool bar from right to left, then the memo.
    const auto naechster = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    QCOMPARE(naechster(f.PruefenBtn), static_cast<QWidget*>(f.HilfeBtn));
    QCOMPARE(naechster(f.HilfeBtn), static_cast<QWidget*>(f.zuTrelmoBtn));
    QCOMPARE(naechster(f.zuTrelmoBtn), static_cast<QWidget*>(f.BitBtn1));
    QCOMPARE(naechster(f.NeuBitBtn), static_cast<QWidget*>(f.BeendenBtn));
    QCOMPARE(naechster(f.BeendenBtn), static_cast<QWidget*>(f.Memo1));
}

void HauptfensterTest::einstellungWechseltLevelUndTitel() {
    Testfenster t;
    t.Zeigen();
    const int vorher = t.Zufall->Ziehungen;
    auto* timer = new QTimer(t.Haupt.get());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (QApplication::activeModalWidget() == EinstellForm) {
            timer->stop();
            EinstellForm->bis500->click();
            QTest::keyClick(EinstellForm, Qt::Key_Return);
        }
    });
    timer->start(10);
    t.Haupt->BitBtn1->click();
    QCOMPARE(t.Haupt->windowTitle(), QStringLiteral("Tamblo V.1.51 - Level5 = bis 500 €"));
    QCOMPARE(t.Zufall->Ziehungen, vorher + 3);
    QVERIFY(EinstellForm->isHidden());
}

void HauptfensterTest::einstellungSchliessenOhneOkStartetNichts() {
    Testfenster t;
    t.Zeigen();
    EinstellForm->AutomatischHoherSchalten->setChecked(false);
    const int vorher = t.Zufall->Ziehungen;
    auto* timer = new QTimer(t.Haupt.get());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (QApplication::activeModalWidget() == EinstellForm) {
            timer->stop();
            EinstellForm->bis500->click();
            EinstellForm->close(); // the title bar's close box
        }
    });
    timer->start(10);
    t.Haupt->BitBtn1Click(t.Haupt->BitBtn1);
    QCOMPARE(t.Zufall->Ziehungen, vorher);
    QCOMPARE(t.Haupt->windowTitle(), QStringLiteral("Tamblo V.1.51 - Level1 = bis 10 €"));
    QVERIFY(EinstellForm->bis500->isChecked());
    t.Haupt->NeuBitBtn->click();
    QCOMPARE(t.Haupt->windowTitle(), QStringLiteral("Tamblo V.1.51 - Level5 = bis 500 €"));
}

void HauptfensterTest::escapeSchliesstDenDialogNicht() {
    Testfenster t;
    t.Zeigen();
    bool nachEscapeOffen = false;
    auto* timer = new QTimer(t.Haupt.get());
    QObject::connect(timer, &QTimer::timeout, [timer, &nachEscapeOffen] {
        if (QApplication::activeModalWidget() == EinstellForm) {
            timer->stop();
            QTest::keyClick(EinstellForm, Qt::Key_Escape);
            QApplication::processEvents();
            nachEscapeOffen = EinstellForm->isVisible();
            EinstellForm->Button1->click();
        }
    });
    timer->start(10);
    t.Haupt->BitBtn1Click(t.Haupt->BitBtn1);
    QVERIFY(nachEscapeOffen);
}

void HauptfensterTest::automatischerSchrittUeber31Uebungen() {
    Testfenster t;
    t.Zeigen();
    QVERIFY(EinstellForm->AutomatischHoherSchalten->isChecked());
    // The first exercise is drawn at level 1; each judged one counts.
    for (int uebung = 2; uebung <= 31; ++uebung) {
        ++Zustand.AnzahlUebungen;
        ++Zustand.LevelZaehler;
        t.Haupt->NeuBitBtnClick(t.Haupt->PruefenBtn);
        const int erwartet = uebung <= 30 ? (uebung - 1) / 5 + 1 : 1;
        QCOMPARE(EinstellForm->Level(), erwartet);
        QCOMPARE(t.Haupt->windowTitle(), QString::fromUtf8(Levels[erwartet - 1].Titel));
        if (uebung == 31)
            QCOMPARE(Zustand.LevelZaehler, 0);
    }
    // Clicks on "Neue Übung" do not advance the counter.
    t.Haupt->NeuBitBtn->click();
    t.Haupt->NeuBitBtn->click();
    QCOMPARE(Zustand.LevelZaehler, 0);
    QCOMPARE(EinstellForm->Level(), 1);
}

void HauptfensterTest::ohneAutomatikZaehltDerZaehlerWeiter() {
    Testfenster t;
    t.Zeigen();
    EinstellForm->AutomatischHoherSchalten->setChecked(false);
    EinstellForm->SetzeLevel(4);
    Zustand.LevelZaehler = 35;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(EinstellForm->Level(), 4);
    QCOMPARE(Zustand.LevelZaehler, 35);
    EinstellForm->AutomatischHoherSchalten->setChecked(true);
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(EinstellForm->Level(), 1);
    QCOMPARE(Zustand.LevelZaehler, 0);
}

void HauptfensterTest::statistikzeileTexteUndFarbe() {
    Testfenster t;
    t.Zeigen();
    Zustand.AnzahlUebungen = 1;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(t.Haupt->Memo1->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QVERIFY(!MemoIstRot(t.Haupt->Memo1));
    QCOMPARE(t.Haupt->Memo1->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(t.Haupt->Memo1->textCursor().selectionStart(), 0);
    QCOMPARE(t.Haupt->Memo1->textCursor().selectionEnd(), 1);
    Zustand.AnzahlUebungen = 3;
    Zustand.AnzahlZuViel = 1;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(t.Haupt->Memo1->toPlainText(),
             QStringLiteral("                     Du hast 3 Übungen gemacht. Dabei 1 mal ZU "
                            "VIEL dem Kunden gegeben!"));
    QCOMPARE(t.Haupt->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void HauptfensterTest::beendenSchliesstDasFenster() {
    Testfenster t;
    t.Zeigen();
    t.Haupt->BeendenBtn->click();
    QVERIFY(!t.Haupt->isVisible());
}

void HauptfensterTest::erstesZeichnenSchiebtDasFenster_data() {
    QTest::addColumn<int>("bildschirm");
    QTest::addColumn<bool>("nachLinks");
    QTest::newRow("doppelt so breit bleibt mittig") << 2 * 728 << false;
    QTest::newRow("ein Pixel schmaler nach links") << 2 * 728 - 1 << true;
}

void HauptfensterTest::erstesZeichnenSchiebtDasFenster() {
    QFETCH(int, bildschirm);
    QFETCH(bool, nachLinks);
    TestPlattform pl;
    pl.Breite = bildschirm;
    pl.Fenster = 728;
    PlattformErsatz ersatz(pl);
    Testfenster t;
    t.Haupt->move(300, 200);
    t.Zeigen();
    QCOMPARE(t.Haupt->frameGeometry().top(), 1);
    QCOMPARE(t.Haupt->frameGeometry().left(), nachLinks ? 2 : 300);
}

QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
