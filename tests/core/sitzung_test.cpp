#include "sitzung.h"

#include "nennwerte.h"
#include "wenigstestuecke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws that do not matter to these tests: the invoice and the payment are set
// by hand once drawn.
class FesterZufall : public Zufall {
public:
    int Random(int k) override { return k - 1; }
    double RandomReal() override { return 0.5; }
};

// A sitting with an exercise drawn, its amounts set, and its payment laid out.
struct Tisch {
    FesterZufall zufall;
    Sitzung s{zufall};

    void Uebung(double rechnung, double zahlung) {
        s.NeueUebungBeginnen();
        s.UebungZiehen();
        s.Uebung().Rechnungsbetrag = rechnung;
        s.Uebung().KundeGibtBetrag = zahlung;
        EXPECT_TRUE(s.ZahlungFaellig());
        s.ZahlungGelegt();
    }
    // Lays the change as the fewest pieces, by keys or by mouse, and checks it.
    Pruefschritt Pruefe(long long cent, std::vector<bool> perTaste = {true}) {
        const Stueckzahlen stuecke = WenigsteStuecke(cent);
        std::size_t n = 0;
        for (std::size_t i = 0; i < stuecke.size(); ++i)
            for (int k = 0; k < stuecke[i]; ++k)
                s.StueckGelegt(int(i), perTaste[std::min(n++, perTaste.size() - 1)], 0);
        return s.Pruefe(double(cent) / 100, stuecke, 1234);
    }
};

struct Fall {
    const char* name;
    double rechnung, zahlung;
    long long gelegt; // cents
    std::vector<bool> perTaste;
    bool antwort; // Ja (or OK)
    Pruefschritt::Dialog dialog;
    const char* text;
    long long differenz; // cents, laid minus due
    bool vorDemDialogAufgezeichnet;
    int uebungen, zuViel, zuWenig;
    bool neueUebung;
    Legeart art;
};

// clang-format off
const Fall Faelle[] = {
    // name, invoice, payment, change laid (cents), laid by key, answer, dialog, text, laid
    // minus due (cents), handed to the record before the dialog, judged, too much, too little,
    // next exercise, how
    {"richtig mit Ja", 16.8, 20, 320, {true}, true, Pruefschritt::Dialog::Frage,
     "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?", 0, false, 1, 0, 0, true,
     Legeart::Tasten},
    {"richtig mit Nein", 16.8, 20, 320, {false}, false, Pruefschritt::Dialog::Frage,
     "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?", 0, false, 0, 0, 0, false,
     Legeart::Maus},
    {"zu viel", 16.8, 20, 370, {true, false}, true, Pruefschritt::Dialog::Warnung,
     "Rückgeld ist FALSCH! 0,5 € zu viel!", 50, true, 1, 1, 0, true, Legeart::Beides},
    {"zu wenig", 16.8, 20, 315, {false, true}, true, Pruefschritt::Dialog::Warnung,
     "Rückgeld ist FALSCH! 0,05 € zu wenig!", -5, true, 1, 0, 1, true, Legeart::Beides},
    {"nichts gelegt, passend bezahlt", 7, 7, 0, {true}, true, Pruefschritt::Dialog::Frage,
     "Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?", 0, false, 1, 0, 0, true,
     Legeart::Maus},
    {"nichts gelegt", 16.8, 20, 0, {true}, true, Pruefschritt::Dialog::Warnung,
     "Rückgeld ist FALSCH! 3,2 € zu wenig!", -320, true, 1, 0, 1, true, Legeart::Maus},
};
// clang-format on

