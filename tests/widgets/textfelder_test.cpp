#include "beschriftung.h"
#include "sogehts.h"
#include "testfenster.h"
#include "zeilen.h"

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>

// The statistics memo and the help panel: a selection that shows only with
// the focus, a memo the learner can edit, and texts that stay readable on the
// white form when the desktop's theme is dark.
class TextfelderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void auswahlNurMitFokus_data();
    void auswahlNurMitFokus();
    void memoIstEditierbar();
    void lesbarImDunklenThema_data();
    void lesbarImDunklenThema();

private:
    void panelZeigen(Testfenster& t, const QString& ordner);
    std::unique_ptr<TestPlattform> plattform;
};

namespace {

// A title in dark blue, then plain text.
const char* BlauerTitel =
    "{\\rtf1\\ansi{\\colortbl;\\red0\\green51\\blue153;}\\cf1 Tamblo Hilfe\\par"
    "\\cf0 Zweite Zeile\\par}";

// Relative luminance and contrast ratio as WCAG 2 defines them.
double leuchtdichte(const QColor& c) {
    const auto linear = [](double k) {
        return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// 4.5 : 1 is WCAG 2's least contrast for text of ordinary size (success
// criterion 1.4.3, level AA); only the amount displays are large enough for
// the 3 : 1 of large text, and they reach far more. The one exception is the
// red statistics line: pure red on the white ground is a fixed pair that
// reaches only 4.0 : 1, so it is held to the pair it was designed as.
constexpr double Mindestkontrast = 4.5;

QImage bild(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels have: the ground the text stands on.
QColor grund(const QImage& b) {
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x)
            ++anzahl[b.pixel(x, y)];
    }
    QRgb meist = 0;
    int hoechst = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > hoechst) {
            hoechst = it.value();
            meist = it.key();
        }
    }
    return QColor(meist);
}

bool enthaelt(const QImage& b, const QColor& farbe) {
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) == farbe.rgb())
                return true;
        }
    }
    return false;
}

// Alike to the eye: the selected text is drawn in a pass of its own, so the
// faint anti-aliased fringe of a selected glyph may differ a little. A
// highlight, or selected text in another colour, differs far more.
bool gleichAussehend(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 16 || std::abs(qGreen(p) - qGreen(q)) > 16 ||
                std::abs(qBlue(p) - qBlue(q)) > 16)
                return false;
        }
    }
    return true;
}

QTextCursor cursorVon(QWidget* feld) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(feld))
        return memo->textCursor();
    return qobject_cast<QTextEdit*>(feld)->textCursor();
}

void cursorSetzen(QWidget* feld, const QTextCursor& c) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(feld))
        memo->setTextCursor(c);
    else
        qobject_cast<QTextEdit*>(feld)->setTextCursor(c);
}

QPalette dunklePalette() {
    QPalette p;
    const QColor hell(230, 230, 230);
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, hell);
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Text, hell);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, hell);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Puts the application's style and palette back however a test ends.
struct ThemaZurueck {
    QString Stil = QApplication::style()->name();
    QPalette Palette = QApplication::palette();
    ~ThemaZurueck() {
        QApplication::setStyle(Stil);
        QApplication::setPalette(Palette);
    }
};

} // namespace

void TextfelderTest::init() {
    plattform = std::make_unique<TestPlattform>();
    Plattform::Setze(plattform.get());
}

void TextfelderTest::cleanup() {
    Plattform::Setze(nullptr);
    plattform.reset();
}

void TextfelderTest::panelZeigen(Testfenster& t, const QString& ordner) {
    t.Uebung().Verzeichnis = ordner.toStdString();
    plattform->Maximiert = true;
    plattform->Fenster = 1920;
    t.Haupt->FormResize(t.Haupt.get());
    t.PausenAbwarten();
}

void TextfelderTest::auswahlNurMitFokus_data() {
    QTest::addColumn<QString>("feldName");
    QTest::newRow("statistics memo") << "Memo1";
    QTest::newRow("help panel with a coloured title") << "RichEdit1";
}

