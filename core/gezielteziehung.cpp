#include "gezielteziehung.h"

#include "betrag.h"

Aufgabe ZieheAufgabe(Zufall& zufall, int grenze) {
    Aufgabe a;
    a.Rechnung = ZieheRechnung(zufall, grenze);
    a.Regel = zufall.Random(8);
    a.Zahlung = BerechneZahlung(a.Rechnung.Betrag, a.Regel);
    return a;
}

namespace {

// The skill with the lowest estimate of those `passt` lets through, the first of equals.
template <typename Passt>
std::optional<Faehigkeit> schwaechste(const Koennensstand& stand, Passt passt) {
    std::optional<Faehigkeit> s;
    for (Faehigkeit f : AlleFaehigkeiten)
        if (passt(f) && (!s || stand[f].Wahrscheinlichkeit < stand[*s].Wahrscheinlichkeit))
            s = f;
    return s;
}

} // namespace

std::optional<Faehigkeit> Ziel(const Koennensstand& stand) {
    // The weakest skill still being learned, when it is due; while it rests, none.
    if (const auto lernend = schwaechste(stand, [&](Faehigkeit f) { return !Sitzt(stand[f]); }))
        return IstFaellig(stand, *lernend) ? lernend : std::nullopt;
    // Everything sits: the weakest one that comes back after a miss.
    return schwaechste(stand, [&](Faehigkeit f) { return IstFaellig(stand, f); });
}

namespace {

// How well a candidate serves the aim: whether it asks for the target, then how much it
// asks of the skills not yet mastered (more is better).
struct Wert {
    bool Trifft = false;
    double Ungesessen = 0;
    bool BesserAls(const Wert& w) const {
        if (Trifft != w.Trifft)
            return Trifft;
        return Ungesessen > w.Ungesessen;
    }
};

Wert bewerte(const Aufgabe& a, const Koennensstand& stand, Faehigkeit ziel) {
    Wert w;
    const Faehigkeiten gefragt = Gefragt(AufCent(a.Rechnung.Betrag), AufCent(a.Zahlung.Betrag));
    w.Trifft = gefragt.test(Stelle(ziel));
    for (Faehigkeit f : AlleFaehigkeiten)
        if (gefragt.test(Stelle(f)) && !Sitzt(stand[f]))
            w.Ungesessen += 1 - stand[f].Wahrscheinlichkeit;
    return w;
}

} // namespace

GezogeneAufgabe GezielteZiehung::Ziehe(Zufall& zufall, int grenze, const Koennensstand* stand) {
    GezogeneAufgabe g;
    const std::optional<Faehigkeit> ziel =
        stand && FGezieltInFolge < 2 ? Ziel(*stand) : std::nullopt;
    g.Aufgabe = ZieheAufgabe(zufall, grenze);
    if (!ziel) {
        FGezieltInFolge = 0;
        return g;
    }
    ++FGezieltInFolge;
    Wert bester = bewerte(g.Aufgabe, *stand, *ziel);
    for (int i = 1; i < Kandidaten; ++i) {
        Aufgabe a = ZieheAufgabe(zufall, grenze);
        const Wert w = bewerte(a, *stand, *ziel);
        if (w.BesserAls(bester)) {
            bester = w;
            g.Aufgabe = std::move(a);
        }
    }
    if (bester.Trifft)
        g.Ziel = ziel;
    return g;
}
