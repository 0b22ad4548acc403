// Class lists from CSV as teachers bring them: the good lines in order, one
// clear error for each bad line, names of any text kept as typed.
#include "klassenlistecsv.h"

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
        Fall{"ZuLang", QByteArray(201, 'a') + ";4a\nBen;4a\n", {{"4a", "Ben"}}, {1}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.Name); });
