// The window in every language the program speaks: each text fits its control,
// and a pseudo-translation 40 % longer than German shows the controls without
// room to spare.
#include "testfenster.h"

#include "beschriftung.h"
#include "betrag.h"
#include "generator.h"
#include "programmsprache.h"
#include "schriften.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTranslator>

namespace {

// A text that does not fit, and where.
struct Mangel {
    QString Wo;
    QString Text;
    // Pixels, comparable only with Hat of the same entry: a width for a button, a group title or a
    // memo line, but a right edge for a label.
    int Braucht;
    int Hat;
};

// The text as drawn, without accelerator marks. A doubled "&&" stands for one visible ampersand,
// so it is parked as \x01 while the single ones are removed: "A && &B" becomes "A & B".
QString ohneKuerzel(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// Whether a button draws its text and icon inside its frame. The content is centred
// as a whole, its leading and trailing spaces included; spaces may reach into the
// frame, ink may not. Check and radio boxes draw their text beside the indicator.
bool passt(const QAbstractButton* k, int* braucht, int* hat) {
    const QFontMetrics fm(k->font());
    const QString text = ohneKuerzel(k->text());
    const int breite = fm.horizontalAdvance(text);
    QStyleOptionButton opt;
    // Takes the widget's rectangle, font metrics and state into the option; the style calculates
    // its measures from them.
    opt.initFrom(k);
    opt.text = k->text();
    if (qobject_cast<const QCheckBox*>(k) || qobject_cast<const QRadioButton*>(k)) {
        const bool radio = qobject_cast<const QRadioButton*>(k);
        // The left edge of the contents rectangle is where the text starts beside the indicator,
        // so indicator and gap are counted in what the text needs.
        const QRect platz = k->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, k);
        *braucht = platz.left() + breite;
        *hat = k->width();
        return *braucht <= *hat;
    }
    const int rahmen = k->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, k);
    // The icon takes its width and 4 pixels of space; without an icon nothing is added.
    const int symbol = k->icon().isNull() ? 0 : k->iconSize().width() + 4;
    const int ganz = symbol + breite;
    const auto leer = [&fm](qsizetype n) {
        return fm.horizontalAdvance(QString(n, QLatin1Char(' ')));
    };
    // Counts the leading spaces as the length lost when they are removed. The copy is needed
    // because remove() changes the string it is called on.
    const qsizetype vorne =
        text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
    const qsizetype hinten =
        text.size() - QString(text).remove(QRegularExpression(QStringLiteral(" +$"))).size();
    // Negative when the content is wider than the button: 120 pixels in a button of 100 start at
    // -10.
    const int anfang = (k->width() - ganz) / 2;
    // With an icon, the icon is the first ink and the leading spaces lie behind it, so they give
    // no room on the left.
    const int links = anfang + (symbol ? 0 : leer(vorne));
    const int rechts = anfang + ganz - leer(hinten);
    *hat = k->width();
    *braucht = std::max(rechts + rahmen, k->width() + rahmen - links);
    // Both sides have to clear the frame. Text 98 wide without spaces or icon, in a button of 100
    // with a frame of 2, runs from 1 to 99: it fails and needs 101. Text 96 wide runs from 2 to 98
    // and just fits.
    if (links < rahmen || rechts > k->width() - rahmen)
        return false;
    return true;
}

// Window and control name together, which also serves HauptfensterMaengel as half of the key for
// dropping repeated reports.
QString wo(const QWidget* w) {
    return w->window()->objectName() + QLatin1Char('/') + w->objectName();
}

