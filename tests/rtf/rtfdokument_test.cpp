// Tests of loading RTF into a QTextDocument: blocks, character formats and the
// error messages when reading files.

#include "rtfdokument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <unistd.h>

namespace {

// The character format where teil first occurs.
QTextCharFormat FormatBei(const QTextDocument& doc, const QString& teil) {
    // The find leaves its match selected in the returned cursor. A miss is only recorded as a
    // failure, since EXPECT does not leave the function, and the lines below then work on a null
    // cursor.
    const QTextCursor fund = doc.find(teil);
    EXPECT_FALSE(fund.isNull()) << teil.toStdString();
    QTextCursor cursor(fund);
    // A text cursor reports the format of the character before it. At the start of the match that
    // would be the character in front of the match, so the cursor goes one further: for "Titel" at
    // position 0 it stands at 1 and reads the "T".
    cursor.setPosition(fund.selectionStart() + 1);
    return cursor.charFormat();
}

TEST(RtfLaden, BloeckeUndZeichenformate) {
    QTextDocument doc;
    QString fehler;
    // The adjacent raw literals join into one RTF text without line breaks between them.
    const QByteArray rtf = R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}})"
                           R"({\colortbl;\red200\green10\blue20;})"
                           R"(\qc{\b\fs32\cf1 Titel}\par)"
                           R"(\pard\li300\ri150\fi-150 normal {\i kursiv} {\ul unter})"
                           R"( {\f1 fest}\line zweite\tab Spalte\par)"
                           R"(\pard\qr r\'e4chts\par\fs12\par\pard\qj block})";
    ASSERT_TRUE(RtfLaden(rtf, &doc, &fehler)) << fehler.toStdString();

    // Four \par separate five blocks; the last one needs no \par of its own. ASSERT, because the
    // steps with next() below rely on this count.
    ASSERT_EQ(doc.blockCount(), 5);
    const QTextBlock titel = doc.firstBlock();
    EXPECT_EQ(titel.text(), "Titel");
    // The alignment value can also carry vertical flags, so only the horizontal bits are compared.
    EXPECT_EQ(titel.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QTextBlock zweiter = titel.next();
    // \line stays inside the block and becomes a line separator, whereas \par would start a new
    // block. The single space after a control word ends the word and is not text.
    EXPECT_EQ(zweiter.text(),
              QString("normal kursiv unter fest") + QChar::LineSeparator + "zweite\tSpalte");
    EXPECT_DOUBLE_EQ(zweiter.blockFormat().leftMargin(), 20.0); // 300 twips at 96 dpi
    // At 1440 twips per inch and 96 dpi a pixel is 15 twips, so \ri150 gives 10 and \fi-150 gives
    // -10.
    EXPECT_DOUBLE_EQ(zweiter.blockFormat().rightMargin(), 10.0);
    EXPECT_DOUBLE_EQ(zweiter.blockFormat().textIndent(), -10.0);
    EXPECT_EQ(zweiter.next().text(), "rächts");
    EXPECT_EQ(zweiter.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // An empty paragraph is as tall as the font at its end.
    const QTextBlock leer = zweiter.next().next();
    EXPECT_TRUE(leer.text().isEmpty());
    // \fs counts half points: \fs12 is 6 pt. It stands before the \par that ends the empty block,
    // so it applies to that block.
    EXPECT_DOUBLE_EQ(leer.charFormat().fontPointSize(), 6.0);
    EXPECT_LT(QFontMetricsF(leer.charFormat().font()).height(),
              QFontMetricsF(FormatBei(doc, "normal").font()).height());
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);

    const QTextCharFormat titelFormat = FormatBei(doc, "Titel");
    EXPECT_EQ(titelFormat.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titelFormat.fontPointSize(), 16.0);
    // The colour table starts with an empty entry, index 0, so \cf1 means the first colour written
    // out.
    EXPECT_EQ(titelFormat.foreground().color(), QColor(200, 10, 20));
    EXPECT_EQ(titelFormat.fontFamilies().toStringList(), QStringList{"Arial"});

    // Bold, size and colour were set inside the title's group and must end with its closing brace.
    // What remains is the default of 24 half points, 12 pt.
    const QTextCharFormat normal = FormatBei(doc, "normal");
    EXPECT_EQ(normal.fontWeight(), QFont::Normal);
    EXPECT_FALSE(normal.fontItalic());
    EXPECT_DOUBLE_EQ(normal.fontPointSize(), 12.0);
    // Checks that no colour is set at all, which differs from an explicit black.
    EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));

    EXPECT_TRUE(FormatBei(doc, "kursiv").fontItalic());
    EXPECT_TRUE(FormatBei(doc, "unter").fontUnderline());
    EXPECT_FALSE(FormatBei(doc, "kursiv").fontUnderline());
    EXPECT_EQ(FormatBei(doc, "fest").fontFamilies().toStringList(), QStringList{"Courier New"});
}

