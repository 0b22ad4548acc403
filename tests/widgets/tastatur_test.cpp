#include "ansage.h"
#include "beschriftung.h"
#include "bild.h"
#include "machpaus.h"
#include "tablettwahl.h"
#include "testfenster.h"

#include <QAccessible>
#include <QCursor>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <functional>

// Playing with the keyboard alone: Enter on the buttons, the tray's
// selection mark, laying and taking back money, and what a screen reader
// is told meanwhile: the names, and the messages it is given to speak.
class TastaturTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tastenAufDenKnoepfen_data();
    void tastenAufDenKnoepfen();
    void eineUebungNurMitTasten();
    void pfeileWandernUeberAlleFuenfzehn();
    void legenWieEinAbwurfInDieMitte();
    void zuruecknehmenNimmtDasZuletztGelegte();
    void zuruecknehmenMittenImAblegen_data();
    void zuruecknehmenMittenImAblegen();
    void legenMittenImAblegen_data();
    void legenMittenImAblegen();
    void markeNurMitFokus();
    void bildschirmleserLiestDieNamen();
    void ansageNachJedemStueck_data();
    void ansageNachJedemStueck();
    void betraegeEinmalNachDerZahlung();

private:
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    void gehalteneTaste(Qt::Key k);
    void zurKasse();
    void waehle(const char* name);
    TStueck* letztesStueck() const { return t->LetztesStueck(); }
    QString auswahl() const;

    std::unique_ptr<Testfenster> t;
};

void TastaturTest::init() {
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
    QVERIFY(QTest::qWaitForWindowActive(t->Haupt.get(), 60000));
}

void TastaturTest::cleanup() {
    t.reset();
}

// A key as the windowing system delivers it: to the focused widget.
void TastaturTest::taste(Qt::Key k, Qt::KeyboardModifiers m) {
    QTest::keyClick(t->Haupt->windowHandle(), k, m);
    // A key that lays money: its piece lies a moment later.
    t->AblageAbwarten();
}

// The repeats of a key held down.
void TastaturTest::gehalteneTaste(Qt::Key k) {
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QKeyEvent wiederholt(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(fokus, &wiederholt);
}

void TastaturTest::zurKasse() {
    t->Haupt->PruefenBtn->setFocus();
    // The tray is the last stop of the tab order: one step back from the check button.
    taste(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Tisch()->Tablettwahl()));
}

QString TastaturTest::auswahl() const {
    return t->Tisch()->Tablett()[t->Tisch()->Tablettwahl()->Index()]->objectName();
}

// Moves the mark to a denomination by the keys a learner would press.
void TastaturTest::waehle(const char* name) {
    const QString ziel = QString::fromLatin1(name);
    const bool schein = ziel.startsWith(QLatin1String("Euro")) && ziel != QLatin1String("Euro1") &&
                        ziel != QLatin1String("Euro2");
    taste(schein ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 8 && auswahl() != ziel; ++i)
        taste(schein ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(auswahl(), ziel);
}

void TastaturTest::tastenAufDenKnoepfen_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<bool>("gehalten");
    QTest::addColumn<bool>("drueckt");
    QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << true;
    QTest::newRow("Enter am Ziffernblock")
        << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
    QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << true;
    QTest::newRow("gehaltene Eingabetaste")
        << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("Umschalt und Eingabe")
        << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << false;
}

void TastaturTest::tastenAufDenKnoepfen() {
    QFETCH(int, taste);
    QFETCH(int, modifikatoren);
    QFETCH(bool, gehalten);
    QFETCH(bool, drueckt);
    t->Haupt->NeuBitBtn->setFocus();
    const int vorher = t->Zufall->Ziehungen;
    if (gehalten)
        gehalteneTaste(static_cast<Qt::Key>(taste));
    else
        this->taste(static_cast<Qt::Key>(taste), static_cast<Qt::KeyboardModifiers>(modifikatoren));
    // A new exercise draws the invoice, its cents and the payment rule.
    QCOMPARE(t->Zufall->Ziehungen, vorher + (drueckt ? 3 : 0));
    // After a new exercise the focus is on "Dem Schuldner geben".
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(drueckt ? t->Haupt->PruefenBtn : t->Haupt->NeuBitBtn));
}

