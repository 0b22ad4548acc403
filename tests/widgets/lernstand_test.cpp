/*
 * Plays the learner at the trainer's window: pieces are laid, the check button is clicked, and the
 * SQLite record is then compared with what that check should have stored. Each test gets its own
 * folder, file and window from init(), with 3,20 € of change due. Dialogs are answered from a
 * timer while the test waits in Abwarten(), so it must exist before the click it is meant for. The
 * record may be written after the dialog has closed, which is why many tests poll gespeichert()
 * instead of reading it once. The later tests also open the store directly, to prepare it or to
 * read the learner's goal and estimate.
 */
#include "../plattformersatz.h"
#include "lernstandabfrage.h"
#include "lernstandspeicher.h"
#include "programmsprache.h"
#include "sogehts.h"
#include "testfenster.h"

#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <map>

// What the window hands to the learner's record at each check, and how it
// carries on when the record fails. The store is the real module, writing a
// real file in a temporary folder; the file is read back with the record's
// own queries.

namespace {

// One dialog as it was seen; Text stays empty when the modal widget is not a QMessageBox.
struct Dialog {
    QString Titel;
    QString Text;
};

// Answers every modal dialog by the button its title names, notes each one,
// and runs `beimZeigen` (when set) while a dialog of that title is up.
class Dialogbeantworter : public QObject {
public:
    // Window title to button text. The text must match exactly, mnemonic ampersand included, and
    // every title a test expects needs an entry, or no button is clicked. Tests may change an
    // entry between two checks.
    std::map<QString, QString> Knopf{{QStringLiteral("Warnung"), QStringLiteral("OK")},
                                     {QStringLiteral("Information"), QStringLiteral("&Ja")},
                                     {QStringLiteral("Lernstand"), QStringLiteral("OK")}};
    // In order of appearance, so Gesehen[1] is the second dialog since this object was made.
    std::vector<Dialog> Gesehen;
    // Runs after the dialog is noted and before its button is clicked, so whatever it reads is the
    // state with the dialog still open.
    std::function<void(const QString& titel)> BeimZeigen;

    // The timer needs a turning event loop; the waiting functions of QTest provide it. With `this`
    // as context, the connection ends with the object.
    Dialogbeantworter() {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] { nachsehen(); });
        FTimer.start();
    }

    // Waits until `anzahl` dialogs were answered and none is open.
    bool Abwarten(int anzahl) {
        // The count alone would not do: a dialog is noted before its button is clicked. More
        // dialogs than asked for also satisfy the wait, so tests compare Titel() afterwards. False
        // after 60 seconds.
        return QTest::qWaitFor(
            [&] { return int(Gesehen.size()) >= anzahl && !QApplication::activeModalWidget(); },
            60000);
    }

    // Compared as a whole list, so one dialog too many fails a test just as a missing one does.
    QStringList Titel() const {
        QStringList t;
        for (const Dialog& d : Gesehen)
            t << d.Titel;
        return t;
    }

private:
    // One look per timer tick: at most one dialog is noted and answered, and the next one waits
    // for a later tick.
    void nachsehen() {
        QWidget* modal = QApplication::activeModalWidget();
        // A clicked dialog can still be the active one at the next tick; without this test it
        // would be noted twice.
        if (!modal || modal == FBeantwortet)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        Gesehen.push_back({modal->windowTitle(), box ? box->text() : QString()});
        if (BeimZeigen)
            BeimZeigen(modal->windowTitle());
        const auto knopf = Knopf.find(modal->windowTitle());
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
            if (knopf != Knopf.end() && b->text() == knopf->second) {
                // Set before the click, since slots run inside click() and a nested event loop
                // there could bring the timer back here.
                FBeantwortet = modal;
                b->click();
                return;
            }
        }
    }

    QTimer FTimer;
    // A QPointer turns null when the dialog is deleted, so a later dialog at the same address is
    // not taken for the answered one.
    QPointer<QWidget> FBeantwortet;
};

} // namespace

