/*
 * Gathers one learner's figures for a span into a value that needs no further queries. Lade reads
 * the daily figures of the span and of the one before, fixes the range of days, divides it into
 * sections and sorts the days and levels into them. The wrong exercises are read last, and only if
 * the span holds any exercise.
 */
#include "lernstandbericht.h"

namespace {

// Adds up the days of each level: 4 of 5 right on one day and 1 of 3 on another give 5 of 8.
// Abschnitt stays 0 and means nothing in these sums.
std::map<int, Levelpunkt> levelSummen(const Kennzahlen& k) {
    std::map<int, Levelpunkt> summen;
    for (const Levelzahlen& l : k.ProLevel) {
        Levelpunkt& p = summen[l.Level];
        p.Beurteilt += l.Beurteilt;
        p.Richtig += l.Richtig;
    }
    return summen;
}

} // namespace

// Any failed query ends in nullopt, so a half-filled report never reaches the caller.
std::optional<TLernstandBericht> TLernstandBericht::Lade(TLernstandAbfrage& abfrage,
                                                         const QString& lernender, Zeitraum raum,
                                                         QDate heute, int fehler) {
    TLernstandBericht b;
    b.FLernender = lernender;
    b.FRaum = raum;
    b.FHeute = heute;
    b.FGrenzen = GrenzenVon(raum, heute);

    // Days, not weeks: the sections below are made from whole days, and a
    // week or month section then holds exactly its own days.
    std::optional<Kennzahlen> jetzt = abfrage.Zahlen(lernender, b.FGrenzen.Spanne, Raster::Tag);
    if (!jetzt)
        return std::nullopt;
    b.FJetzt = std::move(*jetzt);
    if (b.FGrenzen.HatDavor) {
        std::optional<Kennzahlen> davor = abfrage.Zahlen(lernender, b.FGrenzen.Davor, Raster::Tag);
        if (!davor)
            return std::nullopt;
        b.FDavor = std::move(*davor);
    }
    // Leer() relies on this count, so it must be set before the check further down.
    b.FTageJetzt = static_cast<int>(b.FJetzt.ProTag.size());
    b.FTageDavor = static_cast<int>(b.FDavor.ProTag.size());
    b.FLevelJetzt = levelSummen(b.FJetzt);
    b.FLevelDavor = levelSummen(b.FDavor);

    if (raum == Zeitraum::Alles) {
        if (!b.FJetzt.ProTag.empty()) {
            b.FErsterTag = b.FJetzt.ProTag.front().Tag;
            b.FLetzterTag = std::max(b.FJetzt.ProTag.back().Tag, heute);
        }
    } else {
        b.FErsterTag = b.FGrenzen.Erster;
        b.FLetzterTag = b.FGrenzen.Letzter;
    }
    // For Alles without exercises the dates stay invalid, and sections and bars stay empty.
    if (b.FErsterTag.isValid()) {
        b.FTeilung = EinteilungFuer(b.FErsterTag, b.FLetzterTag);
        // The leading :: is needed because the member function of the same name hides the free
        // one.
        b.FAbschnitte = ::Abschnitte(b.FErsterTag, b.FLetzterTag, b.FTeilung);
        b.FLevelTeilung = LevelEinteilungFuer(b.FErsterTag, b.FLetzterTag);
        b.FLevelAbschnitte = ::Abschnitte(b.FErsterTag, b.FLetzterTag, b.FLevelTeilung);
    }
    // One bar per section, including those without exercises, so that bars and sections share
    // their index.
    b.FBalken.assign(b.FAbschnitte.size(), Balken{});
    for (const Tageszahlen& t : b.FJetzt.ProTag) {
        const int i = AbschnittVon(b.FAbschnitte, t.Tag);
        if (i < 0)
            continue;
        b.FBalken[i].Richtig += t.Richtig;
        b.FBalken[i].ZuViel += t.ZuViel;
        b.FBalken[i].ZuWenig += t.ZuWenig;
    }
    // ProLevel comes by day, then level: each level's sections arrive in order.
    for (const Levelzahlen& l : b.FJetzt.ProLevel) {
        const int i = AbschnittVon(b.FLevelAbschnitte, l.Beginn);
        if (i < 0)
            continue;
        std::vector<Levelpunkt>& punkte = b.FLevel[l.Level];
        // Adds a new point only when the section changes: days in sections 0, 0 and 2 give two
        // points, and section 1 gets none.
        if (punkte.empty() || punkte.back().Abschnitt != i)
            punkte.push_back({i, 0, 0});
        punkte.back().Beurteilt += l.Beurteilt;
        punkte.back().Richtig += l.Richtig;
    }

    if (!b.Leer() && fehler > 0) {
        std::optional<std::vector<Uebungseintrag>> f =
            abfrage.LetzteFehler(lernender, b.FGrenzen.Spanne, fehler);
        if (!f)
            return std::nullopt;
        b.FFehler = std::move(*f);
    }
    return b;
}
