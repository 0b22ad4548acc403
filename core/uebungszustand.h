#pragma once

#include <string>
#include <string_view>
#include <vector>

// The exercise state of one run: amounts, counters, piece naming and the
// piece registry, drag variables, flags and the start directory. One plain
// record; the main window's module holds the instance and every handler
// reads and writes it on the GUI thread.
struct Uebungszustand {
    // Amounts in euros.
    double Rechnungsbetrag = 0;
    double KundeGibtBetrag = 0;
    double RueckgeldBetrag = 0;
    double BetragInHand = 0;

    // Counters of judged exercises.
    int AnzahlUebungen = 0;
    int LevelZaehler = 0;
    int AnzahlZuViel = 0;
    int AnzahlZuWenig = 0;

    // Pieces.
    int BildNummer = 0;
    std::string LetzterBildname;
    std::string GeldKennung;
    std::vector<std::string> BildListe;

    // Dragging, in pixels.
    int GriffX = 0, GriffY = 0;
    int VersatzX = 0, VersatzY = 0;
    int StueckLinks = 0, StueckOben = 0;
    int AblageLinks = 0, AblageOben = 0;
    bool SchieberAktiv = false;
    bool StueckAktiv = false;
    bool SchieberBewegt = false;
    bool IstSchein = false;
    // The denomination of the take under way, as it was at the grab.
    std::string SchieberKennung;
    bool SchieberIstSchein = false;

    // Flags and the directory.
    bool ErsterStart = true;
    bool AuszahlungFaellig = false;
    bool EntfernenAngefordert = false;
    std::string Verzeichnis;
};

// The name of the next piece: "img", a number that never repeats in a run,
// and the current GeldKennung. Advances BildNummer and LetzterBildname.
std::string NaechsterBildname(Uebungszustand& z);

// Whether two piece names are the same with the letter case of A-Z ignored.
// Every other character must match exactly, whatever the locale: "img12_1C"
// equals "IMG12_1C", while a Turkish dotted or dotless i never equals an i.
bool GleicherName(std::string_view a, std::string_view b);
