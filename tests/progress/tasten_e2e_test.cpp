// The progress window by keys alone, real X key presses under a window
// manager: a span and a learner chosen with their mnemonics and the arrow
// keys, Tab through the list to the export buttons, a CSV saved through the
// file dialog typed into, the print dialog opened and left with Escape, the
// delete confirmation answered with Nein three ways (Enter on its default
// button, Alt+N, Escape), and Escape closing the window.
#include "../e2e/xeingabe.h"
#include "fehlerliste.h"
#include "kennzahlkachel.h"
#include "lernstandabfrage.h"
#include "lernstandfenster.h"
#include "lernstandfixture.h"

#include "wassitzt.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

class TastenE2eTest : public QObject {
    Q_OBJECT

private slots:
    void nurMitTasten();

private:
    static void tasten(const QStringList& namen) {
        XEingabe::Und(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
            namen);
    }
    static bool fokusAuf(const QWidget* w) {
        return XEingabe::WarteBis([w] { return QApplication::focusWidget() == w; });
    }
};

void TastenE2eTest::nurMitTasten() {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("lernstand.sqlite"));
    QVERIFY(Lernstandfixture::Schreibe(datei, QDate(2024, 6, 10)));
    const auto lernende = [&] {
        TLernstandAbfrage abfrage(datei);
        return abfrage.Lernende().value_or(QStringList());
    };

    TLernstandFenster f(datei, QStringLiteral("Anna"), QDate(2024, 6, 12));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f, 60000));
    QVERIFY(XEingabe::WarteBis([&] { return f.isActiveWindow(); }));
    QVERIFY(fokusAuf(f.LernendeWahl));

    // The span by its mnemonic and one step down: this month.
    tasten({QStringLiteral("alt+z")});
    QVERIFY(fokusAuf(f.ZeitraumWahl));
    tasten({QStringLiteral("Down")});
    QVERIFY(XEingabe::WarteBis([&] { return f.ZeitraumWahl->currentText() == "Dieser Monat"; }));
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("7"));

    // The learner likewise: Ben.
    tasten({QStringLiteral("alt+l"), QStringLiteral("Down")});
    QVERIFY(XEingabe::WarteBis([&] { return f.LernendeWahl->currentText() == "Ben"; }));
    QCOMPARE(f.Kacheln[0]->Wert(), QStringLiteral("1"));
    QCOMPARE(f.Fehlerliste->model()->rowCount(), 1);

    // "Was schon sitzt" by its mnemonic, aimed drawing turned on by its own, kept in the
    // record; then back to the figures.
    tasten({QStringLiteral("alt+w")});
    QVERIFY(XEingabe::WarteBis(
        [&] { return f.Reiter->currentWidget() == static_cast<QWidget*>(f.WasSitzt); }));
    QSignalSpy gespeichertSpy(&f, &TLernstandFenster::GezieltGespeichert);
    tasten({QStringLiteral("alt+g")});
    QVERIFY(XEingabe::WarteBis([&] { return !gespeichertSpy.isEmpty(); }));
    QCOMPARE(gespeichertSpy.front().front().toBool(), true);
    QVERIFY(f.WasSitzt->GezieltWahl->isChecked());
    {
        TLernstandAbfrage abfrage(datei);
        QCOMPARE(abfrage.LiesLernziel(QStringLiteral("Ben"))->Gezielt, std::optional<bool>(true));
    }
    tasten({QStringLiteral("alt+b")});
    QVERIFY(XEingabe::WarteBis(
        [&] { return f.Reiter->currentWidget() == static_cast<QWidget*>(f.Seiten); }));
    tasten({QStringLiteral("alt+l")});
    QVERIFY(fokusAuf(f.LernendeWahl));

    // Tab: the span, the page's tabs, the list of wrong exercises, the first export button.
    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.ZeitraumWahl));
    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.Reiter->tabBar()));
    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.Fehlerliste));
    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.CsvKnopf));

    // Enter on "Als CSV speichern…", a file name typed into the dialog, Enter.
    const QString csv = ordner.filePath(QStringLiteral("ben.csv"));
    tasten({QStringLiteral("Return")});
    // Keys go to the dialog only once the window manager has made it the active window.
    QVERIFY(XEingabe::WarteBis([] {
        const auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return d && d->isActiveWindow();
    }));
    tasten({QStringLiteral("ctrl+a")});
    XEingabe::Und({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), csv});
    tasten({QStringLiteral("Return")});
    QVERIFY(XEingabe::WarteBis([&] { return QFile::exists(csv); }));
    QVERIFY(XEingabe::WarteBis([] { return QApplication::activeModalWidget() == nullptr; }));
    QFile gespeichert(csv);
    QVERIFY(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray text = gespeichert.readAll();
    QVERIFY(text.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(text.count(";Ben;"), 1);

    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.PdfKnopf));
    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.DruckenKnopf));
    // The print dialog opens by its mnemonic and Escape leaves it, printing nothing.
    tasten({QStringLiteral("alt+d")});
    QVERIFY(XEingabe::WarteBis([] {
        const QWidget* d = QApplication::activeModalWidget();
        return d && d->windowTitle() == QStringLiteral("Lernstand drucken") && d->isActiveWindow();
    }));
    tasten({QStringLiteral("Escape")});
    QVERIFY(XEingabe::WarteBis([] { return QApplication::activeModalWidget() == nullptr; }));
    QVERIFY(f.isVisible());

    tasten({QStringLiteral("Tab")});
    QVERIFY(fokusAuf(f.LoeschenKnopf));

    // Deleting asks first; Nein is the default button, so Enter keeps everything.
    const auto frage = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    const auto antworte = [&](const QString& taste) {
        QVERIFY(XEingabe::WarteBis([&] { return frage() && frage()->isActiveWindow(); }));
        QCOMPARE(frage()->text(), QStringLiteral("Wirklich den ganzen Lernstand von Ben löschen?"));
        auto* fokus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(fokus && fokus->window() == frage());
        QCOMPARE(fokus->text(), QStringLiteral("&Nein"));
        tasten({taste});
        QVERIFY(XEingabe::WarteBis([&] { return frage() == nullptr; }));
        QCOMPARE(lernende(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
    };
    tasten({QStringLiteral("Return")});
    antworte(QStringLiteral("Return"));
    tasten({QStringLiteral("alt+s")});
    antworte(QStringLiteral("alt+n"));
    tasten({QStringLiteral("alt+s")});
    antworte(QStringLiteral("Escape"));
    QCOMPARE(f.LernendeWahl->currentText(), QStringLiteral("Ben"));

    // Escape closes the window itself.
    tasten({QStringLiteral("Escape")});
    QVERIFY(XEingabe::WarteBis([&] { return !f.isVisible(); }));
}

int main(int argc, char* argv[]) {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tamblo"));
    TastenE2eTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tasten_e2e_test.moc"
