// Tests of the RTF reader without Qt: a table of small RTF snippets with the text and
// formatting they must give, broken input, and the help file.

#include "ist_utf8.h"
#include "rtfleser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using rtf::TAusrichtung;
using rtf::TErgebnis;
using rtf::TRtfLeser;

namespace {

// Writes a document in short form: paragraphs separated by "¶", each preceded by its
// alignment and indents in {} where they differ from the default; formatted runs as
// <attributes|text>, runs without formatting as plain text.
std::string Kurzform(const rtf::TDokument& dokument) {
    std::string aus;
    // The separator goes before each paragraph but the first, so an empty last paragraph stays
    // visible: "a¶" means two paragraphs.
    bool erster = true;
    for (const auto& absatz : dokument.Absaetze) {
        if (!erster) {
            aus += "¶";
        }
        erster = false;
        std::string kopf;
        switch (absatz.Ausrichtung) {
        case TAusrichtung::Mitte:
            kopf += " qc";
            break;
        case TAusrichtung::Rechts:
            kopf += " qr";
            break;
        case TAusrichtung::Blocksatz:
            kopf += " qj";
            break;
        case TAusrichtung::Links:
            break;
        }
        // The expected strings depend on this fixed order of alignment, left, right and first
        // line. Indents appear in the document's own unit, without conversion: \li720 gives
        // "li720".
        if (absatz.EinzugLinks != 0) {
            kopf += " li" + std::to_string(absatz.EinzugLinks);
        }
        if (absatz.EinzugRechts != 0) {
            kopf += " ri" + std::to_string(absatz.EinzugRechts);
        }
        if (absatz.EinzugErsteZeile != 0) {
            kopf += " fi" + std::to_string(absatz.EinzugErsteZeile);
        }
        // Each entry brings its own leading space, and the first one is cut off: " qc li720"
        // becomes "{qc li720}".
        if (!kopf.empty()) {
            aus += "{" + kopf.substr(1) + "}";
        }
        // Run attributes also have a fixed order: b, i, u, fs, c, f. Neighbouring runs are not
        // merged, so a text needlessly split into two formatted runs shows up as two brackets.
        for (const auto& lauf : absatz.Laeufe) {
            std::string merkmale;
            if (lauf.Fett) {
                merkmale += " b";
            }
            if (lauf.Kursiv) {
                merkmale += " i";
            }
            if (lauf.Unterstrichen) {
                merkmale += " u";
            }
            // 24 half points, 12 pt, is the size without any \fs and is left out.
            if (lauf.Halbpunkte != 24) {
                merkmale += " fs" + std::to_string(lauf.Halbpunkte);
            }
            // Without a colour nothing is written, so "no colour" and an explicit black, c=000000,
            // stay distinguishable.
            if (lauf.Farbe) {
                char farbe[16];
                std::snprintf(farbe, sizeof farbe, " c=%02x%02x%02x", lauf.Farbe->Rot,
                              lauf.Farbe->Gruen, lauf.Farbe->Blau);
                merkmale += farbe;
            }
            if (!lauf.Schriftart.empty()) {
                merkmale += " f=" + lauf.Schriftart;
            }
            aus += merkmale.empty() ? lauf.Text : "<" + merkmale.substr(1) + "|" + lauf.Text + ">";
        }
    }
    return aus;
}

// Joins the runs of a paragraph without a gap, so a phrase can be found even if its formatting
// changes in the middle. Each paragraph, the last included, ends with a newline; a search for "\n"
// therefore says nothing about the reader.
std::string GanzerText(const rtf::TDokument& dokument) {
    std::string text;
    for (const auto& absatz : dokument.Absaetze) {
        for (const auto& lauf : absatz.Laeufe) {
            text += lauf.Text;
        }
        text += "\n";
    }
    return text;
}

struct TFall {
    const char* Name;
    // A std::string and not a char pointer, because one case contains a zero byte that would end a
    // C string early.
    std::string Rtf;
    std::string Erwartet;
};

// GoogleTest prints the parameter with this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& aus, const TFall& fall) {
    return aus << fall.Name;
}

class RtfStueck : public testing::TestWithParam<TFall> {};

