#pragma once

#include "nennwerte.h"

#include <string>

// What a screen reader says for a denomination and for the names of the
// pieces on the table: "1 Cent", "2 Euro", "Schein 20 Euro". Holds no state.

// A number of euros or of cents as it is said: "1 Euro", "5 Euro", "1 Cent", "37 Cent".
std::string EuroSprechname(long long euro);
std::string CentSprechname(long long cent);

// The spoken name of a denomination.
std::string Sprechname(const Nennwert& n);

// The spoken name of a piece from its name ("img12_50C" -> "50 Cent"), or an
// empty text when the name carries no known code after its "_".
std::string StueckSprechname(const std::string& stueckName);
