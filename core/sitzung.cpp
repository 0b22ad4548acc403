/*
 * Runs an exercise through its phases: drawn, payment laid out, change laid, checked, answered.
 * FPhase guards the steps, so a check or an answer that comes at the wrong moment returns an empty
 * result and changes nothing. A wrong change is counted in Pruefe, a right one only in Beantworte,
 * from the data Pruefe left in FGeprueft. A demonstration puts the stored exercise back on the
 * table as a repeat, which is recorded but not counted.
 */
#include "sitzung.h"

#include "betrag.h"
#include "faehigkeiten.h"
#include "nennwerte.h"
#include "pruefung.h"
#include "sprache.h"
#include "sprechnamen.h"

namespace {

// Strips spaces only; a text of nothing but spaces becomes empty.
std::string getrimmt(const std::string& s) {
    const auto anfang = s.find_first_not_of(' ');
    if (anfang == std::string::npos)
        return {};
    return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
}

// "Jemand schuldet dir:" and "  6,35 €  " -> "Jemand schuldet dir 6,35 €."
std::string betragSatz(const std::string& titel, const std::string& betrag) {
    std::string satz = getrimmt(titel);
    if (!satz.empty() && satz.back() == ':')
        satz = getrimmt(satz.substr(0, satz.size() - 1)); // French writes a space before it
    return satz + ' ' + getrimmt(betrag) + '.';
}

// "1 Euro gelegt. Rückgeld 1 €." from "%1 gelegt. Rückgeld %2."
std::string rueckgeldSatz(int index, const std::string& satz, double rueckgeld) {
    return Einsetzen(satz, {Sprechname(Nennwerte[index]), SummenText(rueckgeld)});
}

} // namespace

std::string RechnungTitelText() {
    return Uebersetze("TMainForm", "Jemand schuldet dir:");
}

std::string ZahlungTitelText() {
    return Uebersetze("TMainForm", "Schuldner gibt dir:");
}

std::optional<Statistikzeile> Sitzung::NeueUebungBeginnen() {
    // Between the two halves of a new exercise no payment may be handed out; UebungZiehen sets the
    // flag again.
    FUebung.AuszahlungFaellig = false;
    FFrage = false;
    if (FAutomatischHoeher) {
        // LevelSchritt changes the counter it is handed, so it runs once per new exercise and
        // before the draw that uses FLevel.
        if (const int neu = LevelSchritt(FLevel, FUebung.LevelZaehler))
            FLevel = neu;
    }
    if (FUebung.AnzahlUebungen == 0)
        return std::nullopt;
    return StatistikZeile(FUebung.AnzahlUebungen, FUebung.AnzahlZuViel, FUebung.AnzahlZuWenig);
}

void Sitzung::UebungZiehen() {
    // FLevel must be 1 to 6 here, as it indexes the table directly.
    const ::Level& level = Levels[FLevel - 1];
    const GezogeneAufgabe g =
        FZiehung.Ziehe(*FZufall, level.Grenze, FGezielt ? &FKoennen : nullptr);
    FZiel = g.Ziel;
    FUebung.Rechnungsbetrag = g.Aufgabe.Rechnung.Betrag;
    FRechnungText = AnzeigeText(g.Aufgabe.Rechnung.Text);
    FUebung.KundeGibtBetrag = g.Aufgabe.Zahlung.Betrag;
    FZahlungText = g.Aufgabe.Zahlung.Anzeige;
    FUebung.Level = level.Nummer;
    FPerMaus = FPerTaste = false;
    FFrage = false;
    FWiederholung = false;
    FUebung.AuszahlungFaellig = true;
    FPhase = Phase::Auszahlung;
}

const ::Level& Sitzung::UebungsLevel() const {
    // Uses the level stored with the exercise, since FLevel may have been set to another one after
    // the draw.
    return Levels[FUebung.Level - 1];
}

bool Sitzung::ZahlungFaellig() {
    const bool faellig = FUebung.AuszahlungFaellig;
    FUebung.AuszahlungFaellig = false;
    return faellig;
}

std::string Sitzung::ZahlungGelegt() {
    // During a demonstration the payment is laid out too, and the phase must then stay as it is.
    if (FPhase == Phase::Auszahlung)
        FPhase = Phase::Legen;
    return betragSatz(RechnungTitelText(), FRechnungText) + ' ' +
           betragSatz(ZahlungTitelText(), FZahlungText);
}

std::string Sitzung::StueckGelegt(int index, bool perTaste, double rueckgeld) {
    if (FPhase == Phase::Vorfuehrung)
        return {}; // laid by "So geht's": the steps say it
    (perTaste ? FPerTaste : FPerMaus) = true;
    return rueckgeldSatz(index, Uebersetze("TMainForm", "%1 gelegt. Rückgeld %2."), rueckgeld);
}

std::string Sitzung::StueckZurueckgenommen(int index, double rueckgeld) const {
    // The input flags stay set when a piece is taken back, so a piece laid by key and removed
    // still counts towards Art.
    return rueckgeldSatz(index, Uebersetze("TMainForm", "%1 zurückgenommen. Rückgeld %2."),
                         rueckgeld);
}

