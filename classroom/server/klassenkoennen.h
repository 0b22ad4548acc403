#pragma once

#include "klassenmitglied.h"
#include "koennen.h"
#include "pgverbindung.h"

#include <QString>

#include <optional>
#include <vector>

// What sits in a class, for the teacher: each learner's estimate of the skills of counting
// up, counted from her exercises on the server in the order they were checked, as her own
// record counts them (koennen.h), and for each skill the learners in whom it does not sit
// yet. And the teacher's choice of aimed practice for a class of hers.

struct Kindkoennen {
    Klassenmitglied Kind;
    Koennensstand Stand;
};

// The estimate of each learner of the list, in its order; nullopt, with the reason in
// `fehler`, when the server cannot be asked. Rows that make no sense are passed over and
// counted in `uebersprungen`.
std::optional<std::vector<Kindkoennen>>
KoennenDerKlasse(TPgVerbindung& lehrkraft, const std::vector<Klassenmitglied>& lernende,
                 qint64* uebersprungen, QString* fehler);

// One skill across the learners.
struct Klassenschwaeche {
    Faehigkeit Art = Faehigkeit::Cent;
    int Sitzt = 0; // learners in whom it sits
    // The others, as indices into the learners: the weakest estimate first, those who
    // never answered in the skill last, the list's order among equals.
    std::vector<std::size_t> Noch;
    friend bool operator==(const Klassenschwaeche&, const Klassenschwaeche&) = default;
};

// Every skill: first the one most learners answered in without its sitting yet, then, among
// as many, the one that sits in the fewest, then the skills' order. A skill nobody answered
// in yet comes after every one that some are learning.
std::vector<Klassenschwaeche> Schwaechen(const std::vector<Kindkoennen>& kinder);

// Whether the teacher chose aimed practice for the class; nullopt, with the reason in
// `fehler`, when the server cannot be asked or the class is not hers.
std::optional<bool> KlasseGezielt(TPgVerbindung& lehrkraft, const QString& klasse, QString* fehler);
// Chooses it, or turns it off; the server refuses a class she does not teach.
bool SetzeKlasseGezielt(TPgVerbindung& lehrkraft, const QString& klasse, bool an, QString* fehler);
