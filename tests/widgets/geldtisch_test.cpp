#include "../geldorakel.h"
#include "bild.h"
#include "geldtisch.h"
#include "programmbilder.h"
#include "stueck.h"
#include "tablettwahl.h"
#include "testfenster.h"

#include <QSet>
#include <QSignalSpy>

// The money table alone, on a plain widget of the window's size: no main
// window, no labels, no check. What the learner lays and takes back, what the
// customer's payment lays, what the signals tell and the totals they carry.
class GeldtischTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void legenUndZuruecknehmenMeldenStueckUndSumme();
    void zahlungLegtStueckFuerStueckUndMeldetDasEnde();
    void leerenBeendetZahlungUndAblageSauber();
    void gelegteStueckeZaehlenNurDieDesLernenden();
    void bildnamenSindDieGezeigten();

private:
    TStueck* zuletzt() const;
    void warteAufRuhe() const;

    std::unique_ptr<QWidget> FFlaeche;
    TestZufall FZufall;
    TGeldtisch* FTisch = nullptr;
};

void GeldtischTest::init() {
    FFlaeche = std::make_unique<QWidget>();
    FFlaeche->resize(726, 708);
    QPalette p = FFlaeche->palette();
    p.setColor(QPalette::Window, Qt::white);
    FFlaeche->setPalette(p);
    FTisch = new TGeldtisch(FFlaeche.get(), FZufall);
    FFlaeche->show();
    QVERIFY(QTest::qWaitForWindowExposed(FFlaeche.get(), 60000));
}

void GeldtischTest::cleanup() {
    FFlaeche.reset();
    QVERIFY(FZufall.SkriptLeer());
}

TStueck* GeldtischTest::zuletzt() const {
    const auto& liste = FTisch->Flaechen()->Register().BildListe;
    return liste.empty() ? nullptr
                         : FTisch->findChild<TStueck*>(QString::fromStdString(liste.back()),
                                                       Qt::FindDirectChildrenOnly);
}

void GeldtischTest::warteAufRuhe() const {
    QTRY_VERIFY_WITH_TIMEOUT(!FTisch->Traeger()->AblageLaeuft() && !FTisch->Zahlung()->Laeuft(),
                             60000);
}

void GeldtischTest::legenUndZuruecknehmenMeldenStueckUndSumme() {
    QCOMPARE(FTisch->geometry(), QRect(0, 0, 726, 708));
    QSignalSpy summe(FTisch, &TGeldtisch::RueckgeldGeaendert);
    QSignalSpy gelegt(FTisch, &TGeldtisch::StueckGelegt);
    QSignalSpy zurueck(FTisch, &TGeldtisch::StueckZurueckgenommen);

    // 2 euros by key: the total counts at the take, the piece lies a moment later.
    FTisch->Traeger()->PerTasteLegen(7);
    QCOMPARE(summe.size(), 1);
    QVERIFY(Orakel::AufDenCent(summe.last().at(0).toDouble(), 200));
    QCOMPARE(gelegt.size(), 0);
    QVERIFY(FTisch->Traeger()->StueckEntsteht());
    warteAufRuhe();
    QCOMPARE(gelegt.size(), 1);
    QCOMPARE(gelegt.last().at(0).toInt(), 7);
    QVERIFY(gelegt.last().at(1).toBool());
    TStueck* euro2 = zuletzt();
    QVERIFY(euro2 && euro2->isVisible() && euro2->IstRueckgeld());
    QVERIFY(FTisch->Flaechen()->DeinGeld()->geometry().intersects(euro2->geometry()));

    // 10 cents with the mouse: a press on the tray picture and a release where it lies.
    const QPoint griff = FTisch->Tablett()[3]->geometry().center();
    QCursor::setPos(FFlaeche->mapToGlobal(griff));
    QTest::mousePress(FFlaeche->windowHandle(), Qt::LeftButton, {}, griff);
    QVERIFY(FTisch->Traeger()->Geldschieber()->isVisible());
    QTest::mouseRelease(FFlaeche->windowHandle(), Qt::LeftButton, {}, griff);
    warteAufRuhe();
    QCOMPARE(gelegt.size(), 2);
    QCOMPARE(gelegt.last().at(0).toInt(), 3);
    QVERIFY(!gelegt.last().at(1).toBool());
    QVERIFY(Orakel::AufDenCent(FTisch->Rueckgeld(), 210));
    // The cursor went back where the press was.
    QCOMPARE(QCursor::pos(), FFlaeche->mapToGlobal(griff));

    // Taken back by key: the piece laid last goes, and the total follows.
    const QPointer<TStueck> zehnCent = zuletzt();
    FTisch->Traeger()->PerTasteZuruecknehmen();
    QVERIFY(!zehnCent || zehnCent->isHidden());
    QCOMPARE(zurueck.size(), 1);
    QCOMPARE(zurueck.last().at(0).toInt(), 3);
    QVERIFY(Orakel::AufDenCent(summe.last().at(0).toDouble(), 200));

    // And by a right press on the piece.
    const QPoint mitte = euro2->geometry().center();
    QCursor::setPos(FFlaeche->mapToGlobal(mitte));
    QTest::mousePress(FFlaeche->windowHandle(), Qt::RightButton, {}, mitte);
    QTest::mouseRelease(FFlaeche->windowHandle(), Qt::RightButton, {}, mitte);
    QCOMPARE(zurueck.size(), 2);
    QCOMPARE(zurueck.last().at(0).toInt(), 7);
    QCOMPARE(FTisch->Rueckgeld(), 0.0);
    QCOMPARE(summe.last().at(0).toDouble(), 0.0);
}