Pruefschritt Sitzung::Pruefe(double rueckgeld, const Stueckzahlen& gelegt, long long dauerMs) {
    Pruefschritt schritt;
    if (FPhase == Phase::Geprueft || FPhase == Phase::Vorfuehrung)
        return schritt;
    FPhase = Phase::Geprueft;
    FVorfuehrbar.reset();
    const double r = FUebung.Rechnungsbetrag;
    const double k = FUebung.KundeGibtBetrag;
    // Starts afresh so that a "Nein" given to an earlier check of the same exercise does not
    // linger in Abgelehnt.
    FGeprueft = Pruefdaten{};
    FGeprueft.Level = FUebung.Level;
    FGeprueft.RechnungCent = AufCent(r);
    FGeprueft.ZahlungCent = AufCent(k);
    FGeprueft.Gelegt = gelegt;
    FGeprueft.DauerMs = dauerMs < 0 ? 0 : dauerMs;
    // Without any piece laid, neither flag is set and the result is Maus.
    FGeprueft.Art = FPerTaste ? (FPerMaus ? Legeart::Beides : Legeart::Tasten) : Legeart::Maus;
    FGeprueft.Wiederholung = FWiederholung;

    FFrage = RueckgeldStimmt(rueckgeld, r, k);
    // Worth showing: a wrong change, or a right one put down to the fewest pieces.
    if (!FFrage || Fehlerquellen(FGeprueft.RechnungCent, FGeprueft.ZahlungCent, gelegt).any())
        FVorfuehrbar = Vorfuehrbar{r, k, FUebung.Level, FRechnungText, FZahlungText};
    if (FFrage) {
        schritt.Zeigen = Pruefschritt::Dialog::Frage;
        schritt.Text = RichtigText();
        return schritt;
    }
    // A repeat counts in none of the counters: it is no new exercise.
    const int zaehlt = FWiederholung ? 0 : 1;
    FUebung.AnzahlUebungen += zaehlt;
    FUebung.LevelZaehler += zaehlt;
    // Invoice 4,37, payment 5,00 and 0,73 laid give 0,10 too much, so DifferenzCent is 10; too
    // little gives a negative number.
    const double differenz = RueckgeldDifferenz(rueckgeld, r, k);
    schritt.DifferenzCent = AufCent(differenz);
    if (RueckgeldZuViel(rueckgeld, r, k)) {
        FUebung.AnzahlZuViel += zaehlt;
        schritt.Text = ZuVielText(differenz);
    } else {
        FUebung.AnzahlZuWenig += zaehlt;
        schritt.Text = ZuWenigText(differenz);
    }
    schritt.Zeigen = Pruefschritt::Dialog::Warnung;
    schritt.Aufzeichnen = FGeprueft;
    zaehle(FGeprueft);
    return schritt;
}

Antwortschritt Sitzung::Beantworte(bool ja) {
    Antwortschritt schritt;
    // The first answer to a check leaves this phase unless the answer is repeated after it, so a
    // second call counts nothing twice.
    if (FPhase != Phase::Geprueft)
        return schritt;
    if (!FFrage) {
        // After a warning the next exercise follows, however it was closed.
        schritt.NeueUebung = true;
        FPhase = Phase::Auszahlung;
        return schritt;
    }
    FFrage = false;
    // Set before the copy into Aufzeichnen, which would otherwise miss the answer.
    FGeprueft.Abgelehnt = !ja;
    schritt.Aufzeichnen = FGeprueft;
    if (ja) {
        zaehle(FGeprueft);
        if (!FGeprueft.Wiederholung) {
            // A right change raises the total but neither of the two error counts. After "Nein"
            // nothing is counted, and the next check of the exercise decides.
            ++FUebung.AnzahlUebungen;
            ++FUebung.LevelZaehler;
        }
        schritt.NeueUebung = true;
        FPhase = Phase::Auszahlung;
    } else {
        // "Nein" keeps the exercise on the table, to be checked again.
        FPhase = Phase::Legen;
    }
    return schritt;
}

void Sitzung::zaehle(const Pruefdaten& d) {
    if (d.Wiederholung)
        return;
    Zaehle(FKoennen, d.RechnungCent, d.ZahlungCent, d.Gelegt);
    // Kept in the order of counting, because SetzeKoennen replays the list and the estimate
    // depends on that order.
    FGezaehlt.push_back(d);
}

void Sitzung::SetzeKoennen(const Koennensstand& stand, std::size_t bisher) {
    FKoennen = stand;
    // With bisher 3 and five exercises counted, entries 3 and 4 are applied again; with bisher at
    // or beyond the size, none are.
    for (std::size_t i = bisher; i < FGezaehlt.size(); ++i)
        Zaehle(FKoennen, FGezaehlt[i].RechnungCent, FGezaehlt[i].ZahlungCent, FGezaehlt[i].Gelegt);
}

std::vector<Vorfuehrschritt> Sitzung::SoGehtsBeginnen() {
    // While a check waits for its answer, FGeprueft and the amounts must still belong together, so
    // nothing starts.
    if (!FVorfuehrbar || FPhase == Phase::Geprueft)
        return {};
    // The counters stay as they are now; the amounts, the level and the texts come back.
    Uebungszustand& u = FUebung;
    u.Rechnungsbetrag = FVorfuehrbar->Rechnungsbetrag;
    u.KundeGibtBetrag = FVorfuehrbar->KundeGibtBetrag;
    u.Level = FVorfuehrbar->Level;
    u.AuszahlungFaellig = true;
    FRechnungText = FVorfuehrbar->RechnungText;
    FZahlungText = FVorfuehrbar->ZahlungText;
    // Cleared only after its values are copied; the same exercise can be shown again only once a
    // further check stores it.
    FVorfuehrbar.reset();
    FPerMaus = FPerTaste = false;
    FFrage = false;
    FWiederholung = true;
    // The stored exercise may be an earlier one than the last drawn, so the aim of that draw no
    // longer applies.
    FZiel.reset();
    FPhase = Phase::Vorfuehrung;
    return SoGehts(AufCent(u.Rechnungsbetrag), AufCent(u.KundeGibtBetrag));
}

void Sitzung::SoGehtsBeendet() {
    // Called in another phase, this leaves the phase alone, so it cannot reopen an exercise
    // already checked.
    if (FPhase == Phase::Vorfuehrung)
        FPhase = Phase::Legen;
}