// Qt Test runs init() and cleanup() around each test function, and for legeart() around each data
// row, so no entry carries over from one to the next.
class LernstandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void falscheAntwortIstGespeichertBevorDieWarnungKommt();
    void richtigeAntwortMitJaUndMitNein();
    void legeart_data();
    void legeart();
    void ohneSpeichermodulEineMeldungUndEsGehtWeiter();
    void modulEinerAnderenVersionWirdNichtGeladen();
    void belegteDateiHaeltDasFensterNichtAufUndNichtsGehtVerloren();
    void unbeschreibbarerOrdnerEineMeldungUndEsGehtWeiter();
    void beschaedigteDateiWirdBeiseiteGelegtUndDieUebungGespeichert();
    void strgLOeffnetDenLernstandDesKindes();
    void gezieltVonDerBefehlszeileBleibtImLernstand();
    void wahlUndSchaetzungAusDemLernstand();
    void wiederholungNachSoGehtsIstMarkiert();

private:
    // Lays the pieces (indexes into the denominations) by keys or by mouse.
    void legen(const std::vector<int>& stuecke, bool perTaste = true);
    // Reads through a query object of its own each time, so it sees what is in the file at that
    // moment, not what the window holds in memory.
    std::vector<Uebungseintrag> gespeichert(const QString& lernender = QStringLiteral("Mia"));

    std::unique_ptr<QTemporaryDir> FOrdner;
    QString FDatei;
    std::unique_ptr<Testfenster> t;
};

void LernstandTest::init() {
    FOrdner = std::make_unique<QTemporaryDir>();
    QVERIFY(FOrdner->isValid());
    // The subfolder "tamblo" is deliberately not there yet: one test puts a plain file in its
    // place, another makes it itself to plant a damaged file.
    FDatei = FOrdner->filePath(QStringLiteral("tamblo/lernstand.sqlite"));
    t = std::make_unique<Testfenster>();
    t->Haupt->LernstandEinrichten(FDatei, QStringLiteral("Mia"), QStringLiteral(LERNSTAND_MODUL));
    t->ZeigenOhneZahlung();
    // Set after the window is shown, so every test starts from known amounts: 20,00 € paid less
    // 16,80 € leaves 3,20 € due.
    t->Uebung().Rechnungsbetrag = 16.8;
    t->Uebung().KundeGibtBetrag = 20;
}

void LernstandTest::cleanup() {
    // The window goes first, since its record lies in the folder that is removed next.
    t.reset();
    FOrdner.reset();
}

// As the tests use them, index 4 is 20 ct, 5 is 50 ct, 6 is 1 € and 7 is 2 €. {7, 6, 4} therefore
// makes 3,20 €, the right change.
void LernstandTest::legen(const std::vector<int>& stuecke, bool perTaste) {
    for (int index : stuecke) {
        if (perTaste) {
            t->Tisch()->Traeger()->PerTasteLegen(index);
        } else {
            // The mouse way calls the press and release handlers directly, without sending mouse
            // events.
            t->Tisch()->Traeger()->TablettMouseDown(index, Qt::LeftButton);
            t->Tisch()->Traeger()->GeldschieberMouseUp(t->Tisch()->Traeger()->Geldschieber(),
                                                       Qt::LeftButton);
        }
        // Waits after every piece, so that the next one, or the check, does not come while this
        // one is still being laid.
        t->AblageAbwarten();
    }
}

std::vector<Uebungseintrag> LernstandTest::gespeichert(const QString& lernender) {
    std::vector<Uebungseintrag> alle;
    TLernstandAbfrage abfrage(FDatei);
    const bool gelesen = abfrage.JedeUebung(lernender, [&](const Uebungseintrag& e) {
        alle.push_back(e);
        return true;
    });
    // Only a warning: the entries read so far are returned, and a polling test simply tries again.
    // QVERIFY would not fit, as it leaves the function without a value.
    if (!gelesen)
        qWarning("record not readable: %s", qPrintable(abfrage.NimmMeldung()));
    return alle;
}

