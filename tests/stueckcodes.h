#pragma once

#include "nennwerte.h"
#include "wenigstestuecke.h"

#include <optional>
#include <string>

// Counts per denomination from codes: "2E 2E 50C" is two 2-euro coins and a 50-cent coin.
// Nothing when a code names no denomination.
inline std::optional<Stueckzahlen> StueckeAusCodes(const std::string& codes) {
    Stueckzahlen z{};
    std::size_t p = 0;
    while (p < codes.size()) {
        std::size_t ende = codes.find(' ', p);
        if (ende == std::string::npos)
            ende = codes.size();
        const std::string code = codes.substr(p, ende - p);
        int gefunden = -1;
        for (int i = 0; i < AnzahlNennwerte; ++i) {
            if (code == Nennwerte[i].Code)
                gefunden = i;
        }
        if (gefunden < 0)
            return std::nullopt;
        ++z[gefunden];
        p = ende + 1;
    }
    return z;
}
