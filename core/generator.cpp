/*
 * Works out the figures and texts of an exercise. ZieheRechnung draws an invoice from the random
 * source, and BerechneZahlung splits that amount into euros and cents and turns it, with a rule
 * number, into what the customer pays. LevelSchritt and StatistikZeile work on the counters handed
 * to them. Apart from the constant level table nothing is kept between calls.
 */
#include "generator.h"

#include "betrag.h"
#include "sprache.h"

// Callers index this with the level number minus one, so the rows must stay in the order 1 to 6.
const std::array<Level, 6> Levels = {{
    {1, 10},
    {2, 50},
    {3, 100},
    {4, 200},
    {5, 500},
    {6, 1000},
}};

// The counter is compared with 5 times the level: level 2 moves to 3 at a count of 10, but not at
// 5. A repeated call with the new level and the same count returns 0, since 10 is not 5 times 3.
int LevelSchritt(int level, int& levelZaehler) {
    // Rows tested top to bottom; with one counter value at most one applies.
    int neu = 0;
    for (int stufe = 1; stufe <= 5; ++stufe) {
        const int aktuell = neu ? neu : level;
        if (levelZaehler == 5 * stufe && aktuell == stufe)
            neu = stufe + 1;
    }
    // At 30 the result is level 1 whatever the level was, and the count starts over.
    if (levelZaehler >= 30) {
        neu = 1;
        levelZaehler = 0;
    }
    return neu;
}

Statistikzeile StatistikZeile(int n, int v, int w) {
    // Once has a text of its own: other languages say it differently from "%1 times".
    const std::string zuViel =
        v == 1 ? Uebersetze("Statistik", "1 mal ZU VIEL")
               : Einsetzen(Uebersetze("Statistik", "%1 mal ZU VIEL"), {std::to_string(v)});
    const std::string zuWenig =
        w == 1 ? Uebersetze("Statistik", "1 mal ZU WENIG")
               : Einsetzen(Uebersetze("Statistik", "%1 mal ZU WENIG"), {std::to_string(w)});
    const std::string zahl = std::to_string(n);
    Statistikzeile z;
    z.Rot = v > 0 || w > 0;
    // The leading spaces place the line in the memo, whatever the language.
    std::string satz;
    if (v > 0 && w > 0) {
        z.Text.assign(3, ' ');
        satz = Einsetzen(Uebersetze("Statistik", "Du hast %1 Übungen gemacht. Dabei %2 "
                                                 "und %3 dem Kunden gegeben!"),
                         {zahl, zuViel, zuWenig});
    } else if (v > 0 || w > 0) {
        z.Text.assign(21, ' ');
        // German says "1 Übungen" here, as it always has; other languages may say it right.
        satz = n == 1 ? Einsetzen(Uebersetze("Statistik", "Du hast 1 Übungen gemacht. Dabei "
                                                          "%1 dem Kunden gegeben!"),
                                  {v > 0 ? zuViel : zuWenig})
                      : Einsetzen(Uebersetze("Statistik", "Du hast %1 Übungen gemacht. Dabei "
                                                          "%2 dem Kunden gegeben!"),
                                  {zahl, v > 0 ? zuViel : zuWenig});
    } else {
        z.Text.assign(1, ' ');
        satz = n == 1 ? Uebersetze("Statistik", "Du hast 1 Übung gemacht.")
                      : Einsetzen(Uebersetze("Statistik", "Du hast %1 Übungen gemacht."), {zahl});
    }
    z.Text.append(satz);
    return z;
}

Rechnung ZieheRechnung(Zufall& zufall, int grenze) {
    const float r = static_cast<float>(zufall.RandomReal());
    const int n = zufall.Random(grenze);
    Rechnung re;
    re.Betrag = static_cast<double>(static_cast<long double>(n) + static_cast<long double>(r));
    re.Text = ZweiStellenKappen(BetragText(re.Betrag));
    // The number is read back from the cut text, so that payment and check use the amount the
    // learner sees: 6.358 becomes "6,35" and then 6.35.
    re.Betrag = static_cast<double>(LiesBetrag(re.Text));
    return re;
}

