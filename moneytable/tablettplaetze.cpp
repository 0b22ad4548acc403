/*
 * Fixed layout data of the tray, indexed by denomination. A payment adds AuszahlLinks and r to the
 * area's left edge: with r = 25, Euro100 lands at 105 across and 30 down, Cent1 at 125 and 25.
 */
#include "tablettplaetze.h"

const std::array<Tablettplatz, AnzahlNennwerte> Tablettplaetze = {{
    {"Cent1", "cent1.bmp", 632, 157, 0, 0, 100, -1},
    {"Cent2", "cent2.bmp", 565, 156, 0, 0, 100, -1},
    {"Cent5", "cent5.bmp", 484, 150, 0, 0, 100, -1},
    {"Cent10", "cent10.bmp", 404, 151, 0, 0, 100, -1},
    {"Cent20", "cent20.bmp", 325, 152, 0, 0, 100, -1},
    {"Cent50", "cent50.bmp", 226, 144, 0, 0, 100, -1},
    {"Euro1", "euro1.bmp", 124, 144, 0, 0, 100, -1},
    {"Euro2", "euro2.bmp", 24, 142, 0, 0, 100, -1},
    {"Euro5", "euro5.jpg", 376, 235, 102, 184, 40, -1},
    {"Euro10", "euro10.jpg", 256, 235, 98, 184, 40, -1},
    {"Euro20", "euro20.jpg", 136, 235, 101, 184, 40, -1},
    {"Euro50", "euro50.jpg", 16, 235, 0, 0, 40, -1},
    {"Euro100", "euro100.jpg", 520, 235, 0, 0, 80, 30},
    {"Euro200", "euro200.jpg", 568, 235, 0, 0, 40, 20},
    {"Euro500", "euro500.jpg", 608, 235, 0, 0, 50, 10},
}};

// Indices 14, 13, 12 make 500 first, so 200 covers it and 100 covers both. Each index must appear
// exactly once.
const std::array<int, AnzahlNennwerte> Tablettfolge = {8, 9, 10, 11, 14, 13, 12, 0,
                                                       1, 2, 3,  4,  5,  6,  7};
