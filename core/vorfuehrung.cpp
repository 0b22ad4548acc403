/*
 * Builds the worked solution of a change exercise as a list of steps. The payment's coins are
 * first taken off the price where possible, then the parts from Hochzaehlen are added to a running
 * amount. Each part is worded as a formula, a sentence and a spoken text from the same figures,
 * and the total change closes the list.
 */
#include "vorfuehrung.h"

#include "faehigkeiten.h"
#include "sprache.h"
#include "vorlesen.h"
#include "wenigstestuecke.h"

namespace {

// What a step adds: "3 ct" below a euro, "3 €" in whole euros, else with two decimals.
std::string schrittBetrag(long long cent) {
    if (cent < 100)
        return Einsetzen(Uebersetze("SoGehts", "%1 ct"), {std::to_string(cent)});
    if (cent % 100 == 0)
        return MitWaehrung(std::to_string(cent / 100));
    return ZweistelligerBetrag(cent);
}

std::vector<int> stuecke(long long cent) {
    const Stueckzahlen z = WenigsteStuecke(cent);
    std::vector<int> liste;
    // Index 0 is the smallest denomination, so counting down puts the largest first: 60 cents give
    // the 50, then the 10.
    for (int i = AnzahlNennwerte - 1; i >= 0; --i)
        for (int k = 0; k < z[i]; ++k)
            liste.push_back(i);
    return liste;
}

} // namespace

std::string ZweistelligerBetrag(long long cent) {
    // The sign is split off because C++ division truncates towards zero: -5 / 100 is 0 and would
    // lose the minus, while -5 % 100 would spoil the digits. So -5 becomes "-0,05" plus currency.
    const long long betrag = cent < 0 ? -cent : cent;
    std::string text;
    if (cent < 0)
        text += '-';
    text += std::to_string(betrag / 100);
    text += ',';
    text += char('0' + betrag % 100 / 10);
    text += char('0' + betrag % 10);
    return MitWaehrung(text);
}

std::vector<Vorfuehrschritt> SoGehts(long long rechnung, long long zahlung) {
    std::vector<Vorfuehrschritt> schritte;
    if (zahlung <= rechnung) {
        const std::string satz = Uebersetze("SoGehts", "Passend bezahlt: Es gibt kein Rückgeld.");
        schritte.push_back({satz, satz, {}, satz});
        return schritte;
    }
    const std::vector<Zaehlschritt> zaehlen = Hochzaehlen(rechnung, zahlung);
    const long long muenzen = zahlung % 100;
    // A price of 437 and a payment of 1037 give 37 in coins, so counting runs from 400 to 1000 and
    // the change stays 600. With a price of 20 and a payment of 137 the coins exceed the price,
    // and counting starts at 20 without the remark.
    long long stand = rechnung - muenzen >= 0 ? rechnung - muenzen : rechnung;
    if (stand != rechnung) {
        // %1 the coins the customer gives with the payment, %2 and %3 where counting starts and
        // ends.
        const std::string muster =
            Uebersetze("SoGehts", "Der Kunde gibt %1 dazu. Zähle von %2 bis %3.");
        const std::string satz =
            Einsetzen(muster, {schrittBetrag(muenzen), ZweistelligerBetrag(stand),
                               ZweistelligerBetrag(zahlung - muenzen)});
        schritte.push_back(
            {satz,
             satz,
             {},
             Einsetzen(muster, {GesprochenerBetrag(muenzen), GesprochenerBetrag(stand),
                                GesprochenerBetrag(zahlung - muenzen)})});
    }
    for (const Zaehlschritt& z : zaehlen) {
        const std::string von = ZweistelligerBetrag(stand);
        const std::string dazu = schrittBetrag(z.Cent);
        const std::string bis = ZweistelligerBetrag(stand + z.Cent);
        const std::string satz = Uebersetze("SoGehts", "%1 und %2 sind %3.");
        schritte.push_back({Einsetzen(Uebersetze("SoGehts", "%1 + %2 = %3"), {von, dazu, bis}),
                            Einsetzen(satz, {von, dazu, bis}), stuecke(z.Cent),
                            Einsetzen(satz, {GesprochenerBetrag(stand), GesprochenerBetrag(z.Cent),
                                             GesprochenerBetrag(stand + z.Cent)})});
        // Moves on only after the texts are built, since they need the old amount as their start.
        stand += z.Cent;
    }
    const std::string muster = Uebersetze("SoGehts", "Das Rückgeld ist %1. Jetzt du!");
    const std::string ende = Einsetzen(muster, {ZweistelligerBetrag(zahlung - rechnung)});
    schritte.push_back(
        {ende, ende, {}, Einsetzen(muster, {GesprochenerBetrag(zahlung - rechnung)})});
    return schritte;
}