void TastaturTest::eineUebungNurMitTasten() {
    t->Uebung().Rechnungsbetrag = 4.37;
    t->Uebung().KundeGibtBetrag = 5;
    zurKasse();
    for (const char* name : {"Cent50", "Cent10", "Cent2", "Cent1"}) {
        waehle(name);
        taste(Qt::Key_Return);
    }
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,63 €"));
    taste(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Haupt->PruefenBtn));

    // The dialog answered with Enter, which presses its default button "Ja";
    // the repeats of the Enter that opened it answer nothing.
    QString titel;
    bool blieb = false;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            wache.stop();
            titel = modal->windowTitle();
            QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(QApplication::focusWidget(), &wiederholt);
            blieb = QApplication::activeModalWidget() == modal && modal->isVisible();
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    wache.start(10);
    taste(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!titel.isEmpty() && !QApplication::activeModalWidget(), 60000);
    QCOMPARE(titel, QStringLiteral("Information"));
    QVERIFY(blieb);
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
    QCOMPARE(t->Haupt->StatistikMemo->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
    // The window has the focus back once the dialog is gone.
    QCOMPARE(t->Haupt->focusWidget(), static_cast<QWidget*>(t->Haupt->PruefenBtn));
}

void TastaturTest::pfeileWandernUeberAlleFuenfzehn() {
    zurKasse();
    struct Schritt {
        Qt::Key Taste;
        Qt::KeyboardModifiers Mod;
        const char* Danach;
    };
    // The coins lie from 2 euros at the left to 1 cent at the right, the
    // notes below them from 50 euros to the fanned 100, 200 and 500 euros.
    const Schritt schritte[] = {
        {Qt::Key_Right, {}, "Euro1"},
        {Qt::Key_Right, {}, "Cent50"},
        {Qt::Key_Right, {}, "Cent20"},
        {Qt::Key_Right, {}, "Cent10"},
        {Qt::Key_Right, {}, "Cent5"},
        {Qt::Key_Right, {}, "Cent2"},
        {Qt::Key_Right, {}, "Cent1"},
        {Qt::Key_Right, {}, "Cent1"},
        {Qt::Key_Up, {}, "Cent1"},
        {Qt::Key_Down, {}, "Euro500"},
        {Qt::Key_Down, {}, "Euro500"},
        {Qt::Key_Left, {}, "Euro200"},
        {Qt::Key_Up, {}, "Cent2"},
        {Qt::Key_Left, {}, "Cent5"},
        {Qt::Key_Down, {}, "Euro100"},
        {Qt::Key_Left, {}, "Euro5"},
        {Qt::Key_Up, {}, "Cent10"},
        {Qt::Key_Down, {}, "Euro5"},
        {Qt::Key_Left, {}, "Euro10"},
        {Qt::Key_Up, {}, "Cent50"},
        {Qt::Key_Down, {}, "Euro10"},
        {Qt::Key_Left, {}, "Euro20"},
        {Qt::Key_Up, {}, "Euro1"},
        {Qt::Key_Down, {}, "Euro20"},
        {Qt::Key_Left, {}, "Euro50"},
        {Qt::Key_Left, {}, "Euro50"},
        {Qt::Key_Up, {}, "Euro2"},
        {Qt::Key_Left, {}, "Euro2"},
        {Qt::Key_End, {}, "Cent1"},
        {Qt::Key_Home, {}, "Euro2"},
        {Qt::Key_End, Qt::ControlModifier, "Euro500"},
        {Qt::Key_Home, {}, "Euro50"},
        {Qt::Key_End, {}, "Euro500"},
        {Qt::Key_Home, Qt::ControlModifier, "Euro2"},
        {Qt::Key_Right, Qt::ShiftModifier, "Euro2"},
    };
    QSet<QString> besucht{auswahl()};
    for (const Schritt& s : schritte) {
        taste(s.Taste, s.Mod);
        QCOMPARE(auswahl(), QString::fromLatin1(s.Danach));
        besucht << auswahl();
        // The mark lies around the selected picture.
        const QRect bild = t->Tisch()->Tablett()[t->Tisch()->Tablettwahl()->Index()]->geometry();
        QCOMPARE(t->Tisch()->Tablettwahl()->geometry(), bild.adjusted(-6, -6, 6, 6));
    }
    QCOMPARE(besucht.size(), 15);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Tisch()->Tablettwahl()));
    // Tab goes on round to the check button; no key of the tray touched the money.
    taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Haupt->PruefenBtn));
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.empty());
}

