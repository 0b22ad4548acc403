#pragma once

#include "zufall.h"

#include <deque>
#include <stdexcept>
#include <vector>

// A random source that plays back scripted draws; fails loudly when a draw
// of the wrong kind or one too many is asked for, or when a scripted value
// lies outside the bound asked. Records every bound it is asked for, so a
// test can check that the code asks for the right one.
class SkriptZufall : public Zufall {
public:
    void Ganz(int wert) { ganze_.push_back(wert); }
    void Real(double wert) { reelle_.push_back(wert); }
    bool Leer() const { return ganze_.empty() && reelle_.empty(); }
    // The k of every Random(k) so far, in order.
    const std::vector<int>& Grenzen() const { return grenzen_; }

    int Random(int k) override {
        grenzen_.push_back(k);
        if (ganze_.empty())
            throw std::logic_error("unerwartete Ganzzahl-Ziehung");
        const int w = ganze_.front();
        ganze_.pop_front();
        if (w < 0 || w >= k)
            throw std::logic_error("Ganzzahl ausserhalb 0 .. k-1");
        return w;
    }
    double RandomReal() override {
        if (reelle_.empty())
            throw std::logic_error("unerwartete reelle Ziehung");
        const double w = reelle_.front();
        reelle_.pop_front();
        return w;
    }

private:
    std::deque<int> ganze_;
    std::deque<double> reelle_;
    std::vector<int> grenzen_;
};
