#pragma once

#include <string>
#include <string_view>
#include <vector>

// The exercise on the table as the window keeps it: the invoice and what the
// debtor hands over, the counters of judged exercises, the two flags of the
// exercise's course and the folder that was current at start. One plain
// record; the main window holds it. The running totals of the two areas,
// the pieces and the drag belong to the money table.
struct Uebungszustand {
    // Amounts in euros.
    double Rechnungsbetrag = 0;
    double KundeGibtBetrag = 0;
    // The level the exercise was drawn at.
    int Level = 1;

    // Counters of judged exercises.
    int AnzahlUebungen = 0;
    int LevelZaehler = 0;
    int AnzahlZuViel = 0;
    int AnzahlZuWenig = 0;

    // The first paint has not yet started the first exercise.
    bool ErsterStart = true;
    // A new exercise waits for its payment to be laid out.
    bool AuszahlungFaellig = false;
    // The current folder at start, ending in "/".
    std::string Verzeichnis;
};

// The names of the pieces made at run time and the list of them since the
// last new exercise. A name is "img", a number and the "_" and code of the
// denomination last taken from the tray or laid out in a payment.
struct Stueckregister {
    int BildNummer = 0;
    std::string LetzterBildname;
    std::string GeldKennung;
    std::vector<std::string> BildListe;
};

// The name of the next piece: "img", a number that never repeats in a run,
// and the current GeldKennung. Advances BildNummer and LetzterBildname.
std::string NaechsterBildname(Stueckregister& r);

// Whether two piece names are the same with the letter case of A-Z ignored.
// Every other character must match exactly, whatever the locale: "img12_1C"
// equals "IMG12_1C", while a Turkish dotted or dotless i never equals an i.
bool GleicherName(std::string_view a, std::string_view b);