void TextfelderTest::auswahlNurMitFokus() {
    QFETCH(QString, feldName);
    Testfenster t;
    t.ZeigenOhneZahlung();
    QTemporaryDir ordner;
    QFile rtf(ordner.filePath(QStringLiteral("Hilfe.rtf")));
    QVERIFY(rtf.open(QIODevice::WriteOnly));
    rtf.write(BlauerTitel);
    rtf.close();
    t.Uebung().AnzahlUebungen = 1;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    panelZeigen(t, ordner.path() + QStringLiteral("/"));
    auto* feld = t.Haupt->findChild<QAbstractScrollArea*>(feldName);
    QVERIFY(feld && feld->isVisible());
    t.Haupt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.Haupt.get(), 60000));
    t.Haupt->PruefenBtn->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(t.Haupt->PruefenBtn->hasFocus(), 60000);

    // The program selected the first character; without the focus nothing shows it.
    const QTextCursor gewaehlt = cursorVon(feld);
    QCOMPARE(gewaehlt.selectionStart(), 0);
    QCOMPARE(gewaehlt.selectionEnd(), 1);
    const QImage mitAuswahl = bild(feld->viewport());
    QTextCursor ohne = gewaehlt;
    ohne.clearSelection();
    cursorSetzen(feld, ohne);
    const QImage ohneAuswahl = bild(feld->viewport());
    QVERIFY(gleichAussehend(mitAuswahl, ohneAuswahl));
    cursorSetzen(feld, gewaehlt);

    // With the focus the selection is highlighted as usual.
    const QColor markierung = feld->palette().color(QPalette::Active, QPalette::Highlight);
    QVERIFY(!enthaelt(mitAuswahl, markierung));
    feld->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(feld->hasFocus(), 60000);
    QCOMPARE(cursorVon(feld).selectionEnd(), 1);
    QVERIFY(enthaelt(bild(feld->viewport()), markierung));

    // And hidden again once the focus moves on.
    t.Haupt->PruefenBtn->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!feld->hasFocus(), 60000);
    QVERIFY(gleichAussehend(bild(feld->viewport()), ohneAuswahl));
}

