#include "../geldorakel.h"
#include "beschriftung.h"
#include "bild.h"
#include "standbild.h"
#include "testfenster.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

// Taking money from the tray and handling the placed pieces, driven through
// the window as the windowing system would deliver the mouse.
class TischTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void klickOhneBewegungLegtEinStueck();
    void muenzeLandetLinks_data();
    void muenzeLandetLinks();
    void scheinBehaeltSeinenPlatzNurBis97_data();
    void scheinBehaeltSeinenPlatzNurBis97();
    void rechteTasteNimmtNurVomTablett();
    void schiebeRegelnMitMuenzeZuletzt();
    void schiebeRegelnMitScheinZuletzt();
    void rechtsklickEntferntZehnCent();
    void doppelklickTutNichts();
    void neueUebungWaehrendDesAblegens();
    void eigeneKlicksTreffenNurDasStueck();
    void entfernterNameWirdBeiNeuerUebungUebergangen();
    void aufzahlungWaehrendDesZiehensAendertDasStueckNicht();
    void zweiterDruckAufDenSchieberBehaeltDenNennwert();
    void schieberOhneNahmeGibtNichts();
    void nahmeWaehrendDerPauseDesGeneratorsLegtNichts();
    void standbildUnterDemGezogenenStueckAendertKeinPixel();

private:
    QPoint global(QPoint client) const { return t->Haupt->mapToGlobal(client); }
    void druecken(QPoint client, Qt::MouseButton b = Qt::LeftButton);
    void ziehen(QPoint client);
    // Lets go of the button, and waits for a drop to make its piece and send the cursor back.
    void loslassen(QPoint client, Qt::MouseButton b = Qt::LeftButton);
    TStueck* letztesStueck() const { return t->LetztesStueck(); }
    int mitte() const { return t->Haupt->frameGeometry().top() + 477 + 81; }

    std::unique_ptr<Testfenster> t;
};

void TischTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void TischTest::cleanup() {
    t.reset();
}

void TischTest::druecken(QPoint client, Qt::MouseButton b) {
    QCursor::setPos(global(client));
    QTest::mousePress(t->Haupt->windowHandle(), b, {}, client);
}

void TischTest::ziehen(QPoint client) {
    QCursor::setPos(global(client));
    QTest::mouseMove(t->Haupt->windowHandle(), client);
}

void TischTest::loslassen(QPoint client, Qt::MouseButton b) {
    QCursor::setPos(global(client));
    QTest::mouseRelease(t->Haupt->windowHandle(), b, {}, client);
    t->AblageAbwarten();
}

void TischTest::klickOhneBewegungLegtEinStueck() {
    long long genommen = 0;
    for (int i = 0; i < 15; ++i) {
        TBild* tablett = t->Tisch()->Tablett()[i];
        // The right edge: the fanned notes lie partly under one another.
        const QPoint griff(tablett->geometry().right() - 8, tablett->geometry().center().y());
        druecken(griff);
        QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isVisible());
        QCOMPARE(t->Tisch()->Traeger()->Geldschieber()->pos(), tablett->pos());
        QCOMPARE(t->Tisch()->Traeger()->Geldschieber()->size(), tablett->Picture().size());
        // The change total counts the denomination at the press.
        genommen += Orakel::NennwertCent[i];
        QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), genommen));
        loslassen(griff);
        QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isHidden());
        TBild* stueck = letztesStueck();
        QVERIFY(stueck);
        QCOMPARE(Orakel::CentVonName(stueck->objectName()), Orakel::NennwertCent[i]);
        QCOMPARE(stueck->Transparent(), i < 8); // coins are see-through, notes opaque
        // The cursor is back where the press happened.
        QCOMPARE(QCursor::pos(), global(griff));
        QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberAktiv);
    }
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("888,88 €"));
}

void TischTest::muenzeLandetLinks_data() {
    QTest::addColumn<int>("tablett");
    QTest::addColumn<QPoint>("ziel");
    QTest::addColumn<int>("versatz");
    QTest::newRow("2 Euro bleibt links") << 7 << QPoint(60, 200) << 100;
    QTest::newRow("10 Cent ueber 327 hinaus") << 3 << QPoint(420, 520) << 50;
    QTest::newRow("50 Cent knapp unter 327") << 5 << QPoint(340, 520) << 100;
}

