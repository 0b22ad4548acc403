#include "../geldorakel.h"
#include "../widgets/testfenster.h"
#include "beschriftung.h"
#include "bild.h"
#include "xeingabe.h"

#include <QPlainTextEdit>
#include <QPushButton>

// The money table with real X input under a window manager: the payment is
// laid out, money is taken from the tray and given back, and an exercise is
// solved and counted.
class TischE2eTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zahlungLiegtNachEinerSekunde();
    void jedeMuenzeUndJederScheinVomTablett();
    void eineUebungLoesen();

private:
    void nehmen(int index);
    void pruefeSumme() const;
    QList<TBild*> stuecke() const;
    std::unique_ptr<Testfenster> t;
    long long genommen = 0; // cents taken minus removed, as the learner did it
};

void TischE2eTest::init() {
    t = std::make_unique<Testfenster>();
    t->Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t->Haupt.get()));
    QVERIFY(XEingabe::WarteBis([] { return !Zustand.ErsterStart; }));
    QVERIFY(XEingabe::WarteBis([&] { return t->Haupt->frameGeometry().top() == 1; }));
    genommen = 0;
}

void TischE2eTest::cleanup() {
    t.reset();
}

QList<TBild*> TischE2eTest::stuecke() const {
    QList<TBild*> liste;
    for (TBild* b : t->Haupt->findChildren<TBild*>(Qt::FindDirectChildrenOnly)) {
        if (b->objectName().startsWith(QStringLiteral("img")) && b->isVisible())
            liste << b;
    }
    return liste;
}

void TischE2eTest::pruefeSumme() const {
    QVERIFY(Orakel::AufDenCent(Zustand.RueckgeldBetrag, genommen));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), Orakel::SummenText(genommen));
}

// Presses on the tray picture's visible right edge, drags into the learner's
// area and lets go, as a learner does.
void TischE2eTest::nehmen(int index) {
    TBild* tablett = t->Haupt->Tablett[index];
    const QPoint griff = t->Haupt->mapToGlobal(
        QPoint(tablett->geometry().right() - 8, tablett->geometry().center().y()));
    const QPoint ziel = t->Haupt->mapToGlobal(QPoint(150, 560));
    const auto vorher = Zustand.BildListe.size();
    // A hand takes a moment between pressing and moving; the program reads
    // the cursor when it handles the press.
    const auto n = [](int z) { return QString::number(z); };
    XEingabe::Und({"mousemove", n(griff.x()), n(griff.y()), "mousedown", "1"});
    XEingabe::Warte(100);
    XEingabe::Und({"mousemove", n(griff.x() - 30), n(griff.y() + 40)});
    XEingabe::Warte(50);
    XEingabe::Und({"mousemove", n(ziel.x()), n(ziel.y())});
    XEingabe::Warte(50);
    XEingabe::Und({"mouseup", "1"});
    QVERIFY(XEingabe::WarteBis([&] { return Zustand.BildListe.size() == vorher + 1; }));
    // The cursor goes back to the grab point about a tenth of a second later.
    QVERIFY(XEingabe::WarteBis([&] { return QCursor::pos() == griff; }));
    genommen += Orakel::NennwertCent[index];
    QCOMPARE(Orakel::CentVonName(QString::fromStdString(Zustand.BildListe.back())),
             Orakel::NennwertCent[index]);
}

namespace {
// Waits until the payment of the current exercise lies in the customer's
// area. The timer takes it within a second; the wait is generous, for a
// busy machine.
bool zahlungLiegt() {
    return XEingabe::WarteBis([] {
        return !Zustand.AuszahlungFaellig &&
               Orakel::AufDenCent(Zustand.BetragInHand, Orakel::Cent(Zustand.KundeGibtBetrag));
    });
}
} // namespace

void TischE2eTest::zahlungLiegtNachEinerSekunde() {
    for (int runde = 0; runde < 3; ++runde) {
        XEingabe::Und(XEingabe::KlickMitte(t->Haupt->NeuBitBtn));
        QVERIFY(zahlungLiegt());
        const long long zahlung = Orakel::Cent(Zustand.KundeGibtBetrag);
        QVERIFY(Orakel::AufDenCent(Zustand.KundeGibtBetrag, zahlung));
        QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), Orakel::SummenText(zahlung));
        long long summe = 0;
        for (TBild* s : stuecke()) {
            const long long wert = Orakel::CentVonName(s->objectName());
            QVERIFY(wert > 0);
            summe += wert;
            QVERIFY(t->Haupt->MeineSeite2->geometry().intersects(s->geometry()));
        }
        QCOMPARE(summe, zahlung);
        QCOMPARE(stuecke().size(), static_cast<qsizetype>(Orakel::Stueckelung(zahlung).size()));
    }
}

void TischE2eTest::jedeMuenzeUndJederScheinVomTablett() {
    QVERIFY(zahlungLiegt());
    for (int i = 0; i < 15; ++i) {
        nehmen(i);
        TBild* stueck = t->Haupt->findChild<TBild*>(
            QString::fromStdString(Zustand.BildListe.back()), Qt::FindDirectChildrenOnly);
        QVERIFY(stueck);
        // Coins land in the learner's area; notes reach into it from above.
        QVERIFY(stueck->geometry().intersects(t->Haupt->MeineSeite->geometry()));
        pruefeSumme();
    }
    // A right click on a placed piece gives it back: the 500 euro note lies on top.
    TBild* stueck = t->Haupt->findChild<TBild*>(QString::fromStdString(Zustand.BildListe.back()),
                                                Qt::FindDirectChildrenOnly);
    QVERIFY(stueck);
    const QPoint p = t->Haupt->mapToGlobal(stueck->geometry().center());
    XEingabe::Und({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "3"});
    QVERIFY(XEingabe::WarteBis([&] { return stueck->isHidden(); }));
    genommen -= 50000;
    pruefeSumme();
}

void TischE2eTest::eineUebungLoesen() {
    QVERIFY(zahlungLiegt());
    const long long faellig =
        Orakel::Cent(Zustand.KundeGibtBetrag) - Orakel::Cent(Zustand.Rechnungsbetrag);
    for (int index : Orakel::Stueckelung(faellig)) {
        nehmen(index);
        pruefeSumme();
    }
    XEingabe::Los(XEingabe::KlickMitte(t->Haupt->PruefenBtn) +
                  QStringList{"search", "--sync", "--name", "^Information$", "key", "Return"});
    QVERIFY(XEingabe::WarteBis([] { return Zustand.AnzahlUebungen == 1; }));
    QCOMPARE(Zustand.AnzahlZuViel + Zustand.AnzahlZuWenig, 0);
    QCOMPARE(t->Haupt->Memo1->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QCOMPARE(Zustand.RueckgeldBetrag, 0.0);
}

QTEST_MAIN(TischE2eTest)
#include "tisch_e2e_test.moc"