TEST_P(RtfStueck, ErgibtTextUndFormat) {
    const TErgebnis ergebnis = TRtfLeser::Lesen(GetParam().Rtf);
    // After a failed read the comparison would only add a misleading second message, so the test
    // stops with the reader's own error.
    ASSERT_TRUE(ergebnis.Ok) << ergebnis.Fehler;
    EXPECT_EQ(Kurzform(ergebnis.Dokument), GetParam().Erwartet);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Tabelle, RtfStueck,
    testing::Values(
        TFall{"Text", R"({\rtf1\ansi Hallo Welt})", "Hallo Welt"},
        TFall{"Absaetze", R"({\rtf1 eins\par zwei\par})", "eins¶zwei"},
        TFall{"LeererAbsatzAmEnde", R"({\rtf1 a\par\par})", "a¶"},
        TFall{"ZeileUndTab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        TFall{"TrennerLeerzeichen", R"({\rtf1 a\tab  b\b fett})", "a\t b<b|fett>"},
        TFall{"FettInGruppe", R"({\rtf1 a{\b b}c})", "a<b|b>c"},
        TFall{"SchalterMitNull", R"({\rtf1\b x\b0 y\i z\i0\ul u\ulnone v\uldb w\ul0 x})",
              "<b|x>y<i|z><u|u>v<u|w>x"},
        TFall{"Unterstrichfarbe", R"({\rtf1\ulc2 a})", "a"},
        TFall{"Groesse", R"({\rtf1\fs36 gross\fs gleich})", "<fs36|gross>gleich"},
        TFall{"Schrifttabelle",
              R"({\rtf1\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
              R"({\f1\froman{\*\panose 02020603}Times New Roman;}}a\f1 b})",
              "<f=Arial|a><f=Times New Roman|b>"},
        TFall{"SchrifttabelleOhneGruppen", R"({\rtf1{\fonttbl\f0 Arial;\f1 Courier New;}\f1 x})",
              "<f=Courier New|x>"},
        TFall{"Farbtabelle",
              R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0;})"
              R"(a\cf1 b\cf2 c\cf0 d\cf9 e})",
              "a<c=ff0000|b><c=008000|c>de"},
        TFall{"Ausrichtung", R"({\rtf1\qc a\par\pard\qr b\par\pard\qj c\par\pard d})",
              "{qc}a¶{qr}b¶{qj}c¶d"},
        TFall{"AbsatzformatGiltBisPard", R"({\rtf1 a\qc\par b\par\pard c})", "{qc}a¶{qc}b¶c"},
        TFall{"Einzuege", R"({\rtf1\li720\ri360\fi-360 a\par\pard b})", "{li720 ri360 fi-360}a¶b"},
        TFall{"Plain", R"({\rtf1{\colortbl;\red1\green2\blue3;}\b\i\cf1\fs30 a\plain b})",
              "<b i fs30 c=010203|a>b"},
        TFall{"Cp1252", R"({\rtf1 \'e4\'f6\'fc\'df\'c4 \'80\'96\'85\'9f\'84\'93})", "äöüßÄ €–…Ÿ„“"},
        TFall{"RohesByteAlsCp1252", "{\\rtf1 Gr\xfc\xdf\x80}", "Grüß€"},
        TFall{"UnicodeMitErsatz", R"({\rtf1 \u8364?x\u228 ?y})", "€x\u00e4y"},
        TFall{"Uc2UeberspringtZweiZeichen", R"({\rtf1\uc2 \u8364\'80Xy})", "€y"},
        TFall{"Uc0", R"({\rtf1\uc0 \u228 a})", "äa"},
        TFall{"ErsatzEndetAnGruppe", R"({\rtf1\uc3\u228{x}y})", "äxy"},
        TFall{"UnicodeNegativ", R"({\rtf1 \u-28805?})", "\u8f7b"},
        TFall{"Surrogatpaar", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
        TFall{"EinzelneSurrogate", R"({\rtf1 \u-10179?a\u-8704?})", "\uFFFDa\uFFFD"},
        TFall{"UnicodeZuGross", R"({\rtf1 \u99999999?})", "\uFFFD"},
        TFall{"Maskiert", R"({\rtf1 \{\}\\})", "{}\\"},
        TFall{"BenannteZeichen",
              R"({\rtf1 a\~b\-c\_d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
              "a\u00a0b\u00adc\u2011d—–•‘’“”"},
        TFall{"IgnorierbaresZiel", R"({\rtf1 a{\*\unbekannt xyz{innen \par}}b})", "ab"},
        TFall{"UebersprungeneZiele",
              R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\header H\par})"
              R"(a{\pict\pngblip 89504e47}{\footer F}b{\object{\objdata 00}}})",
              "ab"},
        TFall{"Feld", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt Verweis}}})", "Verweis"},
        TFall{"BinInBild", "{\\rtf1 a{\\pict\\bin5 }}{\\x}b}", "ab"},
        TFall{"BinImText", R"({\rtf1 a\bin3 xyzb\bin-5 c})", "abc"},
        TFall{"ZeilenendenUndBackslashZeilenende", "{\\rtf1 a\r\nb\\\nc}", "ab¶c"},
        TFall{"Steuerzeichen", "{\\rtf1 a\x01\x00\x1f\x7f"s + "b\\'00\\'09c}", "ab\tc"},
        TFall{"RiesigeZahlen", R"({\rtf1\fs99999999999999999999 a\par\li-99999999999 b})",
              "<fs800|a>¶{li-31680}<fs800|b>"},
        TFall{"NachDerAeusserstenGruppe", R"({\rtf1 a}}}b{)", "a"},
        TFall{"LangesUnbekanntesWort", "{\\rtf1 a\\" + std::string(5000, 'x') + " b}", "ab"},
        TFall{"HexUnvollstaendig", R"({\rtf1 a\'4b\'zzc\'})", "aKzzc"},
        TFall{"Leer", R"({\rtf1})", ""}));

