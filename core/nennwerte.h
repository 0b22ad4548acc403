#pragma once

#include <array>
#include <string>

// The fifteen euro denominations: value, code, coin or note. Where each
// lies on the screen and what it looks like belong to the money table.
// Holds no state.
struct Nennwert {
    long double Wert; // in euros; the cent values are the nearest extended values
    int Cent;         // the face value in whole cents
    const char* Code; // "1C" ... "500E"
    bool IstSchein;   // note (true) or coin (false)
};

inline constexpr int AnzahlNennwerte = 15;

// In the order of the denomination table: 1 cent first, 500 euros last.
extern const std::array<Nennwert, AnzahlNennwerte> Nennwerte;

// "_" followed by the code, as used in piece names and in GeldKennung.
std::string Suffix(const Nennwert& n);

// The index of the denomination whose code the text begins with, or -1.
// Codes are tested in table order; no code begins with another one.
int NennwertZuCodeanfang(const std::string& text);

// A running total of pieces, held as a double: the value of a piece added in
// extended precision, and one taken away (index -1: an unknown piece, nothing
// taken) with the result rounded to whole cents, half away from zero.
double MitStueck(double summe, int index);
double OhneStueck(double summe, int index);
