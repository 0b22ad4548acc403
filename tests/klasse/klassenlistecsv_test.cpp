// Class lists from CSV as teachers bring them: the good lines in order, one
// clear error for each bad line, names of any text kept as typed.
#include "klassenimportplan.h"
#include "klassenlistecsv.h"
#include "lernstandcsv.h"

#include <gtest/gtest.h>

namespace {

// Name becomes the suffix of the generated test name, so it must stay unique and use only letters,
// digits and underscores. FehlerZeilen counts from 1.
struct Fall {
    const char* Name;
    QByteArray Daten;
    std::vector<Klassenmitglied> Mitglieder;
    std::vector<int> FehlerZeilen;
};

class Csv : public ::testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Csv, ZeilenUndFehler) {
    const Fall& f = GetParam();
    const KlassenlistenImport i = LiesKlassenlisteCsv(f.Daten);
    // Compares whole vectors, so a wrong order, a lost learner or a repeated one fails as well.
    EXPECT_EQ(i.Mitglieder, f.Mitglieder);
    std::vector<int> zeilen;
    for (const CsvZeilenfehler& e : i.Fehler) {
        zeilen.push_back(e.Zeile);
        EXPECT_FALSE(e.Text.isEmpty());
    }
    EXPECT_EQ(zeilen, f.FehlerZeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Klassenliste, Csv,
    ::testing::Values(
        Fall{"MitKopfUndBom",
             "\xEF\xBB\xBFName;Klasse\r\nMia;4a\r\nBen;4b\r\n",
             {{"4a", "Mia"}, {"4b", "Ben"}},
             {}},
        Fall{"OhneKopfLeereZeilenLeerzeichen",
             "\n  Jörg Müller ; 4a \n\n;\nZoë;4a",
             {{"4a", "Jörg Müller"}, {"4a", "Zoë"}},
             {}},
        Fall{"Anfuehrungszeichen",
             "\"O'Brien; Kai\";4a\n\"Der \"\"Blitz\"\"\";4a\nx'); DROP TABLE tamblo.lernende; "
             "--;4a\n",
             {{"4a", "O'Brien; Kai"}, {"4a", "Der \"Blitz\""}},
             {3}},
        Fall{"SqlAlsName",
             "\"x'); DROP TABLE tamblo.lernende; --\";\"4a\"\n",
             {{"4a", "x'); DROP TABLE tamblo.lernende; --"}},
             {}},
        Fall{"FehlendeUndLeereFelder",
             "Mia\n;4a\nBen;\nLea;4a;extra\nEmil;4b\n",
             {{"4b", "Emil"}},
             {1, 2, 3, 4}},
        Fall{"Doppelt", "Mia;4a\nMia;4b\nMia;4a\n", {{"4a", "Mia"}, {"4b", "Mia"}}, {3}},
        Fall{"ZeilenumbruchImNamenZaehltZeilenWeiter",
             "\"Mi\na\";4a\nBen;4a\nLea\n",
             {{"4a", "Ben"}},
             {1, 4}},
        Fall{"OffenesAnfuehrungszeichen", "Mia;4a\n\"Ben;4a\nLea;4a\n", {{"4a", "Mia"}}, {2}},
        Fall{"KeinUtf8", "M\xE4x;4a\n", {}, {1}},
        Fall{"Steuerzeichen",
             "Mi\x01"
             "a;4a\nBen;4a\n",
             {{"4a", "Ben"}},
             {1}},
        Fall{"ZuLang", QByteArray(201, 'a') + ";4a\nBen;4a\n", {{"4a", "Ben"}}, {1}},
        Fall{"DreihundertZeichen", QByteArray(300, 'b') + ";4a\n", {}, {1}},
        // "Müller" with ü as one sign and as u with two dots: one name, kept in NFC.
        Fall{"MuellerZweimalGetippt",
             "M\xC3\xBCller;4a\nMu\xCC\x88ller;4a\nMu\xCC\x88ller;4b\n",
             {{"4a", "Müller"}, {"4b", "Müller"}},
             {2}},
        Fall{"NurGrossUndKlein",
             "Mia;4a\nmia;4a\nMIA;4b\nBen;4a\n",
             {{"4a", "Mia"}, {"4b", "MIA"}, {"4a", "Ben"}},
             {2}},
        Fall{"KlasseInNfd", "Zoe;Kla\xCC\x88ssle\n", {{"Klässle", "Zoe"}}, {}},
        Fall{"FormelAlsName", "=1+1;4a\n@Mia;4a\n", {{"4a", "=1+1"}, {"4a", "@Mia"}}, {}},
        Fall{"LeererName", " ;4a\n\"\";4a\n", {}, {1, 2}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.Name); });

// The file's lines held against the server's: a name already in the class goes in as it is (it
// changes nothing), one that differs from it only in case is refused, a class others teach is
// refused, a class not there yet is named for the teacher to agree to.
TEST(Klassenliste, PlanGegenDenServer) {
    const KlassenlistenImport gelesen =
        LiesKlassenlisteCsv("Mia;4a\nmia;4b\nNeu;4c\nOle;4d\nBen;4a\nBEN;4c\n");
    ASSERT_TRUE(gelesen.Fehler.empty());
    Klassenbestand bestand;
    bestand.Meine = {QStringLiteral("4a"), QStringLiteral("4b")};
    bestand.Fremde = {QStringLiteral("4d")};
    bestand.Namen[QStringLiteral("4a")] = {QStringLiteral("Mia")};
    bestand.Namen[QStringLiteral("4b")] = {QStringLiteral("MIA")};
    const Importplan plan = PlaneImport(gelesen, bestand);
    EXPECT_EQ(plan.Mitglieder,
              (std::vector<Klassenmitglied>{{QStringLiteral("4a"), QStringLiteral("Mia")},
                                            {QStringLiteral("4c"), QStringLiteral("Neu")},
                                            {QStringLiteral("4a"), QStringLiteral("Ben")},
                                            {QStringLiteral("4c"), QStringLiteral("BEN")}}));
    EXPECT_EQ(plan.Zeilen, (std::vector<int>{1, 3, 5, 6}));
    std::vector<int> abgelehnt;
    for (const CsvZeilenfehler& f : plan.Fehler)
        abgelehnt.push_back(f.Zeile);
    EXPECT_EQ(abgelehnt, (std::vector<int>{2, 4}));
    EXPECT_TRUE(plan.Fehler[0].Text.contains(QStringLiteral("MIA")))
        << qPrintable(plan.Fehler[0].Text);
    EXPECT_TRUE(plan.Fehler[1].Text.contains(QStringLiteral("4d")))
        << qPrintable(plan.Fehler[1].Text);
    EXPECT_EQ(plan.NeueKlassen, QStringList{QStringLiteral("4c")});
    // Without the teacher's yes the new class's lines stay out.
    EXPECT_EQ(ZuImportieren(plan, {}).size(), 2u);
    EXPECT_EQ(ZuImportieren(plan, {QStringLiteral("4c")}).size(), 4u);
}

// A text cell that a spreadsheet would take for a formula is written as text.
TEST(Klassenliste, FormelnBleibenText) {
    const struct {
        const char* Text;
        const char* Zelle;
    } faelle[] = {{"=1+1", "'=1+1"},     {"+49 30", "'+49 30"},
                  {"-Mia-", "'-Mia-"},   {"@SUM(A1)", "'@SUM(A1)"},
                  {"\tMia", "'\tMia"},   {"\rMia", "'\rMia"},
                  {"Mia", "Mia"},        {"", ""},
                  {"O'Brien", "O'Brien"}};
    for (const auto& f : faelle)
        EXPECT_EQ(TextZelle(QString::fromUtf8(f.Text)), QString::fromUtf8(f.Zelle)) << f.Text;
}
