/*
 * Holds the denomination table and the piece arithmetic that looks values up in it by index.
 * NennwertZuCodeanfang finds such an index from a text; MitStueck and OhneStueck take one and
 * return the changed total.
 */
#include "nennwerte.h"

#include "betrag.h"

// Must stay in ascending order, since WenigsteStuecke walks it from the end.
const std::array<Nennwert, AnzahlNennwerte> Nennwerte = {{
    {0.01L, 1, "1C", false},
    {0.02L, 2, "2C", false},
    {0.05L, 5, "5C", false},
    {0.1L, 10, "10C", false},
    {0.2L, 20, "20C", false},
    {0.5L, 50, "50C", false},
    {1.0L, 100, "1E", false},
    {2.0L, 200, "2E", false},
    {5.0L, 500, "5E", true},
    {10.0L, 1000, "10E", true},
    {20.0L, 2000, "20E", true},
    {50.0L, 5000, "50E", true},
    {100.0L, 10000, "100E", true},
    {200.0L, 20000, "200E", true},
    {500.0L, 50000, "500E", true},
}};

std::string Suffix(const Nennwert& n) {
    return std::string("_") + n.Code;
}

int NennwertZuCodeanfang(const std::string& text) {
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        if (text.rfind(Nennwerte[i].Code, 0) == 0)
            return i;
    }
    return -1;
}

// Needs a real index, 0 to 14; only OhneStueck accepts -1.
double MitStueck(double summe, int index) {
    return static_cast<double>(summe + Nennwerte[index].Wert);
}

double OhneStueck(double summe, int index) {
    long double rest = summe;
    if (index >= 0)
        rest -= Nennwerte[index].Wert;
    // Rounding removes the binary remainder that subtracting values like 0.1 can leave.
    return static_cast<double>(RundeStellen(2, static_cast<double>(rest)));
}
