#pragma once

#include <string>

// How amounts of money are written, cut, split, read back and rounded.
// Amounts are euros held as double; every intermediate step is formed in
// long double (the 80-bit extended format). Texts always use the decimal
// comma, whatever the locale. Knows nothing about widgets.

// The amount text: at most 15 significant digits, fixed notation, decimal
// comma, no trailing zeros ("0", "15,5", "0,05", "1000").
std::string BetragText(long double x);

// Cuts a text after the second decimal; never rounds ("0,999" -> "0,99").
std::string ZweiStellenKappen(const std::string& s);

struct EuroCent {
    int Euro = 0;
    int Cent = 0;
    friend bool operator==(const EuroCent&, const EuroCent&) = default;
};

// Splits a non-negative amount into whole euros and cents through its texts.
EuroCent ZerlegeBetrag(float x);
EuroCent ZerlegeBetrag(double x);

// Half away from zero: 2.5 -> 3, -2.5 -> -3.
long double Runden(long double x);
// x rounded to n decimals, half away from zero, in extended precision.
long double RundeStellen(int n, long double x);
// x rounded to n decimals, half to even, returned as a double.
double RundeStellenBank(int n, double x);

// Reads an amount text ("12,37") into the nearest extended value.
long double LiesBetrag(const std::string& s);
// Reads decimal digits, leading zeros allowed ("05" -> 5); 0 for no digits.
int LiesGanzzahl(const std::string& s);

// An amount in whole cents, half away from zero: what the record stores.
long long AufCent(double euro);

// "17,35 €" (in the current amount form, core/sprache.h): the running totals below the areas.
std::string SummenText(long double x);
// "  12,37 €  ": the two amounts of an exercise, from an already formed text, in the
// current amount form.
std::string AnzeigeText(const std::string& betragText);
