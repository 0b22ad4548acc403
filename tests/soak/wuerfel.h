#pragma once

#include <cstdint>
#include <random>

// A seeded stream of random decisions for the soak: whole numbers, chances
// and picks. Two instances with the same seed decide the same; nothing
// else in it.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat) : FGenerator(saat) {}

    // A whole number from 0 to n - 1 (n >= 1).
    int Bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FGenerator); }
    // A whole number from a to b, both included.
    int Von(int a, int b) { return std::uniform_int_distribution<int>(a, b)(FGenerator); }
    // True with probability p.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(FGenerator) < p; }
    // A real in [0, 1) in steps of 2^-32.
    double Real32() {
        return static_cast<double>(std::uniform_int_distribution<std::uint32_t>()(FGenerator)) /
               4294967296.0;
    }

private:
    std::mt19937_64 FGenerator;
};
