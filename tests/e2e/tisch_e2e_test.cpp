#include "../geldorakel.h"
#include "../widgets/testfenster.h"
#include "beschriftung.h"
#include "bild.h"
#include "geldflaechen.h"
#include "traeger.h"
#include "xeingabe.h"
#include "zahlung.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

// The money table with real X input under a window manager: the payment is
// laid out, money is taken from the tray and given back, a piece is pushed
// back into the area, and an exercise is solved and counted. It also runs at
// 150 % and 200 % screen scale (see CMakeLists.txt): positions are logical
// pixels, xdotool gets device pixels.
class TischE2eTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zahlungLiegtNachEinerSekunde();
    void jedeMuenzeUndJederScheinVomTablett();
    void eineUebungLoesen();
    void stueckWirdZurueckgeschobenUndWeggeklickt();

private:
    void nehmen(int index);
    void pruefeSumme() const;
    void pruefeImBereich(const TBild* stueck) const;
    void rechtsklick(const TBild* stueck);
    QList<TBild*> stuecke() const;
    std::unique_ptr<Testfenster> t;
    long long genommen = 0; // cents taken minus removed, as the learner did it
    QPoint letzterGriff;    // where the last take held its picture, from its top-left
};

void TischE2eTest::init() {
    t = std::make_unique<Testfenster>();
    t->Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t->Haupt.get(), 60000));
    QVERIFY(XEingabe::WarteBis([&] { return !t->Uebung().ErsterStart; }));
    QVERIFY(XEingabe::WarteBis([&] { return t->Haupt->frameGeometry().top() == 1; }));
    // A run on a scaled screen must really be scaled.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(t->Haupt->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    genommen = 0;
}

void TischE2eTest::cleanup() {
    t.reset();
}

QList<TBild*> TischE2eTest::stuecke() const {
    QList<TBild*> liste;
    for (TStueck* s : t->Tisch()->findChildren<TStueck*>(Qt::FindDirectChildrenOnly)) {
        if (s->isVisible())
            liste << s;
    }
    return liste;
}

void TischE2eTest::pruefeSumme() const {
    QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), genommen));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), Orakel::SummenText(genommen));
}

// Presses on the tray picture's visible right edge, drags into the learner's
// area and lets go, as a learner does.
void TischE2eTest::nehmen(int index) {
    TBild* tablett = t->Tisch()->Tablett()[index];
    const QPoint griffImFenster(tablett->geometry().right() - 8, tablett->geometry().center().y());
    const QPoint griff = t->Haupt->mapToGlobal(griffImFenster);
    letzterGriff = griffImFenster - tablett->pos();
    const QPoint ziel = t->Haupt->mapToGlobal(QPoint(150, 560));
    const auto vorher = t->Tisch()->Flaechen()->Register().BildListe.size();
    // A hand takes a moment between pressing and moving; the program reads
    // the cursor when it handles the press.
    XEingabe::Und(XEingabe::Zeiger(griff) + QStringList{"mousedown", "1"});
    XEingabe::Warte(100);
    XEingabe::Und(XEingabe::Zeiger(griff + QPoint(-30, 40)));
    XEingabe::Warte(50);
    XEingabe::Und(XEingabe::Zeiger(ziel));
    XEingabe::Warte(50);
    XEingabe::Und({"mouseup", "1"});
    QVERIFY(XEingabe::WarteBis(
        [&] { return t->Tisch()->Flaechen()->Register().BildListe.size() == vorher + 1; }));
    // The cursor goes back to the grab point about a tenth of a second later.
    QVERIFY(XEingabe::WarteBis([&] { return QCursor::pos() == griff; }));
    genommen += Orakel::NennwertCent[index];
    QCOMPARE(Orakel::CentVonName(
                 QString::fromStdString(t->Tisch()->Flaechen()->Register().BildListe.back())),
             Orakel::NennwertCent[index]);
}

namespace {
// Waits until the payment of the current exercise lies in the customer's
// area. The timer takes it within a second; the wait is generous, for a
// busy machine.
bool zahlungLiegt(Testfenster& t) {
    return XEingabe::WarteBis([&] {
        return !t.Uebung().AuszahlungFaellig && !t.Tisch()->Zahlung()->Laeuft() &&
               Orakel::AufDenCent(t.Tisch()->Flaechen()->ImHand(),
                                  Orakel::Cent(t.Uebung().KundeGibtBetrag));
    });
}
} // namespace

void TischE2eTest::zahlungLiegtNachEinerSekunde() {
    for (int runde = 0; runde < 3; ++runde) {
        XEingabe::Und(XEingabe::KlickMitte(t->Haupt->NeuBitBtn));
        QVERIFY(zahlungLiegt(*t));
        const long long zahlung = Orakel::Cent(t->Uebung().KundeGibtBetrag);
        QVERIFY(Orakel::AufDenCent(t->Uebung().KundeGibtBetrag, zahlung));
        QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), Orakel::SummenText(zahlung));
        long long summe = 0;
        for (TBild* s : stuecke()) {
            const long long wert = Orakel::CentVonName(s->objectName());
            QVERIFY(wert > 0);
            summe += wert;
            QVERIFY(
                t->Tisch()->Flaechen()->GeldVomSchuldner()->geometry().intersects(s->geometry()));
        }
        QCOMPARE(summe, zahlung);
        QCOMPARE(stuecke().size(), static_cast<qsizetype>(Orakel::Stueckelung(zahlung).size()));
    }
}