TEST(RtfLeser, Cp1252ObererBereichErgibtJeEinZeichen) {
    // 0x80..0x9F differ from Latin-1; each byte must give exactly one character.
    for (int b = 0x80; b <= 0x9F; ++b) {
        // A backslash, an apostrophe, two hex digits and the terminating zero: five of the eight
        // bytes.
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", b);
        const TErgebnis ergebnis = TRtfLeser::Lesen("{\\rtf1 "s + hex + "}");
        ASSERT_TRUE(ergebnis.Ok);
        ASSERT_EQ(ergebnis.Dokument.Absaetze.size(), 1u) << b;
        // at() throws if the paragraph has no run, so a byte that was silently dropped fails the
        // test instead of reading past the end.
        const std::string& text = ergebnis.Dokument.Absaetze[0].Laeufe.at(0).Text;
        EXPECT_TRUE(IstUtf8(text)) << b;
        EXPECT_GE(text.size(), 2u) << b; // never ASCII, never empty
    }
}

TEST(RtfLeser, AbsatzBehaeltSchriftgroesseSeinesEndes) {
    // The size at the end of a paragraph sets the height of empty lines.
    const TErgebnis ergebnis = TRtfLeser::Lesen(R"({\rtf1 a\fs12\par\par\fs40 b})");
    ASSERT_TRUE(ergebnis.Ok);
    ASSERT_EQ(ergebnis.Dokument.Absaetze.size(), 3u);
    // The "a" itself has the default size of 24, but \fs12 comes before the \par, so the paragraph
    // keeps 12. The empty second one inherits it, having no run that could carry a size.
    EXPECT_EQ(ergebnis.Dokument.Absaetze[0].Halbpunkte, 12);
    EXPECT_TRUE(ergebnis.Dokument.Absaetze[1].Laeufe.empty());
    EXPECT_EQ(ergebnis.Dokument.Absaetze[1].Halbpunkte, 12);
    EXPECT_EQ(ergebnis.Dokument.Absaetze[2].Halbpunkte, 40);
}

TEST(RtfLeser, AlleBytesErgebenGueltigesUtf8) {
    std::string rtf = "{\\rtf1 ";
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int b = 0; b < 256; ++b) {
        // Braces and the backslash are RTF syntax and would change the structure. The other 253
        // bytes go in raw, including zero, line ends and bytes above 0x7F.
        if (b != '{' && b != '}' && b != '\\') {
            rtf += static_cast<char>(b);
        }
    }
    rtf += "}";
    const TErgebnis ergebnis = TRtfLeser::Lesen(rtf);
    ASSERT_TRUE(ergebnis.Ok);
    const std::string text = GanzerText(ergebnis.Dokument);
    EXPECT_TRUE(IstUtf8(text));
    // "ÿ" is 0xFF, the last byte added. Finding it shows that reading did not stop early, for
    // instance at the zero byte.
    EXPECT_NE(text.find("ÿ"), std::string::npos);
    // Raw line ends in the source are layout of the file and not text.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

struct TFehlerfall {
    const char* Name;
    std::string Rtf;
    // Only a part of the message is compared, so the rest of the wording may change without
    // breaking the cases.
    const char* Meldungsteil;
};

