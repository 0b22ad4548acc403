#include "../geldorakel.h"
#include "../widgets/testfenster.h"
#include "betrag.h"
#include "faehigkeiten.h"
#include "fehlerliste.h"
#include "lernstandabfrage.h"
#include "lernstandfenster.h"
#include "sogehts.h"
#include "tablettwahl.h"
#include "wassitzt.h"
#include "xeingabe.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

// Aimed practice played with real X key presses under a window manager: with aimed
// drawing on, a learner misses the cents step three times; each time the step comes back
// within five exercises, seen in the record. "So geht's" is played to its end after the
// first miss and skipped by a key after the second. Then the progress window's page "Was
// schon sitzt", reached by its key, shows the three misses and the exercises.
class GezieltE2eTest : public QObject {
    Q_OBJECT

private slots:
    void dreiFehlerBeimCentSchritt();

private:
    void tasten(const QStringList& namen);
    void legen(int index);
    void legeRueckgeld(long long cent);
    // "Dem Schuldner geben" by Enter, its dialog answered by Enter.
    void pruefen();
    std::unique_ptr<Testfenster> t;
};

// The tray as keys reach it: coins from 2 euros to 1 cent above, notes below.
const char* const Muenzreihe[] = {"2E", "1E", "50C", "20C", "10C", "5C", "2C", "1C"};
const char* const Scheinreihe[] = {"50E", "20E", "10E", "5E", "100E", "200E", "500E"};

void GezieltE2eTest::tasten(const QStringList& namen) {
    XEingabe::Und(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
        namen);
}

void GezieltE2eTest::legen(int index) {
    QStringList folge;
    for (int i = 0; i < 8; ++i)
        if (qstrcmp(Muenzreihe[i], Nennwerte[index].Code) == 0)
            folge << QStringLiteral("ctrl+Home") << QStringList(i, QStringLiteral("Right"));
    for (int i = 0; i < 7; ++i)
        if (qstrcmp(Scheinreihe[i], Nennwerte[index].Code) == 0)
            folge << QStringLiteral("ctrl+End") << QStringList(6 - i, QStringLiteral("Left"));
    QVERIFY(!folge.isEmpty());
    tasten(folge);
    QVERIFY(XEingabe::WarteBis([&] { return t->Tisch()->Tablettwahl()->Index() == index; }));
    const double vorher = t->Tisch()->Rueckgeld();
    tasten({QStringLiteral("Return")});
    QVERIFY(XEingabe::WarteBis([&] {
        return !t->Tisch()->Traeger()->AblageLaeuft() && t->Tisch()->Rueckgeld() > vorher;
    }));
}

void GezieltE2eTest::legeRueckgeld(long long cent) {
    // From "Dem Schuldner geben" one step back is the tray.
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Haupt->PruefenBtn);
    }));
    tasten({QStringLiteral("shift+Tab")});
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Tisch()->Tablettwahl());
    }));
    for (int index : Orakel::Stueckelung(cent)) {
        legen(index);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(Orakel::AufDenCent(t->Tisch()->Rueckgeld(), cent));
    tasten({QStringLiteral("Escape")});
    QVERIFY(XEingabe::WarteBis([&] {
        return QApplication::focusWidget() == static_cast<QWidget*>(t->Haupt->PruefenBtn);
    }));
}

void GezieltE2eTest::pruefen() {
    tasten({QStringLiteral("Return")});
    QWidget* dialog = nullptr;
    QVERIFY(XEingabe::WarteBis([&] {
        dialog = QApplication::activeModalWidget();
        return dialog && dialog->isActiveWindow();
    }));
    tasten({QStringLiteral("Return")});
    QVERIFY(XEingabe::WarteBis([] { return QApplication::activeModalWidget() == nullptr; }));
}

