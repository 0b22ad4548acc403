#pragma once

#include "zufall.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

// A random source that plays back scripted draws; fails loudly when a draw
// of the wrong kind or one too many is asked for, when a scripted value
// lies outside the bound asked (0 ... k-1, or [0, 1) for a real), and when
// the test ends with scripted draws left over. Records every bound it is
// asked for, so a test can check that the code asks for the right one.
class SkriptZufall : public Zufall {
public:
    ~SkriptZufall() override {
        EXPECT_TRUE(Leer()) << ganze_.size() << " whole and " << reelle_.size()
                            << " real scripted draws were never drawn";
    }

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
        if (!(w >= 0.0 && w < 1.0))
            throw std::logic_error("reelle Zahl ausserhalb [0, 1)");
        return w;
    }

private:
    std::deque<int> ganze_;
    std::deque<double> reelle_;
    std::vector<int> grenzen_;
};