std::ostream& operator<<(std::ostream& aus, const TFehlerfall& fall) {
    return aus << fall.Name;
}

class RtfFehler : public testing::TestWithParam<TFehlerfall> {};

TEST_P(RtfFehler, GibtMeldungStattDokument) {
    const TErgebnis ergebnis = TRtfLeser::Lesen(GetParam().Rtf);
    EXPECT_FALSE(ergebnis.Ok);
    EXPECT_NE(ergebnis.Fehler.find(GetParam().Meldungsteil), std::string::npos) << ergebnis.Fehler;
    // A failure must not hand out a partial document, even where text was already read, as in
    // "{\rtf1 Hallo".
    EXPECT_TRUE(ergebnis.Dokument.Absaetze.empty());
}

// Two kinds of error are kept apart. A wrong beginning, even a single space before the brace,
// means "not an RTF file"; a correct beginning whose outermost group is still open at the end
// means "incomplete". So "{\rtf" alone already counts as a beginning, but "{\rtfx" does not. The
// huge \bin length must end in an error and not in an overflow or a read past the end.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, RtfFehler,
    testing::Values(TFehlerfall{"Leer", "", "keine RTF-Datei"},
                    TFehlerfall{"Klartext", "Hallo Welt", "keine RTF-Datei"},
                    TFehlerfall{"AnderesWort", "{\\rtfx Hallo}", "keine RTF-Datei"},
                    TFehlerfall{"LeerzeichenDavor", " {\\rtf1 a}", "keine RTF-Datei"},
                    TFehlerfall{"NurKopf", "{\\rtf", "unvollständig"},
                    TFehlerfall{"OhneSchluss", "{\\rtf1 Hallo", "unvollständig"},
                    TFehlerfall{"InnereGruppeOffen", "{\\rtf1 {\\b fett}{\\i", "unvollständig"},
                    TFehlerfall{"BackslashAmEnde", "{\\rtf1 a\\", "unvollständig"},
                    TFehlerfall{"BinUeberDasEnde", "{\\rtf1 \\bin99999999999999999 a}",
                                "unvollständig"},
                    TFehlerfall{"HexAmEnde", "{\\rtf1 \\'4", "unvollständig"}));

std::string Verschachtelt(std::size_t tiefe) {
    // The depth counts only the groups inside the document's own: for 2 the result is "{\rtf1
    // {{x}}}", with three groups open at "x".
    return "{\\rtf1 " + std::string(tiefe, '{') + "x" + std::string(tiefe, '}') + "}";
}

TEST(RtfLeser, VerschachtelungBisZurGrenzeWirdGelesen) {
    // Exactly MaxTiefe inner groups must still be accepted. Together with the next test, which
    // starts one higher, this pins the limit from both sides.
    const TErgebnis ergebnis = TRtfLeser::Lesen(Verschachtelt(TRtfLeser::MaxTiefe));
    ASSERT_TRUE(ergebnis.Ok) << ergebnis.Fehler;
    EXPECT_EQ(Kurzform(ergebnis.Dokument), "x");
}

TEST(RtfLeser, TiefereVerschachtelungIstEinFehler) {
    // One above the limit checks the boundary itself; 100000 checks that very deep input ends in
    // the same message and does not exhaust the stack. Both values need the same type for the
    // loop's list to compile.
    for (std::size_t tiefe : {TRtfLeser::MaxTiefe + 1, std::size_t{100000}}) {
        const TErgebnis ergebnis = TRtfLeser::Lesen(Verschachtelt(tiefe));
        EXPECT_FALSE(ergebnis.Ok) << tiefe;
        EXPECT_NE(ergebnis.Fehler.find("verschachtelt"), std::string::npos) << ergebnis.Fehler;
    }
    // Only opening braces, with no end.
    EXPECT_FALSE(TRtfLeser::Lesen("{\\rtf1 " + std::string(100000, '{')).Ok);
}

TEST(RtfLeser, ZuVieleSchliessendeKlammernBeendenDasDokument) {
    // The first closing brace ends the outermost group and with it the document. The surplus ones
    // must count neither as an error nor as depth.
    const TErgebnis ergebnis = TRtfLeser::Lesen("{\\rtf1 a}" + std::string(100000, '}'));
    ASSERT_TRUE(ergebnis.Ok);
    EXPECT_EQ(Kurzform(ergebnis.Dokument), "a");
}