void TischTest::muenzeLandetLinks() {
    QFETCH(int, tablett);
    QFETCH(QPoint, ziel);
    QFETCH(int, versatz);
    TBild* quelle = t->Tisch()->Tablett()[tablett];
    const QPoint griff = quelle->pos() + QPoint(20, 15);
    druecken(griff);
    ziehen(ziel);
    const int schieberLinks = t->Tisch()->Traeger()->Geldschieber()->x();
    QCOMPARE(schieberLinks, quelle->x() + ziel.x() - griff.x());
    t->Zufall->Skript({}, {33});
    loslassen(ziel);
    QVERIFY(t->Zufall->SkriptLeer());
    const int z = 33 + 20;
    const int fensterLinks = t->Haupt->frameGeometry().left();
    TBild* stueck = letztesStueck();
    QVERIFY(stueck);
    // The cursor went to (W.Left + 50 or 100 + Z, Mid); the grab point lies under it.
    const QPoint cursor(fensterLinks + versatz + z, mitte());
    QCOMPARE(stueck->pos(), cursor - global(griff) + quelle->pos());
    QVERIFY(schieberLinks > 327 ? versatz == 50 : versatz == 100);
}

void TischTest::scheinBehaeltSeinenPlatzNurBis97_data() {
    QTest::addColumn<int>("zielLinks");
    QTest::newRow("97 behaelt") << 97;
    QTest::newRow("98 nach links") << 98;
    QTest::newRow("weit rechts") << 300;
}

void TischTest::scheinBehaeltSeinenPlatzNurBis97() {
    QFETCH(int, zielLinks);
    TBild* quelle = t->Tisch()->Tablett()[11];
    const QPoint griff = quelle->pos() + QPoint(30, 40);
    druecken(griff);
    const QPoint ziel = griff + QPoint(zielLinks - quelle->x(), 150);
    ziehen(ziel);
    QCOMPARE(t->Tisch()->Traeger()->Geldschieber()->x(), zielLinks);
    // With the window at the top the grab offset is small: the note goes down.
    QVERIFY(t->Tisch()->Traeger()->Zug().VersatzY < 427);
    // The second shift is drawn only when the second rule applies.
    t->Zufall->Skript({}, zielLinks > 97 ? std::deque<int>{5, 61} : std::deque<int>{5});
    loslassen(ziel);
    QCOMPARE(t->Zufall->Grenzen.back(), 80); // the note's shifts: Random(80) + 20
    const int z1 = 25, z2 = 81;
    // The cursor moves right by the left frame's width plus Z1, down to Mid + Z1;
    // beyond 97 it goes to (W.Left + 150 + Z2, Mid + Z2) instead.
    const QRect fenster = t->Haupt->frameGeometry();
    const int rahmenLinks = t->Haupt->geometry().left() - fenster.left();
    QPoint cursor(global(ziel).x() + rahmenLinks + z1, mitte() + z1);
    if (zielLinks > 97)
        cursor = QPoint(fenster.left() + 150 + z2, mitte() + z2);
    TBild* stueck = letztesStueck();
    QCOMPARE(stueck->pos(), cursor - global(griff) + quelle->pos());
    QCOMPARE(stueck->size(), quelle->Picture().size());
    QVERIFY(!stueck->Transparent());
}

void TischTest::rechteTasteNimmtNurVomTablett() {
    druecken(t->Tisch()->Tablett()[2]->geometry().center(), Qt::RightButton);
    loslassen(t->Tisch()->Tablett()[2]->geometry().center(), Qt::RightButton);
    QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isHidden());
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
}