TEST(Sitzung, JedePruefungUndIhreAntwort) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        t.Uebung(f.rechnung, f.zahlung);
        ASSERT_EQ(t.s.Stand(), Phase::Legen);
        const Pruefschritt p = t.Pruefe(f.gelegt, f.perTaste);
        EXPECT_EQ(p.Zeigen, f.dialog);
        EXPECT_EQ(p.Text, f.text);
        EXPECT_EQ(p.DifferenzCent, f.differenz);
        EXPECT_EQ(t.s.Stand(), Phase::Geprueft);
        EXPECT_EQ(p.Aufzeichnen.has_value(), f.vorDemDialogAufgezeichnet);

        const Antwortschritt a = t.s.Beantworte(f.antwort);
        EXPECT_EQ(a.NeueUebung, f.neueUebung);
        // Each check is handed to the record exactly once: with the warning, or with the answer.
        ASSERT_NE(p.Aufzeichnen.has_value(), a.Aufzeichnen.has_value());
        const Pruefdaten d = p.Aufzeichnen ? *p.Aufzeichnen : *a.Aufzeichnen;
        EXPECT_EQ(d.Level, 1);
        EXPECT_EQ(d.RechnungCent, static_cast<long long>(f.rechnung * 100 + 0.5));
        EXPECT_EQ(d.ZahlungCent, static_cast<long long>(f.zahlung * 100 + 0.5));
        EXPECT_EQ(WertInCent(d.Gelegt), f.gelegt);
        EXPECT_EQ(d.DauerMs, 1234);
        EXPECT_EQ(d.Art, f.art);
        EXPECT_EQ(d.Abgelehnt, !f.antwort);

        EXPECT_EQ(t.s.Uebung().AnzahlUebungen, f.uebungen);
        EXPECT_EQ(t.s.Uebung().LevelZaehler, f.uebungen);
        EXPECT_EQ(t.s.Uebung().AnzahlZuViel, f.zuViel);
        EXPECT_EQ(t.s.Uebung().AnzahlZuWenig, f.zuWenig);
        EXPECT_EQ(t.s.Stand(), f.neueUebung ? Phase::Auszahlung : Phase::Legen);
    }
}

TEST(Sitzung, EinePruefungWartetAufIhreAntwort) {
    Tisch t;
    // No answer without a check.
    t.Uebung(16.8, 20);
    const Antwortschritt ohne = t.s.Beantworte(true);
    EXPECT_FALSE(ohne.Aufzeichnen);
    EXPECT_FALSE(ohne.NeueUebung);
    // A second check while the first waits for its answer is no check.
    ASSERT_EQ(t.Pruefe(100).Zeigen, Pruefschritt::Dialog::Warnung);
    const Pruefschritt zweite = t.s.Pruefe(2.0, WenigsteStuecke(200), 1);
    EXPECT_EQ(zweite.Zeigen, Pruefschritt::Dialog::Keiner);
    EXPECT_FALSE(zweite.Aufzeichnen);
    EXPECT_EQ(t.s.Uebung().AnzahlUebungen, 1);
    // The answer to a warning hands nothing over a second time.
    const Antwortschritt a = t.s.Beantworte(true);
    EXPECT_FALSE(a.Aufzeichnen);
    EXPECT_TRUE(a.NeueUebung);
    EXPECT_FALSE(t.s.Beantworte(true).NeueUebung);
}

TEST(Sitzung, NeinLaesstDieUebungLiegenUndSieWirdNochmalGeprueft) {
    Tisch t;
    t.Uebung(16.8, 20);
    ASSERT_EQ(t.Pruefe(320).Zeigen, Pruefschritt::Dialog::Frage);
    const Antwortschritt nein = t.s.Beantworte(false);
    ASSERT_TRUE(nein.Aufzeichnen);
    EXPECT_TRUE(nein.Aufzeichnen->Abgelehnt);
    // Checked again as it lies, and answered "Ja": stored again, now counted.
    ASSERT_EQ(t.s.Pruefe(3.2, WenigsteStuecke(320), 2000).Zeigen, Pruefschritt::Dialog::Frage);
    const Antwortschritt ja = t.s.Beantworte(true);
    ASSERT_TRUE(ja.Aufzeichnen);
    EXPECT_FALSE(ja.Aufzeichnen->Abgelehnt);
    EXPECT_EQ(ja.Aufzeichnen->DauerMs, 2000);
    EXPECT_EQ(t.s.Uebung().AnzahlUebungen, 1);
}

