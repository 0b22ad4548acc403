#pragma once

#include "nennwerte.h"

#include <array>

// Where each denomination lies on the table and what it looks like: its tray
// picture's name, file and place, and where a piece of the customer's payment
// lands. In the order of Nennwerte.
struct Tablettplatz {
    const char* Name; // the tray picture: "Cent1" ... "Euro500"
    const char* Bild; // the picture's file among the program's pictures
    int Links, Oben;  // the tray picture's top-left corner, client pixels
    // A box the note's picture is stretched into; 0 when the picture sizes itself.
    int Breite, Hoehe;
    int AuszahlLinks; // payout piece: left offset from the customer's area, plus r
    int AuszahlOben;  // payout piece: top offset, or -1 for r
};

extern const std::array<Tablettplatz, AnzahlNennwerte> Tablettplaetze;

// The order the tray pictures are made in, as indices into Nennwerte: later
// ones cover earlier ones where they overlap (100, 200 and 500 euros fanned
// over one another).
extern const std::array<int, AnzahlNennwerte> Tablettfolge;