void TischTest::schiebeRegelnMitMuenzeZuletzt() {
    const QPoint griff = t->Tisch()->Tablett()[6]->geometry().center();
    druecken(griff);
    loslassen(griff);
    TBild* stueck = letztesStueck();
    QVERIFY(stueck);
    QVERIFY(!t->Tisch()->Traeger()->Zug().IstSchein);

    // Released with its top above 427 and its left beyond 297: both coin rules apply.
    const QPoint anfass = stueck->pos() + QPoint(10, 10);
    druecken(anfass);
    const QPoint los(320 + 10, 300 + 10);
    ziehen(los);
    QCOMPARE(stueck->pos(), QPoint(320, 300));
    loslassen(los);
    // Rule 1 brings the cursor to Mid, rule 2 moves it 320 to the left.
    QCOMPARE(QCursor::pos(), QPoint(global(los).x() - 320, mitte()));
    QCOMPARE(stueck->pos(), QPoint(0, mitte() - global(QPoint(0, 10)).y()));
    // The injected press and release come after the handler and change nothing more.
    QTest::qWait(20);
    QCOMPARE(stueck->pos(), QPoint(0, mitte() - global(QPoint(0, 10)).y()));
    QVERIFY(!t->Tisch()->Traeger()->Zug().StueckAktiv);
    // Brought to the front: above every other picture of the table.
    QCOMPARE(t->Tisch()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(),
             static_cast<QWidget*>(stueck));
}

void TischTest::schiebeRegelnMitScheinZuletzt() {
    // A coin piece, then a note taken last: the note rules push the coin.
    const QPoint muenze = t->Tisch()->Tablett()[1]->geometry().center();
    druecken(muenze);
    loslassen(muenze);
    TBild* stueck = letztesStueck();
    const QPoint schein = t->Tisch()->Tablett()[9]->geometry().center();
    druecken(schein);
    loslassen(schein);
    QVERIFY(t->Tisch()->Traeger()->Zug().IstSchein);

    const QPoint anfass = stueck->pos() + QPoint(5, 5);
    druecken(anfass);
    const QPoint los(340 + 5, 400 + 5);
    ziehen(los);
    loslassen(los);
    QCOMPARE(QCursor::pos(), global(los) + QPoint(-102, 90));
    QCOMPARE(stueck->pos(), QPoint(340 - 102, 400 + 90));
    QTest::qWait(20);
    QCOMPARE(stueck->pos(), QPoint(238, 490));
}

void TischTest::rechtsklickEntferntZehnCent() {
    const QPoint griff = t->Tisch()->Tablett()[3]->geometry().center();
    for (int i = 0; i < 3; ++i) {
        druecken(griff);
        loslassen(griff);
    }
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,3 €"));
    // The removed piece is deleted once its own mouse handling is done.
    const QPointer<TBild> stueck = letztesStueck();
    QVERIFY(stueck);
    const QString name = stueck->objectName();
    const QPoint mitteStueck = stueck->geometry().center();
    druecken(mitteStueck, Qt::RightButton);
    QVERIFY(!stueck || stueck->isHidden());
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.2);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,2 €"));
    loslassen(mitteStueck, Qt::RightButton);
    QTRY_VERIFY_WITH_TIMEOUT(!t->Tisch()->findChild<TStueck*>(name), 60000);
    QVERIFY(!t->Tisch()->Traeger()->Zug().StueckAktiv);
    QVERIFY(!t->Tisch()->Traeger()->Zug().EntfernenAngefordert);
    QCOMPARE(static_cast<int>(t->Tisch()->Flaechen()->Register().BildListe.size()),
             3); // the name stays listed
}

void TischTest::doppelklickTutNichts() {
    const QPoint griff = t->Tisch()->Tablett()[5]->geometry().center();
    druecken(griff);
    loslassen(griff);
    TBild* stueck = letztesStueck();
    const QPoint ort = stueck->pos();
    const QPoint mitteStueck = stueck->geometry().center();
    QCursor::setPos(global(mitteStueck));
    QTest::mouseDClick(t->Haupt->windowHandle(), Qt::LeftButton, {}, mitteStueck);
    QTest::qWait(20);
    QVERIFY(stueck->isVisible());
    QCOMPARE(stueck->pos(), ort);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.5);
    QCOMPARE(static_cast<int>(t->Tisch()->Flaechen()->Register().BildListe.size()), 1);
}

void TischTest::neueUebungWaehrendDesAblegens() {
    const QPoint griff = t->Tisch()->Tablett()[6]->geometry().center();
    druecken(griff);
    // "Neue Übung" arrives during the short pause in which the piece is made.
    QTimer::singleShot(2, [this] { t->Haupt->NeuBitBtn->click(); });
    loslassen(griff);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
    QCOMPARE(t->Tisch()->findChildren<TStueck*>().size(), 0);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
}

