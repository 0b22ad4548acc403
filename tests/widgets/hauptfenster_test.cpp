/*
 * Tests the main window as a learner meets it: the first exercise, the layout, the settings
 * dialog, the steps between levels, the statistics line and the window's place on the screen.
 * Every case that needs a window builds its own Testfenster, so nothing carries over from one case
 * to the next. The number of random draws tells whether an exercise was started: it rises by three
 * for an exercise and stands still otherwise. The cases with the modal settings dialog set up a
 * timer before opening it, and the timer's handler then operates the dialog.
 */
#include "beschriftung.h"
#include "bild.h"
#include "sogehts.h"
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
    // Qt Test runs this slot first and then calls the test of the same name once for each row it
    // adds.
    void erstesZeichnenSchiebtDasFenster_data();
    void erstesZeichnenSchiebtDasFenster();
};

namespace {

// The caption a label has when it is first painted.
class ErsteBeschriftung : public QObject {
public:
    // Has to be created before the window is shown, or the first paint is missed. The label is
    // only watched, not owned.
    explicit ErsteBeschriftung(TBeschriftung* l) : FLabel(l) { l->installEventFilter(this); }
    // Null until the label gets its first paint event.
    QString Text;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter sees the event before the label does, so this is the caption about to be
        // drawn. Later paints find Text set and leave it alone.
        if (e->type() == QEvent::Paint && Text.isNull())
            Text = FLabel->Caption();
        // Passes the event on; returning true would keep the label from being painted.
        return false;
    }

private:
    TBeschriftung* FLabel;
};

} // namespace

void HauptfensterTest::ersteUebungBeimErstenZeichnen() {
    Testfenster t;
    // 4,37 € under rule 1: paid with a 5 € note, laid out at offset 10 + 20.
    t.Zufall->Skript({0.378}, {4, 1, 20});
    // The window is built but not yet shown, so the labels still hold the sample amounts. Checking
    // them here proves that the captions found after showing come from the exercise.
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  66,80 €  "));
    QCOMPARE(t.Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  70,00 €  "));
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel());
    const ErsteBeschriftung rechnung(t.Haupt->RechnungsbetragLabel);
    const ErsteBeschriftung kunde(t.Haupt->KundeGibtBetragLabel);
    t.Zeigen();
    // The first frame already shows the exercise: the sample amounts are never drawn.
    QCOMPARE(rechnung.Text, QStringLiteral("  4,37 €  "));
    QCOMPARE(kunde.Text, QStringLiteral("  5 €  "));
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(1, 10));
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  4,37 €  "));
    QCOMPARE(t.Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  5 €  "));
    QCOMPARE(t.Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
    QCOMPARE(t.Haupt->BetragInHandLabel->Caption(), QStringLiteral("0 €"));
    QVERIFY(t.Haupt->StatistikMemo->toPlainText().isEmpty());
    // The payment is due but not yet on the table, which is why the amount in hand above is still
    // 0 €.
    QVERIFY(t.Uebung().AuszahlungFaellig);
    QCOMPARE(QApplication::focusWidget(), t.Haupt->PruefenBtn);
    // The exercise uses three of the four scripted values; the last, 20, is left for the offset of
    // the payment.
    const int ziehungen = t.Zufall->Ziehungen;
    QCOMPARE(ziehungen, 3);

    // Later paints start nothing.
    t.Haupt->hide();
    t.Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.Haupt.get(), 60000));
    t.Haupt->repaint();
    // Lets queued events run, so that an exercise started late would still show in the number of
    // draws.
    QTest::qWait(50);
    QCOMPARE(t.Zufall->Ziehungen, ziehungen);
    QCOMPARE(t.Haupt->RechnungsbetragLabel->Caption(), QStringLiteral("  4,37 €  "));

    // The payment: the note 40 + 30 right of the customer's area, 30 below its top.
    t.ZahlungAuslegen();
    QCOMPARE(t.Haupt->BetragInHandLabel->Caption(), QStringLiteral("5 €"));
    QVERIFY(t.LetztesStueck());
    // The second 30 in x is the offset, 10 plus the scripted 20. The note's corner is thus at
    // (445, 507).
    QCOMPARE(t.LetztesStueck()->pos(), QPoint(375 + 40 + 30, 477 + 30));
}

