#pragma once

#include "wuerfel.h"
#include "zufall.h"

#include <functional>

// The program's random source during a soak: seeded, so a run can be
// repeated. The exercise generator draws the one real of each exercise
// (its invoice fraction) right after clearing the table, so that draw is
// reported as the start of a new exercise.
class SoakZufall : public Zufall {
public:
    explicit SoakZufall(std::uint64_t saat) : FWuerfel(saat) {}
    void BeiNeuerUebung(std::function<void()> neueUebung) { FNeueUebung = std::move(neueUebung); }

    int Random(int k) override { return FWuerfel.Bis(k); }
    double RandomReal() override {
        if (FNeueUebung)
            FNeueUebung();
        return FWuerfel.Real32();
    }

private:
    Wuerfel FWuerfel;
    std::function<void()> FNeueUebung;
};