// The estimate counts what the record is handed, a declined right answer not; the
// record's estimate, read later, gets this sitting's exercises counted into it again.
TEST(Sitzung, SchaetzungZaehltWasAufgezeichnetWird) {
    Tisch t;
    t.Uebung(4.37, 5);
    t.Pruefe(60); // 3 ct short
    t.s.Beantworte(true);
    t.Uebung(4.37, 5);
    t.Pruefe(63);
    t.s.Beantworte(false); // "Nein": not counted
    t.s.Pruefe(0.63, WenigsteStuecke(63), 10);
    t.s.Beantworte(true);
    Koennensstand erwartet;
    Zaehle(erwartet, 437, 500, WenigsteStuecke(60));
    Zaehle(erwartet, 437, 500, WenigsteStuecke(63));
    EXPECT_EQ(t.s.Koennen(), erwartet);

    Koennensstand gelesen;
    Zaehle(gelesen, 1999, 2000, WenigsteStuecke(2));
    t.s.SetzeKoennen(gelesen);
    Zaehle(gelesen, 437, 500, WenigsteStuecke(60));
    Zaehle(gelesen, 437, 500, WenigsteStuecke(63));
    EXPECT_EQ(t.s.Koennen(), gelesen);
    EXPECT_EQ(t.s.Koennen().Uebungen, 3);
    // Asked for after the first was handed over: only the second is counted again.
    EXPECT_EQ(t.s.Gezaehlt(), 2u);
    Koennensstand spaeter;
    Zaehle(spaeter, 437, 500, WenigsteStuecke(60));
    t.s.SetzeKoennen(spaeter, 1);
    Zaehle(spaeter, 437, 500, WenigsteStuecke(63));
    EXPECT_EQ(t.s.Koennen(), spaeter);
}

TEST(Sitzung, LevelSteigtNachFuenfGewertetenUebungen) {
    for (bool automatisch : {true, false}) {
        SCOPED_TRACE(automatisch ? "automatisch" : "von Hand");
        Tisch t;
        t.s.SetzeAutomatischHoeher(automatisch);
        for (int i = 0; i < 5; ++i) {
            t.Uebung(16.8, 20);
            EXPECT_EQ(t.s.UebungsLevel().Nummer, 1);
            t.Pruefe(i % 2 ? 320 : 100);
            ASSERT_TRUE(t.s.Beantworte(true).NeueUebung);
        }
        const std::optional<Statistikzeile> zeile = t.s.NeueUebungBeginnen();
        ASSERT_TRUE(zeile);
        EXPECT_TRUE(zeile->Rot);
        t.s.UebungZiehen();
        EXPECT_EQ(t.s.Level(), automatisch ? 2 : 1);
        EXPECT_EQ(t.s.UebungsLevel().Nummer, automatisch ? 2 : 1);
        EXPECT_EQ(t.s.Stand(), Phase::Auszahlung);
        EXPECT_TRUE(t.s.ZahlungFaellig());
        EXPECT_FALSE(t.s.ZahlungFaellig()); // once
    }
}

TEST(Sitzung, WasEinBildschirmleserSagt) {
    Tisch t;
    t.s.NeueUebungBeginnen();
    EXPECT_FALSE(t.s.NeueUebungBeginnen()); // no statistics before a judged exercise
    t.s.UebungZiehen();
    const auto ohneRand = [](const std::string& text) {
        const auto a = text.find_first_not_of(' ');
        return text.substr(a, text.find_last_not_of(' ') - a + 1);
    };
    // The amounts as the window shows them, after their headings without the colon.
    EXPECT_EQ(t.s.ZahlungGelegt(), "Jemand schuldet dir " + ohneRand(t.s.RechnungText()) +
                                       ". Schuldner gibt dir " + ohneRand(t.s.ZahlungText()) + ".");
    EXPECT_NE(t.s.RechnungText().find(" €"), std::string::npos);
    EXPECT_EQ(t.s.StueckGelegt(6, true, 1.0), "1 Euro gelegt. Rückgeld 1 €.");
    EXPECT_EQ(t.s.StueckGelegt(8, false, 6.0), "Schein 5 Euro gelegt. Rückgeld 6 €.");
    EXPECT_EQ(t.s.StueckZurueckgenommen(6, 5.0), "1 Euro zurückgenommen. Rückgeld 5 €.");
}

} // namespace