// Every text of `fenster` that is wider than its control, every label that runs
// into another or out of the window, every line of a memo wider than the memo.
QList<Mangel> Maengel(QWidget* fenster) {
    QList<Mangel> maengel;
    // Searches all levels below `fenster` but leaves out `fenster` itself, so a control is
    // measured only when one of its ancestors is passed in.
    const QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    QList<const TBeschriftung*> beschriftungen;
    for (QWidget* w : alle) {
        // Asks whether the control would show if `fenster` did, so hidden controls are left out
        // whether or not the window is on screen.
        if (!w->isVisibleTo(fenster))
            continue;
        if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            int braucht = 0;
            int hat = 0;
            if (!k->text().isEmpty() && !passt(k, &braucht, &hat))
                maengel << Mangel{wo(k), k->text(), braucht, hat};
        } else if (auto* b = qobject_cast<TBeschriftung*>(w)) {
            // Kept for the second pass, since overlaps can only be looked for once the labels are
            // known.
            beschriftungen << b;
            // geometry() is relative to the parent, hence the parent's own rectangle. Leaving it
            // on any side is a finding, although the report gives only the right edges.
            const QRect innen = b->parentWidget()->rect();
            if (!innen.contains(b->geometry()))
                maengel << Mangel{wo(b), b->text(), b->geometry().right(), innen.right()};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const int titel = QFontMetrics(g->font()).horizontalAdvance(ohneKuerzel(g->title()));
            if (titel + 16 > g->width())
                maengel << Mangel{wo(g), g->title(), titel + 16, g->width()};
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            const QFontMetrics fm(m->font());
            // The document margin lies on both sides of the text, so it is taken off twice.
            const int breite =
                m->viewport()->width() - 2 * static_cast<int>(m->document()->documentMargin());
            // Measures whole paragraphs, so a line that would have to wrap to be seen in full is
            // reported too.
            for (QTextBlock z = m->document()->begin(); z.isValid(); z = z.next()) {
                const int n = fm.horizontalAdvance(z.text());
                if (n > breite)
                    maengel << Mangel{wo(m), z.text(), n, breite};
            }
        }
    }
    for (const TBeschriftung* a : beschriftungen) {
        for (const TBeschriftung* b : beschriftungen) {
            // Comparing the pointers takes each pair once and never a label with itself. Labels of
            // different parents are skipped because their coordinates have different origins.
            if (a < b && a->parentWidget() == b->parentWidget() &&
                a->geometry().intersects(b->geometry()))
                maengel << Mangel{wo(a) + QStringLiteral(" ∩ ") + b->objectName(),
                                  a->text() + QStringLiteral(" | ") + b->text(),
                                  a->geometry().right(), b->geometry().left()};
        }
    }
    return maengel;
}

// One line per finding, each starting with a line break so that it can follow a heading; an empty
// list gives an empty string.
QString bericht(const QList<Mangel>& maengel) {
    QString s;
    for (const Mangel& m : maengel)
        s += QStringLiteral("\n  %1: „%2“ braucht %3 px, hat %4")
                 .arg(m.Wo, m.Text)
                 .arg(m.Braucht)
                 .arg(m.Hat);
    return s;
}

// The main window at its widest: the longest amounts a level gives, and the
// statistics lines of many exercises right and wrong, each in the memo in turn.
QList<Mangel> HauptfensterMaengel() {
    Testfenster f;
    f.Zeigen();
    TMainForm& h = *f.Haupt;
    // The amounts pass through the program's own formatting, so the place of the euro sign in the
    // current language is part of the measured width.
    h.RechnungsbetragLabel->SetCaption(QString::fromStdString(AnzeigeText("999,99")));
    h.KundeGibtBetragLabel->SetCaption(QString::fromStdString(AnzeigeText("999,99")));
    h.RueckgeldBetragLabel->SetCaption(QString::fromStdString(SummenText(888.88L)));
    h.BetragInHandLabel->SetCaption(QString::fromStdString(SummenText(1888.88L)));
    QList<Mangel> maengel = Maengel(&h);
    // Counts of zero, one and many, so that wordings which depend on them each get measured. The
    // first entry has to name std::tuple: the bare braces after it take their type from there.
    for (const auto& [n, v, w] : {std::tuple{1, 0, 0},
                                  {100, 0, 0},
                                  {100, 55, 44},
                                  {100, 55, 0},
                                  {100, 1, 0},
                                  {100, 0, 1},
                                  {100, 1, 1}}) {
        h.StatistikMemo->setPlainText(QString::fromStdString(StatistikZeile(n, v, w).Text));
        // Starts from the parent because Maengel does not measure the widget it is given.
        // Neighbours inside that parent are measured again each time; the repeats are dropped
        // below.
        maengel += Maengel(h.StatistikMemo->parentWidget());
    }
    TEinstellForm einstellung;
    einstellung.show();
    maengel += Maengel(&einstellung);
    // One report per place and text.
    QList<Mangel> einmal;
    // The first report of a place and text stays, in the order found; later ones are dropped even
    // if their pixels differ.
    for (const Mangel& m : maengel) {
        if (std::none_of(einmal.cbegin(), einmal.cend(),
                         [&](const Mangel& e) { return e.Wo == m.Wo && e.Text == m.Text; }))
            einmal << m;
    }
    return einmal;
}

