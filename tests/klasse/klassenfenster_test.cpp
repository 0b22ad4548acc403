// The teacher's class window against a server of the test's own: the table
// of a class with hand-built exercises, sorted by a column, and its charts;
// all of the teacher's classes at once with their column, another teacher's
// not at all; one learner's page and the class's CSV carrying every field as
// it was stored, and its PDF; a child's data for the parents and a child
// deleted after the question; rows that make no sense and refused exercises
// said under the table; a class list read from CSV after its preview, with its
// bad lines named and a new class made only when agreed; names with quotes and
// SQL in them; a server away said in the window.
#include "../uebungszeile.h"
#include "diagrammansicht.h"
#include "kindaktionen.h"
#include "klassenfenster.h"
#include "klassenimport.h"
#include "klassenkoennenseite.h"
#include "klassenschema.h"
#include "klassenspeicher.h"
#include "lernstandcsv.h"
#include "lernstandfenster.h"
#include "pruefserver.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Reads the cells in the model's present row order, so it also shows the effect of sorting. Each
// cell of the column must hold an item, as item() gives nullptr for an empty one.
QStringList spalte(const QStandardItemModel* m, int s) {
    QStringList werte;
    for (int z = 0; z < m->rowCount(); ++z)
        werte << m->item(z, s)->text();
    return werte;
}

QList<qreal> werte(const QBarSet* satz) {
    QList<qreal> w;
    for (int i = 0; i < satz->count(); ++i)
        w << satz->at(i);
    return w;
}

// The bar sets of a chart by name, and the names along its axis from the top.
struct Saeulen {
    // Index i here and in each list of Saetze means the same learner.
    QStringList Namen;
    std::map<QString, QList<qreal>> Saetze;
};
// A vertical category axis counts from the bottom, so names and values are both turned round to
// read from the top. With the categories Zoë, Mia, Ben and the values 0, 1, 2 the result is Ben,
// Mia, Zoë and 2, 1, 0. Turning only one of them would give learners each other's values.
Saeulen balkenVon(const TDiagrammansicht* a) {
    Saeulen b;
    for (QAbstractAxis* achse : a->chart()->axes(Qt::Vertical))
        if (auto* y = qobject_cast<QBarCategoryAxis*>(achse))
            for (const QString& n : y->categories())
                b.Namen.prepend(n);
    for (QAbstractSeries* reihe : a->chart()->series())
        for (const QBarSet* satz : static_cast<QAbstractBarSeries*>(reihe)->barSets()) {
            // The cast above is unchecked, so this helper is for charts that hold nothing but bar
            // series.
            QList<qreal> w = werte(satz);
            std::reverse(w.begin(), w.end());
            b.Saetze[satz->label()] = w;
        }
    return b;
}

// The CSV line the learner's own export writes for the exercise.
QByteArray csvZeile(const Uebungseintrag& e) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // Expected lines come from the same writer as the learner's export, so a comparison shows
    // whether the data survived the way through the server, not whether the CSV format itself is
    // right.
    SchreibeCsvZeile(b, LernstandCsvFelder(e));
    return b.data();
}

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// content.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The final "-" sends the text to standard output. A failure is returned as text too, so that the
// caller's message, which prints what it searched, names the cause.
QString pdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started, so a missing pdftotext
    // ends up here as well.
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return QStringLiteral("pdftotext failed (Debian package poppler-utils)");
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Read and written by the owner only (a folder also entered), by no one else.
bool nurFuerMich(const QString& pfad) {
    // Qt keeps the owner's rights in the highest hex digit, then those of the current user, the
    // group and others. The mask drops the current user's digit, which repeats rights held in
    // another way. 0x6000 is read and write for the owner; 0x7000 adds entering a folder.
    const auto rechte = QFileInfo(pfad).permissions() & 0x7077;
    return rechte == (QFileInfo(pfad).isDir() ? 0x7000 : 0x6000);
}

// Waits, a minute at most, until the window has every answer from the server.
bool beantwortet(const TKlassenfenster& f) {
    // qWaitFor keeps the event loop running, which the window needs to receive its answers. False
    // means that the minute ran out.
    return QTest::qWaitFor([&] { return !f.Fragt(); }, 60000);
}

// A class list as a teacher's spreadsheet writes it; empty when it could not be written.
QString klassenliste(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    const QString datei = ordner.filePath(name);
    QFile csv(datei);
    return csv.open(QIODevice::WriteOnly) && csv.write(inhalt) == inhalt.size() ? datei : QString();
}