TEST(RtfLaden, ErsetztDenInhaltUndLaesstIhnBeiFehlernStehen) {
    QTextDocument doc;
    // Two blocks of old text, so that a load which only appends or replaces one block would show.
    doc.setPlainText("alt\nalt");
    QString fehler;
    ASSERT_TRUE(RtfLaden(R"({\rtf1 neu})", &doc, &fehler));
    EXPECT_EQ(doc.toPlainText(), "neu");

    // Both failing loads run against the document filled above; "neu" must still be there after
    // the second one.
    EXPECT_FALSE(RtfLaden("kein RTF", &doc, &fehler));
    EXPECT_EQ(fehler, "Die Datei ist keine RTF-Datei.");
    EXPECT_FALSE(RtfLaden(R"({\rtf1 abgeschnitten)", &doc, &fehler));
    EXPECT_TRUE(fehler.contains("unvollständig")) << fehler.toStdString();
    EXPECT_EQ(doc.toPlainText(), "neu");

    // The RTF is valid here, so the false result can only come from the null pointers.
    EXPECT_FALSE(RtfLaden(R"({\rtf1 a})", nullptr, nullptr));
}

// Each test gets its own fixture object and with it a new folder and an empty document; the folder
// is removed with the object.
class RtfDatei : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FOrdner.isValid()); }

    QString Schreiben(const QString& name, const QByteArray& inhalt) {
        const QString pfad = FOrdner.filePath(name);
        QFile datei(pfad);
        // EXPECT rather than ASSERT, which needs a function returning void. The file is closed by
        // its destructor on return, so the content is written before a test opens the path.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return pfad;
    }

    QTemporaryDir FOrdner;
    QTextDocument FDoc;
    QString FFehler;
};

TEST_F(RtfDatei, LaedtAuchPfadeMitLeerzeichenUndUmlauten) {
    // A leading hyphen, spaces, an umlaut and quotes in the name must reach the file system
    // unchanged.
    const QString pfad = Schreiben("-Hilfe für \"alle\".rtf", R"({\rtf1 Gr\'fc\'dfe})");
    ASSERT_TRUE(RtfDateiLaden(pfad, &FDoc, &FFehler)) << FFehler.toStdString();
    EXPECT_EQ(FDoc.toPlainText(), "Grüße");
}

TEST_F(RtfDatei, MeldetFehlendeUnlesbareUndFalscheDateien) {
    FDoc.setPlainText("bleibt");

    EXPECT_FALSE(RtfDateiLaden(FOrdner.filePath("Hilfe.rtf"), &FDoc, &FFehler));
    EXPECT_TRUE(FFehler.contains("gibt es nicht")) << FFehler.toStdString();

    // A folder exists but is no file, so it has its own message, distinct from the missing file
    // above.
    EXPECT_FALSE(RtfDateiLaden(FOrdner.path(), &FDoc, &FFehler));
    EXPECT_TRUE(FFehler.contains("Ordner")) << FFehler.toStdString();

    const QString falsch = Schreiben("falsch.rtf", "Hallo, ich bin Klartext.");
    EXPECT_FALSE(RtfDateiLaden(falsch, &FDoc, &FFehler));
    EXPECT_TRUE(FFehler.contains("keine RTF-Datei")) << FFehler.toStdString();
    EXPECT_TRUE(FFehler.contains("falsch.rtf")) << FFehler.toStdString();

    EXPECT_EQ(FDoc.toPlainText(), "bleibt");
}

TEST_F(RtfDatei, MeldetFehlendeLeserechte) {
    // Root can read files despite their permission bits, so the load would succeed and the test
    // would fail without cause.
    if (geteuid() == 0) {
        GTEST_SKIP() << "als root gibt es keine fehlenden Leserechte";
    }
    const QString pfad = Schreiben("gesperrt.rtf", R"({\rtf1 geheim})");
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    EXPECT_FALSE(RtfDateiLaden(pfad, &FDoc, &FFehler));
    EXPECT_TRUE(FFehler.contains("nicht gelesen")) << FFehler.toStdString();
}

} // namespace

// The tests measure fonts, which needs a QGuiApplication, so it is created here before any test
// runs.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
