// The progress window against a small record with known counts
// (lernstandfixture.h): the texts and chart values it shows for each learner
// and span, an empty span, no record and a damaged one, the CSV it saves
// beside what --csv prints with no display, the text of its PDF, and deleting
// a learner answered with Nein and with Ja.
#include "diagrammansicht.h"
#include "fehlerliste.h"
#include "kennzahlkachel.h"
#include "lernstandabfrage.h"
#include "lernstandfenster.h"
#include "lernstandfixture.h"
#include "wassitzt.h"
#include <QCheckBox>
#include <QTableView>
#include <limits>

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <ctime>
#include <future>
#include <memory>
#include <thread>

namespace {

// Fixed, so that the expected dates and weekdays hold on whatever day the tests run.
const QDate Heute(2024, 6, 12); // a Wednesday; the fixture's week begins Monday 10 June

// The values of a chart's bar sets, "richtig 3:1 9:2 | zu viel 11:2": the
// non-zero sections of each set by index.
QString balken(QChart* c) {
    QStringList saetze;
    for (QAbstractSeries* s : c->series()) {
        auto* b = qobject_cast<QAbstractBarSeries*>(s);
        if (!b)
            continue;
        for (QBarSet* set : b->barSets()) {
            QString t = set->label();
            for (int i = 0; i < set->count(); ++i) {
                if (set->at(i) != 0)
                    t += QStringLiteral(" %1:%2").arg(i).arg(set->at(i));
            }
            saetze << t;
        }
    }
    return saetze.join(QStringLiteral(" | "));
}

// The points of a chart's lines, "Level 1: 0=50 | Level 2: 0=100 2=0", shares rounded.
QString linien(QChart* c) {
    // Only points the chart really has are written, so a day without exercises is a gap: "0=100
    // 2=0" has no point for Tuesday. One right of three, 33.3, becomes 33.
    QStringList linien;
    for (QAbstractSeries* s : c->series()) {
        auto* l = qobject_cast<QLineSeries*>(s);
        if (!l)
            continue;
        QString t = l->name() + QLatin1Char(':');
        for (const QPointF& p : l->points())
            t += QStringLiteral(" %1=%2").arg(p.x()).arg(std::lround(p.y()));
        linien << t;
    }
    return linien.join(QStringLiteral(" | "));
}

// The first label of the first horizontal category axis that has one, which is the date the chart
// starts with. Without such an axis the result is a null string and the comparison fails.
QString ersteAchsenbeschriftung(QChart* c) {
    for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
        if (auto* x = qobject_cast<QCategoryAxis*>(a); x && x->count() > 0)
            return x->categoriesLabels().constFirst();
    }
    return {};
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content that is not empty.
QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program run with no display at all, as from a script on a server.
struct Lauf {
    // Stays -1 when the program does not finish in time or crashes, which no expected status
    // equals.
    int Status = -1;
    QByteArray Aus, Fehler;
};
Lauf ohneAnzeige(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a platform set for the test itself, such as offscreen, would be
    // inherited and serve the program as a display.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TAMBLO_LERNSTAND), argumente);
    Lauf l;
    // Leaving here destroys the QProcess, which kills a program still running, so that a hanging
    // one does not outlive the test.
    if (!p.waitForFinished(30000))
        return l;
    l.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.Aus = p.readAllStandardOutput();
    l.Fehler = p.readAllStandardError();
    return l;
}

// Answers the next message box that opens with the button of that text, and
// keeps what it said.
struct Antwort {
    QString Text;
    QString Vorgabe; // the text of the default button
    bool Gesehen = false;
};
// Call this before the click that opens the box. The timer looks every 20 ms from the event loop,
// so it also works while a box runs a loop of its own. `antwort` is held by reference and must
// live until the box has been answered.
void beantworte(const QString& knopf, Antwort& antwort) {
    // Without a parent the timer belongs to nobody; it deletes itself after the first box it has
    // answered.
    auto* uhr = new QTimer;
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, knopf, &antwort] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Everything is noted before the click, because the click can close the box and take its
        // texts with it.
        antwort.Gesehen = true;
        antwort.Text = box->text();
        antwort.Vorgabe = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons()) {
            // The text is compared with its mnemonic sign, so callers pass "&Ja" and not "Ja".
            if (b->text() == knopf)
                b->click();
        }
        // The timer's own signal is being handled here, so it may only be deleted once control is
        // back in the event loop.
        uhr->deleteLater();
    });
    uhr->start(20);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before each
