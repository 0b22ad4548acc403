#pragma once

#include "generator.h"
#include "gezielteziehung.h"
#include "koennen.h"
#include "legeart.h"
#include "uebungszustand.h"
#include "vorfuehrung.h"
#include "wenigstestuecke.h"
#include "zufall.h"

#include <optional>
#include <string>
#include <vector>

// One sitting at the trainer, as a value: the exercise on the table, the level
// and its step up, the counts of judged exercises, where the exercise stands,
// what the record is handed after a check, and what a screen reader is told.
// The window shows it and hands in what the learner does; every rule is here.

enum class Phase {
    Auszahlung,  // a new exercise is due or drawn; the customer's payment is yet to be laid out
    Legen,       // the learner lays the change
    Geprueft,    // the change was checked; the dialog waits for the learner's answer
    Vorfuehrung, // "So geht's" lays the change of an exercise answered before; then it is laid
                 // again
};

// A checked exercise as the record is handed it: amounts in whole cents.
struct Pruefdaten {
    int Level = 1;
    long long RechnungCent = 0;
    long long ZahlungCent = 0;
    Stueckzahlen Gelegt{};
    long long DauerMs = 0;
    Legeart Art = Legeart::Maus;
    bool Abgelehnt = false;    // a right change declined with "Nein"
    bool Wiederholung = false; // the same exercise again, after "So geht's"

    friend bool operator==(const Pruefdaten&, const Pruefdaten&) = default;
};

// What follows a check. A wrong change is handed to the record before the
// learner is told; a right one once the question is answered.
struct Pruefschritt {
    enum class Dialog {
        Keiner,  // no check: one is waiting for its answer
        Frage,   // "Sehr gut! ... Eine neue Übung machen?", Ja or Nein
        Warnung, // "Rückgeld ist FALSCH! ...", OK
    };
    Dialog Zeigen = Dialog::Keiner;
    std::string Text;
    // The change laid minus the change due, in cents, as judged: 0 when it is right.
    long long DifferenzCent = 0;
    std::optional<Pruefdaten> Aufzeichnen;
};

// What follows the learner's answer to the check's dialog.
struct Antwortschritt {
    std::optional<Pruefdaten> Aufzeichnen;
    bool NeueUebung = false;
};

class Sitzung {
public:
    explicit Sitzung(Zufall& zufall) : FZufall(&zufall) {}

    // The level (1 ... 6) the next exercise is drawn at, and whether it steps up
    // by itself every five judged exercises.
    int Level() const { return FLevel; }
    void SetzeLevel(int level) { FLevel = level; }
    bool AutomatischHoeher() const { return FAutomatischHoeher; }
    void SetzeAutomatischHoeher(bool an) { FAutomatischHoeher = an; }

    // Aimed drawing: off, the exercises are exactly the plain drawing's. The estimate
    // of the learner's skills counts every checked exercise either way; the one kept
    // in the record is handed in once it is read, and the exercises checked before
    // that are counted into it again.
    bool Gezielt() const { return FGezielt; }
    void SetzeGezielt(bool an) { FGezielt = an; }
    // `bisher` is how many of this sitting's exercises the record had been handed when
    // its estimate was asked for; those after it are counted into it again.
    void SetzeKoennen(const Koennensstand& stand, std::size_t bisher = 0);
    std::size_t Gezaehlt() const { return FGezaehlt.size(); }
    const Koennensstand& Koennen() const { return FKoennen; }
    // The skill the exercise on the table was aimed at, if it was.
    std::optional<Faehigkeit> UebungsZiel() const { return FZiel; }

    Phase Stand() const { return FPhase; }
    // The exercise and the counts; tests set amounts through it.
    const Uebungszustand& Uebung() const { return FUebung; }
    Uebungszustand& Uebung() { return FUebung; }

    // The first half of a new exercise: the level steps up when due, and the
    // statistics line to show comes back once an exercise was judged.
    std::optional<Statistikzeile> NeueUebungBeginnen();
    // The second half: the invoice and the payment are drawn; the payment is due.
    void UebungZiehen();
    // The level the exercise on the table was drawn at, and its texts.
    const ::Level& UebungsLevel() const;
    const std::string& RechnungText() const { return FRechnungText; }
    const std::string& ZahlungText() const { return FZahlungText; }

    // True once, when the customer's payment is due to be laid out.
    bool ZahlungFaellig();
    // The payment lies: the learner may lay the change. The sentence a screen reader says.
    std::string ZahlungGelegt();
    // A piece laid or taken back, and the change total after it: the sentence a
    // screen reader says.
    std::string StueckGelegt(int index, bool perTaste, double rueckgeld);
    std::string StueckZurueckgenommen(int index, double rueckgeld) const;

    // The check of the change laid, `dauerMs` after the exercise's amounts showed.
    Pruefschritt Pruefe(double rueckgeld, const Stueckzahlen& gelegt, long long dauerMs);
    // The answer to the check's dialog: true for "Ja" (a question) or OK (a warning).
    Antwortschritt Beantworte(bool ja);

    // "So geht's": offered after a wrong change, and after a right one laid with more
    // pieces than the fewest, until the next check. Beginning it puts that exercise
    // back on the table (its payment is due again) and gives the steps to show; once
    // they are shown, the learner lays the change of the same exercise again. That
    // repeat is handed to the record marked, and counts neither in the statistics nor
    // in the estimate.
    bool SoGehtsMoeglich() const { return FVorfuehrbar.has_value(); }
    std::vector<Vorfuehrschritt> SoGehtsBeginnen();
    void SoGehtsBeendet();

private:
    Zufall* FZufall;
    Uebungszustand FUebung;
    int FLevel = 1;
    bool FAutomatischHoeher = true;
    Phase FPhase = Phase::Auszahlung;
    std::string FRechnungText;
    std::string FZahlungText;
    bool FPerMaus = false;
    bool FPerTaste = false;
    // The check waiting for its answer.
    bool FFrage = false;
    Pruefdaten FGeprueft;
    // The exercise "So geht's" would show, and whether the one on the table is a repeat.
    struct Vorfuehrbar {
        double Rechnungsbetrag, KundeGibtBetrag;
        int Level;
        std::string RechnungText, ZahlungText;
    };
    std::optional<Vorfuehrbar> FVorfuehrbar;
    bool FWiederholung = false;
    bool FGezielt = false;
    GezielteZiehung FZiehung;
    Koennensstand FKoennen;
    std::optional<Faehigkeit> FZiel;
    std::vector<Pruefdaten> FGezaehlt; // counted since the start, to count again into the record's

    void zaehle(const Pruefdaten& d);
};

// The headings of the two amounts, as the window shows them.
std::string RechnungTitelText();
std::string ZahlungTitelText();
