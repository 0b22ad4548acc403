#pragma once

#include "plattform.h"

// Puts a test's own platform in place while it lives, and the real desktop
// back however the test ends: a failed check returns early, and a platform
// left behind would dangle for the next test.
class PlattformErsatz {
public:
    explicit PlattformErsatz(Plattform& ersatz) { Plattform::Setze(&ersatz); }
    ~PlattformErsatz() { Plattform::Setze(nullptr); }
    PlattformErsatz(const PlattformErsatz&) = delete;
    PlattformErsatz& operator=(const PlattformErsatz&) = delete;
};
