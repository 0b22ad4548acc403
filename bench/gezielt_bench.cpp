// Simulated learners, with aimed drawing and with the plain drawing: how many
// exercises until a learner's one weak skill is learned.
//
// A learner begins with one weak skill (error 0.5) and the others at 0.1. It
// counts up from the price to the payment by its own steps and errs in a step
// with that step's own error, whatever the program thinks of it: the learner
// knows nothing of the drawer, and the drawer knows the learner only by its
// answers. A step is learned only when an exercise asks for it; a wrong answer
// followed by the counting up shown ("So geht's") teaches more than one without.
//
// A thousand learners for each skill as the weak one. Prints a line per weak skill and
// one over all the learners: the median and 90th percentile of the exercises until
// the weak skill's error falls below 0.1, for the plain drawing without "So geht's"
// (the trainer as it was), the plain drawing with it, and aimed drawing with it; and
// the ratio of aimed to plain medians. The figure held against the goal is the median
// over all learners of each one's own ratio: the same learner (the same seeds) needing
// so many exercises aimed for so many plain. Beside each skill, the share of the plain
// drawing's exercises that ask for it.

#include "betrag.h"
#include "faehigkeiten.h"
#include "gezielteziehung.h"
#include "koennen.h"
#include "wenigstestuecke.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Lernende = 1000;
constexpr int Hoechstens = 3000; // exercises before a learner counts as never there
constexpr double Schwach = 0.5, Sonst = 0.1, Gelernt = 0.1;
// How much of its error a step loses when practised.
constexpr double NachRichtig = 0.93, NachFalsch = 0.9, NachSoGehts = 0.7;
constexpr int Grenze = 100; // level 3

class MtZufall : public Zufall {
public:
    explicit MtZufall(unsigned saat) : FMt(saat) {}
    int Random(int k) override { return static_cast<int>(FMt() % static_cast<unsigned>(k)); }
    double RandomReal() override { return FMt() / 4294967296.0; }

private:
    std::mt19937 FMt;
};

// The learner: its own error for each kind of step.
struct Kind {
    std::array<double, AnzahlFaehigkeiten> Fehler{};
    std::mt19937 Wuerfel;

    bool patzt(Faehigkeit f) {
        return std::uniform_real_distribution<double>(0, 1)(Wuerfel) < Fehler[Stelle(f)];
    }
    void lernt(Faehigkeit f, bool falsch, bool soGehts) {
        Fehler[Stelle(f)] *= !falsch ? NachRichtig : soGehts ? NachSoGehts : NachFalsch;
    }

    // Counts up and lays the change; returns the pieces laid and learns from the exercise.
    Stueckzahlen antworte(long long preis, long long zahlung, bool soGehts) {
        const long long muenzen = zahlung % 100;
        long long stand = preis - muenzen >= 0 ? preis - muenzen : preis;
        long long gegeben = 0;
        std::vector<std::pair<Faehigkeit, bool>> geuebt;
        auto zaehle = [&](Faehigkeit f, long long bis) {
            if (bis <= stand || stand >= zahlung - muenzen)
                return;
            bis = std::min(bis, zahlung - muenzen);
            const bool falsch = patzt(f);
            long long betrag = bis - stand;
            if (falsch) // one piece of the step's place too many or too few
                betrag += (Wuerfel() % 2 ? 1 : -1) * (f == Faehigkeit::Cent     ? 1
                                                      : f == Faehigkeit::Zehner ? 10
                                                                                : 100);
            gegeben += betrag;
            stand = bis;
            geuebt.push_back({f, falsch});
        };
        zaehle(Faehigkeit::Cent, (stand + 9) / 10 * 10);
        zaehle(Faehigkeit::Zehner, (stand + 99) / 100 * 100);
        zaehle(Faehigkeit::Euro, stand % 500 != 0 ? (stand + 499) / 500 * 500
                                                  : stand + (zahlung - muenzen - stand) % 500);
        zaehle(Faehigkeit::Schein, zahlung - muenzen);
        if (muenzen != 0 && gegeben > 0) {
            // Forgetting the payment's coins gives them back on top.
            const bool falsch = patzt(Faehigkeit::Rund);
            if (falsch)
                gegeben += muenzen % 10 != 0 ? muenzen % 10 : muenzen;
            geuebt.push_back({Faehigkeit::Rund, falsch});
        }
        gegeben = std::max(0LL, gegeben);
        Stueckzahlen gelegt = WenigsteStuecke(gegeben);
        // A two laid as two of the next smaller piece: 2 ct as 1 + 1, 20 ct as 10 + 10.
        for (int i = 1; i < AnzahlNennwerte; ++i) {
            const std::string code = Nennwerte[i].Code;
            if (gelegt[i] == 0 || code[0] != '2')
                continue;
            const bool falsch = patzt(Faehigkeit::Wenigste);
            if (falsch) {
                --gelegt[i];
                gelegt[i - 1] += 2;
            }
            geuebt.push_back({Faehigkeit::Wenigste, falsch});
            break;
        }
        bool irgendwoFalsch = false;
        for (const auto& [f, falsch] : geuebt)
            irgendwoFalsch |= falsch;
        for (const auto& [f, falsch] : geuebt)
            lernt(f, falsch, soGehts && irgendwoFalsch);
        return gelegt;
    }
};