void LernstandTest::falscheAntwortIstGespeichertBevorDieWarnungKommt() {
    // 3,00 € laid for 3,20 € due: two 1-euro coins and two 50-cent coins.
    legen({6, 6, 5, 5});
    Dialogbeantworter dialoge;
    std::vector<Uebungseintrag> waehrendDerWarnung;
    // Reads the file while the warning is up. If the entry were written only after "OK", the list
    // would stay empty and the size check below would fail.
    dialoge.BeimZeigen = [&](const QString& titel) {
        if (titel == QStringLiteral("Warnung"))
            waehrendDerWarnung = gespeichert();
    };
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    QCOMPARE(dialoge.Titel(), QStringList{QStringLiteral("Warnung")});

    // Must hold before front() is called, which an empty list does not allow.
    QCOMPARE(waehrendDerWarnung.size(), size_t(1));
    const Uebungseintrag& e = waehrendDerWarnung.front();
    QCOMPARE(e.Lernender, QStringLiteral("Mia"));
    QCOMPARE(e.Level, 1);
    QCOMPARE(e.RechnungCent, 1680);
    QCOMPARE(e.ZahlungCent, 2000);
    Stueckzahlen gelegt{};
    gelegt[6] = 2;
    gelegt[5] = 2;
    QVERIFY(e.Gelegt == gelegt);
    QCOMPARE(e.Ergebnis, Urteil::ZuWenig);
    // Laid less due: 300 - 320 = -20, negative for too little.
    QCOMPARE(e.DifferenzCent, -20);
    // The fewest pieces for the 320 ct due, not for the 300 ct laid.
    QVERIFY(e.Wenigste == WenigsteStuecke(320));
    QCOMPARE(e.Art, Legeart::Tasten);
    QVERIFY(!e.Abgelehnt);
    QVERIFY(e.DauerMs >= 0);
    // The statistics line counts as before.
    QCOMPARE(t->Uebung().AnzahlZuWenig, 1);
    // Read again after the dialog has closed: answering the warning added no second entry.
    QCOMPARE(gespeichert().size(), size_t(1));
}

void LernstandTest::richtigeAntwortMitJaUndMitNein() {
    legen({7, 6, 4}); // 2 € + 1 € + 20 ct
    Dialogbeantworter dialoge;
    // Changed before the click, because the button is looked up when the dialog appears.
    dialoge.Knopf[QStringLiteral("Information")] = QStringLiteral("&Nein");
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    // "Nein" keeps the exercise: checked again, it is stored again, now with "Ja".
    dialoge.Knopf[QStringLiteral("Information")] = QStringLiteral("&Ja");
    // The pieces still lie on the table after "Nein", so the second check finds the same 3,20 €
    // without laying anything.
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(2), 60000);
    QCOMPARE(dialoge.Titel(),
             (QStringList{QStringLiteral("Information"), QStringLiteral("Information")}));

    const std::vector<Uebungseintrag> alle = gespeichert();
    QCOMPARE(alle.size(), size_t(2));
    QCOMPARE(alle[0].Ergebnis, Urteil::Richtig);
    QVERIFY(alle[0].Abgelehnt);
    QCOMPARE(alle[1].Ergebnis, Urteil::Richtig);
    QVERIFY(!alle[1].Abgelehnt);
    // Two checks of one exercise are two entries, each with its own Kennung.
    QVERIFY(alle[0].Kennung != alle[1].Kennung);
    // Equal times are allowed, as both checks may fall in the same millisecond.
    QVERIFY(alle[1].ZeitMs >= alle[0].ZeitMs);
    // The statistics line counts only the exercise answered with "Ja".
    QCOMPARE(t->Uebung().AnzahlUebungen, 1);
}

// Each row says for two pieces, in order, whether they are laid by key (true) or by mouse (false);
// one of each must give Beides.
void LernstandTest::legeart_data() {
    QTest::addColumn<std::vector<bool>>("perTaste");
    QTest::addColumn<Legeart>("art");
    QTest::newRow("Maus") << std::vector<bool>{false, false} << Legeart::Maus;
    QTest::newRow("Tasten") << std::vector<bool>{true, true} << Legeart::Tasten;
    QTest::newRow("beides") << std::vector<bool>{true, false} << Legeart::Beides;
}

void LernstandTest::legeart() {
    QFETCH(std::vector<bool>, perTaste);
    QFETCH(Legeart, art);
    for (bool taste : perTaste)
        legen({6}, taste);
    // Two 1-euro coins make 2,00 € of the 3,20 € due, so the first check ends in a warning and the
    // next exercise begins.
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    // The next exercise starts afresh: nothing laid yet.
    legen({7});
    // This exercise's amounts are not set here, so its verdict is left open; either dialog has its
    // button in Knopf.
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(2), 60000);
    const std::vector<Uebungseintrag> alle = gespeichert();
    QCOMPARE(alle.size(), size_t(2));
    QCOMPARE(alle[0].Art, art);
    // Tasten in every row, also after "Maus": had the first exercise's way of laying been kept,
    // this would be Beides.
    QCOMPARE(alle[1].Art, Legeart::Tasten);
}

