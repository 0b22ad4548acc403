#include "../geldorakel.h"
#include "../widgets/testfenster.h"
#include "beschriftung.h"
#include "bild.h"
#include "geldflaechen.h"
#include "tablettwahl.h"
#include "traeger.h"
#include "xeingabe.h"
#include "zahlung.h"

#include <QCursor>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// An exercise solved with the keyboard alone, real X key presses under a
// window manager: into the tray, the right denominations, one taken back and
// laid again, "Dem Schuldner geben" and the dialog answered with Enter.
class TastaturE2eTest : public QObject {
    Q_OBJECT

private slots:
    void eineUebungNurMitTasten();

private:
    void tasten(const QStringList& namen);
    void legen(const char* name);
    void pruefeSumme(long long cent) const;
    std::unique_ptr<Testfenster> t;
};

// The tray as a learner sees it: coins from 2 euros down to 1 cent in the
// upper row, notes from 50 euros to the fanned 500 below.
const char* const Muenzreihe[] = {"Euro2",  "Euro1", "Cent50", "Cent20",
                                  "Cent10", "Cent5", "Cent2",  "Cent1"};
const char* const Scheinreihe[] = {"Euro50",  "Euro20",  "Euro10", "Euro5",
                                   "Euro100", "Euro200", "Euro500"};

void TastaturE2eTest::tasten(const QStringList& namen) {
    XEingabe::Und(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
        namen);
}

void TastaturE2eTest::pruefeSumme(long long cent) const {
    QVERIFY(XEingabe::WarteBis([&] { return Orakel::AufDenCent(t->Tisch()->Rueckgeld(), cent); }));
    QCOMPARE(t->Haupt->RueckgeldBetragLabel->Caption(), Orakel::SummenText(cent));
}

// Selects a denomination with the keys and lays it with Enter.
void TastaturE2eTest::legen(const char* name) {
    QStringList folge;
    for (int i = 0; i < 8; ++i) {
        if (qstrcmp(Muenzreihe[i], name) == 0)
            folge << QStringLiteral("ctrl+Home") << QStringList(i, QStringLiteral("Right"));
    }
    for (int i = 0; i < 7; ++i) {
        if (qstrcmp(Scheinreihe[i], name) == 0)
            folge << QStringLiteral("ctrl+End") << QStringList(6 - i, QStringLiteral("Left"));
    }
    QVERIFY(!folge.isEmpty());
    tasten(folge);
    QVERIFY(XEingabe::WarteBis([&] {
        return t->Tisch()->Tablett()[t->Tisch()->Tablettwahl()->Index()]->objectName() ==
               QLatin1String(name);
    }));
    const auto& liste = t->Tisch()->Flaechen()->Register().BildListe;
    const auto vorher = liste.size();
    tasten({QStringLiteral("Return")});
    QVERIFY(XEingabe::WarteBis(
        [&] { return liste.size() == vorher + 1 && !t->Tisch()->Traeger()->Zug().SchieberAktiv; }));
    const int gewaehlt = t->Tisch()->Tablettwahl()->Index();
    QVERIFY(liste.back().ends_with(std::string("_") + Orakel::NennwertCode[gewaehlt]));
}

