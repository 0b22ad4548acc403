/*
 * Works out from the stored exercises what each child of a class can do, and ranks the skills by
 * where the class needs help. KoennenDerKlasse replays the records into one state per child, and
 * Schwaechen works on that result alone, without the server. The last two functions read and set
 * the class's `gezielt` switch.
 */
#include "klassenkoennen.h"

#include "klassenabfrage.h"

#include <algorithm>

std::optional<std::vector<Kindkoennen>>
KoennenDerKlasse(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                 qint64* uebersprungen, QString* fehler) {
    std::vector<Kindkoennen> kinder;
    for (const Klassenmitglied& m : lernende)
        kinder.push_back({m, {}});
    const bool gelesen = JedeUebungVonAllen(
        lehrkraft, lernende,
        [&](std::size_t i, const Uebungseintrag& e) {
            // `kinder` was filled in the order of `lernende`, so the index fits both. The
            // exercises come oldest first, and each one updates the state left by those before it.
            if (ZaehltInsKoennen(e))
                Zaehle(kinder[i].Stand, e.RechnungCent, e.ZahlungCent, e.Gelegt);
            return true;
        },
        uebersprungen, fehler);
    if (!gelesen)
        return std::nullopt;
    return kinder;
}

std::vector<Klassenschwaeche> Schwaechen(const std::vector<Kindkoennen>& kinder) {
    std::vector<Klassenschwaeche> alle;
    for (Faehigkeit f : AlleFaehigkeiten) {
        Klassenschwaeche s;
        s.Art = f;
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            if (Sitzt(kinder[i].Stand[f]))
                ++s.Sitzt;
            else
                s.Noch.push_back(i);
        }
        const auto geuebt = [&](std::size_t i) { return kinder[i].Stand[f].Geuebt(); };
        // Children who have practised the skill come first, the lowest probability leading; those
        // who never met it follow.
        std::stable_sort(s.Noch.begin(), s.Noch.end(), [&](std::size_t a, std::size_t b) {
            if (geuebt(a) != geuebt(b))
                return geuebt(a);
            return kinder[a].Stand[f].Wahrscheinlichkeit < kinder[b].Stand[f].Wahrscheinlichkeit;
        });
        alle.push_back(std::move(s));
    }
    // First the skills the children practise and miss; a skill nobody has met yet (one the
    // level does not ask) comes after them however many it counts.
    const auto geuebteOhne = [&](const Klassenschwaeche& s) {
        return std::count_if(s.Noch.begin(), s.Noch.end(),
                             [&](std::size_t i) { return kinder[i].Stand[s.Art].Geuebt(); });
    };
    // A skill that 3 children practise and miss ranks above one that 20 children lack but none has
    // practised; the total of those lacking it decides only between equal counts.
    std::stable_sort(alle.begin(), alle.end(),
                     [&](const Klassenschwaeche& a, const Klassenschwaeche& b) {
                         if (geuebteOhne(a) != geuebteOhne(b))
                             return geuebteOhne(a) > geuebteOhne(b);
                         return a.Noch.size() > b.Noch.size();
                     });
    return alle;
}

std::optional<bool> KlasseGezielt(TPgVerbindung& lehrkraft, const QString& klasse,
                                  QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return std::nullopt;
    }
    const PgAntwort a = lehrkraft.Fuehre("SELECT gezielt FROM tamblo.klassen WHERE name = $1",
                                         TPgWerte().Text(klasse));
    if (!a.Gut || a.Zeilen.size() != 1) {
        // A query that worked but found no such class leaves the reason empty, unlike a server
        // error.
        if (fehler)
            *fehler = a.Gut ? QString() : a.Fehler;
        return std::nullopt;
    }
    // Compared with "t", PostgreSQL's text form of true; anything else reads as off.
    return a.TextIn(0, 0) == QLatin1String("t");
}

bool SetzeKlasseGezielt(TPgVerbindung& lehrkraft, const QString& klasse, bool an, QString* fehler) {
    if (!lehrkraft.Verbinde()) {
        if (fehler)
            *fehler = lehrkraft.LetzterFehler();
        return false;
    }
    const PgAntwort a = lehrkraft.Fuehre("SELECT tamblo.klasse_gezielt_setzen($1, $2)",
                                         TPgWerte().Text(klasse).Wahr(an));
    if (!a.Gut && fehler)
        *fehler = a.Fehler;
    return a.Gut;
}