void LernstandTest::ohneSpeichermodulEineMeldungUndEsGehtWeiter() {
    // Replaces the setup from init() with a module path at which no file exists.
    t->Haupt->LernstandEinrichten(FDatei, QStringLiteral("Mia"),
                                  FOrdner->filePath(QStringLiteral("fehlt.so")));
    Dialogbeantworter dialoge;
    for (int mal = 0; mal < 3; ++mal) {
        t->Haupt->PruefenBtn->click();
        // Waits for 2, 3 and 4 dialogs in turn: the first check brings the warning and the message
        // about the record, the later ones a warning only.
        QVERIFY(dialoge.Abwarten(mal == 0 ? 2 : mal + 2));
    }
    QCOMPARE(dialoge.Titel(), (QStringList{QStringLiteral("Warnung"), QStringLiteral("Lernstand"),
                                           QStringLiteral("Warnung"), QStringLiteral("Warnung")}));
    QVERIFY(dialoge.Gesehen[1].Text.startsWith(
        QStringLiteral("Dein Lernstand kann nicht gespeichert werden")));
    QCOMPARE(t->Uebung().AnzahlUebungen, 3);
    // Without the module nothing creates the file.
    QVERIFY(!QFile::exists(FDatei));
}

void LernstandTest::modulEinerAnderenVersionWirdNichtGeladen() {
    // ALTES_MODUL is a module that exists but names another interface; the message has to quote
    // that name.
    t->Haupt->LernstandEinrichten(FDatei, QStringLiteral("Mia"), QStringLiteral(ALTES_MODUL));
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    QCOMPARE(dialoge.Titel(),
             (QStringList{QStringLiteral("Warnung"), QStringLiteral("Lernstand")}));
    QVERIFY2(dialoge.Gesehen[1].Text.contains(QStringLiteral(
                 "gehört zu einer anderen Version (de.tamblo.Lernstandschreiber/1)")),
             qPrintable(dialoge.Gesehen[1].Text));
    QVERIFY(!QFile::exists(FDatei));
}

void LernstandTest::belegteDateiHaeltDasFensterNichtAufUndNichtsGehtVerloren() {
    Dialogbeantworter dialoge;
    // The first check is stored before the lock is taken, so that the file exists for the second
    // connection.
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(1), 60000);

    // Another program holds the file's write lock.
    const QString name = QStringLiteral("andere");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(FDatei);
        QVERIFY(db.open());
        QSqlQuery sperre(db);
        // BEGIN IMMEDIATE takes SQLite's write lock at once but still lets others read, which is
        // why gespeichert() works further down while the lock is held.
        QVERIFY(sperre.exec(QStringLiteral("BEGIN IMMEDIATE")));

        // The window goes on at once: its event loop turns while the record waits for
        // the file, and the warning follows SQLite's own wait of five seconds.
        int ticks = 0;
        // -1 until the first dialog after the lock appears; the later message does not overwrite
        // the value.
        int ticksBisZurWarnung = -1;
        QTimer uhr;
        connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
        uhr.start(10);
        dialoge.BeimZeigen = [&](const QString&) {
            if (ticksBisZurWarnung < 0)
                ticksBisZurWarnung = ticks;
        };
        t->Haupt->PruefenBtn->click();
        // click() came back without turning the event loop, so the wait for the file does not
        // happen inside it.
        QCOMPARE(ticks, 0);
        QVERIFY(dialoge.Abwarten(3));
        // Ten ticks of 10 ms are at least about a tenth of a second of live event loop before the
        // warning. Five seconds would give up to 500, so a slow machine has plenty of room.
        QVERIFY2(ticksBisZurWarnung >= 10, qPrintable(QString::number(ticksBisZurWarnung)));
        // mid(1) skips the warning of the check made before the lock.
        QCOMPARE(dialoge.Titel().mid(1),
                 (QStringList{QStringLiteral("Warnung"), QStringLiteral("Lernstand")}));
        QVERIFY2(dialoge.Gesehen[2].Text.contains(QStringLiteral("gerade von einem anderen")),
                 qPrintable(dialoge.Gesehen[2].Text));
        QCOMPARE(gespeichert().size(), size_t(1));
        QVERIFY(sperre.exec(QStringLiteral("ROLLBACK")));
    }
    // Only after the block has ended: db and sperre must be gone before their connection is
    // removed.
    QSqlDatabase::removeDatabase(name);
    // Once the file is free, the waiting exercise is stored after all.
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(2), 60000);
    QCOMPARE(t->Uebung().AnzahlZuWenig, 2);
}