void TischTest::eigeneKlicksTreffenNurDasStueck() {
    const QPoint schein = t->Tisch()->Tablett()[9]->geometry().center();
    druecken(schein);
    loslassen(schein);
    TBild* stueck = letztesStueck();
    QVERIFY(t->Tisch()->Traeger()->Zug().IstSchein);
    // Grabbed deep inside and released high: the push moves the cursor 90
    // pixels down, onto "Dem Schuldner geben".
    const QPoint anfass = stueck->pos() + QPoint(10, 120);
    druecken(anfass);
    const QPoint los(60, 440 + 120);
    ziehen(los);
    bool dialog = false;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog = true;
            modal->close();
        }
    });
    wache.start(5);
    loslassen(los);
    QVERIFY(t->Haupt->PruefenBtn->geometry().contains(t->Haupt->mapFromGlobal(QCursor::pos())));
    QTest::qWait(50);
    QVERIFY(!dialog);
    QCOMPARE(t->Uebung().AnzahlUebungen, 0);
    QCOMPARE(stueck->pos(), QPoint(50, 530));
}

void TischTest::entfernterNameWirdBeiNeuerUebungUebergangen() {
    const QPoint griff = t->Tisch()->Tablett()[7]->geometry().center();
    druecken(griff);
    loslassen(griff);
    druecken(griff);
    loslassen(griff);
    TBild* erstes = t->Stueck(t->Tisch()->Flaechen()->Register().BildListe[0]);
    druecken(erstes->geometry().center(), Qt::RightButton);
    loslassen(erstes->geometry().center(), Qt::RightButton);
    QTRY_COMPARE_WITH_TIMEOUT(t->Tisch()->findChildren<TStueck*>().size(), 1, 60000);
    t->Haupt->NeuBitBtn->click();
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
    QCOMPARE(t->Tisch()->findChildren<TStueck*>().size(), 0);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
}

void TischTest::aufzahlungWaehrendDesZiehensAendertDasStueckNicht() {
    const QPoint griff = t->Tisch()->Tablett()[4]->geometry().center();
    druecken(griff);
    ziehen(QPoint(100, 520));
    // The customer's payment (a note last) is laid out while the coin is held.
    t->Uebung().KundeGibtBetrag = 5;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
    QVERIFY(t->Tisch()->Traeger()->Zug().IstSchein);
    QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isVisible());
    ziehen(QPoint(110, 530));
    loslassen(QPoint(110, 530));
    TBild* stueck = letztesStueck();
    QVERIFY(stueck->objectName().endsWith(QStringLiteral("_20C")));
    QVERIFY(stueck->Transparent());
    QCOMPARE(stueck->size(), t->Tisch()->Tablett()[4]->size());
    druecken(stueck->geometry().center(), Qt::RightButton);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
}

// The payout leaves a note's code behind while a coin is held; a second press
// on the proxy (the other button, with the first still held) takes the grab
// afresh but keeps the coin. Its release drops the coin, and the release of the
// first button finds nothing more to lay down.
void TischTest::zweiterDruckAufDenSchieberBehaeltDenNennwert() {
    druecken(t->Tisch()->Tablett()[4]->geometry().center());
    ziehen(QPoint(100, 520));
    t->Uebung().KundeGibtBetrag = 5;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
    QCOMPARE(t->Tisch()->Flaechen()->Register().GeldKennung, std::string("_5E"));
    druecken(QPoint(100, 520), Qt::RightButton);
    loslassen(QPoint(100, 520), Qt::RightButton);
    loslassen(QPoint(100, 520));
    int gelegt = 0;
    for (TStueck* b : t->Tisch()->findChildren<TStueck*>()) {
        if (!b->IstRueckgeld())
            continue; // the customer's 5 euro note
        ++gelegt;
        QCOMPARE(Orakel::CentVonName(b->objectName()), 20);
        QVERIFY(b->Transparent());
    }
    QCOMPARE(gelegt, 1);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,2 €"));
}