// run.
class FensterTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void zahlen_data();
    void zahlen();
    void leererZeitraum();
    void unbekannteLernende();
    void ohneLernstand();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void pruefungImHintergrund();
    void csvVomFensterUndOhneAnzeige();
    void kommandozeile_data();
    void kommandozeile();
    void pdfHaeltNamenUndZahlen();
    void loeschenMitNeinUndJa();
    void wasSchonSitzt();

private:
    // Replaced by init(), which removes the former folder with all a test left in it.
    std::unique_ptr<QTemporaryDir> FOrdner;
    QString FDatei;
};

// Each run gets a fresh record, so that deleting or damaging it in one test cannot touch the next.
// When the check in here fails, Qt Test skips the test function. Monday 10 June is the start of
// the week that holds Heute.
void FensterTest::init() {
    FOrdner = std::make_unique<QTemporaryDir>();
    FDatei = FOrdner->filePath(QStringLiteral("lernstand.sqlite"));
    QVERIFY(Lernstandfixture::Schreibe(FDatei, QDate(2024, 6, 10)));
}

void FensterTest::zahlen_data() {
    QTest::addColumn<QString>("lernende");
    // The index in ZeitraumWahl: 0 is this week, 1 this month, 2 everything.
    QTest::addColumn<int>("zeitraum");
    QTest::addColumn<QString>("spanne");
    // The four tiles in order: exercises, share right, mean time, share of the right answers with
    // the fewest pieces. The spans fit together: this week's 5 at 30,0 s and the week before's 2
    // at 15,0 s make 180 s over 7, the month's 25,7 s. One more at 15,0 s in May makes 195 s over
    // 8, the 24,4 s of everything.
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QStringList>("zusaetze");
    QTest::addColumn<QStringList>("vergleiche");
    // The charts' bars as balken() writes them. The index counts days from the start of the span,
    // so Wednesday 12 June is 2 in its week, 11 in June and 30 when counting from 13 May.
    QTest::addColumn<QString>("tage");
    QTest::addColumn<QString>("erstesDatum");
    // In the week the index is a day, in the longer spans a week. 10 June lies in week 2 of June,
    // as Saturday the 1st already falls in week 0, and in week 4 from 13 May. Level 2 has one
    // right on Monday and two wrong on Wednesday, which is 33 for the whole week.
    QTest::addColumn<QString>("level");
    // The index is a section for the size of the error: 0,05 € falls in 0, the amounts 0,2 €, 0,5
    // € and 0,7 € in 1, and 1 € in 2.
    QTest::addColumn<QString>("fehlerarten");
    // The two texts for the span before are empty where the window hides their label, as it does
    // for everything.
    QTest::addColumn<QString>("levelDavor");
    QTest::addColumn<QString>("fehlerDavor");
    // The first line of each entry in the list of errors, newest first. Their number is that of
    // the wrong answers: 5 exercises with 2 right give 3 entries.
    QTest::addColumn<QStringList>("fehler");

    const QString woche = QStringLiteral("Woche davor: ");
    const QString monat = QStringLiteral("Monat davor: ");
    // #3 was declined: it counts nowhere. #4 lies on Monday by local time, though on Sunday in UTC.
    QTest::newRow("Anna, diese Woche")
        << QStringLiteral("Anna") << 0
        << QStringLiteral("Diese Woche: Mo 10.6.2024 bis So 16.6.2024")
        << QStringList{"5", "40 %", "30,0 s", "50 %"}
        << QStringList{"an 2 Tagen", "2 von 5", "im Mittel", "1 von 2 richtigen"}
        << QStringList{woche + "2", woche + "50 %", woche + "15,0 s", woche + "100 %"}
        << QStringLiteral("richtig 0:2 | zu viel 2:2 | zu wenig 0:1") << QStringLiteral("Mo 10.6.")
        << QStringLiteral("Level 1: 0=50 | Level 2: 0=100 2=0")
        << QStringLiteral("zu wenig 0:1 | zu viel 1:1 2:1") << woche + "Level 1 50 %"
        << woche + "1 × zu wenig, 0 × zu viel"
        << QStringList{"Mi 12.6. 14:10 – 1 € zu viel", "Mi 12.6. 14:00 – 0,5 € zu viel",
                       "Mo 10.6. 09:05 – 0,05 € zu wenig"};
    // June: the week before's two exercises join; May is the month before.
    QTest::newRow("Anna, dieser Monat")
        << QStringLiteral("Anna") << 1
        << QStringLiteral("Dieser Monat: Sa 1.6.2024 bis So 30.6.2024")
        << QStringList{"7", "43 %", "25,7 s", "67 %"}
        << QStringList{"an 3 Tagen", "3 von 7", "im Mittel", "2 von 3 richtigen"}
        << QStringList{monat + "1", monat + "100 %", monat + "15,0 s", monat + "100 %"}
        << QStringLiteral("richtig 3:1 9:2 | zu viel 11:2 | zu wenig 3:1 9:1")
        << QStringLiteral("Sa 1.6.") << QStringLiteral("Level 1: 1=50 2=50 | Level 2: 2=33")
        << QStringLiteral("zu wenig 0:1 1:1 | zu viel 1:1 2:1") << monat + "Level 3 100 %"
        << monat + "0 × zu wenig, 0 × zu viel"
        << QStringList{"Mi 12.6. 14:10 – 1 € zu viel", "Mi 12.6. 14:00 – 0,5 € zu viel",
                       "Mo 10.6. 09:05 – 0,05 € zu wenig", "Di 4.6. 10:05 – 0,2 € zu wenig"};
    // Everything: 31 days from the first exercise to today, the levels by the week; nothing to
    // compare with.
    QTest::newRow("Anna, alles")
        << QStringLiteral("Anna") << 2 << QStringLiteral("Alles: Mo 13.5.2024 bis Mi 12.6.2024")
        << QStringList{"8", "50 %", "24,4 s", "75 %"}
        << QStringList{"an 4 Tagen", "4 von 8", "im Mittel", "3 von 4 richtigen"}
        << QStringList{"", "", "", ""}
        << QStringLiteral("richtig 0:1 22:1 28:2 | zu viel 30:2 | zu wenig 22:1 28:1")
        << QStringLiteral("Mo 13.5.")
        << QStringLiteral("Level 1: 3=50 4=50 | Level 2: 4=33 | Level 3: 0=100")
        << QStringLiteral("zu wenig 0:1 1:1 | zu viel 1:1 2:1") << QString() << QString()
        << QStringList{"Mi 12.6. 14:10 – 1 € zu viel", "Mi 12.6. 14:00 – 0,5 € zu viel",
                       "Mo 10.6. 09:05 – 0,05 € zu wenig", "Di 4.6. 10:05 – 0,2 € zu wenig"};
    // No right answer: no share of fewest pieces; nothing the week before.
    const QString keine = woche + "keine Übungen";
    // The answer is wrong but it exists, so Level 1 has a point at 0 rather than none. With 0 of 0
    // right there is nothing to divide, hence the dash instead of a percentage in the last tile.
    QTest::newRow("Ben, diese Woche")
        << QStringLiteral("Ben") << 0
        << QStringLiteral("Diese Woche: Mo 10.6.2024 bis So 16.6.2024")
        << QStringList{"1", "0 %", "7,0 s", "–"}
        << QStringList{"an 1 Tag", "0 von 1", "im Mittel", "0 von 0 richtigen"}
        << QStringList{keine, keine, keine, keine}
        << QStringLiteral("richtig | zu viel | zu wenig 0:1") << QStringLiteral("Mo 10.6.")
        << QStringLiteral("Level 1: 0=0") << QStringLiteral("zu wenig 1:1 | zu viel") << keine
        << keine << QStringList{"Mo 10.6. 12:00 – 0,7 € zu wenig"};
}