void GeldtischTest::zahlungLegtStueckFuerStueckUndMeldetDasEnde() {
    QSignalSpy imHand(FTisch, &TGeldtisch::ImHandGeaendert);
    QSignalSpy fertig(FTisch, &TGeldtisch::ZahlungGelegt);
    // 17,35 €: 10, 5, 2 euros, 20, 10 and 5 cents, each at its own offset.
    FZufall.Skript({}, {0, 1, 2, 3, 4, 5});
    FTisch->ZahlungAuslegen(17.35);
    QVERIFY(FTisch->Zahlung()->Laeuft());
    QCOMPARE(imHand.size(), 0); // the first piece comes after its pause
    QTRY_COMPARE_WITH_TIMEOUT(fertig.size(), 1, 60000);
    QStringList summen;
    for (const auto& s : imHand)
        summen << Orakel::BetragText(Orakel::Cent(s.at(0).toDouble()));
    QCOMPARE(summen, (QStringList{"10", "15", "17", "17,2", "17,3", "17,35"}));
    int zahlung = 0;
    for (TStueck* s : FTisch->findChildren<TStueck*>()) {
        QVERIFY(!s->IstRueckgeld());
        QVERIFY(FTisch->Flaechen()->GeldVomSchuldner()->geometry().intersects(s->geometry()));
        ++zahlung;
    }
    QCOMPARE(zahlung, 6);
    QCOMPARE(FTisch->Rueckgeld(), 0.0);
    QVERIFY(FTisch->Traeger()->Geldschieber()->isHidden());
}

// A new exercise in the middle of a payout and of a drop: the piece each was
// making goes unshown, a turned note stands upright again, nothing waits to
// come later, and both totals are 0.
void GeldtischTest::leerenBeendetZahlungUndAblageSauber() {
    const QImage fuenfAufrecht = FTisch->Tablett()[8]->Picture();
    // The note's offset, then where the two coins dropped by key land.
    FZufall.Skript({}, {7, 10, 20});
    FTisch->ZahlungAuslegen(5); // one 5 euro note: the tray shows it turned meanwhile
    QVERIFY(FTisch->Tablett()[8]->Picture() != fuenfAufrecht);
    FTisch->Traeger()->PerTasteLegen(0); // 1 cent
    QVERIFY(FTisch->Traeger()->StueckEntsteht());
    QCOMPARE(FTisch->findChildren<TStueck*>().size(), 2); // both being made
    FTisch->Traeger()->PerTasteZuruecknehmen(); // waits for the piece: forgotten with the table

    QSignalSpy gelegt(FTisch, &TGeldtisch::StueckGelegt);
    FTisch->Leeren();
    QVERIFY(!FTisch->Zahlung()->Laeuft());
    QVERIFY(!FTisch->Traeger()->StueckEntsteht());
    QVERIFY(!FTisch->Traeger()->Zug().SchieberAktiv);
    QCOMPARE(FTisch->Tablett()[8]->Picture(), fuenfAufrecht);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FTisch->findChildren<TStueck*>().size(), 0);
    QCOMPARE(FTisch->Rueckgeld(), 0.0);
    QCOMPARE(FTisch->Flaechen()->ImHand(), 0.0);
    // Nothing waits to come later.
    for (const TMachPause* pause : FTisch->findChildren<TMachPause*>())
        QVERIFY(!pause->Wartet());
    QCOMPARE(gelegt.size(), 0);

    // The table goes on as new: a lay after it lies as usual.
    FTisch->Traeger()->PerTasteLegen(6);
    warteAufRuhe();
    QCOMPARE(gelegt.size(), 1);
    QVERIFY(Orakel::AufDenCent(FTisch->Rueckgeld(), 100));
}

void GeldtischTest::gelegteStueckeZaehlenNurDieDesLernenden() {
    // Two offsets of the payment, then where the four coins dropped by key land.
    FZufall.Skript({}, {0, 0, 1, 2, 3, 4});
    FTisch->ZahlungAuslegen(2.5); // 2 euros and 50 cents of the customer's
    warteAufRuhe();
    for (int index : {5, 5, 7, 0}) {
        FTisch->Traeger()->PerTasteLegen(index);
        warteAufRuhe();
    }
    FTisch->Traeger()->PerTasteZuruecknehmen(); // the 1 cent goes again
    std::array<int, AnzahlNennwerte> erwartet{};
    erwartet[5] = 2;
    erwartet[7] = 1;
    QCOMPARE(FTisch->Flaechen()->GelegteStuecke(), erwartet);
}

// The list the start decodes ahead is the table's own: every picture a new table shows is one of
// them (the same pixels), and each of them is shown.
void GeldtischTest::bildnamenSindDieGezeigten() {
    QSet<const uchar*> vorgeladen;
    for (const QString& name : TGeldtisch::Bildnamen()) {
        const QImage bild = LadeProgrammbild(name).Einfach();
        QVERIFY2(!bild.isNull(), qPrintable(name));
        vorgeladen.insert(bild.constBits());
    }
    QSet<const uchar*> gezeigt;
    for (const TBild* b : FTisch->findChildren<TBild*>(Qt::FindDirectChildrenOnly))
        if (!b->Picture().isNull())
            gezeigt.insert(b->Picture().constBits());
    QCOMPARE(gezeigt, vorgeladen);
}

QTEST_MAIN(GeldtischTest)
#include "geldtisch_test.moc"