void HauptfensterTest::layoutWieVorgegeben() {
    Testfenster t;
    t.Zeigen();
    TMainForm& f = *t.Haupt;
    QCOMPARE(f.size(), QSize(726, 708));
    // A widget and the geometry it must have, relative to its parent. The table covers the whole
    // window, as checked further down, so for the pictures and areas on it these are window
    // coordinates too.
    struct Platz {
        QWidget* w;
        QRect r;
    };
    // The places may overlap and reach beyond the window: the customer's area ends at 375 + 367 =
    // 742 in a window 726 wide, and it begins 2 pixels before the learner's area ends at 377.
    const Platz plaetze[] = {
        {f.Tisch->findChild<TBild*>(QStringLiteral("Trennung1")), {2, 127, 720, 8}},
        {f.Tisch->Flaechen()->GeldVomSchuldner(), {375, 477, 367, 162}},
        {f.Tisch->Tablett()[8], {376, 235, 102, 184}},
        {f.Tisch->Tablett()[9], {256, 235, 98, 184}},
        {f.Tisch->Tablett()[10], {136, 235, 101, 184}},
        {f.Tisch->Tablett()[11], {16, 235, 101, 184}},
        {f.Tisch->Tablett()[14], {608, 235, 102, 199}},
        {f.Tisch->Tablett()[13], {568, 235, 101, 188}},
        {f.Tisch->Tablett()[12], {520, 235, 102, 182}},
        {f.Tisch->Tablett()[0], {632, 157, 55, 53}},
        {f.Tisch->Tablett()[1], {565, 156, 56, 58}},
        {f.Tisch->Tablett()[2], {484, 150, 68, 68}},
        {f.Tisch->Tablett()[3], {404, 151, 62, 64}},
        {f.Tisch->Tablett()[4], {325, 152, 58, 61}},
        {f.Tisch->Tablett()[5], {226, 144, 74, 75}},
        {f.Tisch->Tablett()[6], {124, 144, 75, 78}},
        {f.Tisch->Tablett()[7], {24, 142, 79, 82}},
        {f.Tisch->Flaechen()->DeinGeld(), {0, 477, 377, 162}},
        {f.StatistikMemo, {-1, 682, 727, 25}},
        {f.PruefenBtn, {48, 642, 201, 33}},
        {f.Werkzeugleiste, {0, 0, 726, 33}},
        {f.BeendenBtn, {25, 2, 112, 28}},
        {f.NeuBitBtn, {161, 2, 128, 28}},
        {f.EinstellungBtn, {313, 2, 120, 28}},
        {f.zuTrelmoBtn, {457, 2, 112, 28}},
        {f.HilfeBtn, {593, 2, 112, 28}},
    };
    for (const Platz& p : plaetze)
        QCOMPARE(p.w->geometry(), p.r);
    QCOMPARE(f.RueckgeldTitel->pos(), QPoint(44, 454));
    QCOMPARE(f.RueckgeldTitel->text(), QStringLiteral("Rückgeld für Schuldner:"));
    QCOMPARE(f.ImHandTitel->text(), QStringLiteral("Er hat dir Geld gegeben: "));
    QCOMPARE(f.RechnungTitel->text(), QStringLiteral("Jemand schuldet dir:"));
    QCOMPARE(f.KundeGibtTitel->text(), QStringLiteral("Schuldner gibt dir:"));
    QCOMPARE(f.HilfeBtn->text(), QStringLiteral("  Hilfe       "));
    QCOMPARE(f.BeendenBtn->toolTip(), QStringLiteral("Beendet das Programm"));
    QVERIFY(!f.zuTrelmoBtn->toolTip().isEmpty());
    QVERIFY(f.Tisch->Traeger()->Geldschieber()->isHidden());
    QVERIFY(f.LogoImage->isHidden());
    QVERIFY(f.HilfeText->isHidden());
    QCOMPARE(f.RechnungsbetragLabel->font().pixelSize(), 32);
    QVERIFY(f.RechnungsbetragLabel->font().bold());
    QCOMPARE(f.RueckgeldTitel->font().pixelSize(), 16);
    QCOMPARE(f.PruefenBtn->font().pixelSize(), 13);
    QVERIFY(!f.PruefenBtn->icon().isNull());
    QCOMPARE(f.PruefenBtn->iconSize(), QSize(32, 29));
    QCOMPARE(f.AuszahlTimer->interval(), 1000);
    QVERIFY(f.AuszahlTimer->isActive());
    // Buttons, memo and tool bar lie above every picture and piece of the money
    // table; the labels and the logo beneath it, so that a dragged piece passes
    // above them.
    const auto kinder = f.children();
    // Qt keeps sibling widgets in children() in stacking order, the lowest first, so a higher
    // index means lying further up.
    QVERIFY(kinder.indexOf(f.StatistikMemo) > kinder.indexOf(f.Tisch));
    QVERIFY(kinder.indexOf(f.Werkzeugleiste) > kinder.indexOf(f.Tisch));
    QVERIFY(kinder.indexOf(f.KundeGibtBetragLabel) < kinder.indexOf(f.Tisch));
    QVERIFY(kinder.indexOf(f.LogoImage) < kinder.indexOf(f.Tisch));
    QCOMPARE(f.Tisch->geometry(), f.rect());
    // Tab order: check button, then the tool bar from right to left, then the memo. Tab
    // passes over a hidden control, as "So geht's" is until a wrong answer.
    const auto naechster = [](QWidget* w) {
        // Steps on before it tests, so that the starting widget is not its own answer. isVisibleTo
        // asks whether the control would show along with its window, which leaves out those hidden
        // explicitly.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(w->window()));
        return w;
    };
    QCOMPARE(naechster(f.PruefenBtn), static_cast<QWidget*>(f.HilfeBtn));
    f.SoGehts->Anbieten(true);
    QCOMPARE(naechster(f.PruefenBtn), static_cast<QWidget*>(f.SoGehts->Knopf()));
    QCOMPARE(naechster(f.SoGehts->Knopf()), static_cast<QWidget*>(f.HilfeBtn));
    f.SoGehts->Anbieten(false);
    QCOMPARE(naechster(f.HilfeBtn), static_cast<QWidget*>(f.zuTrelmoBtn));
    QCOMPARE(naechster(f.zuTrelmoBtn), static_cast<QWidget*>(f.EinstellungBtn));
    QCOMPARE(naechster(f.NeuBitBtn), static_cast<QWidget*>(f.BeendenBtn));
    QCOMPARE(naechster(f.BeendenBtn), static_cast<QWidget*>(f.StatistikMemo));
}

