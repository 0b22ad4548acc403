#pragma once

// The one source of randomness of the program. The program seeds one
// instance at start; tests hand in a scripted one. Knows nothing about
// what the numbers are used for.
class Zufall {
public:
    virtual ~Zufall() = default;
    // A uniform whole number from 0 to k - 1 (k >= 1).
    virtual int Random(int k) = 0;
    // A uniform real in [0, 1) with a resolution of 2^-32.
    virtual double RandomReal() = 0;
};