// Checks one row of the table against everything the window shows. The names in QFETCH must match
// the columns of zahlen_data(), and so must the types.
void FensterTest::zahlen() {
    QFETCH(QString, lernende);
    QFETCH(int, zeitraum);
    QFETCH(QString, spanne);
    QFETCH(QStringList, werte);
    QFETCH(QStringList, zusaetze);
    QFETCH(QStringList, vergleiche);
    QFETCH(QString, tage);
    QFETCH(QString, erstesDatum);
    QFETCH(QString, level);
    QFETCH(QString, fehlerarten);
    QFETCH(QString, levelDavor);
    QFETCH(QString, fehlerDavor);
    QFETCH(QStringList, fehler);

    TLernstandFenster f(FDatei, lernende, Heute);
    // Chosen after the window is built, so each row takes the way of a user changing the span; for
    // index 0 nothing changes, as the window opens with this week.
    f.ZeitraumWahl->setCurrentIndex(zeitraum);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f, 60000));
    QCOMPARE(f.LernendeWahl->currentText(), lernende);
    QVERIFY(f.ZeigtZahlen());
    QCOMPARE(f.SpanneLabel->text(), spanne);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.Kacheln[i]->Wert(), werte[i]);
        QCOMPARE(f.Kacheln[i]->Zusatz(), zusaetze[i]);
        QCOMPARE(f.Kacheln[i]->Vergleich(), vergleiche[i]);
        // A screen reader hears the tile as one sentence with all of it.
        QVERIFY2(f.Kacheln[i]->accessibleName().contains(werte[i]),
                 qPrintable(f.Kacheln[i]->accessibleName()));
    }
    // isVisibleTo() asks whether the label would show with the window, so the answer does not
    // depend on what the desktop does with the window. Only everything has no span before it.
    QCOMPARE(f.KeinDavorLabel->isVisibleTo(&f), zeitraum == 2);
    QCOMPARE(balken(f.UebungenAnsicht->chart()), tage);
    QCOMPARE(ersteAchsenbeschriftung(f.UebungenAnsicht->chart()), erstesDatum);
    QCOMPARE(linien(f.LevelAnsicht->chart()), level);
    QCOMPARE(balken(f.FehlerAnsicht->chart()), fehlerarten);
    // A hidden label counts as empty, so a text left in it from an earlier span does not matter,
    // while a label shown by mistake does.
    QCOMPARE(f.LevelDavorLabel->isVisibleTo(&f) ? f.LevelDavorLabel->text() : QString(),
             levelDavor);
    QCOMPARE(f.FehlerDavorLabel->isVisibleTo(&f) ? f.FehlerDavorLabel->text() : QString(),
             fehlerDavor);
    QStringList koepfe;
    // The list is read through its model, which also holds the rows that are scrolled out of view.
    const QAbstractItemModel* liste = f.Fehlerliste->model();
    for (int i = 0; i < liste->rowCount(); ++i)
        koepfe << liste->index(i, 0).data().toString();
    QCOMPARE(koepfe, fehler);
}