void HauptfensterTest::einstellungWechseltLevelUndTitel() {
    Testfenster t;
    t.Zeigen();
    const int vorher = t.Zufall->Ziehungen;
    // Built when it first opens.
    QVERIFY(!t.Haupt->EinstellForm());
    auto* timer = new QTimer(t.Haupt.get());
    // The dialog is modal, so the timer must already run when the button is clicked. It looks
    // every 10 ms until the active modal widget is the settings dialog.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* einstellung = qobject_cast<TEinstellForm*>(QApplication::activeModalWidget())) {
            // Stopped before anything else, so that the handler does not run again while the
            // dialog handles its input.
            timer->stop();
            QVERIFY(einstellung->bis10->isChecked());
            einstellung->bis500->click();
            QTest::keyClick(einstellung, Qt::Key_Return);
        }
    });
    timer->start(10);
    t.Haupt->EinstellungBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(t.Haupt->EinstellForm()->isHidden(), 60000);
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(5, 500));
    // Exactly one new exercise was started, with the same three draws as the first.
    QCOMPARE(t.Zufall->Ziehungen, vorher + 3);
    QVERIFY(t.Haupt->EinstellForm()->isHidden());
    QCOMPARE(t.Haupt->Level(), 5);
}

void HauptfensterTest::einstellungSchliessenOhneOkStartetNichts() {
    Testfenster t;
    t.Zeigen();
    t.Haupt->SetzeAutomatischHoeher(false);
    const int vorher = t.Zufall->Ziehungen;
    auto* timer = new QTimer(t.Haupt.get());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* einstellung = qobject_cast<TEinstellForm*>(QApplication::activeModalWidget())) {
            timer->stop();
            // The dialog has to show the setting made on the main window before it was opened.
            QVERIFY(!einstellung->AutomatischHoherSchalten->isChecked());
            einstellung->bis500->click();
            einstellung->close(); // the title bar's close box
        }
    });
    timer->start(10);
    t.Haupt->EinstellungBtnClick(t.Haupt->EinstellungBtn);
    QTRY_VERIFY_WITH_TIMEOUT(t.Haupt->EinstellForm()->isHidden(), 60000);
    // No draw and an unchanged title: closing the dialog this way starts no exercise.
    QCOMPARE(t.Zufall->Ziehungen, vorher);
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(1, 10));
    // The choice holds all the same, for the next exercise.
    QVERIFY(t.Haupt->EinstellForm()->bis500->isChecked());
    // The level already follows the choice, while the title keeps 1 and 10 until the next exercise
    // begins.
    QCOMPARE(t.Haupt->Level(), 5);
    t.Haupt->NeuBitBtn->click();
    QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(5, 500));
}