void TastaturE2eTest::eineUebungNurMitTasten() {
    t = std::make_unique<Testfenster>();
    // Level 2, invoice 12,37 €, paid with 15 € (a 10 and a 5 euro note, laid out
    // at offsets 10 + 30): 2,63 € change. The drops draw freely after that.
    t->Haupt->SetzeLevel(2);
    t->Zufall->Skript({0.378}, {12, 1, 30, 30});
    // The pointer rests outside the window; keys must not move it.
    XEingabe::Und({QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("1000")});
    const QPoint zeiger = QCursor::pos();
    t->Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t->Haupt.get(), 60000));
    QVERIFY(XEingabe::WarteBis([&] { return t->Haupt->isActiveWindow(); }));
    QVERIFY(XEingabe::WarteBis([&] { return !t->Uebung().ErsterStart; }));
    QCOMPARE(t->Haupt->KundeGibtBetragLabel->Caption(), QStringLiteral("  15 €  "));
    QVERIFY(XEingabe::WarteBis([&] {
        return !t->Uebung().AuszahlungFaellig && !t->Tisch()->Zahlung()->Laeuft() &&
               Orakel::AufDenCent(t->Tisch()->Flaechen()->ImHand(), 1500);
    }));
    QVERIFY(t->Zufall->SkriptLeer());
    t->Zufall->Frei();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->Haupt->PruefenBtn));

    // One step back from "Dem Schuldner geben" is the tray.
    tasten({QStringLiteral("shift+Tab")});
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Tisch()->Tablettwahl());
    }));
    long long gelegt = 0;
    const struct {
        const char* Name;
        long long Cent;
    } stuecke[] = {{"Euro2", 200}, {"Cent50", 50}, {"Cent10", 10}, {"Cent2", 2}, {"Cent1", 1}};
    for (const auto& s : stuecke) {
        legen(s.Name);
        gelegt += s.Cent;
        pruefeSumme(gelegt);
    }
    const QStringList imFeld = [&] {
        QStringList namen;
        for (const std::string& n : t->Tisch()->Flaechen()->Register().BildListe) {
            TStueck* b = t->Stueck(n);
            if (b && b->IstRueckgeld() && b->isVisible()) {
                namen << QString::fromStdString(n).section(QLatin1Char('_'), 1);
                // Every piece lies in the learner's area.
                if (!t->Tisch()->Flaechen()->DeinGeld()->geometry().intersects(b->geometry()))
                    namen << QStringLiteral("outside");
            }
        }
        return namen;
    }();
    QCOMPARE(imFeld, (QStringList{"2E", "50C", "10C", "2C", "1C"}));

    // A note below 1 cent by mistake, taken back; then the cent taken back and laid again.
    tasten({QStringLiteral("Down")});
    QVERIFY(
        XEingabe::WarteBis([&] { return t->Tisch()->Tablettwahl()->Index() == 14; })); // 500 euros
    tasten({QStringLiteral("Return")});
    pruefeSumme(gelegt + 50000);
    // A piece taken back is deleted once its own handling is done.
    const QPointer<TBild> schein = t->LetztesStueck();
    QVERIFY(schein && schein->objectName().endsWith(QStringLiteral("_500E")));
    QVERIFY(t->Tisch()->Flaechen()->DeinGeld()->geometry().intersects(schein->geometry()));
    tasten({QStringLiteral("BackSpace")});
    pruefeSumme(gelegt);
    QVERIFY(!schein || schein->isHidden());
    tasten({QStringLiteral("Up"), QStringLiteral("BackSpace")});
    pruefeSumme(gelegt - 1);
    tasten({QStringLiteral("Return")});
    pruefeSumme(gelegt);
    QCOMPARE(QCursor::pos(), zeiger);

    // Escape, Enter on "Dem Schuldner geben", Enter in the dialog.
    tasten({QStringLiteral("Escape")});
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Haupt->PruefenBtn);
    }));
    // Enter held down for a while: it checks once, and its repeats neither
    // answer the dialog nor start further checks. A fresh Enter answers it.
    QTemporaryDir ordner;
    const QString offen = ordner.filePath(QStringLiteral("offen"));
    QPointer<QProcess> antwort = new QProcess(qApp);
    QObject::connect(antwort, &QProcess::finished, antwort, &QObject::deleteLater);
    antwort->start(
        QStringLiteral("bash"),
        {QStringLiteral("-c"),
         QStringLiteral("xdotool keydown Return && sleep 1.5 && xdotool keyup Return && "
                        "sleep 0.3 && xdotool search --onlyvisible --name '^Information$' > %1; "
                        "xdotool search --sync --name '^Information$' windowactivate --sync && "
                        "xdotool key Return")
             .arg(offen)});
    QVERIFY(XEingabe::WarteBis([&] { return t->Uebung().AnzahlUebungen == 1; }));
    QCOMPARE(t->Uebung().AnzahlZuViel + t->Uebung().AnzahlZuWenig, 0);
    QVERIFY(XEingabe::WarteBis([&] { return antwort.isNull(); }));
    QFile gefunden(offen);
    QVERIFY(gefunden.open(QIODevice::ReadOnly));
    QVERIFY2(!gefunden.readAll().trimmed().isEmpty(), "the repeats of Enter closed the dialog");
    QCOMPARE(t->Uebung().LevelZaehler, 1);
    QCOMPARE(t->Haupt->StatistikMemo->toPlainText(), QStringLiteral(" Du hast 1 Übung gemacht."));
    QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Haupt->PruefenBtn);
    }));
    QCOMPARE(QCursor::pos(), zeiger);
    t.reset();
}

QTEST_MAIN(TastaturE2eTest)
#include "tastatur_e2e_test.moc"