void FensterTest::leererZeitraum() {
    // Four weeks on, this week holds nothing of Anna's; everything still does.
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), QDate(2024, 7, 10));
    QVERIFY(!f.ZeigtZahlen());
    QCOMPARE(f.LeerLabel->text(), QStringLiteral("Anna hat in dieser Woche noch nicht geübt. Unter "
                                                 "„Zeitraum“ lässt sich „Dieser Monat“ oder "
                                                 "„Alles“ wählen."));
    QCOMPARE(f.SpanneLabel->text(), QStringLiteral("Diese Woche: Mo 8.7.2024 bis So 14.7.2024"));
    // An empty span can still be saved as a PDF; compare ohneLernstand(), where there is no
    // learner and the button is off.
    QVERIFY(f.PdfKnopf->isEnabled());
    // The window reads the record within this call: the next line checks the result without
    // running the event loop.
    f.ZeitraumWahl->setCurrentIndex(2);
    QVERIFY(f.ZeigtZahlen());
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("8"));
}

void FensterTest::unbekannteLernende() {
    // Asked for by name but not in the record: said once, and the login name's or the first shown.
    TLernstandFenster f(FDatei, QStringLiteral("Carla"), Heute);
    QCOMPARE(f.MeldungLabel->text(),
             QStringLiteral("Von „Carla“ ist kein Lernstand aufgeschrieben."));
    QCOMPARE(f.LernendeWahl->currentText(), QStringLiteral("Anna"));
}

void FensterTest::ohneLernstand() {
    // The folder "neu" does not exist either, so the last check notices a file as well as a folder
    // made by mere looking.
    const QString fehlt = FOrdner->filePath(QStringLiteral("neu/lernstand.sqlite"));
    TLernstandFenster f(fehlt, QString(), Heute);
    QVERIFY(!f.ZeigtZahlen());
    QCOMPARE(f.LeerLabel->text(), QStringLiteral("Hier ist noch nichts zu sehen: Sobald mit Tamblo "
                                                 "geübt wird, steht hier, wie es läuft."));
    for (QWidget* w : std::initializer_list<QWidget*>{f.LernendeWahl, f.CsvKnopf, f.PdfKnopf,
                                                      f.DruckenKnopf, f.LoeschenKnopf})
        QVERIFY2(!w->isEnabled(), qPrintable(w->accessibleName()));
    // A missing record is the normal first start, so it is told in the empty page and not as a
    // message.
    QVERIFY(f.MeldungLabel->isHidden());
    // Looking makes no file and no folder.
    QVERIFY(!QFileInfo::exists(QFileInfo(fehlt).absolutePath()));
}