void TastaturTest::legenWieEinAbwurfInDieMitte() {
    const QPoint zeiger = t->Haupt->mapToGlobal(QPoint(700, 20));
    QCursor::setPos(zeiger);
    zurKasse();
    // 2 euros, a coin 79 x 82: it lands at the height Mid with its middle
    // (39, 40) under the cursor, which goes to the window's left + 100 + Z.
    waehle("Euro2");
    t->Zufall->Skript({}, {13});
    taste(Qt::Key_Return);
    const QPointer<TBild> muenze = letztesStueck();
    QVERIFY(muenze);
    QVERIFY(muenze->objectName().endsWith(QStringLiteral("_2E")));
    const QPoint ursprung = t->Haupt->mapToGlobal(QPoint(0, 0));
    const QPoint fenster = t->Haupt->frameGeometry().topLeft();
    const int mitte = fenster.y() + 477 + 81;
    QCOMPARE(muenze->pos(),
             QPoint(fenster.x() + 100 + 33 - (ursprung.x() + 39), mitte - (ursprung.y() + 40)));
    QVERIFY(muenze->Transparent());
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("2 €"));

    // 20 euros, a note: the note rules send it to the window's left + 150 + Z2,
    // Mid + Z2, with the middle (50, 91) of the tray picture under the cursor.
    waehle("Euro20");
    t->Zufall->Skript({}, {5, 61});
    taste(Qt::Key_Space);
    TBild* schein = letztesStueck();
    QVERIFY(schein->objectName().endsWith(QStringLiteral("_20E")));
    QCOMPARE(schein->pos(), QPoint(fenster.x() + 150 + 81 - (ursprung.x() + 50),
                                   mitte + 81 - (ursprung.y() + 91)));
    QVERIFY(!schein->Transparent());
    QCOMPARE(schein->size(), t->Tisch()->Tablett()[10]->Picture().size());
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("22 €"));
    QVERIFY(t->Tisch()->Traeger()->Geldschieber()->isHidden());
    QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberAktiv);
    QVERIFY(!t->Tisch()->Traeger()->Zug().SchieberBewegt);
    // The learner's pointer never moved.
    QCOMPARE(QCursor::pos(), zeiger);

    // A held key lays no further piece.
    gehalteneTaste(Qt::Key_Return);
    QCOMPARE(static_cast<int>(t->Tisch()->Flaechen()->Register().BildListe.size()), 2);

    // The coin is a piece like any other: the mouse pushes it and takes it away.
    const QPoint anfass = muenze->geometry().center();
    QCursor::setPos(t->Haupt->mapToGlobal(anfass));
    QTest::mousePress(t->Haupt->windowHandle(), Qt::LeftButton, {}, anfass);
    const QPoint los(330, 300);
    QCursor::setPos(t->Haupt->mapToGlobal(los));
    QTest::mouseMove(t->Haupt->windowHandle(), los);
    QTest::mouseRelease(t->Haupt->windowHandle(), Qt::LeftButton, {}, los);
    QTest::qWait(20);
    QVERIFY(muenze->y() > 440); // pushed back down into the area
    const QPoint weg = muenze->geometry().center();
    QCursor::setPos(t->Haupt->mapToGlobal(weg));
    QTest::mousePress(t->Haupt->windowHandle(), Qt::RightButton, {}, weg);
    QTest::mouseRelease(t->Haupt->windowHandle(), Qt::RightButton, {}, weg);
    QVERIFY(!muenze || muenze->isHidden());
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("20 €"));
}

