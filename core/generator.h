#pragma once

#include "zufall.h"

#include <array>
#include <string>

// The money side of a new exercise: the levels and their automatic step,
// the statistics line, the invoice and what the debtor hands over under the
// eight payment rules. Widgets show the results; nothing here touches them.

struct Level {
    int Nummer; // 1 ... 6
    int Grenze; // whole euros of the invoice run from 0 to Grenze - 1
};

extern const std::array<Level, 6> Levels;

// The automatic level step. Returns the level to check (1 ... 6), or 0 when
// nothing changes; resets levelZaehler at the end of a cycle.
int LevelSchritt(int level, int& levelZaehler);

struct Statistikzeile {
    std::string Text;
    bool Rot = false; // red once a wrong answer was counted, else black
};

// The one-line statistics after n judged exercises, v with too much and w
// with too little change. Meaningful for n > 0.
Statistikzeile StatistikZeile(int n, int v, int w);

struct Rechnung {
    double Betrag = 0;
    std::string Text; // the amount text shown in the invoice label
};

// Draws an invoice below the bound: first the random fraction, then the
// whole euros. The fraction is cut, never rounded, after two decimals.
Rechnung ZieheRechnung(Zufall& zufall, int grenze);

struct Zahlung {
    double Betrag = 0;
    std::string Anzeige; // the full label text, "  15,07 €  "
};

// What the debtor hands over for an invoice under payment rule q (0 ... 7).
Zahlung BerechneZahlung(double rechnungsbetrag, int q);