std::string HilfeRtf() {
    // The path is a macro set by the build. Binary mode keeps the bytes as they are on disk.
    std::ifstream datei(TAMBLO_HILFE_RTF, std::ios::binary);
    std::ostringstream inhalt;
    // If the file could not be opened, nothing is copied and the result is empty, so callers check
    // for an empty string first.
    inhalt << datei.rdbuf();
    return inhalt.str();
}

TEST(Hilfedatei, IstGueltigUndPasstInDasHilfefeld) {
    const std::string rtf = HilfeRtf();
    ASSERT_FALSE(rtf.empty()) << TAMBLO_HILFE_RTF;
    const TErgebnis ergebnis = TRtfLeser::Lesen(rtf);
    ASSERT_TRUE(ergebnis.Ok) << ergebnis.Fehler;
    const auto& absaetze = ergebnis.Dokument.Absaetze;
    // ASSERT, because the first paragraph is accessed by index below.
    ASSERT_GE(absaetze.size(), 20u);

    // The first line is the heading; the program inserts the statistics after it.
    ASSERT_FALSE(absaetze[0].Laeufe.empty());
    EXPECT_TRUE(absaetze[0].Laeufe[0].Fett);
    // Larger than the default 24 half points, so the heading stands out by size as well as by
    // weight.
    EXPECT_GT(absaetze[0].Laeufe[0].Halbpunkte, 24);

    std::size_t ueberschriften = 0;
    for (const auto& absatz : absaetze) {
        std::string zeile;
        // A paragraph counts as a heading only if each of its runs is bold and above 20 half
        // points, 10 pt. Starting from "has runs" keeps empty paragraphs out, which would
        // otherwise pass with nothing to contradict them.
        bool fettUndGross = !absatz.Laeufe.empty();
        for (const auto& lauf : absatz.Laeufe) {
            zeile += lauf.Text;
            fettUndGross = fettUndGross && lauf.Fett && lauf.Halbpunkte > 20;
        }
        ueberschriften += fettUndGross ? 1 : 0;
        EXPECT_TRUE(IstUtf8(zeile));
        // The panel does not wrap lines: every line stays short.
        std::size_t zeichen = 0;
        for (const char c : zeile) {
            // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "Rück" has five
            // bytes but counts as four. This presumes well-formed text, which is checked just
            // before.
            zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(zeichen, 70u) << zeile;
        // A \line would put several visible lines into one paragraph, and the length measured
        // above would no longer be that of a line.
        EXPECT_EQ(zeile.find("\u2028"), std::string::npos) << "Zeilen als Absätze: " << zeile;
    }
    EXPECT_GE(ueberschriften, 6u);

    const std::string text = GanzerText(ergebnis.Dokument);
    // Phrases the help must contain. A phrase may run across format changes but not across a
    // paragraph end, where the joined text has a newline.
    for (const char* muss : {"Rückgeld für Schuldner", "Dem Schuldner geben", "rechten Maustaste",
                             "Einstellung", "Neue Übung", "Beenden", "bis 1000 €",
                             "Level automatisch in 5er Schritten höher schalten",
                             "Mit der Tastatur spielen", "Pfeiltasten", "Rücktaste"}) {
        EXPECT_NE(text.find(muss), std::string::npos) << muss;
    }
}

TEST(Hilfedatei, JedesAbgeschnitteneStueckGibtFehlerOderText) {
    const std::string rtf = HilfeRtf();
    ASSERT_FALSE(rtf.empty());
    // The outermost group closes with the last "}" of the file; every shorter
    // piece is incomplete.
    const std::size_t schluss = rtf.rfind('}');
    // Length 0 and the full length are both included. With the last brace at index 99, a piece of
    // 99 bytes lacks it and must fail, while 100 bytes are complete; anything after the brace,
    // such as a final line end, changes nothing.
    for (std::size_t laenge = 0; laenge <= rtf.size(); ++laenge) {
        const TErgebnis ergebnis = TRtfLeser::Lesen(std::string_view(rtf).substr(0, laenge));
        // ASSERT stops at the first wrong length; otherwise one defect could produce a message for
        // thousands of pieces.
        ASSERT_EQ(ergebnis.Ok, laenge > schluss) << laenge;
        // The error text must be set exactly when reading fails, so no piece fails without a
        // message and none succeeds with one.
        ASSERT_EQ(ergebnis.Fehler.empty(), ergebnis.Ok) << laenge;
    }
}

} // namespace
