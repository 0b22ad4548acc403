/*
 * Checks how the main window offers its help: as text in a panel when the window is maximized, or
 * as a PDF handed to the platform. Each test runs a real window on a substitute platform whose
 * fields stand for the window state and screen width, and which notes the orders it gets as
 * strings. Panel tests point the exercise's directory at a folder they have filled, call the
 * window's handlers, wait for the pauses and then read the panel line by line. Since the panel
 * holds both the help text and the statistics line, many checks are about which line goes where.
 */
#include "bild.h"
#include "plattform.h"
#include "testfenster.h"
#include "zeilen.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

const char* HilfeRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Tamblo Hilfe\\par "
                       "Zweite Zeile\\par Dritte Zeile\\par}";

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void klickTabelle_data();
    void klickTabelle();
    void panelMitHilfetextUndStatistik();
    void roteStatistikKommtGetrimmtNachOben();
    void fehlendeDateiWirdImPanelGemeldet();
    void hilfeWirdInBeidenOrdnernGesucht_data();
    void hilfeWirdInBeidenOrdnernGesucht();
    void kaputteDateiGibtEineFehlermeldung();
    void nichtMaximiertVerstecktDasPanel();
    void neueUebungSchreibtDieStatistikInsPanel();
    void wurzelverzeichnisBleibtEinSchraegstrich();
    void webKnopfOeffnetDieSeiteUeberDasProgramm();

private:
    void verzeichnis(bool mitRtf, const QByteArray& rtf = HilfeRtf);
    QString ordnerMit(const QString& dateien, const QByteArray& titel);
    // Members are destroyed in reverse order, which would take the platform away before the
    // window, so cleanup() resets these three itself, window first.
    std::unique_ptr<Testfenster> t;
    std::unique_ptr<TestPlattform> plattform;
    std::unique_ptr<PlattformErsatz> ersatz;
    TestPlattform& pl() { return *plattform; }
    // One folder serves all tests, so the helpers make a randomly numbered subfolder for each
    // call.
    QTemporaryDir ordner;
};

// The substitute platform is put in place before the window is built and shown, so that it already
// stands in during start-up. plattform must outlive ersatz, which is built on it.
void HilfeTest::init() {
    plattform = std::make_unique<TestPlattform>();
    ersatz = std::make_unique<PlattformErsatz>(*plattform);
    t = std::make_unique<Testfenster>();
    t->ZeigenOhneZahlung();
}

void HilfeTest::cleanup() {
    t.reset();
    ersatz.reset();
    plattform.reset();
}

