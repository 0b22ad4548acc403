#pragma once

#include <array>
#include <string>

// The fifteen euro denominations with everything the program attaches to
// them: value, code, coin or note, the tray picture's name and where a
// piece of the customer's payment lands. Holds no state.
struct Nennwert {
    long double Wert; // in euros; the cent values are the nearest extended values
    int Cent;         // the face value in whole cents
    const char* Code; // "1C" ... "500E"
    bool IstSchein;   // note (true) or coin (false)
    const char* Name; // tray picture: "Cent1" ... "Euro500"
    const char* Bild; // resource file of the tray picture
    int AuszahlLinks; // payout piece: left offset from the customer's area, plus r
    int AuszahlOben;  // payout piece: top offset, or -1 for r
};

inline constexpr int AnzahlNennwerte = 15;

// In the order of the denomination table: 1 cent first, 500 euros last.
extern const std::array<Nennwert, AnzahlNennwerte> Nennwerte;

// "_" followed by the code, as used in piece names and in GeldKennung.
std::string Suffix(const Nennwert& n);

// The index of the denomination whose code the text begins with, or -1.
// Codes are tested in table order; no code begins with another one.
int NennwertZuCodeanfang(const std::string& text);