// The same damage must end in the same message whether the check or the window gets to the file
// first.
void FensterTest::beschaedigteDatei_data() {
    QTest::addColumn<bool>("imHintergrund");
    QTest::newRow("checked before the window reads") << false;
    QTest::newRow("checked while the window reads") << true;
}

void FensterTest::beschaedigteDatei() {
    // Bytes without an SQLite header, kept in a variable because the file set aside is compared
    // with them at the end.
    const QByteArray muell(4096, 'x');
    QFile d(FDatei);
    QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(d.write(muell) == muell.size());
    d.close();
    // The side files belong to the old content; SQLite could take pages from a -wal left behind,
    // and the test is about the main file alone. It does not matter if they are not there.
    QFile::remove(FDatei + QStringLiteral("-wal"));
    QFile::remove(FDatei + QStringLiteral("-shm"));

    QFETCH(bool, imHintergrund);
    // Left without a state in the first row, which tells the window that no check is running for
    // it.
    std::future<QString> pruefung;
    if (imHintergrund) {
        // Still under way when the window reads.
        pruefung = std::async(std::launch::async, [datei = FDatei] {
            // The delay gives the constructor below time to read the damaged file before the check
            // moves it away. The path is copied into the lambda, as it runs on another thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return TLernstandFenster::PruefeImHintergrund(datei).get();
        });
    }
    TLernstandFenster f(FDatei, QString(), Heute, nullptr, Zeitraum::DieseWoche,
                        std::move(pruefung));
    // The window is there at once; what the check says follows once it is done.
    QTRY_VERIFY_WITH_TIMEOUT(!f.MeldungLabel->isHidden(), 60000);
    // One message: the failed reading before the check says nothing of its own.
    QVERIFY2(!f.MeldungLabel->text().contains(QLatin1Char('\n')),
             qPrintable(f.MeldungLabel->text()));
    QVERIFY2(f.MeldungLabel->text().startsWith(
                 QStringLiteral("Die Lernstand-Datei „lernstand.sqlite“ war beschädigt. Sie wurde "
                                "nicht gelöscht, sondern unter dem Namen „lernstand.sqlite."
                                "beschaedigt-")),
             qPrintable(f.MeldungLabel->text()));
    // A screen reader is given the whole message too.
    QCOMPARE(f.MeldungLabel->accessibleName(), f.MeldungLabel->text());
    const QStringList beiseite =
        QDir(FOrdner->path()).entryList({QStringLiteral("lernstand.sqlite.beschaedigt-*")});
    // Exactly one copy: the window and the check must not both set the file aside.
    QCOMPARE(beiseite.size(), 1);
    // The damaged bytes are kept unchanged, so that something may still be rescued from them.
    QCOMPARE(inhalt(FOrdner->filePath(beiseite.constFirst())), muell);
    QVERIFY(!f.ZeigtZahlen());
    QVERIFY(f.LeerLabel->text().startsWith(QStringLiteral("Hier ist noch nichts zu sehen")));
}

void FensterTest::pruefungImHintergrund() {
    // A sound file is shown while its check still runs; what the check has to say
    // when it is done is shown then, and the figures are read again.
    std::promise<QString> pruefung;
    // The promise is not fulfilled yet, so the check counts as running for as long as the test
    // wants, without a thread or a delay.
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), Heute, nullptr, Zeitraum::DieseWoche,
                        pruefung.get_future());
    QVERIFY(f.ZeigtZahlen());
    QVERIFY(f.MeldungLabel->isHidden());
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("5"));
    // Made after the constructor's own reading, so it counts only what follows the check.
    QSignalSpy gelesen(&f, &TLernstandFenster::Gelesen);
    const QString gefunden = QStringLiteral("Die Prüfung hat etwas gefunden.");
    pruefung.set_value(gefunden);
    // The result arrives through the event loop, which this macro keeps running while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(f.MeldungLabel->text(), gefunden, 60000);
    QVERIFY(!f.MeldungLabel->isHidden());
    // One reading for the finished check, not one for each time the window looked whether it was
    // done.
    QCOMPARE(gelesen.count(), 1);
    QVERIFY(f.ZeigtZahlen());
}