void LernstandTest::unbeschreibbarerOrdnerEineMeldungUndEsGehtWeiter() {
    // The record's folder cannot be made: a file stands where it should be.
    QFile imWeg(FOrdner->filePath(QStringLiteral("tamblo")));
    // Opening for writing creates the file, which now occupies the folder's name.
    QVERIFY(imWeg.open(QIODevice::WriteOnly));
    imWeg.close();
    Dialogbeantworter dialoge;
    legen({7, 6, 4});
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    // The right answer was taken with "Ja", so this checks the next exercise with nothing laid and
    // gets a warning; the message about the record does not come again.
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(3));
    QCOMPARE(dialoge.Titel(),
             (QStringList{QStringLiteral("Information"), QStringLiteral("Lernstand"),
                          QStringLiteral("Warnung")}));
    QVERIFY(!dialoge.Gesehen[1].Text.isEmpty());
    QCOMPARE(t->Uebung().AnzahlUebungen, 2);
    QCOMPARE(t->Uebung().AnzahlZuWenig, 1);
}

void LernstandTest::beschaedigteDateiWirdBeiseiteGelegtUndDieUebungGespeichert() {
    // Needed here because QFile::open creates no missing folders.
    QVERIFY(QDir().mkpath(FOrdner->filePath(QStringLiteral("tamblo"))));
    QFile kaputt(FDatei);
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    // The same byte throughout, so the file lacks the header by which SQLite knows a database.
    kaputt.write(QByteArray(8192, '\x5a'));
    kaputt.close();
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(3));
    QCOMPARE(dialoge.Titel(), (QStringList{QStringLiteral("Warnung"), QStringLiteral("Lernstand"),
                                           QStringLiteral("Warnung")}));
    QVERIFY(dialoge.Gesehen[1].Text.contains(QStringLiteral("war beschädigt")));
    // Both checks are in the new file, and the damaged one lies beside it.
    QCOMPARE(gespeichert().size(), size_t(2));
    const QStringList daneben = QDir(FOrdner->filePath(QStringLiteral("tamblo")))
                                    .entryList({QStringLiteral("lernstand.sqlite.beschaedigt-*")});
    // Exactly one: the second check found the new file in order and set nothing aside. The pattern
    // leaves the end of the name open.
    QCOMPARE(daneben.size(), 1);
}

void LernstandTest::strgLOeffnetDenLernstandDesKindes() {
    TestPlattform plattform;
    PlattformErsatz ersatz(plattform);
    t->Haupt->activateWindow();
    // Activation arrives through the event loop, and window shortcuts answer only in the active
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(t->Haupt->isActiveWindow(), 60000);
    QTest::keyClick(t->Haupt.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(plattform.Auftraege,
             QStringList{QStringLiteral("starten tamblo-lernstand --lernende Mia --sprache de")});
    // The progress window speaks the trainer's language, whatever the desktop's.
    QVERIFY(SpracheLaden(QStringLiteral("fr"), QStringLiteral(TAMBLO_UEBERSETZUNGEN)));
    QTest::keyClick(t->Haupt.get(), Qt::Key_L, Qt::ControlModifier);
    // Set back before the comparison, because a failing QCOMPARE leaves the function at once and
    // would leave French to the tests after it.
    SpracheLaden(QStringLiteral("de"));
    // value(1) gives an empty string when no second order came, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(plattform.Auftraege.value(1),
             QStringLiteral("starten tamblo-lernstand --lernende Mia --sprache fr"));

    // Without the program beside the trainer, one warning says so.
    plattform.ProgrammDa = false;
    Dialogbeantworter dialoge;
    QTest::keyClick(t->Haupt.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(dialoge.Titel(), QStringList{QStringLiteral("Lernstand")}, 60000);
    QVERIFY(dialoge.Gesehen[0].Text.contains(QStringLiteral("tamblo-lernstand fehlt")));
}

// --gezielt an: on at once, and kept in the record with the first check.
void LernstandTest::gezieltVonDerBefehlszeileBleibtImLernstand() {
    t->Haupt->GezieltVorgeben(true);
    QVERIFY(t->Haupt->Sitzungsstand().Gezielt());
    legen({6, 6, 5, 5}); // 20 ct short
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(1), 60000);
    TLernstandSpeicher leser(FDatei);
    const std::optional<Lernziel> ziel = leser.LiesLernziel(QStringLiteral("Mia"));
    // Checked before ziel is dereferenced below.
    QVERIFY(ziel);
    // Compared as an optional, so a record without any choice fails as well as one set to false.
    QCOMPARE(ziel->Gezielt, std::optional<bool>(true));
    QCOMPARE(ziel->Koennen.Uebungen, 1);
    // The 20 ct missing from 3,20 € count as one mistake under Zehner.
    QCOMPARE(ziel->Koennen[Faehigkeit::Zehner].Falsch, 1);
    QVERIFY(t->Haupt->Sitzungsstand().Gezielt());
    // The sitting's estimate, the record's read before this check with the check counted
    // into it again, is the record's now: counted once.
    QTRY_COMPARE_WITH_TIMEOUT(t->Haupt->Sitzungsstand().Koennen(), ziel->Koennen, 60000);
}