// Every German text 40 % longer, with accents on its vowels; placeholders, the
// accelerator and the leading spaces kept.
class Pseudouebersetzer : public QTranslator {
public:
    // Ignores context, disambiguation and number, so every source text that is asked for gets the
    // same treatment.
    QString translate(const char*, const char* quelle, const char* = nullptr,
                      int = -1) const override {
        QString text = QString::fromUtf8(quelle);
        // Four tenths of the length, rounded up, without the surrounding spaces. "Dem Schuldner
        // geben" has 19 characters: (76 + 9) / 10 = 8 more.
        const int mehr = (static_cast<int>(text.trimmed().size()) * 4 + 9) / 10;
        QString aus;
        for (QChar c : text) {
            static const QString vokale = QStringLiteral("aeiouAEIOU");
            static const QString akzente = QStringLiteral("áéíóúÁÉÍÓÚ");
            // Both strings are in the same order, so the index of a vowel is that of its accented
            // form. Other characters, such as "&", "%" and digits, pass unchanged.
            const qsizetype i = vokale.indexOf(c);
            aus += i < 0 ? c : akzente[i];
        }
        // Blank texts and texts of several lines get their accents but no extra length.
        if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n')))
            return aus;
        // The joining space counts as one of the added characters: with 8 more it is a space and
        // seven "~", 27 characters in all.
        return aus + QLatin1Char(' ') + QString(mehr - 1 > 0 ? mehr - 1 : 0, QChar(u'~'));
    }
    // No translation file is loaded here, so the base class would call itself empty, and
    // installing an empty translator does not count as a success.
    bool isEmpty() const override { return false; }
};

} // namespace

// Tests the choice of the language first, from desktop and command line, then loads translations
// and measures the real windows with Maengel. The language is state of the whole process: a test
// sets it before building a window, and cleanup returns it to German.
class SpracheTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlattform> FPlattform;