void HauptfensterTest::escapeSchliesstDenDialogNicht() {
    Testfenster t;
    t.Zeigen();
    bool nachEscapeOffen = false;
    auto* timer = new QTimer(t.Haupt.get());
    QObject::connect(timer, &QTimer::timeout, [timer, &nachEscapeOffen] {
        if (auto* einstellung = qobject_cast<TEinstellForm*>(QApplication::activeModalWidget())) {
            timer->stop();
            QTest::keyClick(einstellung, Qt::Key_Escape);
            QApplication::processEvents();
            // Read after the events have run, so that a close set off by Escape would have taken
            // effect. The click on OK then ends the dialog, which the wait below depends on.
            nachEscapeOffen = einstellung->isVisible();
            einstellung->OkBtn->click();
        }
    });
    timer->start(10);
    t.Haupt->EinstellungBtnClick(t.Haupt->EinstellungBtn);
    QTRY_VERIFY_WITH_TIMEOUT(t.Haupt->EinstellForm()->isHidden(), 60000);
    // A failed check inside the handler would leave only the handler, so the result is carried out
    // here. As the flag starts out false, the case also fails if the handler never met the dialog.
    QVERIFY(nachEscapeOffen);
}

void HauptfensterTest::automatischerSchrittUeber31Uebungen() {
    Testfenster t;
    t.Zeigen();
    QVERIFY(t.Haupt->AutomatischHoeher());
    // The upper amount for levels 1 to 6, found at index level - 1.
    const int grenze[] = {10, 50, 100, 200, 500, 1000};
    // The first exercise is drawn at level 1; each judged one counts.
    for (int uebung = 2; uebung <= 31; ++uebung) {
        // The test counts the judged exercise itself, since nothing is laid or checked here.
        ++t.Uebung().AnzahlUebungen;
        ++t.Uebung().LevelZaehler;
        t.Haupt->NeuBitBtnClick(t.Haupt->PruefenBtn);
        // Five exercises to a level: number 5 gives 4 / 5 + 1 = 1, number 6 gives 2 and number 30
        // gives 29 / 5 + 1 = 6. At number 31 the counter has reached 30, and it starts again at 0
        // with level 1.
        const int erwartet = uebung <= 30 ? (uebung - 1) / 5 + 1 : 1;
        QCOMPARE(t.Haupt->Level(), erwartet);
        QCOMPARE(t.Haupt->windowTitle(), Fenstertitel(erwartet, grenze[erwartet - 1]));
        if (uebung == 31)
            QCOMPARE(t.Uebung().LevelZaehler, 0);
    }
    // Clicks on "Neue Übung" do not advance the counter.
    t.Haupt->NeuBitBtn->click();
    t.Haupt->NeuBitBtn->click();
    QCOMPARE(t.Uebung().LevelZaehler, 0);
    QCOMPARE(t.Haupt->Level(), 1);
}

