// The chooser "Wer übt?" as a child uses it: typing keeps the names that begin so, Up and
// Down walk through them, Enter or a double click chooses and shows the name large, Escape ends;
// the class is switched by keys; a list arriving from the server keeps the name chosen from the
// copy.
#include "klassenwahl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The entries stand by class and then by name, the order the tests expect to see, and go to the
// chooser as they are. A chooser made for 4a alone also gets the two names of 4b. "O'Brien; --"
// carries a quote, a semicolon and dashes, so that such a name has to come through filter and
// display unchanged.
const std::vector<Klassenmitglied> Liste = {
    {"4a", "Ben"},         {"4a", "Jörg"}, {"4a", "Mia"},  {"4a", "Mila"},
    {"4a", "O'Brien; --"}, {"4a", "Zoë"},  {"4b", "Emil"}, {"4b", "Lea"},
};

// Reads the rows from the view's own model, so a name counts as gone only if the filter takes it
// out of that model; a row merely hidden in the view would still be listed. The view is found by
// its object name "Namen".
QStringList sichtbareNamen(const TKlassenwahl& w) {
    const auto* namen = w.findChild<QListView*>(QStringLiteral("Namen"));
    QStringList alle;
    for (int i = 0; i < namen->model()->rowCount(); ++i)
        alle << namen->model()->index(i, 0).data().toString();
    return alle;
}