void TischE2eTest::jedeMuenzeUndJederScheinVomTablett() {
    QVERIFY(zahlungLiegt(*t));
    for (int i = 0; i < 15; ++i) {
        nehmen(i);
        TBild* stueck = t->LetztesStueck();
        QVERIFY(stueck);
        pruefeImBereich(stueck);
        pruefeSumme();
    }
    // A right click on a placed piece gives it back: the 500 euro note lies on top.
    TBild* stueck = t->LetztesStueck();
    QVERIFY(stueck);
    rechtsklick(stueck);
    genommen -= 50000;
    pruefeSumme();
}

// Coins land wholly in the learner's area. Notes are taller than the area and
// reach into it: the point they were taken by ends 20 to 99 pixels below the
// drop height, the window's outer top plus the area's middle (which depends on
// how high the window manager draws the title bar).
void TischE2eTest::pruefeImBereich(const TBild* stueck) const {
    const QRect bereich = t->Tisch()->Flaechen()->DeinGeld()->geometry();
    const char* name = qPrintable(stueck->objectName());
    if (stueck->Transparent()) {
        QVERIFY2(bereich.contains(stueck->geometry()), name);
        return;
    }
    QVERIFY2(bereich.intersects(stueck->geometry()), name);
    const int mitte = t->Haupt->frameGeometry().top() + 477 + 81;
    const int griffY = t->Haupt->mapToGlobal(stueck->pos() + letzterGriff).y();
    QVERIFY2(griffY >= mitte + 20 && griffY <= mitte + 99, name);
}

void TischE2eTest::rechtsklick(const TBild* stueck) {
    const QPoint p = t->Haupt->mapToGlobal(stueck->geometry().center());
    // The removed piece is deleted once its own mouse handling is done.
    const QPointer<const TBild> weg(stueck);
    XEingabe::Und(XEingabe::Zeiger(p) + QStringList{"click", "3"});
    QVERIFY(XEingabe::WarteBis([&] { return !weg || weg->isHidden(); }));
}

// A placed coin dragged up and to the right out of the learner's area is
// pushed back into it with the cursor; a right click then takes it away.
void TischE2eTest::stueckWirdZurueckgeschobenUndWeggeklickt() {
    QVERIFY(zahlungLiegt(*t));
    nehmen(6);
    TBild* stueck = t->LetztesStueck();
    QVERIFY(stueck);
    pruefeImBereich(stueck);
    const QPoint griffImStueck = stueck->geometry().center() - stueck->pos();
    const QPoint griff = t->Haupt->mapToGlobal(stueck->geometry().center());
    // Over the tray, right of x 297 and above y 427: both push rules for a coin apply.
    const QPoint weg = griff + QPoint(300, -200);
    XEingabe::Und(XEingabe::Zeiger(griff) + QStringList{"mousedown", "1"});
    XEingabe::Warte(100);
    XEingabe::Und(XEingabe::Zeiger(griff + QPoint(100, -80)));
    XEingabe::Warte(50);
    XEingabe::Und(XEingabe::Zeiger(weg));
    XEingabe::Warte(50);
    QVERIFY(XEingabe::WarteBis([&] { return stueck->x() > 297 && stueck->y() < 427; }));
    XEingabe::Und({"mouseup", "1"});
    QVERIFY(XEingabe::WarteBis([&] {
        return !t->Tisch()->Traeger()->Zug().StueckAktiv &&
               t->Tisch()->Flaechen()->DeinGeld()->geometry().contains(stueck->geometry());
    }));
    // The pushes moved cursor and coin together: the grabbed point of the coin is still under
    // the cursor, to the pixel.
    QCOMPARE(t->Haupt->mapFromGlobal(QCursor::pos()) - stueck->pos(), griffImStueck);
    pruefeSumme();
    rechtsklick(stueck);
    genommen -= 100;
    pruefeSumme();
}

void TischE2eTest::eineUebungLoesen() {
    QVERIFY(zahlungLiegt(*t));
    const long long faellig =
        Orakel::Cent(t->Uebung().KundeGibtBetrag) - Orakel::Cent(t->Uebung().Rechnungsbetrag);
    for (int index : Orakel::Stueckelung(faellig)) {
        nehmen(index);
        pruefeSumme();
    }
    XEingabe::Los(XEingabe::KlickMitte(t->Haupt->PruefenBtn) +
                  QStringList{"search", "--sync", "--name", "^Information$", "key", "Return"});
    QVERIFY(XEingabe::WarteBis([&] { return t->Uebung().AnzahlUebungen == 1; }));
    QCOMPARE(t->Uebung().AnzahlZuViel + t->Uebung().AnzahlZuWenig, 0);
    QCOMPARE(t->Haupt->StatistikMemo->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
}

QTEST_MAIN(TischE2eTest)
#include "tisch_e2e_test.moc"