void FensterTest::csvVomFensterUndOhneAnzeige() {
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), Heute);
    const QString csv = FOrdner->filePath(QStringLiteral("anna.csv"));
    QVERIFY(f.SpeichereCsv(csv));
    // In Qt's permission flags these bits are those of group and others: a learner's record is to
    // be readable by its owner alone.
    QCOMPARE(QFileInfo(csv).permissions() & 0x0077, QFileDevice::Permissions());
    const QByteArray fenster = inhalt(csv);
    // The saved file begins with the UTF-8 byte order mark, three bytes. The program's standard
    // output has none, so they are cut off before the two are compared.
    QVERIFY(fenster.startsWith("\xEF\xBB\xBF"));
    const QByteArray ohneMarke = fenster.mid(3);
    const QList<QByteArray> zeilen = ohneMarke.split('\n');
    // A header, nine exercises of Anna's (the declined one too), and the empty rest after the last
    // CR LF.
    QCOMPARE(zeilen.size(), 11);
    QVERIFY(zeilen[0].startsWith("Kennung;Zeitpunkt;Name;"));
    for (int i = 1; i <= 9; ++i)
        QVERIFY2(zeilen[i].contains(";Anna;"), zeilen[i].constData());
    // Rows run from the oldest exercise on, unlike the list in the window, and give local time.
    QVERIFY(zeilen[1].contains(";13.05.2024 10:00:00;"));

    const Lauf anna = ohneAnzeige({QStringLiteral("--csv"), QStringLiteral("--lernende"),
                                   QStringLiteral("Anna"), QStringLiteral("--datei"), FDatei});
    QCOMPARE(anna.Status, 0);
    QCOMPARE(anna.Fehler, QByteArray());
    // Byte for byte the same, so that window and command line cannot drift apart in columns, order
    // or line ends.
    QCOMPARE(anna.Aus, ohneMarke);

    // Everyone: one header, then Anna's rows, then Ben's.
    const Lauf alle = ohneAnzeige({QStringLiteral("--csv"), QStringLiteral("--datei"), FDatei});
    QCOMPARE(alle.Status, 0);
    const QList<QByteArray> alleZeilen = alle.Aus.split('\n');
    // Anna's 11 pieces and one row of Ben's. His is at index 10, where Anna's file had its empty
    // rest, and that rest moves on to index 11.
    QCOMPARE(alleZeilen.size(), 12);
    QCOMPARE(alle.Aus.count("Kennung;"), 1);
    QVERIFY(alle.Aus.startsWith(ohneMarke));
    QVERIFY2(alleZeilen[10].contains(";Ben;"), alleZeilen[10].constData());

    const Lauf niemand = ohneAnzeige({QStringLiteral("--csv"), QStringLiteral("--lernende"),
                                      QStringLiteral("Carla"), QStringLiteral("--datei"), FDatei});
    // An unknown name gives no output at all, not even a header, so a script that redirects it
    // gets an empty file and a status to test.
    QCOMPARE(niemand.Status, 1);
    QCOMPARE(niemand.Aus, QByteArray());
    QVERIFY(QString::fromLocal8Bit(niemand.Fehler).contains(QStringLiteral("„Carla“")));
}

// `aus` is the start of the standard output and `fehler` a part of the error output. The status
// tells the cases apart: 0 for done, 1 when the program cannot do what was asked, 2 for a command
// line it does not understand.
void FensterTest::kommandozeile_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("aus");
    QTest::addColumn<QString>("fehler");
    const auto t = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("Hilfe") << QStringList{"--help"} << 0 << t("Aufruf: tamblo-lernstand [Optionen]")
                           << QString();
    QTest::newRow("Version") << QStringList{"-v"} << 0 << t("tamblo-lernstand ") << QString();
    // Without --csv the program wants to open its window, which ohneAnzeige() makes impossible.
    QTest::newRow("Fenster ohne Anzeige")
        << QStringList{} << 1 << QString() << t("Das Fenster braucht eine grafische Anzeige");
    QTest::newRow("unbekannte Option")
        << QStringList{"--csv", "--name", "x"} << 2 << QString() << t("Unbekannte Option „name“");
    QTest::newRow("unbekannter Zeitraum") << QStringList{"--csv", "--zeitraum", "jahr"} << 2
                                          << QString() << t("Unbekannter Zeitraum „jahr“");
}