// Types the text key by key, umlauts too (keyClicks takes ASCII only).
void tippe(QWidget* ziel, const QString& text) {
    // The line edit inserts the text an event carries, so the key code can stay unknown and
    // capitals need no Shift. One event goes out per QChar, which fits letters such as "ö" that
    // are a single one.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Enter on the chosen name shown large: on at once instead of after the moment.
void weiter(TKlassenwahl& w) {
    // A failed check in here returns from this helper only; the calling test goes on, which is why
    // the callers compare result() again afterwards.
    QVERIFY(w.ZeigtGewaehlten());
    QCOMPARE(w.result(), 0);
    // The key goes to whatever holds the focus, which is the large name at this point, no longer
    // the search field.
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data runs first and fills the table
// for the slot of the same name, which then runs once per row.
class KlassenwahlTest : public QObject {
    Q_OBJECT
private slots:
    void tippenFiltert_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QString>("gewaehlt");
        // With nothing typed all six names of 4a stay and the first is already marked, so Enter or
        // the button would choose Ben.
        QTest::newRow("nichts") << ""
                                << QStringList{"Ben", "Jörg", "Mia", "Mila", "O'Brien; --", "Zoë"}
                                << "Ben";
        QTest::newRow("klein") << "mi" << QStringList{"Mia", "Mila"} << "Mia";
        QTest::newRow("gross") << "MIL" << QStringList{"Mila"} << "Mila";
        QTest::newRow("Umlaut") << "jö" << QStringList{"Jörg"} << "Jörg";
        QTest::newRow("ohne Umlaut") << "zoe" << QStringList{"Zoë"} << "Zoë";
        // "rg" occurs in "Jörg" but does not begin it, so no row is left and no name is chosen.
        QTest::newRow("mitten im Namen") << "rg" << QStringList{} << "";
        QTest::newRow("Apostroph") << "o'b" << QStringList{"O'Brien; --"} << "O'Brien; --";
        QTest::newRow("niemand") << "xyz" << QStringList{} << "";
    }
    void tippenFiltert() {
        QFETCH(QString, getippt);
        QFETCH(QStringList, sichtbar);
        QFETCH(QString, gewaehlt);
        TKlassenwahl w({"4a", "4b"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        // The keys below are sent straight to the field, so this check alone shows that a child
        // can type at once without clicking into it.
        QVERIFY(suche->hasFocus());
        tippe(suche, getippt);
        QCOMPARE(sichtbareNamen(w), sichtbar);
        QCOMPARE(w.Name(), gewaehlt);
        // An empty name and a disabled button belong together: "xyz" leaves nothing to start.
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Ueben"))->isEnabled(),
                 !gewaehlt.isEmpty());
    }

    // Enter starts exactly the name the typed letters point to, after showing it large; a
    // start that fits no name starts nothing and says so, also to a screen reader.
    void enterStartetDenMarkiertenNamen_data() {
        QTest::addColumn<QStringList>("klasse");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gestartet");
        // "Emil" comes first and contains "mi", so a search inside the names would start Emil for
        // "Mi" where Mia is meant. "mil" then passes over Mia and stops at Mila, ahead of Milan.
        const QStringList mitEmil{"Emil", "Mia", "Mila", "Milan"};
        QTest::newRow("Mi, nicht Emil") << mitEmil << "Mi"
                                        << "Mia";
        QTest::newRow("mi klein") << mitEmil << "mi"
                                  << "Mia";
        QTest::newRow("MI gross") << mitEmil << "MI"
                                  << "Mia";
        QTest::newRow("mil") << mitEmil << "mil"
                             << "Mila";
        QTest::newRow("milan") << mitEmil << "milan"
                               << "Milan";
        // Without regard to accents both names begin with "em"; Emil has to win although the row
        // gives him second.
        QTest::newRow("em ohne Akzent") << QStringList{"Émile", "Emil"} << "em"
                                        << "Emil";
        QTest::newRow("ém mit Akzent") << QStringList{"Mia", "Émile"} << "ém"
                                       << "Émile";
        QTest::newRow("E findet É") << QStringList{"Émile", "Mia"} << "E"
                                    << "Émile";
        // "Mi" is shorter than the typed text and drops out; "mia" and "Mia" both fit when case is
        // ignored, and the small one is the one expected.
        QTest::newRow("mia klein in der Liste") << QStringList{"Mi", "mia", "Mia"} << "MIA"
                                                << "mia";
        QTest::newRow("Apostroph") << QStringList{"Nadia", "N'Golo"} << "n'"
                                   << "N'Golo";
        // The typographic apostrophe U+2019, as some keyboards give it, has to find the plain one
        // in the list.
        QTest::newRow("anderer Apostroph") << QStringList{"Nadia", "N'Golo"} << "n\u2019g"
                                           << "N'Golo";
        // An empty last column means that Enter must start nobody.
        QTest::newRow("keiner") << mitEmil << "Mx"
                                << "";
        QTest::newRow("nur mitten drin") << mitEmil << "il"
                                         << "";
    }
    void enterStartetDenMarkiertenNamen() {
        QFETCH(QStringList, klasse);
        QFETCH(QString, getippt);
        QFETCH(QString, gestartet);
        std::vector<Klassenmitglied> liste;
        for (const QString& name : klasse)
            liste.push_back({"4a", name});
        // The rows give their names in no fixed order, so the list is sorted before the chooser
        // gets it; which of several fitting names comes first depends on this.
        SortiereKlassenliste(liste);
        TKlassenwahl w({"4a"});
        // A minute is far longer than the checks take, so the large name cannot go on by itself
        // and only the second Return below can accept.
        w.SetzeZeigedauer(60000);
        w.ZeigeListe(liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        tippe(suche, getippt);
        // What a screen reader is told while the focus stays in the field.
        const QString beschreibung = suche->accessibleDescription();
        // The description had to be read before this key, because Enter on a fitting name moves
        // the focus from the field to the large name.
        QTest::keyClick(suche, Qt::Key_Return);
        if (gestartet.isEmpty()) {
            QVERIFY(!w.ZeigtGewaehlten());
            QVERIFY(w.isVisible());
            // 0 is also the value of QDialog::Rejected, so only together with the visible window
            // does it mean that the dialog is still open.
            QCOMPARE(w.result(), 0);
            // The sentence quotes the letters as typed, for "Mx" „Mx“, and must be the same in the
            // label, in the field's description and in what was spoken.
            const QString kein = QStringLiteral("Kein Name beginnt mit „%1“.").arg(getippt);
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Stand"))->text(), kein);
            QCOMPARE(beschreibung, kein);
            QCOMPARE(w.Gesagt(), kein);
            return;
        }
        QCOMPARE(beschreibung, gestartet);
        QVERIFY(w.ZeigtGewaehlten());
        auto* gross = w.findChild<QLabel*>(QStringLiteral("GewaehlterName"));
        QVERIFY(gross->isVisible());
        QCOMPARE(gross->text(), gestartet);
        QVERIFY(gross->hasFocus());
        QVERIFY2(w.Gesagt().startsWith(gestartet + QStringLiteral(". Gleich geht es los.")),
                 qPrintable(w.Gesagt()));
        // The first Return only shows the name; the dialog is not accepted until the second one.
        QCOMPARE(w.result(), 0);
        QTest::keyClick(gross, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Name(), gestartet);
    }

    // The name shown large goes on by itself after a moment; Escape goes back to the list,
    // where another name can be chosen.
    void grosserNameGehtWeiterOderZurueck() {
        TKlassenwahl w({"4a"});
        w.SetzeZeigedauer(60000);
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QTest::keyClicks(suche, QStringLiteral("mi"));
        QTest::keyClick(suche, Qt::Key_Return);
        QVERIFY(w.ZeigtGewaehlten());
        QCOMPARE(w.Name(), QStringLiteral("Mia"));
        // While the name is large, Escape leaves only that view; on the list itself it closes the
        // dialog, as uebenPerMausUndBeendenPerEscape checks.
        QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.ZeigtGewaehlten());
        QVERIFY(w.isVisible());
        QVERIFY(suche->hasFocus());
        // This also shows that the earlier "mi" does not remain in front of the new letters:
        // "mimil" would fit no name, and Name() would not be Mila.
        QTest::keyClicks(suche, QStringLiteral("mil"));
        QCOMPARE(w.Name(), QStringLiteral("Mila"));

        // The spy has to exist before the name goes on by itself, and the short time has to be set
        // before Return. wait() then runs the event loop until accepted arrives, without a further
        // key.
        QSignalSpy fertig(&w, &QDialog::accepted);
        w.SetzeZeigedauer(50);
        QTest::keyClick(suche, Qt::Key_Return);
        QVERIFY(w.ZeigtGewaehlten());
        QVERIFY(fertig.wait());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Klasse(), QStringLiteral("4a"));
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
    }

    void tastenWaehlen() {
        TKlassenwahl w({"4a", "4b"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QTest::keyClicks(suche, QStringLiteral("mi"));
        // "mi" leaves Mia and Mila with Mia marked, so the first Down reaches Mila. The arrows go
        // to the search field, so they must work while the focus stays there.
        QTest::keyClick(suche, Qt::Key_Down);
        QTest::keyClick(suche, Qt::Key_Down); // stays on the last
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
        QTest::keyClick(suche, Qt::Key_Up);
        QCOMPARE(w.Name(), QStringLiteral("Mia"));
        QTest::keyClick(suche, Qt::Key_Return);
        weiter(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Klasse(), QStringLiteral("4a"));
        QCOMPARE(w.Name(), QStringLiteral("Mia"));
    }

    void klasseWechselnUndMausDoppelklick() {
        TKlassenwahl w({"4a", "4b"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* klasse = w.findChild<QComboBox*>(QStringLiteral("Klasse"));
        klasse->setFocus();
        // On a closed combo box Down takes the next entry, here from 4a to 4b.
        QTest::keyClick(klasse, Qt::Key_Down);
        QCOMPARE(w.Klasse(), QStringLiteral("4b"));
        QCOMPARE(sichtbareNamen(w), (QStringList{"Emil", "Lea"}));
        auto* namen = w.findChild<QListView*>(QStringLiteral("Namen"));
        // The rectangle is taken after the change of class, when row 1 is Lea. It is in viewport
        // coordinates, so the clicks go to the viewport too.
        const QRect lea = namen->visualRect(namen->model()->index(1, 0));
        QTest::mouseClick(namen->viewport(), Qt::LeftButton, {}, lea.center());
        QCOMPARE(w.Name(), QStringLiteral("Lea"));
        // A single click only marks the name; the double click chooses it.
        QVERIFY(w.isVisible());
        QTest::mouseDClick(namen->viewport(), Qt::LeftButton, {}, lea.center());
        weiter(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Name(), QStringLiteral("Lea"));
    }

    void uebenPerMausUndBeendenPerEscape() {
        TKlassenwahl w({"4a"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        // Nothing was typed or marked before, so the button takes the first name, Ben.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Ueben")), Qt::LeftButton);
        weiter(w);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Name(), QStringLiteral("Ben"));

        TKlassenwahl zweite({"4a"});
        zweite.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        zweite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zweite, 60000));
        QTest::keyClick(&zweite, Qt::Key_Escape);
        // Rejected equals the result a new dialog starts with, so the check that the window is
        // gone is what proves the Escape.
        QCOMPARE(zweite.result(), int(QDialog::Rejected));
        QVERIFY(!zweite.isVisible());
    }

    // The copy shows first; the server's list replaces it without moving the
    // child's choice, and a server away says so beside the copy.
    void listeVomServerBehaeltDieWahl() {
        TKlassenwahl w({"4a"});
        w.ZeigeListe({{"4a", "Mia"}, {"4a", "Mila"}}, TKlassenwahl::Quelle::Kopie);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 60000));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QTest::keyClick(suche, Qt::Key_Down);
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
        // Ada moves Mila from row 1 to row 2. A choice kept by row would now be Mia, so it has to
        // be kept by name.
        w.ZeigeListe({{"4a", "Ada"}, {"4a", "Mia"}, {"4a", "Mila"}}, TKlassenwahl::Quelle::Server);
        QCOMPARE(sichtbareNamen(w), (QStringList{"Ada", "Mia", "Mila"}));
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
        w.ServerWeg();
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Stand"))
                    ->text()
                    .contains(QStringLiteral("sobald er wieder da ist")));
    }

    void furVorleserBenannt() {
        TKlassenwahl w({"4a"});
        // No list is set and the window is never shown, so the accessible names must be there from
        // construction on.
        for (const char* name : {"Klasse", "NameSuchen", "Namen"}) {
            auto* feld = w.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY(feld);
            QVERIFY2(!feld->accessibleName().isEmpty(), name);
        }
        QCOMPARE(w.windowTitle(), QStringLiteral("Tamblo – Wer übt?"));
    }
};

// Creates the application object the widgets need and runs the slots. The moc include follows
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(KlassenwahlTest)
#include "klassenwahl_test.moc"