void TastaturTest::zuruecknehmenNimmtDasZuletztGelegte() {
    zurKasse();
    waehle("Cent10");
    taste(Qt::Key_Return);
    // A piece laid with the mouse comes after it.
    const QPoint griff = t->Tisch()->Tablett()[5]->geometry().center();
    QCursor::setPos(t->Haupt->mapToGlobal(griff));
    QTest::mouseClick(t->Haupt->windowHandle(), Qt::LeftButton, {}, griff);
    t->AblageAbwarten();
    // A piece taken back is deleted once its own handling is done.
    const QPointer<TBild> mitDerMaus = letztesStueck();
    QVERIFY(mitDerMaus);
    // Then the customer's payment: its pieces are not the learner's to take back.
    t->Uebung().KundeGibtBetrag = 5.5;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
    QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), QStringLiteral("5,5 €"));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,6 €"));

    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Tisch()->Tablettwahl()));
    taste(Qt::Key_Backspace);
    QVERIFY(!mitDerMaus || mitDerMaus->isHidden());
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.1);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,1 €"));
    gehalteneTaste(Qt::Key_Delete); // a held key takes back no further piece
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,1 €"));
    taste(Qt::Key_Delete);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
    taste(Qt::Key_Backspace); // nothing of the learner's is left
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QCOMPARE(t->Haupt->BetragInHandLabel->Caption(), QStringLiteral("5,5 €"));
    int liegen = 0;
    for (const TBild* b : t->Haupt->findChildren<TBild*>(QRegularExpression("^img")))
        liegen += b->isVisible() ? 1 : 0;
    QCOMPARE(liegen, 2); // 5 euros and 50 cents of the customer

    // Taken back and laid again.
    taste(Qt::Key_Return);
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), QStringLiteral("0,1 €"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Tisch()->Tablettwahl()));
}

namespace {
// Runs a step from inside a drop under way, at the first turn of the event loop
// in which the new piece is being made (not shown, not yet listed), or in which
// it has just come to lie.
class ImAblegen : public QObject {
public:
    enum Phase { StueckEntsteht, StueckLiegt };

    ImAblegen(TGeldtisch* tisch, Phase phase, std::function<void(TStueck* neu)> schritt)
        : FTisch(tisch), FPhase(phase), FSchritt(std::move(schritt)) {
        FVorher = FTisch->Flaechen()->Register().BildListe.size();
        connect(&FTakt, &QTimer::timeout, this, &ImAblegen::nachsehen);
        FTakt.start(0);
    }
    bool Getan() const { return FGetan; }

private:
    void nachsehen() {
        const auto& liste = FTisch->Flaechen()->Register().BildListe;
        for (TStueck* s : FTisch->findChildren<TStueck*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = s->objectName().toStdString();
            const bool gelistet = std::find(liste.begin(), liste.end(), name) != liste.end();
            const bool entsteht = s->isHidden() && !gelistet;
            const bool liegt = liste.size() > FVorher && liste.back() == name && s->isVisible();
            if ((FPhase == StueckEntsteht && entsteht) || (FPhase == StueckLiegt && liegt)) {
                FTakt.stop();
                FGetan = true;
                FSchritt(s);
                return;
            }
        }
    }

    TGeldtisch* FTisch;
    Phase FPhase;
    std::function<void(TStueck*)> FSchritt;
    std::size_t FVorher;
    QTimer FTakt;
    bool FGetan = false;
};

// The 1-euro coin dragged from the tray into the learner's area with the mouse.
void euroMitDerMaus(TMainForm& f) {
    const QPoint griff = f.Tisch->Tablett()[6]->geometry().center();
    QCursor::setPos(f.mapToGlobal(griff));
    QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, griff);
    const QPoint ziel(150, 540);
    QCursor::setPos(f.mapToGlobal(ziel));
    QTest::mouseMove(f.windowHandle(), ziel);
    QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, ziel);
}