void FensterTest::kommandozeile() {
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, aus);
    QFETCH(QString, fehler);
    // The file is named in every case, so that a run never turns to the record of whoever runs the
    // tests.
    const Lauf l = ohneAnzeige(argumente + QStringList{QStringLiteral("--datei"), FDatei});
    QCOMPARE(l.Status, status);
    QVERIFY2(QString::fromUtf8(l.Aus).startsWith(aus), l.Aus.constData());
    QVERIFY2(QString::fromUtf8(l.Fehler).contains(fehler), l.Fehler.constData());
}

void FensterTest::pdfHaeltNamenUndZahlen() {
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), Heute);
    const QString pdf = FOrdner->filePath(QStringLiteral("anna.pdf"));
    // Saved without the window ever being shown, so the page cannot depend on its size on the
    // screen.
    QVERIFY(f.SpeicherePdf(pdf));
    QCOMPARE(QFileInfo(pdf).permissions() & 0x0077, QFileDevice::Permissions());
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Reading the text back shows that the PDF holds real text that can be searched, not just a
    // picture of the window.
    QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0,
             "pdftotext failed (Debian package poppler-utils)");
    const QString t = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& erwartet :
         {QStringLiteral("Lernstand von Anna"),
          QStringLiteral("Diese Woche: Mo 10.6.2024 bis So 16.6.2024"), QStringLiteral("40 %"),
          QStringLiteral("2 von 5"), QStringLiteral("30,0 s"),
          QStringLiteral("Woche davor: 15,0 s"), QStringLiteral("1 von 2 richtigen"),
          QStringLiteral("Übungen pro Tag"), QStringLiteral("Richtig je Level"),
          QStringLiteral("Mi 12.6. 14:10 – 1 € zu viel"),
          QStringLiteral("Woche davor: 1 × zu wenig, 0 × zu viel")})
        QVERIFY2(t.contains(erwartet), qPrintable(erwartet + QStringLiteral(" not in:\n") + t));
}

void FensterTest::loeschenMitNeinUndJa() {
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), Heute);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f, 60000));
    // Asks the file through a query of its own each time, so it sees what is stored and not what
    // the window remembers. A record that cannot be read gives a name no learner has, which makes
    // the comparison fail visibly.
    const auto lernende = [&] {
        TLernstandAbfrage abfrage(FDatei);
        return abfrage.Lernende().value_or(QStringList{QStringLiteral("<unlesbar>")});
    };

    // The question opens modal to the window and the click returns; the answer comes later.
    Antwort nein;
    beantworte(QStringLiteral("&Nein"), nein);
    f.LoeschenKnopf->click();
    // Waits for both: the box has been answered, and it is gone again. Before the box opens there
    // is no modal widget either, so the second condition alone would be met too early.
    QTRY_VERIFY_WITH_TIMEOUT(nein.Gesehen && !QApplication::activeModalWidget(), 60000);
    QCOMPARE(nein.Text, QStringLiteral("Wirklich den ganzen Lernstand von Anna löschen?"));
    // Nein is the default, so pressing Enter without reading deletes nothing.
    QCOMPARE(nein.Vorgabe, QStringLiteral("&Nein"));
    // The outer parentheses keep the commas of the list from being taken for further arguments of
    // the macro.
    QCOMPARE(lernende(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("5"));

    Antwort ja;
    beantworte(QStringLiteral("&Ja"), ja);
    f.LoeschenKnopf->click();
    QTRY_VERIFY_WITH_TIMEOUT(ja.Gesehen && !QApplication::activeModalWidget(), 60000);
    QCOMPARE(lernende(), QStringList{QStringLiteral("Ben")});
    // The window has read the record again and shows who is left.
    QCOMPARE(f.LernendeWahl->count(), 1);
    QCOMPARE(f.LernendeWahl->currentText(), QStringLiteral("Ben"));
    // Ben's single exercise of this week, so the tiles changed along with the name.
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("1"));
    QVERIFY2(f.MeldungLabel->isHidden(), qPrintable(f.MeldungLabel->text()));
}