void HauptfensterTest::ohneAutomatikZaehltDerZaehlerWeiter() {
    Testfenster t;
    t.Zeigen();
    t.Haupt->SetzeAutomatischHoeher(false);
    t.Haupt->SetzeLevel(4);
    // Beyond the 30 at which the automatic step starts over. With the automatic off, both the
    // counter and the chosen level must stay as they are.
    t.Uebung().LevelZaehler = 35;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(t.Haupt->Level(), 4);
    QCOMPARE(t.Uebung().LevelZaehler, 35);
    t.Haupt->SetzeAutomatischHoeher(true);
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    // The counter goes back to 0 and is not reduced by 30: a remainder of 5 would have meant level
    // 2.
    QCOMPARE(t.Haupt->Level(), 1);
    QCOMPARE(t.Uebung().LevelZaehler, 0);
}

void HauptfensterTest::statistikzeileTexteUndFarbe() {
    Testfenster t;
    t.Zeigen();
    t.Uebung().AnzahlUebungen = 1;
    // Starting an exercise writes the statistics line from the counts set above.
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(t.Haupt->StatistikMemo->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QVERIFY(!MemoIstRot(t.Haupt->StatistikMemo));
    QCOMPARE(t.Haupt->StatistikMemo->palette().color(QPalette::Text), QColor(0, 0, 0));
    // The selection covers just the first character, the space the text begins with.
    QCOMPARE(t.Haupt->StatistikMemo->textCursor().selectionStart(), 0);
    QCOMPARE(t.Haupt->StatistikMemo->textCursor().selectionEnd(), 1);
    t.Uebung().AnzahlUebungen = 3;
    t.Uebung().AnzahlZuViel = 1;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(t.Haupt->StatistikMemo->toPlainText(),
             QStringLiteral("                     Du hast 3 Übungen gemacht. Dabei 1 mal ZU "
                            "VIEL dem Kunden gegeben!"));
    QCOMPARE(t.Haupt->StatistikMemo->palette().color(QPalette::Text), QColor(255, 0, 0));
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
    // The limit itself: on a screen of 1456 pixels, twice the window's 728, the window keeps its
    // left edge; at 1455 it moves.
    QTest::newRow("doppelt so breit bleibt mittig") << 2 * 728 << false;
    QTest::newRow("ein Pixel schmaler nach links") << 2 * 728 - 1 << true;
}

void HauptfensterTest::erstesZeichnenSchiebtDasFenster() {
    QFETCH(int, bildschirm);
    QFETCH(bool, nachLinks);
    TestPlattform pl;
    pl.Breite = bildschirm;
    pl.Fenster = 728;
    // Put in place before the window is built. Locals are destroyed in reverse order, so the
    // window goes first, then the replacement, then the platform it refers to.
    PlattformErsatz ersatz(pl);
    Testfenster t;
    // A place away from both targets, so that a move and the lack of one can be told apart.
    t.Haupt->move(300, 200);
    t.Zeigen();
    // The top edge goes to 1 in both rows; only the left edge depends on the width of the screen.
    QCOMPARE(t.Haupt->frameGeometry().top(), 1);
    QCOMPARE(t.Haupt->frameGeometry().left(), nachLinks ? 2 : 300);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without that the meta-object would be missing at link time.
QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