namespace {

// The second decimal of the cents' text when the cents are not a multiple
// of 10 ("0,37" gives 7), else 0.
int einzelneCent(int c) {
    const float cc = static_cast<float>(c / 100.0L);
    const std::string s = BetragText(RundeStellen(2, cc));
    const auto komma = s.find(',');
    // Only a text with two decimals has single cents: 30 cents give "0,3", three characters, and
    // so 0, while 5 cents give "0,05" and so 5.
    if (s.size() != 4 || komma == std::string::npos)
        return 0;
    return LiesGanzzahl(s.substr(komma + 2, 1));
}

// A lone decimal gets a zero, so "10,5" is shown as "10,50"; a whole amount has no comma and stays
// as it is.
std::string zahlungsAnzeige(double betrag) {
    const std::string s = BetragText(betrag);
    const auto komma = s.find(',');
    if (komma != std::string::npos) {
        std::string nachKomma = s.substr(komma + 1, 2);
        const auto a = nachKomma.find_first_not_of(' ');
        const auto b = nachKomma.find_last_not_of(' ');
        nachKomma = a == std::string::npos ? "" : nachKomma.substr(a, b - a + 1);
        if (nachKomma.size() == 1)
            return AnzeigeText(s + "0");
    }
    return AnzeigeText(s);
}

} // namespace

Zahlung BerechneZahlung(double rechnungsbetrag, int q) {
    const long double rb = rechnungsbetrag;
    const EuroCent mc = ZerlegeBetrag(static_cast<float>(rechnungsbetrag));
    const int m = mc.Euro;
    const int c = mc.Cent;

    // What is missing to the next whole euro: 0.65 for an invoice of 6.35. With c = 0 this would
    // be a full euro, so the rules that use it require cents.
    float o = static_cast<float>((100.0L - c) / 100.0L);
    o = static_cast<float>(LiesBetrag(BetragText(RundeStellen(2, o))));

    Zahlung z;
    // Rule 0 pays the next whole euro, 7 for 6.35; without cents it falls through to the payment
    // in t.
    if (q == 0 && c != 0) {
        z.Betrag = static_cast<double>(RundeStellen(2, o) + rb);
        z.Anzeige = AnzeigeText(BetragText(z.Betrag));
        return z;
    }

    // t becomes the smallest multiple of 5 that is at least m + 1: m = 6 gives 10, while m = 9
    // gives 15 first and 10 after the subtraction.
    int t = 5 * ((m + 1) / 5 + 1);
    if (t - (m + 1) == 5)
        t -= 5;
    if (m == 0)
        t = 1;
    if (m == 1)
        t = 2;
    if (m == 4)
        t = 5;
    // A whole amount divisible by 5 is paid exactly: m = 10 and c = 0 give 15 above and 10 here.
    // An invoice of 0 is not caught, because t is already 1.
    if (t == m + 5 && c == 0)
        t = m;
    z.Betrag = t;

    // Adding the invoice's cents leaves whole euros as change: 6.35 is paid with 10.35, which
    // leaves 4.
    if (q == 4 && m != 0) {
        const float cc = static_cast<float>(c / 100.0L);
        z.Betrag = static_cast<double>(RundeStellen(2, cc) + static_cast<long double>(z.Betrag));
    }
    const int d = einzelneCent(c);
    // Adding only the single cents leaves change in multiples of 10 cents: 6.37 is paid with
    // 10.07, which leaves 3.70.
    if (q == 5 && d != 0) {
        const float dd = static_cast<float>(d / 100.0L);
        z.Betrag = static_cast<double>(RundeStellen(2, dd) + static_cast<long double>(z.Betrag));
    }
    // Replaces t by the next whole euro plus the single cents: 6.37 + 0.63 + 0.07 = 7.07, which
    // leaves 0.70.
    if (q == 6 && d != 0) {
        const float dd = static_cast<float>(d / 100.0L);
        z.Betrag = static_cast<double>((RundeStellen(2, dd) + RundeStellen(2, o)) + rb);
    }
    z.Anzeige = zahlungsAnzeige(z.Betrag);
    return z;
}