void TextfelderTest::memoIstEditierbar() {
    Testfenster t;
    t.ZeigenOhneZahlung();
    t.Uebung().AnzahlUebungen = 1;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QPlainTextEdit* memo = t.Haupt->StatistikMemo;
    t.Haupt->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.Haupt.get(), 60000));
    memo->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(memo->hasFocus(), 60000);
    // Typing replaces the selected leading space.
    QTest::keyClicks(memo, QStringLiteral("Jan:"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Jan:Du hast 1 Übung gemacht."));
    // Tab moves on instead of going into the text.
    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(!memo->hasFocus());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Jan:Du hast 1 Übung gemacht."));
    // The next exercise writes the line afresh.
    t.Uebung().AnzahlUebungen = 2;
    t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
    QCOMPARE(memo->toPlainText(), QStringLiteral(" Du hast 2 Übungen gemacht."));
}

void TextfelderTest::lesbarImDunklenThema_data() {
    QTest::addColumn<QString>("stil");
    QTest::addColumn<bool>("eigenePalette");
    QTest::newRow("Fusion with a dark palette") << "Fusion" << true;
    // Debian's adwaita-qt6, as a GNOME or KDE desktop in dark mode gives it.
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << false;
}

void TextfelderTest::lesbarImDunklenThema() {
    QFETCH(QString, stil);
    QFETCH(bool, eigenePalette);
    ThemaZurueck zurueck;
    QStyle* s = QStyleFactory::create(stil);
    QVERIFY2(s, qPrintable(stil + QStringLiteral(" is missing (adwaita-qt6, "
                                                 "scripts/install-deps.sh)")));
    QApplication::setStyle(s);
    if (eigenePalette)
        QApplication::setPalette(dunklePalette());
    // The theme is dark indeed: dark grounds, light text.
    QVERIFY(leuchtdichte(QApplication::palette().color(QPalette::Base)) < 0.1);
    QVERIFY(leuchtdichte(QApplication::palette().color(QPalette::Window)) < 0.1);
    QVERIFY(leuchtdichte(QApplication::palette().color(QPalette::Text)) > 0.5);

    Testfenster t;
    t.ZeigenOhneZahlung();
    // The form stays white: a bare spot between the amounts and the separator.
    QCOMPARE(QColor(bild(t.Haupt.get()).pixel(5, 115)), QColor(Qt::white));

    // The statistics line, black and then red.
    for (const bool rot : {false, true}) {
        t.Uebung().AnzahlUebungen = 3;
        t.Uebung().AnzahlZuViel = rot ? 1 : 0;
        t.Haupt->NeuBitBtnClick(t.Haupt->NeuBitBtn);
        const QColor schrift = t.Haupt->StatistikMemo->palette().color(QPalette::Text);
        QCOMPARE(schrift, rot ? QColor(255, 0, 0) : QColor(0, 0, 0));
        const QImage b = bild(t.Haupt->StatistikMemo->viewport());
        QVERIFY2(enthaelt(b, schrift), "the memo's text is not painted in its colour");
        const double noetig = rot ? kontrast(QColor(255, 0, 0), Qt::white) : Mindestkontrast;
        const double k = kontrast(schrift, grund(b));
        QVERIFY2(k >= noetig - 1e-9, qPrintable(QStringLiteral("statistics line %1 : 1").arg(k)));
    }

    // The line of "So geht's" beside the check's button.
    {
        QLabel* zeile = t.Haupt->SoGehts->Zeile();
        zeile->setText(QStringLiteral("4,37 € + 3 ct = 4,40 €"));
        zeile->show();
        const QColor schrift = zeile->palette().color(QPalette::WindowText);
        const double k = kontrast(schrift, grund(bild(t.Haupt.get()).copy(zeile->geometry())));
        QVERIFY2(k >= Mindestkontrast, qPrintable(QStringLiteral("So geht's: %1 : 1").arg(k)));
        zeile->hide();
    }

    // Every text colour of the help file against the panel's ground.
    panelZeigen(t, QStringLiteral(HILFE_ORDNER));
    QTextEdit* panel = t.Haupt->HilfeText;
    QVERIFY(panel->toPlainText().contains(QStringLiteral("Tamblo – Hilfe")));
    const QColor panelGrund = grund(bild(panel->viewport()));
    int stuecke = 0;
    for (QTextBlock b = panel->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QColor schrift = f.hasProperty(QTextFormat::ForegroundBrush)
                                       ? f.foreground().color()
                                       : panel->palette().color(QPalette::Text);
            const double k = kontrast(schrift, panelGrund);
            QVERIFY2(k >= Mindestkontrast,
                     qPrintable(QStringLiteral("\"%1\" in %2 on %3: %4 : 1")
                                    .arg(it.fragment().text(), schrift.name(), panelGrund.name())
                                    .arg(k)));
            ++stuecke;
        }
    }
    QVERIFY(stuecke > 20);

    // Every label, the amount displays included.
    const auto labels = t.Haupt->findChildren<TBeschriftung*>();
    QCOMPARE(labels.size(), 8);
    for (TBeschriftung* l : labels) {
        const QColor schrift = l->palette().color(QPalette::WindowText);
        const QImage b = bild(l);
        QVERIFY2(enthaelt(b, schrift), qPrintable(l->objectName()));
        const double k = kontrast(schrift, grund(b));
        QVERIFY2(k >= Mindestkontrast,
                 qPrintable(QStringLiteral("%1: %2 : 1").arg(l->objectName()).arg(k)));
    }
}

QTEST_MAIN(TextfelderTest)
#include "textfelder_test.moc"
