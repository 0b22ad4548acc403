#include "../widgets/testfenster.h"
#include "auszahlung.h"
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "nennwerte.h"
#include "xeingabe.h"

#include <QPlainTextEdit>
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
    long double genommen = 0; // taken minus removed, as the learner did it
};

void TischE2eTest::init() {
    t = std::make_unique<Testfenster>();
    t->Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t->Haupt.get()));
    QVERIFY(XEingabe::WarteBis([] { return !Zustand.ErsterStart; }));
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
    for (TBild* b : t->Haupt->findChildren<TBild*>(Qt::FindDirectChildrenOnly)) {
        if (b->objectName().startsWith(QStringLiteral("img")) && b->isVisible())
            liste << b;
    }
    return liste;
}

void TischE2eTest::pruefeSumme() const {
    QCOMPARE(RundeStellen(2, Zustand.RueckgeldBetrag), RundeStellen(2, genommen));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(),
             QString::fromStdString(SummenText(Zustand.RueckgeldBetrag)));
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
    XEingabe::Und(XEingabe::Zeiger(griff) + QStringList{"mousedown", "1"});
    XEingabe::Warte(100);
    XEingabe::Und(XEingabe::Zeiger(griff + QPoint(-30, 40)));
    XEingabe::Warte(50);
    XEingabe::Und(XEingabe::Zeiger(ziel));
    XEingabe::Warte(50);
    XEingabe::Und({"mouseup", "1"});
    QVERIFY(XEingabe::WarteBis([&] { return Zustand.BildListe.size() == vorher + 1; }));
    // The cursor goes back to the grab point about a tenth of a second later.
    QVERIFY(XEingabe::WarteBis([&] { return QCursor::pos() == griff; }));
    genommen += Nennwerte[index].Wert;
    QVERIFY(QString::fromStdString(Zustand.BildListe.back())
                .endsWith(QString::fromStdString(Suffix(Nennwerte[index]))));
}

void TischE2eTest::zahlungLiegtNachEinerSekunde() {
    for (int runde = 0; runde < 3; ++runde) {
        XEingabe::Und(XEingabe::KlickMitte(t->Haupt->NeuBitBtn));
        QVERIFY(XEingabe::WarteBis([] { return !Zustand.AuszahlungFaellig; }, 1500));
        QVERIFY(XEingabe::WarteBis([] { return Zustand.BetragInHand == Zustand.KundeGibtBetrag; }));
        QCOMPARE(t->Haupt->BetragInHandLabel->Caption(),
                 QString::fromStdString(SummenText(Zustand.KundeGibtBetrag)));
        long double summe = 0;
        for (TBild* s : stuecke()) {
            const std::string name = s->objectName().toStdString();
            summe += Nennwerte[NennwertZuCodeanfang(name.substr(name.find('_') + 1))].Wert;
            QVERIFY(t->Haupt->MeineSeite2->geometry().intersects(s->geometry()));
        }
        QCOMPARE(static_cast<double>(summe), Zustand.KundeGibtBetrag);
    }
}

void TischE2eTest::jedeMuenzeUndJederScheinVomTablett() {
    QVERIFY(XEingabe::WarteBis([] { return !Zustand.AuszahlungFaellig; }, 1500));
    QVERIFY(XEingabe::WarteBis([] { return Zustand.BetragInHand == Zustand.KundeGibtBetrag; }));
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        nehmen(i);
        TBild* stueck = t->Haupt->findChild<TBild*>(
            QString::fromStdString(Zustand.BildListe.back()), Qt::FindDirectChildrenOnly);
        QVERIFY(stueck);
        pruefeImBereich(stueck);
        pruefeSumme();
    }
    // A right click on a placed piece gives it back: the 500 euro note lies on top.
    TBild* stueck = t->Haupt->findChild<TBild*>(QString::fromStdString(Zustand.BildListe.back()),
                                                Qt::FindDirectChildrenOnly);
    QVERIFY(stueck);
    rechtsklick(stueck);
    genommen -= Nennwerte[14].Wert;
    pruefeSumme();
}

// Coins land wholly in the learner's area. Notes are taller than the area and
// reach out of it; the middle of each lies in it.
void TischE2eTest::pruefeImBereich(const TBild* stueck) const {
    const QRect bereich = t->Haupt->MeineSeite->geometry();
    if (stueck->Transparent())
        QVERIFY2(bereich.contains(stueck->geometry()), qPrintable(stueck->objectName()));
    else
        QVERIFY2(bereich.contains(stueck->geometry().center()), qPrintable(stueck->objectName()));
}

void TischE2eTest::rechtsklick(const TBild* stueck) {
    const QPoint p = t->Haupt->mapToGlobal(stueck->geometry().center());
    XEingabe::Und(XEingabe::Zeiger(p) + QStringList{"click", "3"});
    QVERIFY(XEingabe::WarteBis([&] { return stueck->isHidden(); }));
}

// A placed coin dragged up and to the right out of the learner's area is
// pushed back into it with the cursor; a right click then takes it away.
void TischE2eTest::stueckWirdZurueckgeschobenUndWeggeklickt() {
    QVERIFY(XEingabe::WarteBis([] { return !Zustand.AuszahlungFaellig; }, 1500));
    nehmen(6);
    TBild* stueck = t->Haupt->findChild<TBild*>(QString::fromStdString(Zustand.BildListe.back()),
                                                Qt::FindDirectChildrenOnly);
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
        return !Zustand.StueckAktiv &&
               t->Haupt->MeineSeite->geometry().contains(stueck->geometry());
    }));
    // The pushes moved cursor and coin together: the grabbed point of the coin is still under
    // the cursor, to the pixel.
    QCOMPARE(t->Haupt->mapFromGlobal(QCursor::pos()) - stueck->pos(), griffImStueck);
    pruefeSumme();
    rechtsklick(stueck);
    genommen -= Nennwerte[6].Wert;
    pruefeSumme();
}

void TischE2eTest::eineUebungLoesen() {
    QVERIFY(XEingabe::WarteBis([] { return !Zustand.AuszahlungFaellig; }, 1500));
    const long double faellig = RundeStellen(2, Zustand.KundeGibtBetrag - Zustand.Rechnungsbetrag);
    for (int index : Auszahlungsfolge(static_cast<double>(faellig))) {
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