private slots:
    // Runs once before the first test, because the measured widths depend on the fonts.
    void initTestCase() { SchriftenEinrichten(); }
    void init() {
        FPlattform = std::make_unique<TestPlattform>();
        // Passes a bare pointer; the fixture remains the owner and keeps the object alive through
        // the test.
        Plattform::Setze(FPlattform.get());
    }
    void cleanup() { SpracheMitUebersetzer(QStringLiteral("de"), nullptr); }

    void WahlDerSprache_data() {
        QTest::addColumn<QString>("verlangt");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("sprache");
        const auto l = [](std::initializer_list<const char*> s) {
            QStringList a;
            for (const char* x : s)
                a << QString::fromLatin1(x);
            return a;
        };
        QTest::newRow("LANG=fr_FR") << QString() << l({"fr-FR"}) << "fr";
        QTest::newRow("LANG=en_IE") << QString() << l({"en-IE"}) << "en";
        QTest::newRow("LANG=de_AT") << QString() << l({"de-AT"}) << "de";
        QTest::newRow("LANG=nl_BE") << QString() << l({"nl-BE", "nl"}) << "nl";
        // Portuguese is not among the languages spoken, so the next wish in the desktop's list
        // decides.
        QTest::newRow("LANGUAGE=pt:es") << QString() << l({"pt-PT", "es"}) << "es";
        QTest::newRow("LANGUAGE=de:fr") << QString() << l({"de", "fr"}) << "de";
        QTest::newRow("LANG=pl_PL") << QString() << l({"pl-PL"}) << "de";
        QTest::newRow("LANG=C") << QString() << l({"C"}) << "de";
        QTest::newRow("--sprache it") << "it" << l({"fr-FR"}) << "it";
        QTest::newRow("--sprache en_GB") << "en_GB" << l({"de-DE"}) << "en";
        QTest::newRow("--sprache de") << "de" << l({"fr-FR"}) << "de";
        // An unknown language asked for by name gives German, not the desktop's French: the
        // desktop list counts only when nothing was asked for.
        QTest::newRow("--sprache xx") << "xx" << l({"fr-FR"}) << "de";
    }
    void WahlDerSprache() {
        QFETCH(QString, verlangt);
        QFETCH(QStringList, desktop);
        QFETCH(QString, sprache);
        QCOMPARE(WaehleSprache(verlangt, desktop), sprache);
    }

    void SpracheAufDerBefehlszeile() {
        const auto aus = [](std::initializer_list<const char*> a) {
            // The vector holds no closing null pointer, so the count passed along is the only
            // limit. The strings are literals and must not be written to.
            std::vector<char*> argv;
            for (const char* x : a)
                argv.push_back(const_cast<char*>(x));
            return SpracheAusBefehlszeile(static_cast<int>(argv.size()), argv.data());
        };
        QCOMPARE(aus({"tamblo", "--sprache", "fr"}), QStringLiteral("fr"));
        QCOMPARE(aus({"tamblo", "--lernende", "Mia", "--sprache=nl"}), QStringLiteral("nl"));
        // Here "--sprache" is the value of "--lernende", the learner's name, and not an option; in
        // the next case "--" ends the options.
        QCOMPARE(aus({"tamblo", "--lernende", "--sprache"}), QString());
        QCOMPARE(aus({"tamblo", "--", "--sprache", "fr"}), QString());
    }

    void HilfeDerSprache() {
        // The language goes before the file extension; German keeps the plain name.
        QCOMPARE(SprachDateiname(QStringLiteral("Hilfe.rtf"), QStringLiteral("fr")),
                 QStringLiteral("Hilfe_fr.rtf"));
        QCOMPARE(SprachDateiname(QStringLiteral("Hilfe.pdf"), QStringLiteral("de")),
                 QStringLiteral("Hilfe.pdf"));
    }

    // The translations load, speak in the window and are complete for its texts.
    void TexteDerSprache_data() {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("pruefen");
        QTest::addColumn<QString>("summe");
        // Only German has its button text spelled out. The other rows leave it empty, as the test
        // asks only that their button no longer shows the German text.
        QTest::newRow("de") << "de"
                            << "Dem Schuldner geben"
                            << "9,02 €";
        QTest::newRow("en") << "en"
                            << ""
                            << "€9.02";
        QTest::newRow("fr") << "fr"
                            << ""
                            << "9,02 €";
        QTest::newRow("nl") << "nl"
                            << ""
                            << "€ 9,02";
        QTest::newRow("it") << "it"
                            << ""
                            << "9,02 €";
        QTest::newRow("es") << "es"
                            << ""
                            << "9,02 €";
    }
    void TexteDerSprache() {
        QFETCH(QString, sprache);
        QFETCH(QString, pruefen);
        QFETCH(QString, summe);
        QVERIFY(SpracheLaden(sprache, QStringLiteral(TAMBLO_UEBERSETZUNGEN)));
        QCOMPARE(AktuelleSprache(), sprache);
        QCOMPARE(QString::fromStdString(SummenText(9.02L)), summe);
        Testfenster f;
        if (sprache == QLatin1String("de"))
            QCOMPARE(f.Haupt->PruefenBtn->text(), pruefen);
        else
            QVERIFY2(f.Haupt->PruefenBtn->text() != QLatin1String("Dem Schuldner geben"),
                     qPrintable(sprache + QStringLiteral(": the button still speaks German")));
    }

    // Every text fits its control in every language.
    void TexteSindNichtAbgeschnitten_data() { TexteDerSprache_data(); }
    void TexteSindNichtAbgeschnitten() {
        // The rows are shared with TexteDerSprache; only the language column is used here.
        QFETCH(QString, sprache);
        QVERIFY(SpracheLaden(sprache, QStringLiteral(TAMBLO_UEBERSETZUNGEN)));
        const QList<Mangel> maengel = HauptfensterMaengel();
        QVERIFY2(maengel.isEmpty(), qPrintable(sprache + bericht(maengel)));
    }

    // Texts 40 % longer than German: the report names the controls without room left.
    // It fails only when the pseudo-translation did not reach the window.
    void PseudoUebersetzung() {
        SpracheMitUebersetzer(QStringLiteral("xx"), new Pseudouebersetzer);
        {
            // This window lives only in the inner block, so it is gone before HauptfensterMaengel
            // builds its own.
            Testfenster f;
            const QString text = f.Haupt->PruefenBtn->text();
            // 1.4 times 19 characters is 26.6, which the 27 of the pseudo-translation pass and the
            // untranslated 19 do not.
            QVERIFY2(text.size() >= 1.4 * QStringLiteral("Dem Schuldner geben").size(),
                     qPrintable(text));
        }
        const QList<Mangel> maengel = HauptfensterMaengel();
        // noquote() keeps the line breaks of the report; quoted, they would be printed as escapes
        // on one line.
        qInfo().noquote() << "Pseudo-translation, +40 %:" << maengel.size()
                          << "controls without room:" << bericht(maengel);
    }
};

QTEST_MAIN(SpracheTest)
#include "sprache_test.moc"