// Leaves the exercise looking for its help in a new folder. The path ends in a slash because the
// file name is appended to it directly: the expected PDF order is Verzeichnis followed by
// Hilfe.pdf.
void HilfeTest::verzeichnis(bool mitRtf, const QByteArray& rtf) {
    const QString pfad = ordner.path() + QStringLiteral("/") +
                         QString::number(QRandomGenerator::global()->generate()) +
                         QStringLiteral("/");
    QDir().mkpath(pfad);
    // f is closed at the end of this block, so the text is on disk before the window reads it. A
    // failed QVERIFY leaves only this helper, not the calling test.
    if (mitRtf) {
        QFile f(pfad + QStringLiteral("Hilfe.rtf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    t->Uebung().Verzeichnis = pfad.toStdString();
}

void HilfeTest::klickTabelle_data() {
    QTest::addColumn<bool>("maximiert");
    QTest::addColumn<int>("bildschirm");
    QTest::addColumn<QStringList>("auftraege");
    const QString pdf = QStringLiteral("öffnen /hilfe/Hilfe.pdf");
    // 728 is taken off the screen width, and 800 must remain for the window to be maximized: 1528
    // - 728 = 800 does it, 1527 - 728 = 799 opens the PDF instead.
    QTest::newRow("normal, Rand 800") << false << 728 + 800 << QStringList{"maximieren"};
    QTest::newRow("normal, Rand 799") << false << 728 + 799 << QStringList{pdf};
    QTest::newRow("maximiert, Rand 799")
        << true << 728 + 799 << QStringList{pdf, "wiederherstellen"};
    QTest::newRow("maximiert, Rand 800")
        << true << 728 + 800 << QStringList{"maximieren", "wiederherstellen"};
}

void HilfeTest::klickTabelle() {
    QFETCH(bool, maximiert);
    QFETCH(int, bildschirm);
    QFETCH(QStringList, auftraege);
    // The folder need not exist, since the substitute platform only notes the order to open the
    // file.
    t->Uebung().Verzeichnis = "/hilfe/";
    pl().Maximiert = maximiert;
    pl().Breite = bildschirm;
    pl().Auftraege.clear();
    t->Haupt->HilfeBtn->click();
    QCOMPARE(pl().Auftraege, auftraege);
}

void HilfeTest::panelMitHilfetextUndStatistik() {
    verzeichnis(true);
    pl().Maximiert = true;
    pl().Fenster = 1920;
    // The resize handler is called directly. It goes by the substitute's Maximiert, so no real
    // maximizing is needed.
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QTextEdit* panel = t->Haupt->HilfeText;
    QVERIFY(panel->isVisible());
    // Left edge 726 plus width 1193 gives 1919, so one pixel stays free at the right of a 1920
    // wide window.
    QCOMPARE(panel->geometry(), QRect(726, 31, 1920 - 727, 676));
    QVERIFY(t->Haupt->LogoImage->isVisible());
    QCOMPARE(t->Haupt->LogoImage->geometry(), QRect(362, 709, 720, 65));
    // The memo is still empty: five spaces alone, as line 1.
    QCOMPARE(Zeile(panel, 0), QStringLiteral("Tamblo Hilfe"));
    QCOMPARE(Zeile(panel, 1), QStringLiteral("     "));
    QCOMPARE(Zeile(panel, 2), QStringLiteral("Zweite Zeile"));
    QVERIFY(pl().Auftraege.isEmpty());

    // A black line keeps its own leading space; maximizing again reloads the file.
    t->Uebung().AnzahlUebungen = 2;
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    t->PausenAbwarten();
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QCOMPARE(Zeile(panel, 0), QStringLiteral("Tamblo Hilfe"));
    QCOMPARE(Zeile(panel, 1), QStringLiteral("      Du hast 2 Übungen gemacht."));
    QCOMPARE(Zeile(panel, 2), QStringLiteral("Zweite Zeile"));
    // Three paragraphs from the file plus the statistics line make four blocks; had the second
    // maximizing added to the old text, there would be more.
    QCOMPARE(panel->document()->blockCount(), 4);
}

void HilfeTest::roteStatistikKommtGetrimmtNachOben() {
    verzeichnis(true);
    t->Uebung().AnzahlUebungen = 3;
    t->Uebung().AnzahlZuWenig = 1;
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    t->PausenAbwarten();
    // Maximizing comes after the click here, so the line has to be brought over when the file is
    // loaded.
    pl().Maximiert = true;
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QTextEdit* panel = t->Haupt->HilfeText;
    QCOMPARE(
        Zeile(panel, 0),
        QStringLiteral("     Du hast 3 Übungen gemacht. Dabei 1 mal ZU WENIG dem Kunden gegeben!"));
    QCOMPARE(Zeile(panel, 1), QStringLiteral("Tamblo Hilfe"));
}

void HilfeTest::fehlendeDateiWirdImPanelGemeldet() {
    verzeichnis(false);
    pl().Maximiert = true;
    const QString meldung = QString(15, QLatin1Char(' ')) +
                            QStringLiteral("Die Datei Hilfe.rtf fehlt! Deshalb kann die Hilfe "
                                           "nicht angezeigt werden!");
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QTextEdit* panel = t->Haupt->HilfeText;
    QCOMPARE(Zeile(panel, 0), QString());
    QCOMPARE(Zeile(panel, 1), QStringLiteral("     "));
    QCOMPARE(Zeile(panel, 2), meldung);
    // The PDF from the same folder is opened as a replacement, and again at the second maximizing,
    // hence two orders at the end.
    QCOMPARE(pl().Auftraege, QStringList{QStringLiteral("öffnen ") +
                                         QString::fromStdString(t->Uebung().Verzeichnis) +
                                         QStringLiteral("Hilfe.pdf")});
    // Every further maximizing appends the message once more.
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QCOMPARE(panel->toPlainText().count(QStringLiteral("Hilfe.rtf fehlt")), 2);
    QCOMPARE(pl().Auftraege.size(), 2);
}

// dateien names the file types to create, matched as substrings, so an empty string gives an empty
// folder. titel becomes the text of the rich text file and later shows which folder it was read
// from.
QString HilfeTest::ordnerMit(const QString& dateien, const QByteArray& titel) {
    const QString pfad = ordner.path() + QStringLiteral("/") +
                         QString::number(QRandomGenerator::global()->generate()) +
                         QStringLiteral("/");
    QDir().mkpath(pfad);
    const QByteArray inhalte[] = {"{\\rtf1\\ansi " + titel + "\\par}", "%PDF-1.4"};
    const QString namen[] = {QStringLiteral("rtf"), QStringLiteral("pdf")};
    for (int i = 0; i < 2; ++i) {
        if (!dateien.contains(namen[i]))
            continue;
        QFile f(pfad + QStringLiteral("Hilfe.") + namen[i]);
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalte[i]);
    }
    return pfad;
}

void HilfeTest::hilfeWirdInBeidenOrdnernGesucht_data() {
    // Which help files lie in the folder current at start and in the program's
    // data folder ("-": the program has none); the panel's first line (empty:
    // the missing-file message), and the folder the PDF is opened from.
    QTest::addColumn<QString>("imArbeitsordner");
    QTest::addColumn<QString>("imDatenordner");
    QTest::addColumn<QString>("ersteZeile");
    QTest::addColumn<bool>("pdfAusDemDatenordner");
    QTest::newRow("both: the current folder first") << "rtf pdf"
                                                    << "rtf pdf"
                                                    << "Hilfe A" << false;
    QTest::newRow("only the data folder") << ""
                                          << "rtf pdf"
                                          << "Hilfe D" << true;
    QTest::newRow("each file where it lies") << "rtf"
                                             << "pdf"
                                             << "Hilfe A" << true;
    QTest::newRow("neither: reported, PDF from the folder looked in last") << ""
                                                                           << ""
                                                                           << "" << true;
    QTest::newRow("no data folder") << ""
                                    << "-"
                                    << "" << false;
}

void HilfeTest::hilfeWirdInBeidenOrdnernGesucht() {
    QFETCH(QString, imArbeitsordner);
    QFETCH(QString, imDatenordner);
    QFETCH(QString, ersteZeile);
    QFETCH(bool, pdfAusDemDatenordner);
    const QString arbeitsordner = ordnerMit(imArbeitsordner, "Hilfe A");
    // The dash stands for a null path, not for an empty folder; an empty string still makes a
    // folder, which the PDF order can then name although nothing lies in it.
    const QString datenordner =
        imDatenordner == QLatin1String("-") ? QString() : ordnerMit(imDatenordner, "Hilfe D");
    t->Uebung().Verzeichnis = arbeitsordner.toStdString();
    t->Haupt->SetzeDatenordner(datenordner);
    const QString pdf = QStringLiteral("öffnen ") +
                        (pdfAusDemDatenordner ? datenordner : arbeitsordner) +
                        QStringLiteral("Hilfe.pdf");

    pl().Maximiert = true;
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QTextEdit* panel = t->Haupt->HilfeText;
    const bool gemeldet = panel->toPlainText().contains(QStringLiteral("Hilfe.rtf fehlt!"));
    QCOMPARE(gemeldet, ersteZeile.isEmpty());
    QCOMPARE(Zeile(panel, 0), ersteZeile);
    QCOMPARE(pl().Auftraege, gemeldet ? QStringList{pdf} : QStringList{});

    // On a narrow screen the button opens the PDF from the same folder.
    pl().Maximiert = false;
    pl().Breite = 728 + 799;
    pl().Auftraege.clear();
    t->Haupt->HilfeBtn->click();
    QCOMPARE(pl().Auftraege, QStringList{pdf});
}

void HilfeTest::kaputteDateiGibtEineFehlermeldung() {
    verzeichnis(true, "kein rich text");
    pl().Maximiert = true;
    QString text, titel;
    // The answer is arranged first, so that it is waiting when the resize brings up the dialog;
    // text and titel receive what the dialog showed.
    const auto antwort = AntworteDialog(QStringLiteral("OK"), &text, &titel);
    t->Haupt->FormResize(t->Haupt.get());
    QVERIFY(Beantwortet(antwort));
    t->PausenAbwarten();
    QCOMPARE(titel, QStringLiteral("Fehler"));
    QVERIFY(!text.isEmpty());
    QVERIFY(t->Haupt->HilfeText->isVisible());
    QVERIFY(t->Haupt->HilfeText->toPlainText().isEmpty()); // no statistics line this time
}

void HilfeTest::nichtMaximiertVerstecktDasPanel() {
    verzeichnis(true);
    pl().Maximiert = true;
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    const QString inhalt = t->Haupt->HilfeText->toPlainText();
    pl().Maximiert = false;
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    // isHidden() asks whether the widget itself was hidden; a hidden parent would already make
    // isVisible() false.
    QVERIFY(t->Haupt->HilfeText->isHidden());
    QVERIFY(t->Haupt->LogoImage->isHidden());
    QCOMPARE(t->Haupt->HilfeText->toPlainText(), inhalt);
}

void HilfeTest::neueUebungSchreibtDieStatistikInsPanel() {
    verzeichnis(true);
    pl().Maximiert = true;
    t->Haupt->FormResize(t->Haupt.get());
    t->PausenAbwarten();
    QTextEdit* panel = t->Haupt->HilfeText;
    t->Uebung().AnzahlUebungen = 1;
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    t->PausenAbwarten();
    // Written by the click itself the line has five spaces, not the six it gets when maximizing
    // loads it from the memo.
    QCOMPARE(Zeile(panel, 1), QStringLiteral("     Du hast 1 Übung gemacht."));
    QCOMPARE(Zeile(panel, 0), QStringLiteral("Tamblo Hilfe"));
    // Red: line 0 gets the line, line 1 is blanked after the pause.
    t->Uebung().AnzahlUebungen = 2;
    t->Uebung().AnzahlZuViel = 1;
    t->Haupt->NeuBitBtnClick(t->Haupt->NeuBitBtn);
    t->PausenAbwarten();
    QCOMPARE(
        Zeile(panel, 0),
        QStringLiteral("     Du hast 2 Übungen gemacht. Dabei 1 mal ZU VIEL dem Kunden gegeben!"));
    QCOMPARE(Zeile(panel, 1), QStringLiteral("     "));
    QCOMPARE(panel->textCursor().selectionStart(), 0);
    QCOMPARE(panel->textCursor().selectionEnd(), 1);
}

void HilfeTest::wurzelverzeichnisBleibtEinSchraegstrich() {
    const QString vorher = QDir::currentPath();
    // FormCreate() takes the current directory as Verzeichnis and adds a slash, except to the
    // root, which already is one.
    QDir::setCurrent(QStringLiteral("/"));
    t->Haupt->FormCreate(t->Haupt.get());
    // Restored before any check, since a failing QCOMPARE returns at once and would leave later
    // tests in the root directory.
    QDir::setCurrent(vorher);
    QCOMPARE(QString::fromStdString(t->Uebung().Verzeichnis), QStringLiteral("/"));
    t->Haupt->FormCreate(t->Haupt.get());
    QCOMPARE(QString::fromStdString(t->Uebung().Verzeichnis), vorher + QStringLiteral("/"));
}

void HilfeTest::webKnopfOeffnetDieSeiteUeberDasProgramm() {
    const double vorher = t->Uebung().KundeGibtBetrag;
    t->Haupt->zuTrelmoBtn->click();
    QCOMPARE(pl().Auftraege.size(), 1);
    QVERIFY(pl().Auftraege[0].startsWith(QStringLiteral("Adresse file:///")));
    // Only start and end are compared, as the path between them depends on where the page lies on
    // the machine.
    QVERIFY(pl().Auftraege[0].endsWith(QStringLiteral("/tamblo.html")));
    QCOMPARE(t->Uebung().KundeGibtBetrag, vorher);
}

QTEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
