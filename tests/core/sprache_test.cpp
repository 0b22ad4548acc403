#include "betrag.h"
#include "generator.h"
#include "pruefung.h"
#include "sprache.h"
#include "sprechnamen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A stand-in for the translation files: a few texts in English, the rest left German.
std::string englisch(const char* kontext, const char* text) {
    static const std::map<std::string, std::string> uebersetzt = {
        {"Pruefung|Rückgeld ist FALSCH! %1 zu viel!", "Wrong change! %1 too much!"},
        {"Pruefung|Rückgeld ist FALSCH! %1 zu wenig!", "Wrong change! %1 too little!"},
        {"Sprechnamen|Schein %1 Euro", "%1 euro note"},
        {"Sprechnamen|1 Cent", "1 cent"},
        {"Sprechnamen|%1 Cent", "%1 cents"},
        {"Statistik|Du hast %1 Übungen gemacht. Dabei %2 dem Kunden gegeben!",
         "%1 exercises done. You gave the customer %2!"},
        {"Statistik|1 mal ZU VIEL", "TOO MUCH once"},
        {"Statistik|%1 mal ZU VIEL", "TOO MUCH %1 times"},
    };
    const auto it = uebersetzt.find(std::string(kontext) + "|" + text);
    return it == uebersetzt.end() ? text : it->second;
}

Betragsform form(char komma, const char* vor, const char* nach) {
    Betragsform f;
    f.Komma = komma;
    f.Vor = vor;
    f.Nach = nach;
    return f;
}

// Each test leaves the German texts behind, as every other test expects them.
class Sprache : public ::testing::Test {
protected:
    void TearDown() override { SetzeSprache(nullptr, DeutscheBetragsform()); }
};

TEST_F(Sprache, BetraegeInDerFormJederSprache) {
    const struct {
        Betragsform Form;
        const char* Summe;   // SummenText(9.02)
        const char* Anzeige; // AnzeigeText("15,5")
        const char* ZuViel;  // the check's message for 0.5 too much, German text
    } faelle[] = {
        {DeutscheBetragsform(), "9,02 €", "  15,5 €  ", "Rückgeld ist FALSCH! 0,5 € zu viel!"},
        {form('.', "€", ""), "€9.02", "  €15.5  ", "Rückgeld ist FALSCH! €0.5 zu viel!"},
        {form(',', "€ ", ""), "€ 9,02", "  € 15,5  ", "Rückgeld ist FALSCH! € 0,5 zu viel!"},
    };
    for (const auto& f : faelle) {
        SetzeSprache(nullptr, f.Form);
        EXPECT_EQ(SummenText(9.02), f.Summe);
        EXPECT_EQ(AnzeigeText("15,5"), f.Anzeige);
        EXPECT_EQ(ZuVielText(0.5), f.ZuViel);
        // The amount's digits themselves never change: the record and the check read them.
        EXPECT_EQ(BetragText(9.02), "9,02");
    }
}

TEST_F(Sprache, TexteAusDemUebersetzer) {
    SetzeSprache(englisch, form('.', "€", ""));
    EXPECT_EQ(ZuVielText(0.5), "Wrong change! €0.5 too much!");
    EXPECT_EQ(ZuWenigText(-2.3), "Wrong change! €2.3 too little!");
    EXPECT_EQ(Sprechname(Nennwerte[0]), "1 cent");
    EXPECT_EQ(Sprechname(Nennwerte[5]), "50 cents");
    EXPECT_EQ(Sprechname(Nennwerte[10]), "20 euro note");
    // Untranslated texts stay German rather than empty.
    EXPECT_EQ(Sprechname(Nennwerte[6]), "1 Euro");
    EXPECT_EQ(StatistikZeile(4, 1, 0).Text,
              "                     4 exercises done. You gave the customer TOO MUCH once!");
    EXPECT_EQ(StatistikZeile(4, 3, 0).Text,
              "                     4 exercises done. You gave the customer TOO MUCH 3 times!");
}

TEST(Einsetzen, JederPlatzhalterEinmalUndVonLinksNachRechts) {
    EXPECT_EQ(Einsetzen("%2 vor %1", {"a", "b"}), "b vor a");
    // A value holding a placeholder is not read again.
    EXPECT_EQ(Einsetzen("%1 und %2", {"%2", "x"}), "%2 und x");
    // Placeholders without a value and lone signs stay as they are.
    EXPECT_EQ(Einsetzen("%1 %3 100% %", {"a"}), "a %3 100% %");
}

} // namespace
