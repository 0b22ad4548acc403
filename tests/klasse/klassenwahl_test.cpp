// The chooser "Wer übt?" as a child uses it: typing filters the names, Up and
// Down walk through them, Enter or a double click chooses, Escape ends; the
// class is switched by keys; a list arriving from the server keeps the name
// chosen from the copy.
#include "klassenwahl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const std::vector<Klassenmitglied> Liste = {
    {"4a", "Ben"},         {"4a", "Jörg"}, {"4a", "Mia"},  {"4a", "Mila"},
    {"4a", "O'Brien; --"}, {"4a", "Zoë"},  {"4b", "Emil"}, {"4b", "Lea"},
};

QStringList sichtbareNamen(const TKlassenwahl& w) {
    const auto* namen = w.findChild<QListWidget*>(QStringLiteral("Namen"));
    QStringList alle;
    for (int i = 0; i < namen->count(); ++i)
        alle << namen->item(i)->text();
    return alle;
}

// Types the text key by key, umlauts too (keyClicks takes ASCII only).
void tippe(QWidget* ziel, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class KlassenwahlTest : public QObject {
    Q_OBJECT
private slots:
    void tippenFiltert_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("nichts") << ""
                                << QStringList{"Ben", "Jörg", "Mia", "Mila", "O'Brien; --", "Zoë"}
                                << "Ben";
        QTest::newRow("klein") << "mi" << QStringList{"Mia", "Mila"} << "Mia";
        QTest::newRow("gross") << "MIL" << QStringList{"Mila"} << "Mila";
        QTest::newRow("Umlaut") << "ö" << QStringList{"Jörg"} << "Jörg";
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
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QVERIFY(suche->hasFocus());
        tippe(suche, getippt);
        QCOMPARE(sichtbareNamen(w), sichtbar);
        QCOMPARE(w.Name(), gewaehlt);
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Ueben"))->isEnabled(),
                 !gewaehlt.isEmpty());
    }

    void tastenWaehlen() {
        TKlassenwahl w({"4a", "4b"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QTest::keyClicks(suche, QStringLiteral("mi"));
        QTest::keyClick(suche, Qt::Key_Down);
        QTest::keyClick(suche, Qt::Key_Down); // stays on the last
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
        QTest::keyClick(suche, Qt::Key_Up);
        QCOMPARE(w.Name(), QStringLiteral("Mia"));
        QTest::keyClick(suche, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Klasse(), QStringLiteral("4a"));
        QCOMPARE(w.Name(), QStringLiteral("Mia"));
    }

    void klasseWechselnUndMausDoppelklick() {
        TKlassenwahl w({"4a", "4b"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* klasse = w.findChild<QComboBox*>(QStringLiteral("Klasse"));
        klasse->setFocus();
        QTest::keyClick(klasse, Qt::Key_Down);
        QCOMPARE(w.Klasse(), QStringLiteral("4b"));
        QCOMPARE(sichtbareNamen(w), (QStringList{"Emil", "Lea"}));
        auto* namen = w.findChild<QListWidget*>(QStringLiteral("Namen"));
        const QRect lea = namen->visualItemRect(namen->item(1));
        QTest::mouseClick(namen->viewport(), Qt::LeftButton, {}, lea.center());
        QCOMPARE(w.Name(), QStringLiteral("Lea"));
        QVERIFY(w.isVisible());
        QTest::mouseDClick(namen->viewport(), Qt::LeftButton, {}, lea.center());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Name(), QStringLiteral("Lea"));
    }

    void uebenPerMausUndBeendenPerEscape() {
        TKlassenwahl w({"4a"});
        w.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Ueben")), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.Name(), QStringLiteral("Ben"));

        TKlassenwahl zweite({"4a"});
        zweite.ZeigeListe(Liste, TKlassenwahl::Quelle::Server);
        zweite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zweite));
        QTest::keyClick(&zweite, Qt::Key_Escape);
        QCOMPARE(zweite.result(), int(QDialog::Rejected));
        QVERIFY(!zweite.isVisible());
    }

    // The copy shows first; the server's list replaces it without moving the
    // child's choice, and a server away says so beside the copy.
    void listeVomServerBehaeltDieWahl() {
        TKlassenwahl w({"4a"});
        w.ZeigeListe({{"4a", "Mia"}, {"4a", "Mila"}}, TKlassenwahl::Quelle::Kopie);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* suche = w.findChild<QLineEdit*>(QStringLiteral("NameSuchen"));
        QTest::keyClick(suche, Qt::Key_Down);
        QCOMPARE(w.Name(), QStringLiteral("Mila"));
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
        for (const char* name : {"Klasse", "NameSuchen", "Namen"}) {
            auto* feld = w.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY(feld);
            QVERIFY2(!feld->accessibleName().isEmpty(), name);
        }
        QCOMPARE(w.windowTitle(), QStringLiteral("Tamblo – Wer übt?"));
    }
};

QTEST_MAIN(KlassenwahlTest)
#include "klassenwahl_test.moc"
