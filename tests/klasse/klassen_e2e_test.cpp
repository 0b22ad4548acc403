// The room's windows under real X input (xdotool) at 200 %: a child chooses
// class and name in "Wer übt?" with the mouse alone, by clicks and by a
// double click; the teacher opens a learner's page from the class table by a
// double click and by Enter, closes it by Escape, and saves the class as CSV
// through the file dialog by keys.
#include "../e2e/xeingabe.h"
#include "klassenfenster.h"
#include "klassenspeicher.h"
#include "klassenwahl.h"
#include "lernstandfenster.h"
#include "pruefserver.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Lea is in 4b alone and Mila in 4a alone, so finding either name in the chooser also shows which
// class its list stands on.
const std::vector<Klassenmitglied> Liste = {
    {"4a", "Ben"}, {"4a", "Mia"}, {"4a", "Mila"}, {"4b", "Emil"}, {"4b", "Lea"}, {"4b", "Zoë"},
};

// The row of the name in the chooser's list; invalid while it is not shown.
QModelIndex eintrag(const QListView* namen, const QString& name) {
    // The search starts at row 0, stops at the first hit and compares whole texts, so a name that
    // merely begins alike does not count.
    const QModelIndexList treffer = namen->model()->match(
        namen->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    return treffer.isEmpty() ? QModelIndex() : treffer.front();
}

// The one learner's page open, or nullptr.
TLernstandFenster* offeneSeite() {
    // Qt also lists windows that are hidden or closed but not yet deleted, hence the check for
    // visibility beside the cast.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<TLernstandFenster*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

} // namespace

// Each slot builds its own window and waits until it is active before it sends input. The input
// travels through the X server and takes effect only while the event loop runs, so the tests wait
// for a visible result before they go on to the next step.
class KlassenE2eTest : public QObject {
    Q_OBJECT

private slots:
    void namenMitDerMausWaehlen() {
        TKlassenwahl w({QStringLiteral("4a"), QStringLiteral("4b")});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 60000));
        auto* klasse = w.findChild<QComboBox*>(QStringLiteral("Klasse"));
        auto* namen = w.findChild<QListView*>(QStringLiteral("Namen"));

        // The class from the combo's list, opened and chosen by clicks.
        XEingabe::Und(XEingabe::KlickMitte(klasse));
        QVERIFY(XEingabe::WarteBis([&] { return klasse->view()->isVisible(); }));
        // A visible view has been told to show, but need not be on the screen yet; the pause gives
        // the popup time to stand where the click will go.
        XEingabe::Warte(200);
        QAbstractItemView* liste = klasse->view();
        // visualRect counts in coordinates of the viewport, so the click is aimed at the viewport
        // and not at the view around it. Row 1 is 4b, the second class given to the constructor.
        XEingabe::Und(XEingabe::Klick(liste->viewport(),
                                      liste->visualRect(liste->model()->index(1, 0)).center()));
        QVERIFY(XEingabe::WarteBis([&] { return klasse->currentText() == QStringLiteral("4b"); }));
        // The names change with the class. Without this wait the next click could be worked out
        // from an invalid index, which has no place in the list.
        QVERIFY(
            XEingabe::WarteBis([&] { return eintrag(namen, QStringLiteral("Lea")).isValid(); }));

        XEingabe::Und(XEingabe::Klick(
            namen->viewport(), namen->visualRect(eintrag(namen, QStringLiteral("Lea"))).center()));
        QVERIFY(XEingabe::WarteBis(
            [&] { return namen->currentIndex().data().toString() == QStringLiteral("Lea"); }));
        XEingabe::Und(XEingabe::KlickMitte(w.findChild<QPushButton*>(QStringLiteral("Ueben"))));
        // The dialog is shown without exec(), so its disappearance is the sign that it has ended;
        // its result is read only after that.
        QVERIFY(XEingabe::WarteBis([&] { return !w.isVisible(); }));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Klasse(), QStringLiteral("4b"));
        QCOMPARE(w.Name(), QStringLiteral("Lea"));
    }

    void nameMitDoppelklick() {
        TKlassenwahl w({QStringLiteral("4a"), QStringLiteral("4b")});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w, 60000));
        auto* namen = w.findChild<QListView*>(QStringLiteral("Namen"));
        // Both inserts go before the last argument, where xdotool expects its options: a list
        // ending in "click", "1" would end in "click", "--repeat", "2", "1". One command then
        // sends both clicks, close enough together to count as a double click.
        QStringList klick = XEingabe::Klick(
            namen->viewport(), namen->visualRect(eintrag(namen, QStringLiteral("Mila"))).center());
        klick.insert(klick.size() - 1, QStringLiteral("--repeat"));
        klick.insert(klick.size() - 1, QStringLiteral("2"));
        XEingabe::Und(klick);
        QVERIFY(XEingabe::WarteBis([&] { return !w.isVisible(); }));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // No class was picked here: the chooser starts on the first one, 4a, and takes it along
        // with the name.
        QCOMPARE(w.Klasse(), QStringLiteral("4a"));
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
    }

    void klassenansichtMitMausUndTasten() {
        // Declared first, the server is destroyed last, after the connections and the window that
        // use it.
        TPruefServer server;
        QVERIFY2(server.Bereit(), qPrintable(server.Fehler()));
        TPgVerbindung lehrerin(server.Als("lehrerin"));
        QVERIFY(lehrerin.Verbinde());
        QVERIFY(lehrerin.Fuehre("SELECT tamblo.klasse_anlegen('4a')").Gut);
        // The select pairs every class with both names; with 4a the only class, that makes two
        // learners.
        QVERIFY(lehrerin
                    .Fuehre("INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, n"
                            " FROM tamblo.klassen, unnest(ARRAY['Ben', 'Mia']) n")
                    .Gut);
        TPgVerbindung verwaltung(server.Als("verwaltung"));
        QVERIFY(verwaltung.Verbinde());
        QVERIFY(verwaltung
                    .Fuehre("INSERT INTO tamblo.raeume (raum, klasse_id) SELECT 'raum', id FROM"
                            " tamblo.klassen")
                    .Gut);
        std::vector<Ausgangseintrag> stapel;
        // One exercise for Ben and two for Mia, numbered 0, 1 and 2 by the size of the batch
        // before each is added.
        for (const char* name : {"Ben", "Mia", "Mia"}) {
            Uebungseintrag e = NeuerEintrag();
            e.Lernender = QString::fromUtf8(name);
            // 500 paid on 480 leaves 20 cents of change, just what the two coins make. The amounts
            // and coins must be set before Beurteile judges the entry.
            e.RechnungCent = 480;
            e.ZahlungCent = 500;
            e.Gelegt[2] = 2; // two 10-cent coins
            Beurteile(e);
            stapel.push_back({qint64(stapel.size()), QStringLiteral("4a"), e});
        }
        TPgVerbindung raum(server.Als("raum"));
        QCOMPARE(SendeUebungen(raum, stapel, QStringLiteral("pc")).Ergebnis,
                 Sendeergebnis::Gesendet);

        QTemporaryDir zuhause;
        // Set before the window exists, so that the file dialog's home folder is the temporary one
        // and not that of whoever runs the test.
        qputenv("HOME", zuhause.path().toLocal8Bit());
        TKlassenfenster f(server.Als("lehrerin"), QDate::currentDate());
        f.show();
        f.Neu();
        QVERIFY(QTest::qWaitForWindowActive(&f, 60000));
        // Neu() only starts the questions to the server; the table may be read once none is open.
        QVERIFY(XEingabe::WarteBis([&] { return !f.Fragt(); }));
        auto* tabelle = f.findChild<QTableView*>(QStringLiteral("Klassentabelle"));
        QCOMPARE(f.Tabelle()->item(1, 1)->text(), QStringLiteral("Mia"));

        // A double click on Mia's line opens her page; Escape closes it.
        QStringList klick = XEingabe::Klick(
            tabelle->viewport(), tabelle->visualRect(tabelle->model()->index(1, 1)).center());
        klick.insert(klick.size() - 1, QStringLiteral("--repeat"));
        klick.insert(klick.size() - 1, QStringLiteral("2"));
        XEingabe::Und(klick);
        QVERIFY(XEingabe::WarteBis([] { return offeneSeite(); }));
        // The pointer turns null when the page is destroyed, so the waits on !seite below prove
        // that Escape deleted the page and did not just hide it.
        QPointer<TLernstandFenster> seite = offeneSeite();
        QCOMPARE(seite->windowTitle(), QStringLiteral("Lernstand von Mia, Klasse 4a – Tamblo"));
        // Keys go to the active window; sent too early, Escape would reach the class window
        // instead.
        QVERIFY(XEingabe::WarteBis([&] { return seite->isActiveWindow(); }));
        QVERIFY(XEingabe::WarteBis([&] { return seite->Bericht().has_value(); }));
        XEingabe::Und({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY(XEingabe::WarteBis([&] { return !seite; }));

        // By keys: Up to Ben's line, Enter opens his page.
        QVERIFY(XEingabe::WarteBis([&] { return f.isActiveWindow(); }));
        // The double click left Mia's row 1 current, so one Up leads to row 0, Ben.
        XEingabe::Und({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY(XEingabe::WarteBis([] { return offeneSeite(); }));
        seite = offeneSeite();
        QCOMPARE(seite->LernendeWahl->currentText(), QStringLiteral("Ben"));
        QVERIFY(XEingabe::WarteBis([&] { return seite->isActiveWindow(); }));
        XEingabe::Und({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY(XEingabe::WarteBis([&] { return !seite; }));

        // Alt+C asks where to save the class; Enter takes the name offered, in the home folder.
        QVERIFY(XEingabe::WarteBis([&] { return f.isActiveWindow(); }));
        XEingabe::Und({QStringLiteral("key"), QStringLiteral("alt+c")});
        QVERIFY(XEingabe::WarteBis(
            [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
        // The dialog may be modal before it has the keyboard; the pause keeps Return from being
        // lost or going elsewhere.
        XEingabe::Warte(300);
        XEingabe::Und({QStringLiteral("key"), QStringLiteral("Return")});
        const QString csv = zuhause.filePath(
            QStringLiteral("Klasse 4a %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(XEingabe::WarteBis([&] { return QFileInfo::exists(csv); }));
        QFile datei(csv);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = datei.readAll().split('\n');
        QCOMPARE(zeilen.size(), 5); // the header, three exercises, nothing after the last line
        QCOMPARE(zeilen[1].count(";Ben;"), 1);
        QCOMPARE(zeilen[3].count(";Mia;"), 1);
    }
};

QTEST_MAIN(KlassenE2eTest)
#include "klassen_e2e_test.moc"