// While the customer's payment is laid out, the proxy shows each coin for a
// moment. A press on it then takes nothing: no piece appears from money that
// was never counted.
void TischTest::schieberOhneNahmeGibtNichts() {
    TBild* schieber = t->Tisch()->Traeger()->Geldschieber();
    schieber->SetPicture(t->Tisch()->Tablett()[7]->Bilder());
    schieber->move(t->Tisch()->Flaechen()->GeldVomSchuldner()->pos() + QPoint(100, 100));
    schieber->show();
    const QPoint mitteSchieber = schieber->geometry().center();
    druecken(mitteSchieber);
    ziehen(QPoint(100, 520));
    loslassen(QPoint(100, 520));
    QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberAktiv);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
    QCOMPARE(t->Tisch()->findChildren<TStueck*>().size(), 0);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
}

// With the window maximized and wrong answers counted, the generator waits a
// moment before it clears the table. A coin taken in that moment still counts
// in the old exercise; the new exercise ends the take, and the release lays no
// piece on the new table, which starts at 0 €.
void TischTest::nahmeWaehrendDerPauseDesGeneratorsLegtNichts() {
    TestPlattform pl;
    pl.Maximiert = true;
    PlattformErsatz ersatz(pl);
    t->Uebung().AnzahlUebungen = 1;
    t->Uebung().AnzahlZuWenig = 1;
    const QPoint griff = t->Tisch()->Tablett()[6]->geometry().center();
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    QVERIFY(!t->Uebung().AuszahlungFaellig);
    druecken(griff);
    QVERIFY(t->Tisch()->Traeger()->Zug().SchieberAktiv);
    QCOMPARE(t->Tisch()->Rueckgeld(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(t->Uebung().AuszahlungFaellig, 60000);
    QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberAktiv);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    loslassen(griff);
    QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberAktiv);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
    QCOMPARE(t->Tisch()->findChildren<TStueck*>().size(), 0);
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
}

// While a piece is dragged, one picture stands in for everything beneath it
// in the learner's area. The window must look exactly as without it.
void TischTest::standbildUnterDemGezogenenStueckAendertKeinPixel() {
    // Coins and notes piled up in the area, a coin from the middle of the pile taken.
    for (int i : {11, 7, 3, 9, 6, 0, 14, 5, 2, 8}) {
        const QPoint griff = t->Tisch()->Tablett()[i]->geometry().center();
        druecken(griff);
        loslassen(griff);
    }
    TBild* mitte = t->Stueck(t->Tisch()->Flaechen()->Register().BildListe[4]);
    QVERIFY(mitte);
    const QPoint anfass = mitte->geometry().center();
    // What the press takes is the piece on top at that point, with later pieces above it.
    auto* stueck = qobject_cast<TStueck*>(t->Haupt->childAt(anfass));
    QVERIFY(stueck);
    QVERIFY(QString::fromStdString(t->Tisch()->Flaechen()->Register().BildListe.back()) !=
            stueck->objectName());
    druecken(anfass);
    // On a fractional scale it is not used; the layers beneath paint as ever.
    const qreal dichte = t->Haupt->devicePixelRatioF();
    if (dichte != qRound(dichte)) {
        QVERIFY(!t->Tisch()->Traeger()->Standbild()->Aktiv());
        loslassen(anfass);
        return;
    }
    QVERIFY(t->Tisch()->Traeger()->Standbild()->Aktiv());
    for (const QPoint wohin : {anfass, anfass + QPoint(37, -21), QPoint(200, 300)}) {
        ziehen(wohin);
        const QImage mit = t->Haupt->grab().toImage();
        t->Tisch()->Traeger()->Standbild()->hide();
        const QImage ohne = t->Haupt->grab().toImage();
        t->Tisch()->Traeger()->Standbild()->show();
        QVERIFY(mit == ohne);
    }
    // A piece above the dragged one stays above it.
    const auto kinder = t->Tisch()->children();
    QVERIFY(kinder.indexOf(t->Tisch()->Traeger()->Standbild()) < kinder.indexOf(stueck));
    loslassen(QPoint(200, 560));
    QVERIFY(!t->Tisch()->Traeger()->Standbild()->Aktiv());

    // Gone with the exercise as well, should the release never come.
    druecken(stueck->geometry().center());
    QVERIFY(t->Tisch()->Traeger()->Standbild()->Aktiv());
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    QVERIFY(!t->Tisch()->Traeger()->Standbild()->Aktiv());
}

QTEST_MAIN(TischTest)
#include "tisch_test.moc"