// The learner's page, once the window has read it; nullptr when it could not.
TLernstandFenster* seite(TKlassenfenster& f, const QString& name,
                         const QString& klasse = QStringLiteral("4a")) {
    f.ZeigeLernstand(klasse, name);
    return beantwortet(f) ? f.LetzteSeite() : nullptr;
}

// The class as CSV, once written.
bool alsCsv(TKlassenfenster& f, const QString& pfad) {
    // Empty until the callback has run, which keeps "not finished yet" apart from "finished and
    // failed".
    std::optional<bool> gut;
    f.SpeichereCsv(pfad, [&](bool g) { gut = g; });
    if (!QTest::qWaitFor([&] { return gut.has_value(); }, 60000))
        return false;
    return gut.value_or(false);
}

} // namespace

class KlassenfensterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TPruefServer> FServer;
    // The exercises as sent, by learner, oldest first.
    std::map<QString, std::vector<Uebungseintrag>> FGesendet;

private slots:
    void initTestCase() {
        FServer = std::make_unique<TPruefServer>();
        QVERIFY2(FServer->Bereit(), qPrintable(FServer->Fehler()));
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        for (const char* klasse : {"4a", "4b"})
            QVERIFY(lehrerin
                        .Fuehre("SELECT tamblo.klasse_anlegen($1)",
                                TPgWerte().Text(QString::fromLatin1(klasse)))
                        .Gut);
        QVERIFY(raeume("raum"));
        // Another teacher's class, with a learner, that this window never shows.
        TPgVerbindung lehrerin2(FServer->Als("lehrerin2"));
        QVERIFY(lehrerin2.Verbinde());
        QVERIFY(lehrerin2.Fuehre("SELECT tamblo.klasse_anlegen('4z')").Gut);
        QVERIFY(lehrerin2
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, 'Fremd'"
                            " FROM tamblo.klassen")
                    .Gut);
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
        for (const Ausgangseintrag& a : stapel)
            FGesendet[a.Uebung.Lernender].push_back(a.Uebung);
        for (auto& [name, liste] : FGesendet)
            std::sort(liste.begin(), liste.end(),
                      [](const auto& x, const auto& y) { return x.ZeitMs < y.ZeitMs; });
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, stapel, QStringLiteral("pc")).Ergebnis,
                 Sendeergebnis::Gesendet);
    }
    void cleanupTestCase() { FServer.reset(); }

    // Every class there is practises in `raum`, as the administration assigns them.
    bool raeume(const char* raum) {
        TPgVerbindung verwaltung(FServer->Als("verwaltung"));
        return verwaltung.Verbinde() &&
               verwaltung
                   .Fuehre("INSERT INTO tamblo.raeume (raum, klasse_id) SELECT $1, id FROM"
                           " tamblo.klassen ON CONFLICT DO NOTHING",
                           TPgWerte().Text(QString::fromLatin1(raum)))
                   .Gut;
    }

    // The window, with every answer read, on the class `klasse`.
    void aufKlasse(TKlassenfenster& f, const QString& klasse) {
        f.Neu();
        QVERIFY(beantwortet(f));
        f.findChild<QComboBox*>(QStringLiteral("Klasse"))->setCurrentText(klasse);
        QVERIFY(beantwortet(f));
    }

    void tabelleDerKlasseSortierbar() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        aufKlasse(f, QStringLiteral("4a"));
        const QStandardItemModel* m = f.Tabelle();
        auto* ansicht = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        QVERIFY(ansicht->isColumnHidden(0));
        QCOMPARE(spalte(m, 1), (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(spalte(m, 2), (QStringList{"2", "2", "0"}));
        QCOMPARE(spalte(m, 3), (QStringList{"100 %", "50 %", "–"}));
        QCOMPARE(spalte(m, 4), (QStringList{"50 %", "100 %", "–"}));
        QCOMPARE(spalte(m, 6), (QStringList{"0", "1", "0"}));
        QCOMPARE(spalte(m, 7), (QStringList{"2,0 s", "5,0 s", "–"}));
        QCOMPARE(m->item(2, 8)->text(), QStringLiteral("noch nie"));
        // A click on "Richtig" sorts by the share, not by its text.
        ansicht->sortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(spalte(m, 1), (QStringList{"Ben", "Mia", "Zoë"}));
        ansicht->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(spalte(m, 1), (QStringList{"Zoë", "Mia", "Ben"}));
    }

    // A teacher of several classes sees them all at once, each line with its class; another
    // teacher's class is not among them, nor offered.
    void alleMeineKlassenMitIhrerSpalte() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(beantwortet(f));
        auto* klassen = f.findChild<QComboBox*>(QStringLiteral("Klasse"));
        QCOMPARE(klassen->itemText(0), QStringLiteral("Alle meine Klassen"));
        QCOMPARE(klassen->currentIndex(), 0);
        QVERIFY(klassen->findText(QStringLiteral("4z")) < 0);
        const QStandardItemModel* m = f.Tabelle();
        auto* ansicht = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        QVERIFY(!ansicht->isColumnHidden(0));
        QCOMPARE(m->horizontalHeaderItem(0)->text(), QStringLiteral("Klasse"));
        QVERIFY(!spalte(m, 1).contains(QStringLiteral("Fremd")));
        for (int z = 0; z < m->rowCount(); ++z)
            QVERIFY(QStringList({"4a", "4b"}).contains(m->item(z, 0)->text()));
        QVERIFY(spalte(m, 1).contains(QStringLiteral("Mia")));
        // The charts tell the classes apart.
        QVERIFY(balkenVon(f.UebungenAnsicht()).Namen.contains(QStringLiteral("Mia (4a)")));
    }

    // "Was schon sitzt": the step that sits in nobody first, its children the weakest first,
    // counted from every exercise; the switch for the class sets it on the server.
    void wasInDerKlasseSitzt() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        aufKlasse(f, QStringLiteral("4a"));
        TKlassenKoennen* seite = f.WasSitzt();
        QSignalSpy gelesen(seite, &TKlassenKoennen::Gelesen);
        f.Seiten()->setCurrentWidget(seite);
        QVERIFY(gelesen.wait(60000));
        const QStandardItemModel* m = seite->Modell();
        QCOMPARE(m->rowCount(), AnzahlFaehigkeiten);
        // 4,80 paid with 5,00 asks the tens and the fewest pieces. Mia: right, then 10 ct
        // short (0.8 -> 0.84 -> 0.672); Ben right twice (0.872), once with two 10-cent coins.
        const QStandardItem* zehner = m->item(0, 0);
        QCOMPARE(zehner->text(), QString::fromStdString(Name(Faehigkeit::Zehner)));
        QCOMPARE(m->item(0, 1)->text(), QStringLiteral("0 von 3"));
        QStringList kinder, wieGut;
        for (int z = 0; z < zehner->rowCount(); ++z) {
            kinder << zehner->child(z, 0)->text();
            wieGut << zehner->child(z, 2)->text();
        }
        QCOMPARE(kinder, (QStringList{"Mia", "Ben", "Zoë"}));
        QCOMPARE(wieGut, (QStringList{"67 %", "87 %", "noch nicht geübt"}));
        QCOMPARE(zehner->child(0, 3)->text(), QStringLiteral("1 richtig, 1 falsch"));
        QCOMPARE(m->item(1, 0)->text(), QString::fromStdString(Name(Faehigkeit::Wenigste)));
        QCOMPARE(m->item(1, 0)->child(0, 3)->text(), QStringLiteral("1 richtig, 1 falsch"));

        QCheckBox* wahl = seite->GezieltWahl;
        QVERIFY(wahl->isEnabled());
        QVERIFY(!wahl->isChecked());
        QCOMPARE(wahl->text(), QStringLiteral("&Gezielt üben in der Klasse 4a"));
        const auto aufDemServer = [&] {
            TPgVerbindung admin(FServer->Als("postgres"));
            return admin.Verbinde()
                       ? admin.Fuehre("SELECT gezielt FROM tamblo.klassen WHERE name = '4a'")
                             .TextIn(0, 0)
                       : QString();
        };
        wahl->click();
        QVERIFY(beantwortet(f));
        QCOMPARE(aufDemServer(), QStringLiteral("t"));
        QVERIFY2(f.Meldung().contains(QStringLiteral("jetzt gezielt")), qPrintable(f.Meldung()));
        QVERIFY(wahl->isChecked() && wahl->isEnabled());
        wahl->click();
        QVERIFY(beantwortet(f));
        QCOMPARE(aufDemServer(), QStringLiteral("f"));

        // Every class at once: each under its name, and no switch for all of them.
        f.findChild<QComboBox*>(QStringLiteral("Klasse"))->setCurrentIndex(0);
        QVERIFY(gelesen.wait(60000));
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->item(0, 0)->text(), QStringLiteral("Klasse 4a"));
        QCOMPARE(m->item(0, 0)->rowCount(), AnzahlFaehigkeiten);
        QVERIFY(!wahl->isEnabled());
    }

    // F5 reads again what changed on the server meanwhile.
    void f5LiestNeu() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        aufKlasse(f, QStringLiteral("4b"));
        const int vorher = f.Tabelle()->rowCount();
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, 'Neu F5'"
                            " FROM tamblo.klassen WHERE name = '4b'")
                    .Gut);
        QTest::keyClick(&f, Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(f.Tabelle()->rowCount(), vorher + 1, 60000);
        QVERIFY(lehrerin.Fuehre("DELETE FROM tamblo.lernende WHERE name = 'Neu F5'").Gut);
    }

    void diagrammeDerKlasse() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4a"));
        const Saeulen uebungen = balkenVon(f.UebungenAnsicht());
        QCOMPARE(uebungen.Namen, (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(uebungen.Saetze.at("richtig"), (QList<qreal>{2, 1, 0}));
        QCOMPARE(uebungen.Saetze.at("zu viel"), (QList<qreal>{0, 0, 0}));
        QCOMPARE(uebungen.Saetze.at("zu wenig"), (QList<qreal>{0, 1, 0}));
        const Saeulen anteil = balkenVon(f.AnteilAnsicht());
        QCOMPARE(anteil.Namen, (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(anteil.Saetze.at("richtig"), (QList<qreal>{100, 50, 0}));
        QCOMPARE(f.AnteilAnsicht()->accessibleName(), QStringLiteral("Richtig je Lernendem"));
        QCOMPARE(f.AnteilAnsicht()->accessibleDescription(),
                 QStringLiteral("Ben 100 %. Mia 50 %. Zoë: keine Übungen."));
    }

    // The page holds what the server holds, field by field, and goes with its window.
    void lernstandEinesLernendenVomServer() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4a"));
        QPointer<TLernstandFenster> seite = ::seite(f, QStringLiteral("Mia"));
        QVERIFY2(seite, qPrintable(f.Meldung()));
        QVERIFY(seite->isWindow());
        QVERIFY(seite->LoeschenKnopf->isHidden());
        QCOMPARE(seite->LernendeWahl->currentText(), QStringLiteral("Mia"));
        seite->ZeitraumWahl->setCurrentIndex(static_cast<int>(Zeitraum::Alles));
        QTRY_VERIFY_WITH_TIMEOUT(seite->Bericht() && seite->Bericht()->Raum() == Zeitraum::Alles,
                                 60000);
        QCOMPARE(seite->Bericht()->Jetzt().Beurteilt, 2);
        QCOMPARE(seite->Bericht()->Jetzt().Richtig, 1);
        QCOMPARE(seite->Bericht()->Jetzt().Fehler.ZuWenig[int(Fehlergroesse::Cent10Bis99)], 1);

        const QString kopie = seite->Datei();
        QVERIFY(nurFuerMich(kopie));
        QVERIFY(nurFuerMich(QFileInfo(kopie).path()));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("mia.csv"));
        QVERIFY(seite->SpeichereCsv(csv));
        QList<QByteArray> zeilen = lies(csv).split('\n');
        QCOMPARE(zeilen.size(), 4); // header, two exercises, nothing after the last CR LF
        for (int i = 0; i < 2; ++i)
            QCOMPARE(zeilen[i + 1] + '\n', csvZeile(FGesendet.at("Mia")[i]));

        seite->close();
        QTRY_VERIFY_WITH_TIMEOUT(!seite, 60000);
        QVERIFY(!QFileInfo::exists(QFileInfo(kopie).path()));
    }

    void klasseAlsCsvUndPdf() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4a"));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("4a.csv"));
        QVERIFY(alsCsv(f, csv));
        QVERIFY(nurFuerMich(csv));
        QByteArray erwartet = "\xEF\xBB\xBF";
        {
            QBuffer kopf;
            kopf.open(QIODevice::WriteOnly);
            SchreibeCsvZeile(kopf, QStringList{QStringLiteral("Klasse")} + LernstandCsvKopf());
            erwartet += kopf.data();
        }
        // In the table's order of names, each learner's oldest first; Zoë has none.
        for (const char* name : {"Ben", "Mia"})
            for (const Uebungseintrag& e : FGesendet.at(name))
                erwartet += "4a;" + csvZeile(e);
        QCOMPARE(lies(csv), erwartet);

        const QString pdf = ordner.filePath(QStringLiteral("4a.pdf"));
        QVERIFY(f.SpeicherePdf(pdf));
        QVERIFY(nurFuerMich(pdf));
        const QString t = pdfText(pdf);
        for (const QString& wort :
             {QStringLiteral("Lernstand der Klasse 4a"), QStringLiteral("Diese Woche: "),
              QStringLiteral("Zoë"), QStringLiteral("noch nie"), QStringLiteral("50 %"),
              QStringLiteral("5,0 s"), QStringLiteral("Übungen je Lernendem"),
              QStringLiteral("Richtig je Lernendem")})
            QVERIFY2(t.contains(wort), qPrintable(wort + QStringLiteral(" not in:\n") + t));
    }

    // A name is stored, shown and exported as it was typed.
    void nameMitAnfuehrungszeichenUndSql() {
        const QString name = QStringLiteral("Lu \"Luchs\"; x'); DELETE FROM tamblo.uebungen; --");
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin.Fuehre("SELECT tamblo.klasse_anlegen('4c')").Gut);
        QVERIFY(raeume("raum"));
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $1"
                            " FROM tamblo.klassen WHERE name = '4c'",
                            TPgWerte().Text(name))
                    .Gut);
        Uebungseintrag e = *EintragAus(
            {"", QDateTime::currentMSecsSinceEpoch(), 2, 730, 1000, "2E 50C 20C", 3000, false});
        e.Lernender = name;
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, {{0, QStringLiteral("4c"), e}}, QStringLiteral("pc")).Ergebnis,
                 Sendeergebnis::Gesendet);

        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4c"));
        QCOMPARE(spalte(f.Tabelle(), 1), QStringList{name});
        QPointer<TLernstandFenster> seite = ::seite(f, name, QStringLiteral("4c"));
        QVERIFY2(seite, qPrintable(f.Meldung()));
        QCOMPARE(seite->LernendeWahl->currentText(), name);
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("4c.csv"));
        QVERIFY(alsCsv(f, csv));
        QVERIFY(lies(csv).endsWith(csvZeile(e)));
        QVERIFY(lies(csv).contains("\"Lu \"\"Luchs\"\"; x'); DELETE FROM tamblo.uebungen; --\""));
        delete seite;
    }

    void lernstandBeiServerWeg() {
        TPgVerbindung::Parameter p = FServer->Als("lehrerin");
        // Counts on the first parameter being the host. libpq takes a host that begins with a
        // slash as the folder of a Unix socket, so connecting fails at once without a network
        // timeout.
        p[0].second = "/nonexistent";
        TKlassenfenster f(p, QDate::currentDate());
        // Neu was not called: asking for a page has to cope by itself with a server that cannot be
        // reached.
        QVERIFY(!::seite(f, QStringLiteral("Mia")));
        QVERIFY2(f.Meldung().startsWith(QStringLiteral("Der Lernstand von Mia lässt sich nicht "
                                                       "lesen: ")),
                 qPrintable(f.Meldung()));
    }

    void listeEinlesenNachVorschau() {
        QTemporaryDir ordner;
        const QString datei = klassenliste(
            ordner, QStringLiteral("liste.csv"),
            "Name;Klasse\n\"Lu; Lu\";4b\nx'); DROP TABLE tamblo.lernende; --;4b\nAda;4b\n");
        QVERIFY(!datei.isEmpty());
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(beantwortet(f));
        bool gesehen = false;
        QTimer::singleShot(0, this, [&] {
            // The preview opens once the server has said what it holds.
            QTRY_VERIFY_WITH_TIMEOUT(
                qobject_cast<TKlassenimport*>(QApplication::activeModalWidget()), 60000);
            auto* vorschau = qobject_cast<TKlassenimport*>(QApplication::activeModalWidget());
            const auto* liste = vorschau->findChild<QListView*>(QStringLiteral("Fehler"));
            QVERIFY(liste && liste->model()->rowCount() == 1);
            const QString fehler = liste->model()->index(0, 0).data().toString();
            QCOMPARE(vorschau->findChild<QLabel*>(QStringLiteral("Kopf"))->text(),
                     QStringLiteral("Aus „liste.csv“ werden diese 2 Namen eingelesen:"));
            QVERIFY(fehler.startsWith(QStringLiteral("Zeile 3: ")));
            gesehen = true;
            QTest::mouseClick(vorschau->findChild<QPushButton*>(QStringLiteral("Einlesen")),
                              Qt::LeftButton);
        });
        f.ListeEinlesen(datei);
        QTRY_VERIFY_WITH_TIMEOUT(gesehen, 60000);
        QVERIFY(beantwortet(f));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Stand"))->text(),
                 QStringLiteral("2 Namen neu eingetragen."));
        auto* klassen = f.findChild<QComboBox*>(QStringLiteral("Klasse"));
        klassen->setCurrentText(QStringLiteral("4b"));
        QVERIFY(beantwortet(f));
        QCOMPARE(spalte(f.Tabelle(), 1), (QStringList{"Ada", "Lu; Lu"}));
    }

    // A list that names a class not on the server: the preview names it with a box to make
    // it; left empty, its lines stay out and nothing is made; ticked, the class is made, and
    // the teacher then teaches it. "ada" differs from Ada of 4b only by case: refused.
    void neueKlasseNurWennGewollt() {
        QTemporaryDir ordner;
        const QString datei =
            klassenliste(ordner, QStringLiteral("neu.csv"),
                         "Name;Klasse\nOla;4d\nada;4b\nEmma;4b\n\"=HYPERLINK(\"\"x\"\")\";4d\n");
        QVERIFY(!datei.isEmpty());
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(beantwortet(f));
        for (const bool anlegen : {false, true}) {
            bool gesehen = false;
            QTimer::singleShot(0, this, [&] {
                QTRY_VERIFY_WITH_TIMEOUT(
                    qobject_cast<TKlassenimport*>(QApplication::activeModalWidget()), 60000);
                auto* vorschau = qobject_cast<TKlassenimport*>(QApplication::activeModalWidget());
                const QList<QCheckBox*> neu =
                    vorschau->findChildren<QCheckBox*>(QStringLiteral("Anlegen"));
                QCOMPARE(neu.size(), 1);
                QVERIFY(neu.front()->text().contains(QStringLiteral("„4d“")));
                QVERIFY(!neu.front()->isChecked());
                const auto* liste = vorschau->findChild<QListView*>(QStringLiteral("Fehler"));
                QVERIFY(liste && liste->model()->rowCount() == 1);
                QVERIFY(liste->model()->index(0, 0).data().toString().startsWith(
                    QStringLiteral("Zeile 3: ")));
                neu.front()->setChecked(anlegen);
                gesehen = true;
                QTest::mouseClick(vorschau->findChild<QPushButton*>(QStringLiteral("Einlesen")),
                                  Qt::LeftButton);
            });
            f.ListeEinlesen(datei);
            QTRY_VERIFY_WITH_TIMEOUT(gesehen, 60000);
            QVERIFY(beantwortet(f));
            auto* klassen = f.findChild<QComboBox*>(QStringLiteral("Klasse"));
            QCOMPARE(klassen->findText(QStringLiteral("4d")) >= 0, anlegen);
        }
        aufKlasse(f, QStringLiteral("4d"));
        QCOMPARE(spalte(f.Tabelle(), 1), (QStringList{"=HYPERLINK(\"x\")", "Ola"}));
        // The name is a name; in the CSV it is text for a spreadsheet.
        QTemporaryDir ziel;
        QVERIFY(raeume("raum"));
        TPgVerbindung raum(FServer->Als("raum"));
        Uebungseintrag e = *EintragAus(
            {"", QDateTime::currentMSecsSinceEpoch() - 500, 1, 480, 500, "20C", 3000, false});
        e.Lernender = QStringLiteral("=HYPERLINK(\"x\")");
        QCOMPARE(SendeUebungen(raum, {{0, QStringLiteral("4d"), e}}, QStringLiteral("pc")).Ergebnis,
                 Sendeergebnis::Gesendet);
        const QString pfad = ziel.filePath(QStringLiteral("4d.csv"));
        QVERIFY(alsCsv(f, pfad));
        QVERIFY2(lies(pfad).contains(";\"'=HYPERLINK(\"\"x\"\")\";"), lies(pfad).constData());
    }

    // One child's data for the parents: every exercise of it in CSV and in a PDF that names
    // the child, the class and what is kept; then the child deleted after a question that
    // names it and how many exercises go, and the table read again without it.
    void datenDesKindesUndLoeschen() {
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, 'Geht'"
                            " FROM tamblo.klassen WHERE name = '4b'")
                    .Gut);
        std::vector<Ausgangseintrag> stapel;
        for (int i = 0; i < 3; ++i) {
            Uebungseintrag e = *EintragAus({"Geht", QDateTime::currentMSecsSinceEpoch() - 9000 + i,
                                            2, 730, 1000, "2E 50C 20C", 3000, false});
            stapel.push_back({i, QStringLiteral("4b"), e});
        }
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, stapel, QStringLiteral("pc")).Ergebnis,
                 Sendeergebnis::Gesendet);

        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        aufKlasse(f, QStringLiteral("4b"));
        QTemporaryDir ordner;
        for (const char* endung : {"csv", "pdf"}) {
            const QString pfad = ordner.filePath(QStringLiteral("geht.") + QLatin1String(endung));
            std::optional<bool> gut;
            f.Kind()->SchreibeDaten(QStringLiteral("4b"), QStringLiteral("Geht"), pfad,
                                    [&](bool g) { gut = g; });
            QTRY_VERIFY_WITH_TIMEOUT(gut.has_value(), 60000);
            QVERIFY2(*gut, qPrintable(f.Meldung()));
            QVERIFY(nurFuerMich(pfad));
        }
        const QByteArray csv = lies(ordner.filePath(QStringLiteral("geht.csv")));
        QCOMPARE(csv.count("\r\n"), 4);
        for (const Ausgangseintrag& a : stapel)
            QVERIFY(csv.contains("4b;" + csvZeile(a.Uebung)));
        const QString pdf = pdfText(ordner.filePath(QStringLiteral("geht.pdf")));
        for (const QString& wort :
             {QStringLiteral("Gespeicherte Daten von Geht, Klasse 4b"), QStringLiteral("3 Übungen"),
              QStringLiteral("2 Euro"), QStringLiteral("7,3 €")})
            QVERIFY2(pdf.contains(wort), qPrintable(wort + QStringLiteral(" not in:\n") + pdf));

        // Chosen in the table, the delete button asks first.
        auto* ansicht = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        const int zeile = spalte(f.Tabelle(), 1).indexOf(QStringLiteral("Geht"));
        QVERIFY(zeile >= 0);
        ansicht->selectRow(zeile);
        QString frage;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                                     60000);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            frage = box->text();
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Loeschen")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("KindLoeschen")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            !spalte(f.Tabelle(), 1).contains(QStringLiteral("Geht")) && !f.Fragt(), 60000);
        QCOMPARE(frage, QStringLiteral("Geht aus der Klasse 4b mit allen 3 Übungen vom Server der "
                                       "Schule löschen?"));
        QCOMPARE(f.Meldung(), QStringLiteral("Geht ist mit 3 Übungen aus der Klasse 4b gelöscht."));
        QCOMPARE(lehrerin
                     .Fuehre("SELECT count(*) FROM tamblo.uebungen u JOIN tamblo.lernende l"
                             " ON l.id = u.lernende_id WHERE l.name = 'Geht'")
                     .TextIn(0, 0),
                 QStringLiteral("0"));
    }

    // Under the table: the rows of the class that make no sense, and the exercises the room's
    // machines sent that the server refused, per machine.
    void unstimmigeUndAbgewieseneUnterDerTabelle() {
        TPgVerbindung admin(FServer->Als("postgres"));
        QVERIFY(admin.Verbinde());
        for (const char* sql :
             {"ALTER TABLE tamblo.uebungen DROP CONSTRAINT uebungen_level_check",
              "INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,"
              " zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms,"
              " legeart, wenigste, wenigste_stuecke) SELECT gen_random_uuid(), l.id,"
              " (extract(epoch FROM now()) * 1000)::bigint, 99, 480, 500, '\\x0401', 1, 0, 0,"
              " false, 1000, 0, '\\x0401', 1 FROM tamblo.lernende l WHERE l.name = 'Zoë'",
              "ALTER TABLE tamblo.uebungen ADD CONSTRAINT uebungen_level_check"
              " CHECK (level BETWEEN 1 AND 6) NOT VALID"})
            QVERIFY2(admin.Fuehre(sql).Gut, qPrintable(admin.LetzterFehler()));
        Uebungseintrag morgen =
            *EintragAus({"Mia", QDateTime::currentMSecsSinceEpoch() + 86'400'000, 1, 480, 500,
                         "20C", 3000, false});
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, {{0, QStringLiteral("4a"), morgen}}, QStringLiteral("pc-3"))
                     .Ergebnis,
                 Sendeergebnis::Gesendet);

        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4a"));
        QVERIFY2(f.Hinweise().contains(QStringLiteral("1 Übung auf dem Server ergibt keinen Sinn")),
                 qPrintable(f.Hinweise()));
        QVERIFY2(f.Hinweise().contains(QStringLiteral("Der Rechner „pc-3“ (Raum raum) hat eine "
                                                      "Übung geschickt, die der Server abwies: "
                                                      "eine Zeit vor 2020 oder in der Zukunft.")),
                 qPrintable(f.Hinweise()));
        // The table, the page and the CSV open as before.
        QCOMPARE(spalte(f.Tabelle(), 1), (QStringList{"Ben", "Mia", "Zoë"}));
        QPointer<TLernstandFenster> seite = ::seite(f, QStringLiteral("Zoë"));
        QVERIFY2(seite, qPrintable(f.Meldung()));
        QVERIFY2(f.Meldung().contains(QStringLiteral("die keinen Sinn ergeben: 1.")),
                 qPrintable(f.Meldung()));
        delete seite;
        QVERIFY(admin.Fuehre("DELETE FROM tamblo.uebungen WHERE level = 99").Gut);
    }

    // tamblo-lernstand --klassen --csv: the teacher's classes on standard output, no window,
    // another teacher's class not among them; a server away said on standard error.
    void klassenAlsCsvOhneFenster() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), FServer->Ordner());
        env.insert(QStringLiteral("PGPORT"), QString::number(FServer->Port()));
        env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("tamblo"));
        env.insert(QStringLiteral("PGUSER"), QStringLiteral("lehrerin"));
        env.insert(QStringLiteral("TAMBLO_KLASSENRAUM"), QStringLiteral("/nonexistent"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAMBLO_LERNSTAND), {"--klassen", "--csv"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray csv = p.readAllStandardOutput();
        QVERIFY(csv.startsWith("Klasse;Kennung;"));
        QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
        for (const Uebungseintrag& e : FGesendet.at("Mia"))
            QVERIFY2(csv.contains("4a;" + csvZeile(e)), csv.constData());
        QVERIFY(!csv.contains("Fremd"));

        env.insert(QStringLiteral("PGHOST"), QStringLiteral("/nonexistent"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TAMBLO_LERNSTAND), {"--klassen", "--csv"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY2(p.readAllStandardError().contains("nicht erreichbar"), "no sentence");
    }

    // A server whose class record is older than the program: said, with what to do.
    void alterStandGesagt() {
        TPgVerbindung admin(FServer->Als("postgres"));
        QVERIFY(admin.Verbinde());
        QVERIFY(admin.Fuehre("UPDATE tamblo.version SET version = 1").Gut);
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.Neu();
        QVERIFY(beantwortet(f));
        const QString meldung = f.Meldung();
        QVERIFY(
            admin.Fuehre("UPDATE tamblo.version SET version = $1", TPgWerte().Zahl(KlassenVersion))
                .Gut);
        QVERIFY2(meldung.contains(QStringLiteral("älter als dieses Programm")),
                 qPrintable(meldung));
        QCOMPARE(f.Tabelle()->rowCount(), 0);
    }

    void serverWegImFenster() {
        TPgVerbindung::Parameter p = FServer->Als("lehrerin");
        p[0].second = "/nonexistent";
        TKlassenfenster f(p, QDate::currentDate());
        f.Neu();
        // The window says that it asks, until the answer is there.
        QCOMPARE(f.Meldung(), QStringLiteral("Tamblo fragt den Server der Schule …"));
        QVERIFY(beantwortet(f));
        QVERIFY2(f.Meldung().startsWith(QStringLiteral("Der Server der Schule ist nicht "
                                                       "erreichbar.")),
                 qPrintable(f.Meldung()));
        QCOMPARE(f.Tabelle()->rowCount(), 0);
    }

    // A server that stops answering in the middle (a machine that hangs): the window goes on,
    // says that it asks, gives up after its patience and says so, and asks a fresh
    // connection next time.
    void angehaltenerServer() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        aufKlasse(f, QStringLiteral("4a"));
        QCOMPARE(f.Tabelle()->rowCount(), 3);
        QVERIFY(FServer->Anhalten(true));
        auto* zeitraum = f.findChild<QComboBox*>(QStringLiteral("Zeitraum"));
        zeitraum->setCurrentIndex(static_cast<int>(Zeitraum::Alles));
        QCOMPARE(f.Meldung(), QStringLiteral("Tamblo fragt den Server der Schule …"));
        int ticks = 0;
        QTimer uhr;
        connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
        uhr.start(10);
        const bool aufgegeben = beantwortet(f);
        const QString meldung = f.Meldung();
        QVERIFY(FServer->Anhalten(false));
        QVERIFY(aufgegeben);
        QVERIFY2(meldung.startsWith(QStringLiteral("Der Server der Schule antwortet nicht.")),
                 qPrintable(meldung));
        // The window's own loop turned all the while (its patience is eight seconds).
        QVERIFY2(ticks >= 100, qPrintable(QString::number(ticks)));
        QCOMPARE(f.Tabelle()->rowCount(), 0);

        zeitraum->setCurrentIndex(static_cast<int>(Zeitraum::DieseWoche));
        QVERIFY(beantwortet(f));
        QCOMPARE(f.Meldung(), QString());
        QCOMPARE(f.Tabelle()->rowCount(), 3);
    }
};

QTEST_MAIN(KlassenfensterTest)
#include "klassenfenster_test.moc"