enum class Weise { Schlicht, SchlichtSoGehts, Gezielt };

// Exercises until the weak skill is learned, or Hoechstens + 1.
int uebungenBisGelernt(Faehigkeit schwach, Weise weise, unsigned saat) {
    MtZufall zufall(saat);
    Kind kind{{}, std::mt19937(saat ^ 0x5eedu)};
    kind.Fehler.fill(Sonst);
    kind.Fehler[Stelle(schwach)] = Schwach;
    Koennensstand stand;
    GezielteZiehung ziehung;
    for (int n = 1; n <= Hoechstens; ++n) {
        const Aufgabe a = weise == Weise::Gezielt ? ziehung.Ziehe(zufall, Grenze, &stand).Aufgabe
                                                  : ZieheAufgabe(zufall, Grenze);
        const long long preis = AufCent(a.Rechnung.Betrag);
        const long long zahlung = AufCent(a.Zahlung.Betrag);
        const Stueckzahlen gelegt = kind.antworte(preis, zahlung, weise != Weise::Schlicht);
        Zaehle(stand, preis, zahlung, gelegt);
        if (kind.Fehler[Stelle(schwach)] < Gelernt)
            return n;
    }
    return Hoechstens + 1;
}

struct Verteilung {
    int Median, P90;
};

Verteilung verteilung(std::vector<int> werte) {
    std::sort(werte.begin(), werte.end());
    return {werte[werte.size() / 2], werte[werte.size() * 9 / 10]};
}

std::string zahl(int n) {
    return n > Hoechstens ? "never" : std::to_string(n);
}

std::string zeile(const Verteilung& v) {
    return zahl(v.Median) + " / " + zahl(v.P90);
}

// The share of the plain drawing's exercises that ask for each skill: where it is near
// one, aimed drawing has little to add to it.
std::array<double, AnzahlFaehigkeiten> gefragtSchlicht() {
    constexpr int Anzahl = 100000;
    MtZufall zufall(7);
    std::array<int, AnzahlFaehigkeiten> n{};
    for (int i = 0; i < Anzahl; ++i) {
        const Aufgabe a = ZieheAufgabe(zufall, Grenze);
        const Faehigkeiten g = Gefragt(AufCent(a.Rechnung.Betrag), AufCent(a.Zahlung.Betrag));
        for (Faehigkeit f : AlleFaehigkeiten)
            n[Stelle(f)] += g.test(Stelle(f));
    }
    std::array<double, AnzahlFaehigkeiten> anteil{};
    for (int i = 0; i < AnzahlFaehigkeiten; ++i)
        anteil[i] = static_cast<double>(n[i]) / Anzahl;
    return anteil;
}

} // namespace

int main() {
    const std::array<double, AnzahlFaehigkeiten> gefragt = gefragtSchlicht();
    std::printf("%-10s %18s %18s %18s %7s %11s\n", "weak skill", "plain med/p90",
                "plain+shown med/p90", "aimed med/p90", "ratio", "plain asks");
    std::array<std::vector<int>, 3> alle;
    for (Faehigkeit f : AlleFaehigkeiten) {
        std::array<Verteilung, 3> v{};
        for (int w = 0; w < 3; ++w) {
            std::vector<int> n;
            for (int i = 0; i < Lernende; ++i)
                n.push_back(
                    uebungenBisGelernt(f, static_cast<Weise>(w), 1000u * (Stelle(f) + 1) + i));
            alle[w].insert(alle[w].end(), n.begin(), n.end());
            v[w] = verteilung(n);
        }
        std::printf("%-10s %18s %18s %18s %7.3f %10.0f%%\n", Schluessel(f), zeile(v[0]).c_str(),
                    zeile(v[1]).c_str(), zeile(v[2]).c_str(),
                    static_cast<double>(v[2].Median) / v[0].Median, 100 * gefragt[Stelle(f)]);
    }
    std::array<Verteilung, 3> v{};
    for (int w = 0; w < 3; ++w)
        v[w] = verteilung(alle[w]);
    const double verhaeltnis = static_cast<double>(v[2].Median) / v[0].Median;
    std::printf("%-10s %18s %18s %18s %7.3f\n", "all", zeile(v[0]).c_str(), zeile(v[1]).c_str(),
                zeile(v[2]).c_str(), verhaeltnis);
    // The same learners, paired: each one's exercises aimed against its exercises plain.
    std::vector<double> paare;
    for (size_t i = 0; i < alle[0].size(); ++i)
        paare.push_back(static_cast<double>(alle[2][i]) / alle[0][i]);
    std::sort(paare.begin(), paare.end());
    std::printf("paired_ratio=%.4f pooled_ratio=%.4f\n", paare[paare.size() / 2], verhaeltnis);
    return 0;
}
