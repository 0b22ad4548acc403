#include "vorlesen.h"

#include "nennwerte.h"
#include "sprache.h"
#include "sprechnamen.h"

std::string GesprochenerBetrag(long long betrag) {
    const long long b = betrag < 0 ? -betrag : betrag;
    const long long e = b / 100, c = b % 100;
    if (c == 0)
        return EuroSprechname(e);
    if (e == 0)
        return CentSprechname(c);
    //: An amount as it is said: %1 the euros ("4 Euro"), %2 the cents as a number ("37").
    return Einsetzen(Uebersetze("Vorlesen", "%1 %2"), {EuroSprechname(e), std::to_string(c)});
}

std::string AufgabeVorlesen(long long rechnungCent, long long zahlungCent) {
    //: Read aloud at each new exercise: %1 the invoice, %2 the payment, as they are said.
    return Einsetzen(Uebersetze("Vorlesen", "Die Rechnung beträgt %1. Der Kunde gibt dir %2. "
                                            "Gib ihm das Rückgeld."),
                     {GesprochenerBetrag(rechnungCent), GesprochenerBetrag(zahlungCent)});
}

std::string StueckVorlesen(int nennwert, bool gelegt, long long rueckgeldCent) {
    const std::string stueck = Sprechname(Nennwerte[static_cast<std::size_t>(nennwert)]);
    const std::string summe = GesprochenerBetrag(rueckgeldCent);
    //: Read aloud when a piece is laid: %1 the piece ("2 Euro"), %2 the change's new total.
    return gelegt ? Einsetzen(Uebersetze("Vorlesen", "%1, jetzt %2."), {stueck, summe})
                  //: Read aloud when a piece is taken back from the change.
                  : Einsetzen(Uebersetze("Vorlesen", "%1 zurück, jetzt %2."), {stueck, summe});
}

std::string UrteilVorlesen(long long differenzCent) {
    if (differenzCent == 0)
        return Uebersetze("Vorlesen", "Richtig! Das Rückgeld stimmt.");
    const std::string wieviel = GesprochenerBetrag(differenzCent);
    return differenzCent > 0
               //: %1 how much too much change was laid.
               ? Einsetzen(Uebersetze("Vorlesen", "Das Rückgeld ist falsch: %1 zu viel."),
                           {wieviel})
               //: %1 how much too little change was laid.
               : Einsetzen(Uebersetze("Vorlesen", "Das Rückgeld ist falsch: %1 zu wenig."),
                           {wieviel});
}
