// The teacher's class window against a server of the test's own: the table
// of a class with hand-built exercises, sorted by a column; a class list read
// from CSV after its preview, with its bad lines named; a server away said in
// the window.
#include "../uebungszeile.h"
#include "klassenfenster.h"
#include "klassenimport.h"
#include "klassenspeicher.h"
#include "pruefserver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QStringList spalte(const QStandardItemModel* m, int s) {
    QStringList werte;
    for (int z = 0; z < m->rowCount(); ++z)
        werte << m->item(z, s)->text();
    return werte;
}

} // namespace

class KlassenfensterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TPruefServer> FServer;

private slots:
    void initTestCase() {
        FServer = std::make_unique<TPruefServer>();
        QVERIFY2(FServer->Bereit(), qPrintable(FServer->Fehler()));
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin.Fuehre("INSERT INTO tamblo.klassen (name) VALUES ('4a'), ('4b')").Gut);
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, n"
                            " FROM tamblo.klassen, unnest(ARRAY['Mia', 'Ben', 'Zoë']) n"
                            " WHERE name = '4a'")
                    .Gut);
        // Today, so that "Diese Woche" holds them: Mia 1 of 2 right, Ben 2 of 2.
        const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
        const Uebungszeile zeilen[] = {
            {"Mia", jetzt - 2000, 1, 480, 500, "20C", 4000, false},
            {"Mia", jetzt - 1000, 1, 480, 500, "10C", 6000, false},
            {"Ben", jetzt - 3000, 1, 480, 500, "20C", 2000, false},
            {"Ben", jetzt - 4000, 1, 480, 500, "10C 10C", 2000, false},
        };
        std::vector<Ausgangseintrag> stapel;
        for (const Uebungszeile& z : zeilen)
            stapel.push_back({qint64(stapel.size()), QStringLiteral("4a"), *EintragAus(z)});
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, stapel).Ergebnis, Sendeergebnis::Gesendet);
    }
    void cleanupTestCase() { FServer.reset(); }

    void tabelleDerKlasseSortierbar() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        const QStandardItemModel* m = f.Tabelle();
        QCOMPARE(spalte(m, 0), (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(spalte(m, 1), (QStringList{"2", "2", "0"}));
        QCOMPARE(spalte(m, 2), (QStringList{"100 %", "50 %", "–"}));
        QCOMPARE(spalte(m, 3), (QStringList{"50 %", "100 %", "–"}));
        QCOMPARE(spalte(m, 5), (QStringList{"0", "1", "0"}));
        QCOMPARE(spalte(m, 6), (QStringList{"2,0 s", "5,0 s", "–"}));
        QCOMPARE(m->item(2, 7)->text(), QStringLiteral("noch nie"));
        // A click on "Richtig" sorts by the share, not by its text.
        auto* ansicht = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        ansicht->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(spalte(m, 0), (QStringList{"Ben", "Mia", "Zoë"}));
        ansicht->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(spalte(m, 0), (QStringList{"Zoë", "Mia", "Ben"}));
    }

    void listeEinlesenNachVorschau() {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("liste.csv"));
        QFile csv(datei);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name;Klasse\n\"Lu; Lu\";4b\nx'); DROP TABLE tamblo.lernende; --;4b\nAda;4b\n");
        csv.close();
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            auto* vorschau = qobject_cast<TKlassenimport*>(QApplication::activeModalWidget());
            QVERIFY(vorschau);
            const auto* fehler = vorschau->findChild<QListWidget*>(QStringLiteral("Fehler"));
            QVERIFY(fehler && fehler->count() == 1);
            QVERIFY(fehler->item(0)->text().startsWith(QStringLiteral("Zeile 3: ")));
            gesehen = true;
            QTest::mouseClick(vorschau->findChild<QPushButton*>(QStringLiteral("Einlesen")),
                              Qt::LeftButton);
        });
        f.ListeEinlesen(datei);
        QVERIFY(gesehen);
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Stand"))->text(),
                 QStringLiteral("2 Namen neu eingetragen."));
        auto* klassen = f.findChild<QComboBox*>(QStringLiteral("Klasse"));
        klassen->setCurrentText(QStringLiteral("4b"));
        QCOMPARE(spalte(f.Tabelle(), 0), (QStringList{"Ada", "Lu; Lu"}));
    }

    void serverWegImFenster() {
        TPgVerbindung::Parameter p = FServer->Als("lehrerin");
        p[0].second = "/nonexistent";
        TKlassenfenster f(p, QDate::currentDate());
        f.Neu();
        QVERIFY(f.findChild<QLabel*>(QStringLiteral("Stand"))
                    ->text()
                    .startsWith(QStringLiteral("Der Server der Schule antwortet nicht")));
        QCOMPARE(f.Tabelle()->rowCount(), 0);
    }
};

QTEST_MAIN(KlassenfensterTest)
#include "klassenfenster_test.moc"