// The page "Was schon sitzt": the record's estimate, whatever span is chosen, even one with
// nothing in it; for the skill chosen, the exercises that practised it, newest first.
void FensterTest::wasSchonSitzt() {
    TLernstandFenster f(FDatei, QStringLiteral("Anna"), QDate(2024, 7, 10));
    // On 10 July the week is empty, so the estimate below cannot come from the figures of the
    // chosen span.
    QVERIFY(!f.ZeigtZahlen());
    TLernstandAbfrage abfrage(FDatei);
    // The expected values are read from the same record, so the test checks what the page shows of
    // the estimate, not how it is calculated.
    const std::optional<Lernziel> ziel = abfrage.LiesLernziel(QStringLiteral("Anna"));
    QVERIFY(ziel && ziel->Koennen.Uebungen > 0);
    QAbstractItemModel* m = f.WasSitzt->Faehigkeiten->model();
    QCOMPARE(m->rowCount(), AnzahlFaehigkeiten);
    for (Faehigkeit k : AlleFaehigkeiten) {
        const Koennen& erwartet = ziel->Koennen[k];
        // Stelle(k) is the skill's row in the table and, further down, its bit in the sets of
        // skills.
        QCOMPARE(m->index(Stelle(k), 0).data().toString(), QString::fromStdString(Name(k)));
        // No bar for a skill never answered: its estimate is only the start.
        const bool gesehen = erwartet.Richtig + erwartet.Falsch > 0;
        // The bar's length lies in the user role as a number; 0.0 stands for no bar.
        QCOMPARE(m->index(Stelle(k), 1).data(Qt::UserRole).toDouble(),
                 gesehen ? erwartet.Wahrscheinlichkeit : 0.0);
        QCOMPARE(
            m->index(Stelle(k), 3).data().toString(),
            QStringLiteral("%1 richtig, %2 falsch").arg(erwartet.Richtig).arg(erwartet.Falsch));
    }
    QVERIFY(!f.WasSitzt->GezieltWahl->isChecked());
    QVERIFY(f.WasSitzt->ZielLabel->text().startsWith(QStringLiteral("Gezieltes Üben ist aus.")));
    // A record with no learner yet says so, not that it cannot be read.
    QTemporaryDir leer;
    // A second window on a record that does not exist, beside the first one, which the loop below
    // goes on using.
    TLernstandFenster neu(leer.filePath(QStringLiteral("lernstand.sqlite")), QString(),
                          QDate(2024, 7, 10));
    QVERIFY2(neu.WasSitzt->ZielLabel->text().startsWith(QStringLiteral("Hier ist noch nichts")),
             qPrintable(neu.WasSitzt->ZielLabel->text()));
    QVERIFY(!neu.WasSitzt->GezieltWahl->isEnabled());
    for (Faehigkeit k : AlleFaehigkeiten) {
        // Choosing a row fills heading and list within the call, so both are checked straight
        // away.
        f.WasSitzt->Faehigkeiten->setCurrentIndex(m->index(Stelle(k), 0));
        QCOMPARE(f.WasSitzt->UebungenUeberschrift->text(),
                 QStringLiteral("Übungen zu „%1“").arg(QString::fromStdString(Name(k))));
        const std::vector<Uebungseintrag>& gezeigt = f.WasSitzt->Uebungen->Fehler();
        // Starts at the largest value so that the first entry passes; from there no time may be
        // later than the one before it. Equal times are allowed.
        qint64 zuletzt = std::numeric_limits<qint64>::max();
        for (const Uebungseintrag& e : gezeigt) {
            // An exercise belongs to a skill when its bill and payment asked for it, or when the
            // change laid points to it as a source of the error; either one is enough.
            QVERIFY((Gefragt(e.RechnungCent, e.ZahlungCent) |
                     Fehlerquellen(e.RechnungCent, e.ZahlungCent, e.Gelegt))
                        .test(Stelle(k)));
            QVERIFY(!e.Abgelehnt);
            QVERIFY(e.ZeitMs <= zuletzt);
            zuletzt = e.ZeitMs;
        }
        // A skill whose estimate rests on at least one answer must have an exercise to show for
        // it; for the others the list may be empty.
        if (ziel->Koennen[k].Richtig + ziel->Koennen[k].Falsch > 0)
            QVERIFY(!gezeigt.empty());
    }
}

int main(int argc, char* argv[]) {
    // The fixture's local days are Berlin's, summer time in June.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take over the new zone now, before anything turns a time into a local
    // day. In another zone an exercise near midnight could fall on a different day and shift the
    // expected counts.
    tzset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tamblo"));
    FensterTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "fenster_test.moc"
