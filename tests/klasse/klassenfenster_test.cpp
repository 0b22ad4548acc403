// The teacher's class window against a server of the test's own: the table
// of a class with hand-built exercises, sorted by a column, and its charts;
// one learner's page and the class's CSV carrying every field as it was
// stored, and its PDF; a class list read from CSV after its preview, with its
// bad lines named; names with quotes and SQL in them; a server away said in
// the window.
#include "../uebungszeile.h"
#include "diagrammansicht.h"
#include "klassenfenster.h"
#include "klassenimport.h"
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
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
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

// The learner's page, once the window has read it; nullptr when it could not.
TLernstandFenster* seite(TKlassenfenster& f, const QString& name) {
    // ZeigeLernstand only starts the reading, so the page is fetched after the answer. Running out
    // of time gives nullptr too.
    f.ZeigeLernstand(name);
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

// The tests share one server, set up once by initTestCase. Several of them count on class 4a
// staying as it was made there, with three learners and four exercises, so tests that add data use
// 4b or 4c. A new test that writes to 4a would change the expected tables, charts and CSV.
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
        QVERIFY(lehrerin.Fuehre("INSERT INTO tamblo.klassen (name) VALUES ('4a'), ('4b')").Gut);
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, n"
                            " FROM tamblo.klassen, unnest(ARRAY['Mia', 'Ben', 'Zoë']) n"
                            " WHERE name = '4a'")
                    .Gut);
        // Today, so that "Diese Woche" holds them: Mia 1 of 2 right, Ben 2 of 2.
        const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
        // Each exercise has 20 cents to give back (500 - 480), so "20C" and "10C 10C" are right
        // and Mia's "10C" is 10 cents short. Ben's newer exercise stands before his older one, so
        // the order by time must come from sorting and not from the order of sending.
        const Uebungszeile zeilen[] = {
            {"Mia", jetzt - 2000, 1, 480, 500, "20C", 4000, false},
            {"Mia", jetzt - 1000, 1, 480, 500, "10C", 6000, false},
            {"Ben", jetzt - 3000, 1, 480, 500, "20C", 2000, false},
            {"Ben", jetzt - 4000, 1, 480, 500, "10C 10C", 2000, false},
        };
        std::vector<Ausgangseintrag> stapel;
        // The result of EintragAus is dereferenced unchecked, so each row above has to be one that
        // it can read.
        for (const Uebungszeile& z : zeilen)
            stapel.push_back({qint64(stapel.size()), QStringLiteral("4a"), *EintragAus(z)});
        for (const Ausgangseintrag& a : stapel)
            FGesendet[a.Uebung.Lernender].push_back(a.Uebung);
        // The CSV tests compare line by line, oldest first, so the expected lists are put in that
        // order here.
        for (auto& [name, liste] : FGesendet)
            std::sort(liste.begin(), liste.end(),
                      [](const auto& x, const auto& y) { return x.ZeitMs < y.ZeitMs; });
        // Exercises go in through the room's account, not the teacher's, as in the program that
        // the children use.
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, stapel).Ergebnis, Sendeergebnis::Gesendet);
    }
    void cleanupTestCase() { FServer.reset(); }

    void tabelleDerKlasseSortierbar() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(beantwortet(f));
        const QStandardItemModel* m = f.Tabelle();
        // Names are in order before any sorting by hand. Zoë has no exercises but still gets a
        // row, with a dash where a share or a time cannot be worked out.
        QCOMPARE(spalte(m, 0), (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(spalte(m, 1), (QStringList{"2", "2", "0"}));
        QCOMPARE(spalte(m, 2), (QStringList{"100 %", "50 %", "–"}));
        // Ben has 50 % because his "10C 10C" could have been a single coin; Mia's one right
        // exercise used one coin, which gives 100 %.
        QCOMPARE(spalte(m, 3), (QStringList{"50 %", "100 %", "–"}));
        QCOMPARE(spalte(m, 5), (QStringList{"0", "1", "0"}));
        // Mia's 4000 and 6000 ms give 5,0 s; Ben took 2000 ms both times.
        QCOMPARE(spalte(m, 6), (QStringList{"2,0 s", "5,0 s", "–"}));
        QCOMPARE(m->item(2, 7)->text(), QStringLiteral("noch nie"));
        // A click on "Richtig" sorts by the share, not by its text.
        auto* ansicht = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        // As text, "50 %" would come before "100 %" in descending order, because 5 is above 1.
        // Sorted by value, Ben's 100 leads, and Zoë, who has no share, ranks below both.
        ansicht->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(spalte(m, 0), (QStringList{"Ben", "Mia", "Zoë"}));
        ansicht->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(spalte(m, 0), (QStringList{"Zoë", "Mia", "Ben"}));
    }

    void diagrammeDerKlasse() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        // The window is not shown here: the charts are filled from the answer alone.
        f.Neu();
        QVERIFY(beantwortet(f));
        const Saeulen uebungen = balkenVon(f.UebungenAnsicht());
        QCOMPARE(uebungen.Namen, (QStringList{"Ben", "Mia", "Zoë"}));
        // The three sets split each learner's exercises: Ben has 2 right, Mia 1 right and 1 too
        // little, and Zoë none, with a 0 in each set to keep her place.
        QCOMPARE(uebungen.Saetze.at("richtig"), (QList<qreal>{2, 1, 0}));
        QCOMPARE(uebungen.Saetze.at("zu viel"), (QList<qreal>{0, 0, 0}));
        QCOMPARE(uebungen.Saetze.at("zu wenig"), (QList<qreal>{0, 1, 0}));
        const Saeulen anteil = balkenVon(f.AnteilAnsicht());
        QCOMPARE(anteil.Namen, (QStringList{"Ben", "Mia", "Zoë"}));
        QCOMPARE(anteil.Saetze.at("richtig"), (QList<qreal>{100, 50, 0}));
        QCOMPARE(f.AnteilAnsicht()->accessibleName(), QStringLiteral("Richtig je Lernendem"));
        // Zoë's bar is 0 just like that of a child with nothing right; the description tells the
        // two apart in words.
        QCOMPARE(f.AnteilAnsicht()->accessibleDescription(),
                 QStringLiteral("Ben 100 %. Mia 50 %. Zoë: keine Übungen."));
    }

    // The page holds what the server holds, field by field, and goes with its window.
    void lernstandEinesLernendenVomServer() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.Neu();
        QVERIFY(beantwortet(f));
        // The leading :: is needed because the variable being declared already hides the helper of
        // the same name.
        QPointer<TLernstandFenster> seite = ::seite(f, QStringLiteral("Mia"));
        QVERIFY2(seite, qPrintable(f.Meldung()));
        QVERIFY(seite->isWindow());
        // isHidden asks whether the button itself was hidden, so it holds whether or not the page
        // is on the screen.
        QVERIFY(seite->LoeschenKnopf->isHidden());
        QCOMPARE(seite->LernendeWahl->currentText(), QStringLiteral("Mia"));
        seite->ZeitraumWahl->setCurrentIndex(static_cast<int>(Zeitraum::Alles));
        // The page may still hold the report of the earlier period, so the wait checks the period
        // of the report and not just that there is one.
        QTRY_VERIFY_WITH_TIMEOUT(seite->Bericht() && seite->Bericht()->Raum() == Zeitraum::Alles,
                                 60000);
        QCOMPARE(seite->Bericht()->Jetzt().Beurteilt, 2);
        QCOMPARE(seite->Bericht()->Jetzt().Richtig, 1);
        // Mia's "10C" for 20 cents is 10 short, the lowest amount that falls into this group.
        QCOMPARE(seite->Bericht()->Jetzt().Fehler.ZuWenig[int(Fehlergroesse::Cent10Bis99)], 1);

        // The path is taken now because the page, and with it Datei(), is gone after the close
        // below.
        const QString kopie = seite->Datei();
        QVERIFY(nurFuerMich(kopie));
        QVERIFY(nurFuerMich(QFileInfo(kopie).path()));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("mia.csv"));
        QVERIFY(seite->SpeichereCsv(csv));
        QList<QByteArray> zeilen = lies(csv).split('\n');
        QCOMPARE(zeilen.size(), 4); // header, two exercises, nothing after the last CR LF
        // i + 1 skips the header. The split took the newline away, so it is put back; the CR is
        // still at the end of the piece.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(zeilen[i + 1] + '\n', csvZeile(FGesendet.at("Mia")[i]));

        seite->close();
        // Closing must delete the page, which the QPointer shows by becoming null, and the folder
        // with the copy of the learner's data must go with it.
        QTRY_VERIFY_WITH_TIMEOUT(!seite, 60000);
        QVERIFY(!QFileInfo::exists(QFileInfo(kopie).path()));
    }

    void klasseAlsCsvUndPdf() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.Neu();
        QVERIFY(beantwortet(f));
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("4a.csv"));
        QVERIFY(alsCsv(f, csv));
        QVERIFY(nurFuerMich(csv));
        // The file begins with the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding of the umlauts.
        QByteArray erwartet = "\xEF\xBB\xBF";
        {
            QBuffer kopf;
            kopf.open(QIODevice::WriteOnly);
            SchreibeCsvZeile(kopf, LernstandCsvKopf());
            erwartet += kopf.data();
        }
        // In the table's order of names, each learner's oldest first; Zoë has none.
        for (const char* name : {"Ben", "Mia"})
            for (const Uebungseintrag& e : FGesendet.at(name))
                erwartet += csvZeile(e);
        // Compares the whole file byte for byte, so an extra line, a missing field or another
        // order fails.
        QCOMPARE(lies(csv), erwartet);

        const QString pdf = ordner.filePath(QStringLiteral("4a.pdf"));
        // The PDF is finished when the call returns, while the CSV reports through a callback and
        // needs the wait in alsCsv.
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
        // Holds what could break a careless path: double quotes and a semicolon for the CSV, an
        // apostrophe and a bracket that would close an SQL value, and a statement after them.
        const QString name = QStringLiteral("Lu \"Luchs\"; x'); DELETE FROM tamblo.uebungen; --");
        TPgVerbindung lehrerin(FServer->Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin.Fuehre("INSERT INTO tamblo.klassen (name) VALUES ('4c')").Gut);
        // The name travels as the parameter $1, apart from the statement's text, so its apostrophe
        // does not end anything in the SQL.
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $1"
                            " FROM tamblo.klassen WHERE name = '4c'",
                            TPgWerte().Text(name))
                    .Gut);
        // 1000 - 730 = 270 cents, which 2E, 50C and 20C make up. The empty name is replaced before
        // sending, so e is also what the CSV line is checked against.
        Uebungseintrag e = *EintragAus(
            {"", QDateTime::currentMSecsSinceEpoch(), 2, 730, 1000, "2E 50C 20C", 3000, false});
        e.Lernender = name;
        TPgVerbindung raum(FServer->Als("raum"));
        QCOMPARE(SendeUebungen(raum, {{0, QStringLiteral("4c"), e}}).Ergebnis,
                 Sendeergebnis::Gesendet);

        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.Neu();
        QVERIFY(beantwortet(f));
        // Choosing another class asks the server again, hence the second wait before the table is
        // read.
        f.findChild<QComboBox*>(QStringLiteral("Klasse"))->setCurrentText(QStringLiteral("4c"));
        QVERIFY(beantwortet(f));
        QCOMPARE(spalte(f.Tabelle(), 0), QStringList{name});
        QPointer<TLernstandFenster> seite = ::seite(f, name);
        QVERIFY2(seite, qPrintable(f.Meldung()));
        QCOMPARE(seite->LernendeWahl->currentText(), name);
        QTemporaryDir ordner;
        const QString csv = ordner.filePath(QStringLiteral("4c.csv"));
        QVERIFY(alsCsv(f, csv));
        QVERIFY(lies(csv).endsWith(csvZeile(e)));
        // The field is put in quotes because it contains semicolons and quotes, and each quote
        // inside it is doubled.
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
        const QString datei = ordner.filePath(QStringLiteral("liste.csv"));
        QFile csv(datei);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Name;Klasse\n\"Lu; Lu\";4b\nx'); DROP TABLE tamblo.lernende; --;4b\nAda;4b\n");
        csv.close();
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(beantwortet(f));
        bool gesehen = false;
        // Queued before ListeEinlesen so that it runs while the modal preview is open and can
        // press its button. A QVERIFY that fails in here leaves just the lambda, so gesehen stays
        // false and the check after the call fails the test.
        QTimer::singleShot(0, this, [&] {
            auto* vorschau = qobject_cast<TKlassenimport*>(QApplication::activeModalWidget());
            QVERIFY(vorschau);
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
        // Counts the two good lines; the bad one is left out and does not stop the others.
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Stand"))->text(),
                 QStringLiteral("2 Namen neu eingetragen."));
        auto* klassen = f.findChild<QComboBox*>(QStringLiteral("Klasse"));
        klassen->setCurrentText(QStringLiteral("4b"));
        QVERIFY(beantwortet(f));
        QCOMPARE(spalte(f.Tabelle(), 0), (QStringList{"Ada", "Lu; Lu"}));
    }

    void serverWegImFenster() {
        TPgVerbindung::Parameter p = FServer->Als("lehrerin");
        p[0].second = "/nonexistent";
        TKlassenfenster f(p, QDate::currentDate());
        f.Neu();
        // The window says that it asks, until the answer is there.
        QCOMPARE(f.Meldung(), QStringLiteral("Tamblo fragt den Server der Schule …"));
        QVERIFY(beantwortet(f));
        QVERIFY(f.findChild<QLabel*>(QStringLiteral("Stand"))
                    ->text()
                    .startsWith(QStringLiteral("Der Server der Schule antwortet nicht")));
        QCOMPARE(f.Tabelle()->rowCount(), 0);
    }

    // A server that stops answering in the middle (a machine that hangs): the window goes on,
    // says that it asks, gives up after its patience and says so, and asks a fresh
    // connection next time.
    void angehaltenerServer() {
        TKlassenfenster f(FServer->Als("lehrerin"), QDate::currentDate());
        f.Neu();
        QVERIFY(beantwortet(f));
        // Three rows now make the empty table further down meaningful: it was cleared, not never
        // filled.
        QCOMPARE(f.Tabelle()->rowCount(), 3);
        // Halted only after a first answer, so the window already has a working connection when
        // the server falls silent.
        QVERIFY(FServer->Anhalten(true));
        auto* zeitraum = f.findChild<QComboBox*>(QStringLiteral("Zeitraum"));
        // Another period makes the window ask again, this time without getting an answer.
        zeitraum->setCurrentIndex(static_cast<int>(Zeitraum::Alles));
        QCOMPARE(f.Meldung(), QStringLiteral("Tamblo fragt den Server der Schule …"));
        int ticks = 0;
        QTimer uhr;
        // The timer fires only while the event loop runs, so the count shows whether the window
        // was blocked during the wait.
        connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
        uhr.start(10);
        const bool aufgegeben = beantwortet(f);
        const QString meldung = f.Meldung();
        // The server is set going again before the results are checked: a failing QVERIFY returns
        // at once and would leave it halted for the tests and the cleanup that follow.
        QVERIFY(FServer->Anhalten(false));
        QVERIFY(aufgegeben);
        QVERIFY2(meldung.startsWith(QStringLiteral("Der Server der Schule antwortet nicht.")),
                 qPrintable(meldung));
        // The window's own loop turned all the while (its patience is eight seconds).
        QVERIFY2(ticks >= 100, qPrintable(QString::number(ticks)));
        QCOMPARE(f.Tabelle()->rowCount(), 0);

        // Going back to the first period asks once more; an empty message and the three rows show
        // that the window has recovered without being reopened.
        zeitraum->setCurrentIndex(static_cast<int>(Zeitraum::DieseWoche));
        QVERIFY(beantwortet(f));
        QCOMPARE(f.Meldung(), QString());
        QCOMPARE(f.Tabelle()->rowCount(), 3);
    }
};

QTEST_MAIN(KlassenfensterTest)
#include "klassenfenster_test.moc"