void GezieltE2eTest::dreiFehlerBeimCentSchritt() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("tamblo/lernstand.sqlite"));
    t = std::make_unique<Testfenster>();
    t->Haupt->LernstandEinrichten(datei, QStringLiteral("Mia"), QStringLiteral(LERNSTAND_MODUL));
    t->Haupt->GezieltVorgeben(true);
    t->Haupt->SetzeAutomatischHoeher(false);
    t->Haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(t->Haupt.get(), 60000));
    QVERIFY(XEingabe::WarteBis([&] { return t->Haupt->isActiveWindow(); }));
    TSoGehts* so = t->Haupt->SoGehts;

    int fehler = 0;
    int uebungen = 0;
    int letzterFehler = 0;
    // Five exercises at least after the third miss, to see the step come back.
    while (fehler < 3 || uebungen < letzterFehler + 5) {
        QVERIFY2(uebungen < 40, "the cents step did not come often enough");
        ++uebungen;
        QVERIFY(XEingabe::WarteBis([&] {
            return t->Haupt->Sitzungsstand().Stand() == Phase::Legen &&
                   !t->Tisch()->Zahlung()->Laeuft();
        }));
        const long long r = AufCent(t->Uebung().Rechnungsbetrag);
        const long long z = AufCent(t->Uebung().KundeGibtBetrag);
        const bool cent = Gefragt(r, z).test(Stelle(Faehigkeit::Cent));
        const bool falsch = cent && fehler < 3;
        // A cent short: wrong in the cents step only.
        legeRueckgeld(z - r - (falsch ? 1 : 0));
        if (QTest::currentTestFailed())
            return;
        pruefen();
        if (!falsch)
            continue;
        ++fehler;
        letzterFehler = uebungen;
        QVERIFY(XEingabe::WarteBis([&] { return so->Knopf()->isVisible(); }));
        if (fehler == 3)
            continue;
        // "So geht's" by Tab and Space: played to its end the first time, skipped by a key
        // the second; then the same exercise laid right again.
        tasten({QStringLiteral("Tab")});
        QVERIFY(XEingabe::WarteBis(
            [&] { return QApplication::focusWidget() == static_cast<QWidget*>(so->Knopf()); }));
        tasten({QStringLiteral("space")});
        QVERIFY(XEingabe::WarteBis([&] { return so->Laeuft(); }));
        if (fehler == 2) {
            tasten({QStringLiteral("Escape")});
            QVERIFY(XEingabe::WarteBis([&] { return !so->Laeuft(); }));
            QCOMPARE(t->Tisch()->Rueckgeld(), 0.0);
        } else {
            QVERIFY(XEingabe::WarteBis(
                [&] { return Orakel::AufDenCent(t->Tisch()->Rueckgeld(), z - r); }));
            QVERIFY(XEingabe::WarteBis([&] { return !so->Laeuft(); }));
        }
        QCOMPARE(so->Zeile()->text(), QStringLiteral("Das Rückgeld ist %1. Jetzt du!")
                                          .arg(QString::fromStdString(ZweistelligerBetrag(z - r))));
        QCOMPARE(AufCent(t->Uebung().Rechnungsbetrag), r);
        legeRueckgeld(z - r);
        if (QTest::currentTestFailed())
            return;
        pruefen();
    }

    // The record: three misses in the cents step; after each, the step is asked again
    // within five of the exercises drawn after it (a repeat after "So geht's" is no new one).
    std::vector<Uebungseintrag> alle;
    QVERIFY(XEingabe::WarteBis([&] {
        alle.clear();
        TLernstandAbfrage abfrage(datei);
        abfrage.JedeUebung(QStringLiteral("Mia"), [&](const Uebungseintrag& e) {
            alle.push_back(e);
            return true;
        });
        return static_cast<int>(alle.size()) == uebungen + 2;
    }));
    std::vector<const Uebungseintrag*> neu;
    for (const Uebungseintrag& e : alle)
        if (!e.Wiederholung)
            neu.push_back(&e);
    QCOMPARE(static_cast<int>(neu.size()), uebungen);
    int verpasst = 0;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (!Fehlerquellen(neu[i]->RechnungCent, neu[i]->ZahlungCent, neu[i]->Gelegt)
                 .test(Stelle(Faehigkeit::Cent)))
            continue;
        ++verpasst;
        bool zurueck = false;
        for (std::size_t j = i + 1; j < neu.size() && j <= i + 5; ++j)
            zurueck |=
                Gefragt(neu[j]->RechnungCent, neu[j]->ZahlungCent).test(Stelle(Faehigkeit::Cent));
        QVERIFY2(zurueck, qPrintable(QStringLiteral("miss %1").arg(i)));
    }
    QCOMPARE(verpasst, 3);
    QCOMPARE(std::count_if(alle.begin(), alle.end(),
                           [](const Uebungseintrag& e) { return e.Wiederholung; }),
             2);
    t.reset();

    // The progress window over that record: its page by Alt+W shows the three misses.
    TLernstandFenster f(datei, QStringLiteral("Mia"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f, 60000));
    QVERIFY(XEingabe::WarteBis([&] { return f.isActiveWindow(); }));
    tasten({QStringLiteral("alt+w")});
    QVERIFY(XEingabe::WarteBis(
        [&] { return f.Reiter->currentWidget() == static_cast<QWidget*>(f.WasSitzt); }));
    QVERIFY(f.WasSitzt->GezieltWahl->isChecked());
    const QAbstractItemModel* m = f.WasSitzt->Faehigkeiten->model();
    QVERIFY(m->index(Stelle(Faehigkeit::Cent), 3)
                .data()
                .toString()
                .endsWith(QStringLiteral("3 falsch")));
    QCOMPARE(f.WasSitzt->UebungenUeberschrift->text(),
             QStringLiteral("Übungen zu „Cent bis zum nächsten Zehner“"));
    const auto& gezeigt = f.WasSitzt->Uebungen->Fehler();
    QCOMPARE(std::count_if(gezeigt.begin(), gezeigt.end(),
                           [](const Uebungseintrag& e) { return e.DifferenzCent == -1; }),
             3);
}

QTEST_MAIN(GezieltE2eTest)
#include "gezielt_e2e_test.moc"