// Without the option: off until the first check, then the record's choice, and the
// record's estimate with this sitting's exercises counted into it once.
void LernstandTest::wahlUndSchaetzungAusDemLernstand() {
    // The expected estimate, built up here with Zaehle() in the order in which the exercises enter
    // the record.
    Koennensstand frueher;
    {
        // The block ends this store before the window makes its first check.
        TLernstandSpeicher speicher(FDatei);
        QVERIFY(speicher.SetzeGezielt(QStringLiteral("Mia"), true));
        Uebungseintrag e = NeuerEintrag();
        e.Lernender = QStringLiteral("Mia");
        e.RechnungCent = 437;
        e.ZahlungCent = 500;
        // 500 - 437 = 63 ct are due and 60 ct laid, so the earlier exercise is 3 ct short.
        e.Gelegt = WenigsteStuecke(60);
        // Comes after the amounts and pieces are filled in, since the verdict depends on them.
        Beurteile(e);
        QCOMPARE(speicher.Speichere(e), Speicherergebnis::Gespeichert);
        Zaehle(frueher, 437, 500, WenigsteStuecke(60));
    }
    // The file already says true, but the window has not taken it over before its first check.
    QVERIFY(!t->Haupt->Sitzungsstand().Gezielt());
    legen({7, 6, 4}); // right: 3,20 €
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    QTRY_VERIFY_WITH_TIMEOUT(t->Haupt->Sitzungsstand().Gezielt(), 60000);
    // Added once; if the window counted its own exercise on top of a record that already holds it,
    // the two estimates would differ.
    Zaehle(frueher, 1680, 2000, WenigsteStuecke(320));
    QTRY_COMPARE_WITH_TIMEOUT(t->Haupt->Sitzungsstand().Koennen(), frueher, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(2), 60000);
    TLernstandSpeicher leser(FDatei);
    QCOMPARE(leser.LiesLernziel(QStringLiteral("Mia"))->Koennen, frueher);
}

// The exercise laid again after "So geht's" is stored marked as a repeat, and the
// record's estimate does not count it.
void LernstandTest::wiederholungNachSoGehtsIstMarkiert() {
    legen({6, 6, 5, 5}); // 20 ct short
    Dialogbeantworter dialoge;
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(1));
    TSoGehts* so = t->Haupt->SoGehts;
    // The button is there to be clicked once the wrong answer has been dealt with.
    QVERIFY(so->Knopf()->isVisible());
    so->Knopf()->click();
    t->ZahlungAuslegen();
    // The spy is connected before Ueberspringen(), or it would miss the signal.
    QSignalSpy beendet(so, &TSoGehts::Beendet);
    QVERIFY(so->Laeuft());
    so->Ueberspringen();
    QCOMPARE(beendet.count(), 1);
    legen({7, 6, 4});
    t->Haupt->PruefenBtn->click();
    QVERIFY(dialoge.Abwarten(2));
    QTRY_COMPARE_WITH_TIMEOUT(gespeichert().size(), size_t(2), 60000);
    const std::vector<Uebungseintrag> alle = gespeichert();
    QVERIFY(!alle[0].Wiederholung);
    QVERIFY(alle[1].Wiederholung);
    // The bill of the first exercise again, although a wrong answer otherwise moves on to the next
    // one.
    QCOMPARE(alle[1].RechnungCent, 1680);
    QCOMPARE(alle[1].Ergebnis, Urteil::Richtig);
    TLernstandSpeicher leser(FDatei);
    // Two entries in the file, but one exercise in the estimate.
    QCOMPARE(leser.LiesLernziel(QStringLiteral("Mia"))->Koennen.Uebungen, 1);
}

QTEST_MAIN(LernstandTest)
#include "lernstand_test.moc"