// A screen reader's press on the tray entry of that name; false when there is none.
bool eintragDruecken(TMainForm& f, const QString& name) {
    QAccessibleInterface* kasse = QAccessible::queryAccessibleInterface(f.Tisch->Tablettwahl());
    for (int i = 0; i < kasse->childCount(); ++i) {
        if (kasse->child(i)->text(QAccessible::Name) == name) {
            kasse->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}

// A right press on a piece, as the learner takes it back with the mouse.
void rechtsklick(TMainForm& f, TStueck* stueck) {
    const QPoint p = stueck->geometry().center();
    QCursor::setPos(f.mapToGlobal(p));
    QTest::mousePress(f.windowHandle(), Qt::RightButton, {}, p);
    QTest::mouseRelease(f.windowHandle(), Qt::RightButton, {}, p);
}

// A key as the window system delivers it: to the focused tray, at once.
void tasteAnDieKasse(TMainForm& f, Qt::Key key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(f.Tisch->Tablettwahl(), &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(f.Tisch->Tablettwahl(), &los);
}
} // namespace

void TastaturTest::zuruecknehmenMittenImAblegen_data() {
    QTest::addColumn<QString>("legen");
    QTest::addColumn<QString>("zuruecknehmen");
    QTest::addColumn<int>("wieOft");
    for (const char* legen : {"Maus", "Eingabetaste", "Leertaste", "Bildschirmleser"}) {
        for (const char* zurueck : {"Rücktaste", "Entf", "Rechtsklick"})
            QTest::addRow("%s, %s", legen, zurueck)
                << QString::fromLatin1(legen) << QString::fromUtf8(zurueck) << 1;
        QTest::addRow("%s, zweimal Rücktaste", legen)
            << QString::fromLatin1(legen) << QStringLiteral("Rücktaste") << 2;
    }
}

// A take-back asked for the moment a piece is laid, while its drop still pauses,
// is for that piece: it goes back once it lies, and an older piece stays. A key
// comes while the piece is being made; a right press can only reach the piece
// once it lies. A second key takes the piece before it back too.
void TastaturTest::zuruecknehmenMittenImAblegen() {
    QFETCH(QString, legen);
    QFETCH(QString, zuruecknehmen);
    QFETCH(int, wieOft);
    TMainForm& f = *t->Haupt;
    zurKasse();
    waehle("Cent10");
    taste(Qt::Key_Return);
    t->AblageAbwarten();
    const QPointer<TBild> aelteres = letztesStueck();
    QVERIFY(aelteres);
    waehle("Euro1");

    const bool rechtsklick = zuruecknehmen == QLatin1String("Rechtsklick");
    const Qt::Key key = zuruecknehmen == QLatin1String("Entf") ? Qt::Key_Delete : Qt::Key_Backspace;
    QPointer<TBild> neues;
    ImAblegen imAblegen(f.Tisch, rechtsklick ? ImAblegen::StueckLiegt : ImAblegen::StueckEntsteht,
                        [&](TStueck* stueck) {
                            neues = stueck;
                            if (rechtsklick) {
                                ::rechtsklick(f, stueck);
                                return;
                            }
                            for (int i = 0; i < wieOft; ++i)
                                tasteAnDieKasse(f, key);
                        });

    if (legen == QLatin1String("Maus"))
        euroMitDerMaus(f);
    else if (legen == QLatin1String("Bildschirmleser"))
        QVERIFY(eintragDruecken(f, QStringLiteral("1 Euro")));
    else {
        taste(legen == QLatin1String("Leertaste") ? Qt::Key_Space : Qt::Key_Return);
    }
    QTRY_VERIFY_WITH_TIMEOUT(imAblegen.Getan(), 60000);
    // The drop has run to its end.
    t->AblageAbwarten();

    QVERIFY(!neues || neues->isHidden());
    if (wieOft == 1) {
        QVERIFY(aelteres && aelteres->isVisible());
        QCOMPARE(t->Tisch()->Rueckgeld(), 0.1);
        QCOMPARE(f.RueckgeldBetragLabel->Caption(), QStringLiteral("0,1 €"));
    } else {
        QVERIFY(!aelteres || aelteres->isHidden());
        QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
        QCOMPARE(f.RueckgeldBetragLabel->Caption(), QStringLiteral("0 €"));
    }
}

void TastaturTest::legenMittenImAblegen_data() {
    QTest::addColumn<QString>("erstes");
    QTest::addColumn<QString>("zweites");
    for (const char* erstes : {"Maus", "Eingabetaste", "Bildschirmleser"}) {
        for (const char* zweites : {"Eingabetaste", "Bildschirmleser"})
            QTest::addRow("%s, dann %s", erstes, zweites)
                << QString::fromLatin1(erstes) << QString::fromLatin1(zweites);
    }
}

// A second piece asked for while the first one's drop still pauses is laid
// after it, and neither is lost: Enter lays the chosen 1 euro again, the
// screen reader's action on "10 Cent" lays 10 cents.
void TastaturTest::legenMittenImAblegen() {
    QFETCH(QString, erstes);
    QFETCH(QString, zweites);
    TMainForm& f = *t->Haupt;
    zurKasse();
    waehle("Euro1");
    bool gedrueckt = true;
    ImAblegen imAblegen(f.Tisch, ImAblegen::StueckEntsteht, [&](TStueck*) {
        if (zweites == QLatin1String("Bildschirmleser"))
            gedrueckt = eintragDruecken(f, QStringLiteral("10 Cent"));
        else
            tasteAnDieKasse(f, Qt::Key_Return);
    });
    if (erstes == QLatin1String("Maus"))
        euroMitDerMaus(f);
    else if (erstes == QLatin1String("Bildschirmleser"))
        QVERIFY(eintragDruecken(f, QStringLiteral("1 Euro")));
    else
        taste(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(imAblegen.Getan(), 60000);
    QVERIFY(gedrueckt);
    const double erwartet = zweites == QLatin1String("Bildschirmleser") ? 1.1 : 2.0;
    QTRY_COMPARE_WITH_TIMEOUT(t->Tisch()->Rueckgeld(), erwartet, 60000);
    t->AblageAbwarten();
    QCOMPARE(t->Tisch()->Rueckgeld(), erwartet);
    QCOMPARE(f.RueckgeldBetragLabel->Caption(), zweites == QLatin1String("Bildschirmleser")
                                                    ? QStringLiteral("1,1 €")
                                                    : QStringLiteral("2 €"));
    const auto stuecke = t->Tisch()->Flaechen()->GelegteStuecke();
    QCOMPARE(std::accumulate(stuecke.begin(), stuecke.end(), 0), 2);
}

void TastaturTest::markeNurMitFokus() {
    TTablettwahl* marke = t->Tisch()->Tablettwahl();
    const QRect r = marke->geometry();
    // The middle of the left edge of the frame, 3 pixels in.
    const QPoint rand(r.left() + 3, r.center().y());
    const auto farbe = [&] {
        return t->Haupt->grab(QRect(rand, QSize(1, 1))).toImage().pixelColor(0, 0);
    };
    const QColor ohne = farbe();
    zurKasse();
    QCOMPARE(farbe(), QColor(0, 70, 180));
    taste(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Haupt->PruefenBtn));
    QCOMPARE(farbe(), ohne);
    QVERIFY(ohne != QColor(0, 70, 180));
    // The mouse goes through the mark to the picture beneath.
    QVERIFY(marke->testAttribute(Qt::WA_TransparentForMouseEvents));
}

namespace {
QAccessibleInterface* zugang(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}
QString name(QObject* o) {
    return zugang(o)->text(QAccessible::Name);
}
} // namespace

// What Qt's accessibility bridge hands a screen reader; that the bridge
// sends the changes is checked against the running program over AT-SPI.
void TastaturTest::bildschirmleserLiestDieNamen() {
    TMainForm& f = *t->Haupt;
    QCOMPARE(name(f.Tisch->Tablett()[7]), QStringLiteral("2 Euro"));
    QCOMPARE(name(f.Tisch->Tablett()[5]), QStringLiteral("50 Cent"));
    QCOMPARE(name(f.Tisch->Tablett()[10]), QStringLiteral("Schein 20 Euro"));
    QCOMPARE(zugang(f.Tisch->Tablett()[10])->role(), QAccessible::Graphic);
    QCOMPARE(name(f.Tisch->Flaechen()->DeinGeld()), QStringLiteral("Dein Geld"));
    QCOMPARE(name(f.Tisch->Flaechen()->GeldVomSchuldner()), QStringLiteral("Geld vom Schuldner"));
    QCOMPARE(name(f.HilfeBtn), QStringLiteral("Hilfe"));
    QCOMPARE(name(f.BeendenBtn), QStringLiteral("Beenden"));
    QCOMPARE(name(f.RueckgeldTitel), QStringLiteral("Rückgeld für Schuldner:"));
    QCOMPARE(name(f.RueckgeldBetragLabel), QStringLiteral("Rückgeld für Schuldner: 0 €"));
    QCOMPARE(zugang(&f)->role(), QAccessible::Window);
    QCOMPARE(zugang(f.Werkzeugleiste)->role(), QAccessible::ToolBar);

    // Decoration is left out of the window's children; the rest keeps its order.
    QAccessibleInterface* fenster = zugang(&f);
    QStringList kinder;
    for (int i = 0; i < fenster->childCount(); ++i) {
        QCOMPARE(fenster->indexOfChild(fenster->child(i)), i);
        kinder << fenster->child(i)->object()->objectName();
    }
    for (const char* schmuck : {"Trennung1", "Image1", "LogoImage", "Geldschieber"}) {
        QVERIFY2(!kinder.contains(QLatin1String(schmuck)), schmuck);
        QVERIFY(zugang(f.findChild<QWidget*>(QLatin1String(schmuck)))->state().invisible);
    }
    QVERIFY(kinder.indexOf(QStringLiteral("Euro500")) < kinder.indexOf(QStringLiteral("Cent1")));

    // The tray: a list of the fifteen in reading order, the selected one focused.
    QAccessibleInterface* kasse = zugang(f.Tisch->Tablettwahl());
    QCOMPARE(kasse->role(), QAccessible::List);
    QCOMPARE(kasse->text(QAccessible::Name), QStringLiteral("Kasse"));
    QCOMPARE(kasse->childCount(), 15);
    QCOMPARE(kasse->child(0)->text(QAccessible::Name), QStringLiteral("2 Euro"));
    QCOMPARE(kasse->child(7)->text(QAccessible::Name), QStringLiteral("1 Cent"));
    QCOMPARE(kasse->child(8)->text(QAccessible::Name), QStringLiteral("Schein 50 Euro"));
    QCOMPARE(kasse->child(14)->text(QAccessible::Name), QStringLiteral("Schein 500 Euro"));
    QCOMPARE(kasse->child(3)->rect(),
             QRect(f.Tisch->Tablett()[4]->mapToGlobal(QPoint(0, 0)), QSize(58, 61)));
    QVERIFY(!kasse->focusChild());
    zurKasse();
    taste(Qt::Key_Right);
    QAccessibleInterface* fokus = kasse->focusChild();
    QVERIFY(fokus);
    QCOMPARE(fokus->text(QAccessible::Name), QStringLiteral("1 Euro"));
    QVERIFY(fokus->state().focused && fokus->state().selected);
    QCOMPARE(kasse->indexOfChild(fokus), 1);
    QVERIFY(!kasse->child(0)->state().selected);

    // The entry's action lays the piece as Enter does.
    QAccessibleActionInterface* aktion = kasse->child(5)->actionInterface();
    QVERIFY(aktion);
    aktion->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE_WITH_TIMEOUT(f.RueckgeldBetragLabel->Caption(), QStringLiteral("0,05 €"), 60000);
    t->AblageAbwarten();
    QCOMPARE(auswahl(), QStringLiteral("Cent5"));
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    taste(Qt::Key_Left);
    taste(Qt::Key_Return);

    // Every amount is named with its heading, and the name follows the amount.
    QCOMPARE(name(f.RueckgeldBetragLabel), QStringLiteral("Rückgeld für Schuldner: 1,05 €"));
    TBild* stueck = letztesStueck();
    QCOMPARE(name(stueck), QStringLiteral("1 Euro"));
    QCOMPARE(zugang(stueck)->text(QAccessible::Description),
             QStringLiteral("Rückgeld für Schuldner"));
    t->Uebung().KundeGibtBetrag = 2.5;
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
    QCOMPARE(name(f.BetragInHandLabel), QStringLiteral("Er hat dir Geld gegeben: 2,5 €"));
    TBild* gezahlt = letztesStueck();
    QCOMPARE(name(gezahlt), QStringLiteral("50 Cent"));
    QCOMPARE(zugang(gezahlt)->text(QAccessible::Description),
             QStringLiteral("Er hat dir Geld gegeben"));
    f.NeuBitBtn->click();
    QVERIFY(name(f.RechnungsbetragLabel).startsWith(QStringLiteral("Jemand schuldet dir: ")));
    QCOMPARE(name(f.RechnungsbetragLabel),
             QStringLiteral("Jemand schuldet dir: ") + f.RechnungsbetragLabel->text().trimmed());
    QCOMPARE(name(f.KundeGibtBetragLabel),
             QStringLiteral("Schuldner gibt dir: ") + f.KundeGibtBetragLabel->text().trimmed());
    QCOMPARE(name(f.StatistikMemo), QStringLiteral("Statistik"));
}

namespace {
// What the window gave a screen reader to speak while it lives: the text of its
// notification each time the notification appeared (Qt's bridge reports each
// appearance as the state "showing", which Orca speaks).
class Gesagtes : public QObject {
public:
    explicit Gesagtes(const TAnsage* ansage) { ansage->Meldung()->installEventFilter(this); }
    QStringList Saetze;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            Saetze << static_cast<QWidget*>(o)->accessibleName();
        return false;
    }
};
} // namespace

void TastaturTest::ansageNachJedemStueck_data() {
    QTest::addColumn<QString>("legen");
    QTest::addColumn<QString>("zuruecknehmen");
    for (const char* legen : {"Eingabetaste", "Maus", "Bildschirmleser"}) {
        for (const char* zurueck : {"Rücktaste", "Rechtsklick"})
            QTest::addRow("%s, %s", legen, zurueck)
                << QString::fromLatin1(legen) << QString::fromUtf8(zurueck);
    }
}

// Each piece laid or taken back, by key, by mouse or through the screen
// reader's action, is said with the new total, the same sentence again as
// often as it comes; the focus stays where it was.
void TastaturTest::ansageNachJedemStueck() {
    QFETCH(QString, legen);
    QFETCH(QString, zuruecknehmen);
    TMainForm& f = *t->Haupt;
    zurKasse();
    waehle("Euro1");
    QWidget* fokus = QApplication::focusWidget();
    Gesagtes gesagt(f.Ansage);
    const auto lege = [&] {
        const double vorher = t->Tisch()->Rueckgeld();
        if (legen == QLatin1String("Maus"))
            euroMitDerMaus(f);
        else if (legen == QLatin1String("Bildschirmleser"))
            QVERIFY(eintragDruecken(f, QStringLiteral("1 Euro")));
        else
            taste(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(t->Tisch()->Rueckgeld() > vorher, 60000);
        t->AblageAbwarten();
    };
    const auto nimmZurueck = [&] {
        if (zuruecknehmen == QLatin1String("Rechtsklick"))
            rechtsklick(f, letztesStueck());
        else
            taste(Qt::Key_Backspace);
        QTRY_VERIFY_WITH_TIMEOUT(!letztesStueck() || letztesStueck()->isHidden(), 60000);
    };
    lege();
    nimmZurueck();
    lege();
    QCOMPARE(gesagt.Saetze, QStringList({QStringLiteral("1 Euro gelegt. Rückgeld 1 €."),
                                         QStringLiteral("1 Euro zurückgenommen. Rückgeld 0 €."),
                                         QStringLiteral("1 Euro gelegt. Rückgeld 1 €.")}));
    QCOMPARE(QApplication::focusWidget(), fokus);
}

// The amounts are said once the customer's payment lies, once for the whole
// payout, and again for the next exercise once its payment lies.
void TastaturTest::betraegeEinmalNachDerZahlung() {
    TMainForm& f = *t->Haupt;
    Gesagtes gesagt(f.Ansage);
    // What is said is what the window shows.
    const auto satz = [&f] {
        return QStringLiteral("Jemand schuldet dir ") + f.RechnungsbetragLabel->text().trimmed() +
               QStringLiteral(". Schuldner gibt dir ") + f.KundeGibtBetragLabel->text().trimmed() +
               QLatin1Char('.');
    };
    t->Uebung().AuszahlungFaellig = true;
    t->ZahlungAuslegen();
    QVERIFY(t->Tisch()->Flaechen()->Register().BildListe.size() > 1);
    QCOMPARE(gesagt.Saetze, QStringList{satz()});
    QVERIFY(satz().contains(QStringLiteral(" €. Schuldner gibt dir ")));

    f.NeuBitBtn->click();
    QCOMPARE(gesagt.Saetze.size(), 1);
    t->ZahlungAuslegen();
    QCOMPARE(gesagt.Saetze.size(), 2);
    QCOMPARE(gesagt.Saetze.last(), satz());
}

QTEST_MAIN(TastaturTest)
#include "tastatur_test.moc"
