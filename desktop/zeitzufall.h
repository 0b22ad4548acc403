#pragma once

#include "zufall.h"

#include <random>

// The program's random source: a Mersenne twister seeded once from the
// time of day. Gives whole numbers 0 .. k-1 and reals in [0, 1) with a
// resolution of 2^-32.
class ZeitZufall : public Zufall {
public:
    ZeitZufall();
    int Random(int k) override;
    double RandomReal() override;

private:
    std::mt19937 FGenerator;
};
